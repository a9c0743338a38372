#include "base/data_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcDataFolder, "velmor.data", QtWarningMsg)

namespace velmor {

namespace {

constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kGroupAndOther = 077;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// One folder: made 0700 when missing; an existing one must be a real folder (a link is not
// followed), and loses its group and other bits when it is the player's.
bool make_or_check_folder(const QString& path)
{
    const QByteArray name = native(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        if (errno != ENOENT)
            return false;
        if (::mkdir(name.constData(), kPrivateFolder) == 0 || errno == EEXIST)
            return ::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        qCWarning(lcDataFolder).noquote() << "not a folder, nothing made in it:" << path.left(200);
        return false;
    }
    if ((st.st_mode & kGroupAndOther) != 0 && st.st_uid == ::geteuid())
        ::chmod(name.constData(), st.st_mode & 07700);
    return true;
}

QString configured_folder()
{
    QString folder = qEnvironmentVariable("VELMOR_DATA_DIR");
    if (folder.isEmpty()) {
        QString base = qEnvironmentVariable("XDG_DATA_HOME");
        if (base.isEmpty())
            base = QDir::homePath() + QStringLiteral("/.local/share");
        folder = base + QStringLiteral("/velmor");
    }
    return QDir::cleanPath(folder);
}

// Makes the folder with its missing parents; only the last one is the program's own.
bool make_data_folder(const QString& folder)
{
    const QString parent = QFileInfo(folder).path();
    if (!QFileInfo::exists(parent) && !QDir().mkpath(parent))
        return false;
    return make_or_check_folder(folder);
}

} // namespace

QString data_folder()
{
    const QString folder = configured_folder();
    struct stat st {};
    if (::lstat(native(folder).constData(), &st) != 0)
        make_data_folder(folder);
    return folder;
}

std::optional<QString> prepare_data_folder()
{
    ::umask(kGroupAndOther);
    const QString folder = configured_folder();
    const QByteArray name = native(folder);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 && !make_data_folder(folder))
        return QStringLiteral("it cannot be made (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (::lstat(name.constData(), &st) != 0)
        return QStringLiteral("it cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("it is a symbolic link");
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("it is no folder");
    if (st.st_uid != ::geteuid())
        return QStringLiteral("it belongs to another user");
    if ((st.st_mode & kGroupAndOther) != 0 && ::chmod(name.constData(), st.st_mode & 07700) != 0)
        return QStringLiteral("its permissions cannot be made private (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return std::nullopt;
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
    if (!path)
        return false;
    // Each step from the data folder down is made or checked in turn, so no link on the way is
    // followed.
    QString at = data_folder();
    for (const QString& piece : QString(path->mid(at.size() + 1)).split(u'/', Qt::SkipEmptyParts)) {
        at += u'/' + piece;
        if (!make_or_check_folder(at))
            return false;
    }
    return true;
}

bool is_real_data_subfolder(const QString& folder)
{
    QString at = data_folder();
    const QString cleaned = QDir::cleanPath(folder);
    if (cleaned == at)
        return true;
    if (!cleaned.startsWith(at + u'/'))
        return false;
    for (const QString& piece : cleaned.mid(at.size() + 1).split(u'/', Qt::SkipEmptyParts)) {
        at += u'/' + piece;
        struct stat st {};
        if (::lstat(native(at).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return false;
    }
    return true;
}

bool is_symlink(const QString& path)
{
    struct stat st {};
    return ::lstat(native(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool open_private_file(QSaveFile& file, QString* error)
{
    if (is_symlink(file.fileName())) {
        qCWarning(lcDataFolder).noquote() << "refused to write through a symbolic link:" << file.fileName().left(200);
        if (error)
            *error = QStringLiteral("%1 is a symbolic link").arg(file.fileName());
        return false;
    }
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (::fchmod(file.handle(), 0600) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace velmor
