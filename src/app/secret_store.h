#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace velmor {

// Where passwords and tokens are kept: the desktop keyring, never a file of ours.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual std::optional<QString> read(const QString& key) = 0;
    virtual void write(const QString& key, const QString& value) = 0;
    virtual void remove(const QString& key) = 0;
    // False when secrets last for this session only.
    virtual bool persistent() const = 0;
};

// Secrets for the session only (and the stand-in in tests).
class MemorySecretStore : public SecretStore {
public:
    std::optional<QString> read(const QString& key) override;
    void write(const QString& key, const QString& value) override;
    void remove(const QString& key) override;
    bool persistent() const override { return false; }

private:
    QHash<QString, QString> values_;
};

// The desktop keyring through QtKeychain. When no keyring answers, it keeps the secrets for the
// session and calls onUnavailable once.
std::unique_ptr<SecretStore> make_keyring_store(std::function<void()> onUnavailable);

// Keys of the secrets.
QString account_secret_key(const QString& idNumber);
QString web_account_secret_key();
QString twitter_token_secret_key();
QString twitter_secret_secret_key();

} // namespace velmor
