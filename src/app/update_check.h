#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace velmor {

// What the service says about the newest client: section "INFORMATON" of update.ini.
struct UpdateInfo {
    QString info;    // "INFO": the text shown to the player
    QString version; // "VERSION"
    QUrl url;        // "URL": where the installer is downloaded from
    QString file;    // "FILE": the installer's file name
    QUrl jump;       // "JUMP": the update page
};

// True when `offered` is a number above `current` ("1.07" > "1.06"); anything else is no update.
bool is_newer_version(const QString& offered, const QString& current);

// Reads update.ini text; nothing when the section is missing.
std::optional<UpdateInfo> parse_update_info(const QString& iniPath);

// The installer's name as the service gives it, used as a file name in the download folder: only
// letters, digits, ".", "-" and "_", and neither "." nor "..".
bool is_plain_file_name(const QString& name);

// Fetches the update information, stores it as download/update.ini in the data folder and offers
// a newer version. Accepting the offer downloads the installer into the download folder and opens
// that folder and the update page: a downloaded installer is never run by the client. Both
// downloads are capped: a body longer than its cap ends the transfer as it arrives (or as soon as
// its announced length says so) and nothing is stored. The update page opens only on the host the
// update information came from (the settings' web site).
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaxInfoBytes = 64 * 1024;
    static constexpr qint64 kMaxInstallerBytes = 256LL * 1024 * 1024;

    UpdateCheck(QNetworkAccessManager& network, QUrl infoUrl, QObject* parent = nullptr);
    ~UpdateCheck() override;

    void check();
    void download(const UpdateInfo& info);
    // The installer's cap; tests lower it.
    void setMaxInstallerBytes(qint64 bytes) { maxInstallerBytes_ = bytes; }

signals:
    void updateOffered(const velmor::UpdateInfo& info);
    void upToDate();
    void checkFailed(const QString& reason);
    void downloadProgress(qint64 received, qint64 total);
    void downloaded(const QString& path);
    void downloadFailed(const QString& reason);

private:
    struct Info;
    struct Installer;
    void infoReceived();
    void infoFinished();
    void failInfo(const QString& reason);
    bool installerReceived();
    void installerFinished();
    void failInstaller(const QString& reason);
    bool opensOnTheWebSite(const QUrl& page) const;

    QNetworkAccessManager& network_;
    QUrl infoUrl_;
    qint64 maxInstallerBytes_ = kMaxInstallerBytes;
    std::unique_ptr<Info> info_;
    std::unique_ptr<Installer> installer_;
};

} // namespace velmor
