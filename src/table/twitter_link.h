#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace velmor {

// The Twitter client the table window creates and whose completion events it handles. The
// Twitter work provides the implementation through a factory; without one the window has none.
class TwitterClientLink {
public:
    // The kind of a completed request.
    static constexpr int kRequestToken = 4;
    static constexpr int kAccessToken = 2;
    static constexpr int kStatusUpdate = 5;

    virtual ~TwitterClientLink() = default;
    virtual void SetAccessToken(const QString& token, const QString& secret) = 0;
    virtual void UpdateStatus(const QString& text) = 0;
    // Where the client writes its diagnostic lines.
    virtual void set_output(std::function<void(const QString&)> output) = 0;
    virtual void set_site(const QString& url) = 0;
    // Called when a request completes: its kind and HTTP status.
    virtual void set_on_finished(std::function<void(int kind, int status)> handler) = 0;
    virtual QString access_token() const = 0;
    virtual QString access_token_secret() const = 0;
};

// What the table window's completion handler tells the Twitter dialog and the keeper of the
// account (the program's wiring) besides its chat lines.
class TwitterAccountLink {
public:
    virtual ~TwitterAccountLink() = default;
    // An access token was obtained: the dialog and the settings window count the account as
    // linked, and the token and secret are saved.
    virtual void account_linked_p(const QString& token, const QString& secret) = 0;
    // The dialog's status bar.
    virtual void status_p(const QString& text) = 0;
    // The dialog sets its buttons by the stored token.
    virtual void ensure_status_p() = 0;
};

// Makes the client from the application's consumer key and secret.
using TwitterClientFactory =
    std::function<std::unique_ptr<TwitterClientLink>(const QString& consumer_key, const QString& consumer_secret)>;

} // namespace velmor
