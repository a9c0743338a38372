#include "base/ini_file.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>

#include "base/data_folder.h"

// Bytes are stored as they are: the file is UTF-8 and values stay raw.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <string>

namespace velmor {

Q_LOGGING_CATEGORY(lcIni, "velmor.ini", QtWarningMsg)

struct IniFile::Impl {
    CSimpleIniA ini{true, false, false}; // UTF-8, single keys, no multi-line values
    bool refused = false;
};

namespace {
std::string utf8(const QString& s) { return s.toStdString(); }
bool has_line_break(const QString& s) { return s.contains(u'\n') || s.contains(u'\r'); }
} // namespace

IniFile::IniFile(QString path) : path_(std::move(path)), impl_(std::make_unique<Impl>()) { reload(); }

IniFile::~IniFile() = default;

bool IniFile::reload()
{
    impl_->ini.Reset();
    impl_->refused = false;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    return impl_->ini.LoadData(data.constData(), static_cast<size_t>(data.size())) >= 0;
}

bool IniFile::save() const
{
    std::string text;
    if (impl_->ini.Save(text, false) < 0)
        return false;
    QSaveFile file(path_);
    if (!open_private_file(file))
        return false;
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit() && !impl_->refused;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const
{
    const char* value = impl_->ini.GetValue(utf8(section).c_str(), utf8(key).c_str(), nullptr);
    return value ? QString::fromUtf8(value) : fallback;
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const
{
    const char* value = impl_->ini.GetValue(utf8(section).c_str(), utf8(key).c_str(), nullptr);
    if (!value)
        return fallback;
    bool ok = false;
    const QString text = QString::fromUtf8(value).trimmed();
    int n = text.toInt(&ok);
    if (!ok && text.startsWith(u'$'))
        n = text.mid(1).toInt(&ok, 16);
    return ok ? n : fallback;
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const
{
    bool ok = false;
    const int n = readString(section, key).trimmed().toInt(&ok);
    return ok ? n != 0 : fallback;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    if (has_line_break(section) || has_line_break(key) || has_line_break(value)) {
        qCInfo(lcIni) << "refused a line break in" << section << key << "of" << path_;
        impl_->refused = true;
        return false;
    }
    return impl_->ini.SetValue(utf8(section).c_str(), utf8(key).c_str(), utf8(value).c_str()) >= 0;
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::sectionExists(const QString& section) const
{
    return impl_->ini.GetSection(utf8(section).c_str()) != nullptr;
}

bool IniFile::valueExists(const QString& section, const QString& key) const
{
    return impl_->ini.GetValue(utf8(section).c_str(), utf8(key).c_str(), nullptr) != nullptr;
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    impl_->ini.Delete(utf8(section).c_str(), utf8(key).c_str());
}

void IniFile::eraseSection(const QString& section) { impl_->ini.Delete(utf8(section).c_str(), nullptr); }

QStringList IniFile::sections() const
{
    CSimpleIniA::TNamesDepend names;
    impl_->ini.GetAllSections(names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList out;
    for (const auto& n : names)
        out << QString::fromUtf8(n.pItem);
    return out;
}

QStringList IniFile::keys(const QString& section) const
{
    CSimpleIniA::TNamesDepend names;
    impl_->ini.GetAllKeys(utf8(section).c_str(), names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList out;
    for (const auto& n : names)
        out << QString::fromUtf8(n.pItem);
    return out;
}

} // namespace velmor
