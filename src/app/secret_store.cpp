#include "app/secret_store.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace velmor {

std::optional<QString> MemorySecretStore::read(const QString& key)
{
    if (auto it = values_.constFind(key); it != values_.constEnd())
        return *it;
    return std::nullopt;
}

void MemorySecretStore::write(const QString& key, const QString& value) { values_.insert(key, value); }

void MemorySecretStore::remove(const QString& key) { values_.remove(key); }

QString account_secret_key(const QString& idNumber) { return QStringLiteral("account/") + idNumber; }
QString web_account_secret_key() { return QStringLiteral("web_account"); }
QString twitter_token_secret_key() { return QStringLiteral("twitter_token"); }
QString twitter_secret_secret_key() { return QStringLiteral("twitter_secret"); }

namespace {

const QString kService = QStringLiteral("velmor");

class KeyringSecretStore : public SecretStore {
public:
    explicit KeyringSecretStore(std::function<void()> onUnavailable) : onUnavailable_(std::move(onUnavailable)) {}

    std::optional<QString> read(const QString& key) override
    {
        if (auto cached = session_.read(key))
            return cached;
        if (!available_ || known_missing_.contains(key))
            return std::nullopt;
        QKeychain::ReadPasswordJob job(kService);
        job.setAutoDelete(false);
        job.setKey(key);
        if (!run(job)) {
            if (job.error() == QKeychain::EntryNotFound)
                known_missing_.insert(key, true);
            return std::nullopt;
        }
        session_.write(key, job.textData());
        return job.textData();
    }

    void write(const QString& key, const QString& value) override
    {
        session_.write(key, value);
        known_missing_.remove(key);
        if (!available_)
            return;
        QKeychain::WritePasswordJob job(kService);
        job.setAutoDelete(false);
        job.setKey(key);
        job.setTextData(value);
        run(job);
    }

    void remove(const QString& key) override
    {
        session_.remove(key);
        known_missing_.insert(key, true);
        if (!available_)
            return;
        QKeychain::DeletePasswordJob job(kService);
        job.setAutoDelete(false);
        job.setKey(key);
        run(job);
    }

    bool persistent() const override { return available_; }

private:
    // Runs one job to its end; the user cannot act meanwhile.
    bool run(QKeychain::Job& job)
    {
        QEventLoop loop;
        QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
        job.start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        const QKeychain::Error error = job.error();
        if (error == QKeychain::NoBackendAvailable || error == QKeychain::AccessDenied
            || error == QKeychain::NotImplemented || error == QKeychain::OtherError) {
            available_ = false;
            if (!told_ && onUnavailable_) {
                told_ = true;
                onUnavailable_();
            }
            return false;
        }
        return error == QKeychain::NoError;
    }

    std::function<void()> onUnavailable_;
    MemorySecretStore session_;
    QHash<QString, bool> known_missing_;
    bool available_ = true;
    bool told_ = false;
};

} // namespace

std::unique_ptr<SecretStore> make_keyring_store(std::function<void()> onUnavailable)
{
    return std::make_unique<KeyringSecretStore>(std::move(onUnavailable));
}

} // namespace velmor
