#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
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

// The data folder's folders of the two kinds of round file.
inline constexpr const char* kRoundTilesFolder = "data/tiles_data";
inline constexpr const char* kRoundPasswordFolder = "data/tiles_password";

// The folder of a round's file of that kind, with its trailing "/", built from the ids; nothing
// when either is not 1-18 decimal digits.
std::optional<QString> round_file_folder(RoundFileRequest::Kind kind, const QString& log_id, const QString& kyoku_id);

// Fetches round files over HTTP, each into a temporary file beside its target that takes the
// target's name only once the whole body has arrived with a success status. A failed, refused,
// cut-short or oversized download leaves nothing under the target's name. A few downloads run at
// once and the rest wait in a bounded queue; a file is opened only when its transfer starts, and a
// file already waiting or under way is not queued again. Each reports with its request.
class RoundFileDownloader : public QObject {
    Q_OBJECT
public:
    // A round file is a small archive; a longer body is no round file.
    static constexpr qint64 kMaxBodyBytes = 64LL * 1024 * 1024;
    // The server announces two files a round: a few at once and a short queue cover every real game.
    static constexpr int kMaxRunning = 3;
    static constexpr int kMaxWaiting = 16;

    enum class Admission { Taken, AlreadyPending, QueueFull };

    explicit RoundFileDownloader(qint64 maxBodyBytes = kMaxBodyBytes, QObject* parent = nullptr);
    // Cancels what is still running and drops what waits, quietly.
    ~RoundFileDownloader() override;

    // Whether a request for that target file would be taken now.
    Admission admission(const QString& file) const;
    // Queues the request (started at once while fewer than kMaxRunning run); anything but Taken
    // leaves it out. A file that cannot be opened when its turn comes is reported through on_failed.
    Admission enqueue(const RoundFileRequest& request);
    int running() const { return static_cast<int>(transfers_.size()); }
    int waiting() const { return static_cast<int>(waiting_.size()); }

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
    // Starts waiting requests while there is room.
    void startWaiting();
    bool start(const RoundFileRequest& request);

    const qint64 maxBodyBytes_;
    QNetworkAccessManager network_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::deque<RoundFileRequest> waiting_;
    bool starting_ = false;
};

} // namespace velmor
