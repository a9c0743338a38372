#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace velmor {

// One round file to fetch: what it is for and where it goes.
struct RoundFileRequest {
    enum class Kind { Tiles, Password };
    Kind kind = Kind::Tiles;
    QString log_id, kyoku_id;
    // The round's folder with its trailing "/", and the target file in it.
    QString folder, file;
    QUrl url;
};

// Fetches round files over HTTP, each into a temporary file beside its target that takes the
// target's name only once the whole body has arrived with a success status. A failed, refused,
// cut-short or oversized download leaves nothing under the target's name. Several downloads may
// run at once; each reports with the request it was started with.
class RoundFileDownloader : public QObject {
    Q_OBJECT
public:
    // A round file is a small archive; a longer body is no round file.
    static constexpr qint64 kMaxBodyBytes = 64LL * 1024 * 1024;

    explicit RoundFileDownloader(qint64 maxBodyBytes = kMaxBodyBytes, QObject* parent = nullptr);
    // Cancels what is still running, quietly.
    ~RoundFileDownloader() override;

    // Starts the request; false with the reason when its temporary file cannot be made (then no
    // request is sent).
    bool start(const RoundFileRequest& request, QString* error);
    int running() const { return static_cast<int>(transfers_.size()); }

    // The file is complete under its name.
    std::function<void(const RoundFileRequest&)> on_stored;
    // Nothing was stored, and why.
    std::function<void(const RoundFileRequest&, const QString& reason)> on_failed;
    // Told before on_failed when it was the disk that failed (the file could not be written or
    // named): the player is told, not only the memo.
    std::function<void(const RoundFileRequest&, const QString& reason)> on_storage_failed;

private:
    struct Transfer;
    // Writes what has arrived; false when that ended the transfer as failed.
    bool received(Transfer* t);
    void finished(Transfer* t);
    // Ends a transfer: its reply is let go and its temporary file discarded unless it was kept.
    std::unique_ptr<Transfer> take(Transfer* t);
    void fail(Transfer* t, const QString& reason, bool storage = false);

    const qint64 maxBodyBytes_;
    QNetworkAccessManager network_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace velmor
