#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace velmor {

// A settings file such as mj.ini: section and key names case-insensitive, values kept raw,
// order and comments kept, UTF-8, written with LF (CR LF accepted when read).
// Changes stay in memory until save(). A line break in a section name, key or value would start
// a line of its own in the file, so every write that holds CR or LF is refused.
class IniFile {
public:
    // Loads the file when it exists; a missing file is an empty one.
    explicit IniFile(QString path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    const QString& path() const { return path_; }
    bool reload();
    // Writes atomically; false when the file cannot be written or when a write was refused since
    // the file was loaded (the other changes are written all the same).
    bool save() const;

    QString readString(const QString& section, const QString& key, const QString& fallback = {}) const;
    // A value that is no integer gives the fallback.
    int readInteger(const QString& section, const QString& key, int fallback = 0) const;
    // "0" is false, any other integer true; a value that is no integer gives the fallback.
    bool readBool(const QString& section, const QString& key, bool fallback = false) const;

    // False, and nothing changed, when the section name, key or value holds CR or LF.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    // Written as "1" or "0".
    bool writeBool(const QString& section, const QString& key, bool value);

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    void deleteKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);
    QStringList sections() const;
    QStringList keys(const QString& section) const;

private:
    struct Impl;
    QString path_;
    std::unique_ptr<Impl> impl_;
};

} // namespace velmor
