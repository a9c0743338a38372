#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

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

// Fetches the update information, stores it as download/update.ini in the data folder and offers
// a newer version. Accepting the offer downloads the installer into the download folder and opens
// that folder and the update page: a downloaded installer is never run by the client.
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    UpdateCheck(QNetworkAccessManager& network, QUrl infoUrl, QObject* parent = nullptr);

    void check();
    void download(const UpdateInfo& info);

signals:
    void updateOffered(const velmor::UpdateInfo& info);
    void upToDate();
    void checkFailed(const QString& reason);
    void downloadProgress(qint64 received, qint64 total);
    void downloaded(const QString& path);
    void downloadFailed(const QString& reason);

private:
    void onInfoFinished(QNetworkReply* reply);
    void onInstallerFinished(QNetworkReply* reply, const QString& target, const UpdateInfo& info);

    QNetworkAccessManager& network_;
    QUrl infoUrl_;
};

} // namespace velmor
