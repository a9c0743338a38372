#include "records/round_downloads.h"

#include "base/data_folder.h"
#include "records/record_db.h"

#include <QFileInfo>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

#include <algorithm>

#include <sys/stat.h>

namespace velmor {

namespace {

// A reply belongs to the manager; the transfer lets go of it by cancelling it and having the
// event loop delete it, since it may be inside one of its own signals.
struct LetGoOfReply {
    void operator()(QNetworkReply* reply) const
    {
        reply->abort();
        reply->deleteLater();
    }
};

QNetworkRequest round_file_request(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Mozilla/4.0 (compatible; ICS)"));
    request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
    request.setRawHeader("Connection", "Keep-Alive");
    request.setRawHeader("Pragma", "no-cache");
    // The file is kept exactly as the host sends it, never unpacked on the way.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    return request;
}

} // namespace

std::optional<QString> round_file_folder(RoundFileRequest::Kind kind, const QString& log_id, const QString& kyoku_id)
{
    if (!is_decimal_id(log_id) || !is_decimal_id(kyoku_id))
        return std::nullopt;
    const char* const root = kind == RoundFileRequest::Kind::Tiles ? kRoundTilesFolder : kRoundPasswordFolder;
    const auto folder = safe_data_path(QLatin1String(root) + u'/' + log_id + u'/' + kyoku_id);
    if (!folder)
        return std::nullopt;
    return *folder + u'/';
}

struct RoundFileDownloader::Transfer {
    explicit Transfer(const RoundFileRequest& r) : request(r), file(r.file) {}
    RoundFileRequest request;
    QSaveFile file;
    std::unique_ptr<QNetworkReply, LetGoOfReply> reply;
    qint64 bytes = 0;
};

RoundFileDownloader::RoundFileDownloader(qint64 maxBodyBytes, QObject* parent)
    : QObject(parent), maxBodyBytes_(maxBodyBytes)
{
    network_.setProxy(QNetworkProxy::NoProxy);
}

RoundFileDownloader::~RoundFileDownloader()
{
    waiting_.clear();
    for (const auto& t : transfers_)
        disconnect(t->reply.get(), nullptr, this, nullptr);
    transfers_.clear();
}

RoundFileDownloader::Admission RoundFileDownloader::admission(const QString& file) const
{
    const auto same = [&file](const auto& r) { return r.file == file; };
    if (std::any_of(transfers_.begin(), transfers_.end(), [&same](const auto& t) { return same(t->request); }) ||
        std::any_of(waiting_.begin(), waiting_.end(), same))
        return Admission::AlreadyPending;
    if (static_cast<int>(waiting_.size()) >= kMaxWaiting)
        return Admission::QueueFull;
    return Admission::Taken;
}

RoundFileDownloader::Admission RoundFileDownloader::enqueue(const RoundFileRequest& request)
{
    const Admission a = admission(request.file);
    if (a != Admission::Taken)
        return a;
    waiting_.push_back(request);
    startWaiting();
    return a;
}

void RoundFileDownloader::startWaiting()
{
    // A start that fails reports at once, and its report may queue more: one loop does the starting.
    if (starting_)
        return;
    starting_ = true;
    while (running() < kMaxRunning && !waiting_.empty()) {
        const RoundFileRequest next = std::move(waiting_.front());
        waiting_.pop_front();
        start(next);
    }
    starting_ = false;
}

bool RoundFileDownloader::start(const RoundFileRequest& request)
{
    auto t = std::make_unique<Transfer>(request);
    // The target itself must not be a link: the finished file would replace what it points to.
    if (is_symlink(request.file) || !is_real_data_subfolder(QFileInfo(request.file).path())) {
        if (on_failed)
            on_failed(request, QStringLiteral("the target or its folder is a symbolic link"));
        return false;
    }
    if (!t->file.open(QIODevice::WriteOnly)) {
        // The file could not be made: the disk's failure, told to the player as well.
        if (on_storage_failed)
            on_storage_failed(request, t->file.errorString());
        if (on_failed)
            on_failed(request, t->file.errorString());
        return false;
    }
    ::fchmod(t->file.handle(), 0600);
    t->reply.reset(network_.get(round_file_request(request.url)));
    Transfer* raw = t.get();
    connect(raw->reply.get(), &QNetworkReply::readyRead, this, [this, raw] { (void)received(raw); });
    connect(raw->reply.get(), &QNetworkReply::finished, this, [this, raw] { finished(raw); });
    transfers_.push_back(std::move(t));
    return true;
}

bool RoundFileDownloader::received(Transfer* t)
{
    const QByteArray data = t->reply->readAll();
    t->bytes += data.size();
    if (t->bytes > maxBodyBytes_) {
        fail(t, QStringLiteral("the body is larger than %1 bytes").arg(maxBodyBytes_));
        return false;
    }
    if (t->file.write(data) != data.size()) {
        fail(t, t->file.errorString(), true);
        return false;
    }
    return true;
}

void RoundFileDownloader::finished(Transfer* t)
{
    QNetworkReply& reply = *t->reply;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError) {
        fail(t, reply.errorString());
        return;
    }
    if (status < 200 || status > 299) {
        fail(t, QStringLiteral("HTTP status %1").arg(status));
        return;
    }
    if (reply.bytesAvailable() > 0 && !received(t))
        return;
    // The body may still sit in the file's buffer: a disk that takes only part of it must fail
    // here, as the commit would keep the part as if it were whole.
    if (!t->file.flush() || !t->file.commit()) {
        fail(t, t->file.errorString(), true);
        return;
    }
    const auto done = take(t);
    if (on_stored)
        on_stored(done->request);
    startWaiting();
}

std::unique_ptr<RoundFileDownloader::Transfer> RoundFileDownloader::take(Transfer* t)
{
    const auto it = std::find_if(transfers_.begin(), transfers_.end(), [t](const auto& p) { return p.get() == t; });
    std::unique_ptr<Transfer> taken = std::move(*it);
    transfers_.erase(it);
    disconnect(taken->reply.get(), nullptr, this, nullptr);
    return taken;
}

void RoundFileDownloader::fail(Transfer* t, const QString& reason, bool storage)
{
    // The temporary file goes with the transfer; the target keeps whatever it held before.
    const auto done = take(t);
    done->file.cancelWriting();
    if (storage && on_storage_failed)
        on_storage_failed(done->request, reason);
    if (on_failed)
        on_failed(done->request, reason);
    startWaiting();
}

} // namespace velmor
