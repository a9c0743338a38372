#include "app/update_check.h"

#include "base/data_folder.h"
#include "base/ini_file.h"
#include "base/url_opener.h"
#include "base/version.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

namespace velmor {

namespace {

const QString kSection = QStringLiteral("INFORMATON");
const QString kDownloadFolder = QStringLiteral("download");
constexpr qint64 kMaxInfoBytes = 64 * 1024;

bool save_file(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(data);
    return file.commit();
}

// The installer's name from the service, used as a file name in the download folder only.
bool is_plain_file_name(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

bool is_http(const QUrl& url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

} // namespace

bool is_newer_version(const QString& offered, const QString& current)
{
    bool okOffered = false, okCurrent = false;
    const double a = offered.trimmed().toDouble(&okOffered);
    const double b = current.trimmed().toDouble(&okCurrent);
    return okOffered && okCurrent && a > b + 1e-9;
}

std::optional<UpdateInfo> parse_update_info(const QString& iniPath)
{
    const IniFile ini(iniPath);
    if (!ini.sectionExists(kSection))
        return std::nullopt;
    UpdateInfo info;
    info.info = ini.readString(kSection, QStringLiteral("INFO"));
    info.version = ini.readString(kSection, QStringLiteral("VERSION"));
    info.url = QUrl(ini.readString(kSection, QStringLiteral("URL")));
    info.file = ini.readString(kSection, QStringLiteral("FILE"));
    info.jump = QUrl(ini.readString(kSection, QStringLiteral("JUMP")));
    return info;
}

UpdateCheck::UpdateCheck(QNetworkAccessManager& network, QUrl infoUrl, QObject* parent)
    : QObject(parent), network_(network), infoUrl_(std::move(infoUrl))
{
}

void UpdateCheck::check()
{
    QNetworkReply* reply = network_.get(QNetworkRequest(infoUrl_));
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onInfoFinished(reply); });
}

void UpdateCheck::onInfoFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        emit checkFailed(reply->errorString());
        return;
    }
    const QByteArray body = reply->read(kMaxInfoBytes);
    if (!ensure_data_subfolder(kDownloadFolder)) {
        emit checkFailed(QStringLiteral("download folder"));
        return;
    }
    const QString iniPath = data_path(kDownloadFolder + QStringLiteral("/update.ini"));
    if (!save_file(iniPath, body)) {
        emit checkFailed(QStringLiteral("update.ini"));
        return;
    }
    const auto info = parse_update_info(iniPath);
    if (info && is_newer_version(info->version, kClientVersion))
        emit updateOffered(*info);
    else
        emit upToDate();
}

void UpdateCheck::download(const UpdateInfo& info)
{
    if (!is_http(info.url) || !is_plain_file_name(info.file)) {
        emit downloadFailed(QStringLiteral("invalid update information"));
        return;
    }
    const auto target = safe_data_path(kDownloadFolder + u'/' + info.file);
    if (!target || !ensure_data_subfolder(kDownloadFolder)) {
        emit downloadFailed(QStringLiteral("invalid update information"));
        return;
    }
    QNetworkReply* reply = network_.get(QNetworkRequest(info.url));
    connect(reply, &QNetworkReply::downloadProgress, this, &UpdateCheck::downloadProgress);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, path = *target, info] { onInstallerFinished(reply, path, info); });
}

void UpdateCheck::onInstallerFinished(QNetworkReply* reply, const QString& target, const UpdateInfo& info)
{
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        emit downloadFailed(reply->errorString());
        return;
    }
    if (!save_file(target, reply->readAll())) {
        emit downloadFailed(target);
        return;
    }
    // The player runs the installer from the folder; the page says how.
    UrlOpener::current().open(QUrl::fromLocalFile(QFileInfo(target).absolutePath()));
    if (is_http(info.jump))
        UrlOpener::current().open(info.jump);
    emit downloaded(target);
}

} // namespace velmor
