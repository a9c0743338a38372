#include "app/update_check.h"

#include "base/data_folder.h"
#include "base/ini_file.h"
#include "base/url_opener.h"
#include "base/version.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

#include <algorithm>

Q_LOGGING_CATEGORY(lcUpdate, "velmor.update", QtWarningMsg)

namespace velmor {

namespace {

const QString kSection = QStringLiteral("INFORMATON");
const QString kDownloadFolder = QStringLiteral("download");
constexpr qsizetype kMaxFileName = 128;

bool is_http(const QUrl& url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// A reply belongs to the manager: it is let go of by cancelling it and having the event loop
// delete it, since it may be inside one of its own signals.
struct LetGoOfReply {
    void operator()(QNetworkReply* reply) const
    {
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    }
};
using ReplyHandle = std::unique_ptr<QNetworkReply, LetGoOfReply>;

int status_of(const QNetworkReply& reply) { return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

// The announced length, or -1 when there is none.
qint64 announced_length(const QNetworkReply& reply)
{
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? length.toLongLong() : -1;
}

QString too_long(qint64 cap) { return QStringLiteral("the body is longer than %1 bytes").arg(cap); }

} // namespace

struct UpdateCheck::Info {
    ReplyHandle reply;
    QByteArray body;
};

struct UpdateCheck::Installer {
    explicit Installer(const QString& target, UpdateInfo offer) : file(target), info(std::move(offer)) {}
    QSaveFile file;
    UpdateInfo info;
    ReplyHandle reply;
    qint64 bytes = 0;
};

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

bool is_plain_file_name(const QString& name)
{
    if (name.isEmpty() || name.size() > kMaxFileName || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_');
    });
}

UpdateCheck::UpdateCheck(QNetworkAccessManager& network, QUrl infoUrl, QObject* parent)
    : QObject(parent), network_(network), infoUrl_(std::move(infoUrl))
{
}

UpdateCheck::~UpdateCheck() = default;

void UpdateCheck::check()
{
    info_ = std::make_unique<Info>();
    info_->reply.reset(network_.get(QNetworkRequest(infoUrl_)));
    QNetworkReply* reply = info_->reply.get();
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (announced_length(*info_->reply) > kMaxInfoBytes)
            failInfo(too_long(kMaxInfoBytes));
    });
    connect(reply, &QNetworkReply::readyRead, this, &UpdateCheck::infoReceived);
    connect(reply, &QNetworkReply::finished, this, &UpdateCheck::infoFinished);
}

void UpdateCheck::infoReceived()
{
    // What arrives is taken as it comes, so no more than the cap is ever held.
    info_->body += info_->reply->read(kMaxInfoBytes + 1 - info_->body.size());
    if (info_->body.size() > kMaxInfoBytes)
        failInfo(too_long(kMaxInfoBytes));
}

void UpdateCheck::failInfo(const QString& reason)
{
    qCWarning(lcUpdate).noquote() << "update information not taken:" << reason;
    const auto done = std::move(info_);
    emit checkFailed(reason);
}

void UpdateCheck::infoFinished()
{
    QNetworkReply& reply = *info_->reply;
    if (reply.error() != QNetworkReply::NoError || status_of(reply) != 200) {
        const auto done = std::move(info_);
        emit checkFailed(done->reply->errorString());
        return;
    }
    infoReceived();
    if (!info_)
        return;
    const auto done = std::move(info_);
    if (!ensure_data_subfolder(kDownloadFolder)) {
        emit checkFailed(QStringLiteral("download folder"));
        return;
    }
    const QString iniPath = data_path(kDownloadFolder + QStringLiteral("/update.ini"));
    QSaveFile file(iniPath);
    QString error;
    if (!open_private_file(file, &error) || file.write(done->body) != done->body.size() || !file.commit()) {
        qCWarning(lcUpdate).noquote() << "update.ini not stored:" << (error.isEmpty() ? file.errorString() : error);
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
    installer_.reset();
    if (!is_http(info.url) || !is_plain_file_name(info.file)) {
        qCWarning(lcUpdate).noquote() << "installer refused: its address or file name is not plain:"
                                      << info.file.left(200);
        emit downloadFailed(QStringLiteral("invalid update information"));
        return;
    }
    const auto target = safe_data_path(kDownloadFolder + u'/' + info.file);
    if (!target || !ensure_data_subfolder(kDownloadFolder)) {
        emit downloadFailed(QStringLiteral("invalid update information"));
        return;
    }
    auto installer = std::make_unique<Installer>(*target, info);
    QString error;
    if (!open_private_file(installer->file, &error)) {
        qCWarning(lcUpdate).noquote() << "installer not stored:" << error;
        emit downloadFailed(error);
        return;
    }
    installer_ = std::move(installer);
    installer_->reply.reset(network_.get(QNetworkRequest(info.url)));
    QNetworkReply* reply = installer_->reply.get();
    connect(reply, &QNetworkReply::downloadProgress, this, &UpdateCheck::downloadProgress);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (announced_length(*installer_->reply) > maxInstallerBytes_)
            failInstaller(too_long(maxInstallerBytes_));
    });
    connect(reply, &QNetworkReply::readyRead, this, [this] { (void)installerReceived(); });
    connect(reply, &QNetworkReply::finished, this, &UpdateCheck::installerFinished);
}

bool UpdateCheck::installerReceived()
{
    const QByteArray data = installer_->reply->readAll();
    installer_->bytes += data.size();
    if (installer_->bytes > maxInstallerBytes_) {
        failInstaller(too_long(maxInstallerBytes_));
        return false;
    }
    if (installer_->file.write(data) != data.size()) {
        failInstaller(installer_->file.errorString());
        return false;
    }
    return true;
}

void UpdateCheck::failInstaller(const QString& reason)
{
    qCWarning(lcUpdate).noquote() << "installer not stored:" << reason;
    // The partial file goes with the transfer; nothing takes the installer's name.
    const auto done = std::move(installer_);
    done->file.cancelWriting();
    emit downloadFailed(reason);
}

void UpdateCheck::installerFinished()
{
    QNetworkReply& reply = *installer_->reply;
    if (reply.error() != QNetworkReply::NoError || status_of(reply) != 200) {
        failInstaller(reply.error() != QNetworkReply::NoError ? reply.errorString()
                                                              : QStringLiteral("HTTP status %1").arg(status_of(reply)));
        return;
    }
    if (reply.bytesAvailable() > 0 && !installerReceived())
        return;
    if (!installer_->file.commit()) {
        failInstaller(installer_->file.errorString());
        return;
    }
    const auto done = std::move(installer_);
    const QString target = done->file.fileName();
    // The player runs the installer from the folder; the page says how.
    UrlOpener::current().open(QUrl::fromLocalFile(QFileInfo(target).absolutePath()));
    if (opensOnTheWebSite(done->info.jump))
        UrlOpener::current().open(done->info.jump);
    else if (!done->info.jump.isEmpty())
        qCWarning(lcUpdate).noquote() << "update page not opened: it is not on the web site:"
                                      << done->info.jump.toString().left(200);
    emit downloaded(target);
}

bool UpdateCheck::opensOnTheWebSite(const QUrl& page) const
{
    return is_http(page) && !page.host().isEmpty() && page.host().compare(infoUrl_.host(), Qt::CaseInsensitive) == 0;
}

} // namespace velmor
