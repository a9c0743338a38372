#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace velmor::test {

// A fresh data folder for one test: VELMOR_DATA_DIR points at it while the object lives.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.path() + u'/' + relative; }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_;
};

} // namespace velmor::test
