#include "base/data_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace velmor {

namespace {

bool make_private_folder(const QString& path)
{
    QDir dir;
    if (!dir.mkpath(path))
        return false;
    ::chmod(QFile::encodeName(path).constData(), 0700);
    return true;
}

} // namespace

QString data_folder()
{
    QString folder = qEnvironmentVariable("VELMOR_DATA_DIR");
    if (folder.isEmpty()) {
        QString base = qEnvironmentVariable("XDG_DATA_HOME");
        if (base.isEmpty())
            base = QDir::homePath() + QStringLiteral("/.local/share");
        folder = base + QStringLiteral("/velmor");
    }
    folder = QDir::cleanPath(folder);
    if (!QFileInfo::exists(folder))
        make_private_folder(folder);
    return folder;
}

QString data_path(const QString& relative) { return data_folder() + u'/' + relative; }

std::optional<QString> safe_data_path(const QString& relative)
{
    if (relative.isEmpty() || relative.contains(QChar(0)) || relative.startsWith(u'/') ||
        relative.contains(u'\\') || QDir::isAbsolutePath(relative))
        return std::nullopt;
    const QString root = data_folder();
    const QString joined = QDir::cleanPath(root + u'/' + relative);
    if (!joined.startsWith(root + u'/'))
        return std::nullopt;
    for (const QString& piece : relative.split(u'/')) {
        if (piece == QLatin1String(".."))
            return std::nullopt;
    }
    return joined;
}

bool ensure_data_subfolder(const QString& relative)
{
    const auto path = safe_data_path(relative);
    return path && make_private_folder(*path);
}

} // namespace velmor
