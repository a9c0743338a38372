#pragma once

#include "app/dispatch_targets.h"
#include "app/dispatch_unwired.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace velmor {

class Tform1;
class Tlogin;

// The top-level dispatcher: one branch per message code. Sign-in, keep-alive and the account codes
// are handled here; the rest go to the targets, which the windows of the other subsystems replace.
class Dispatcher {
public:
    explicit Dispatcher(Tform1& form);

    // One split line: slist holds at least one field; s is the whole line.
    void process_p(QStringList& slist, const QString& s);

    // nullptr puts back the empty default.
    void setTableTarget(TableTarget* t) { table_ = t ? t : &noTable_; }
    void setLobbyTarget(LobbyTarget* t) { lobby_ = t ? t : &noLobby_; }
    void setRecordsTarget(RecordsTarget* t) { records_ = t ? t : &noRecords_; }
    void setDownloadTarget(DownloadTarget* t) { download_ = t ? t : &noDownload_; }
    void setSettingsTarget(SettingsTarget* t) { settings_ = t ? t : &noSettings_; }
    void setTwitterTarget(TwitterTarget* t) { twitter_ = t ? t : &noTwitter_; }
    TableTarget& table() const { return *table_; }
    LobbyTarget& lobby() const { return *lobby_; }
    RecordsTarget& records() const { return *records_; }
    DownloadTarget& download() const { return *download_; }
    SettingsTarget& settings() const { return *settings_; }
    TwitterTarget& twitter() const { return *twitter_; }

    // Runs the pending window messages after a branch (QCoreApplication::processEvents by default).
    void setPump(std::function<void()> pump) { pump_ = std::move(pump); }

    // True when the code has a branch.
    bool knows(const QString& code) const { return branches_.contains(code); }

private:
    using Branch = std::function<void(QStringList& f, const QString& s)>;
    void add(const QString& code, Branch branch, bool pumpAfter = true);
    void addIgnored(std::initializer_list<const char*> codes);
    void addSigninBranches();
    void addTableBranches();
    void addLobbyBranches();
    void addRecordBranches();

    // Sign-in handlings.
    void hdLoginRequest_p(const QStringList& f);
    void hdLoginAccepted_p(const QStringList& f);
    void hdRegistered_p(const QStringList& f);
    // What both sign-ins share once the lobby shows: the status line, the own name, the
    // signed-in flag and the first requests.
    void enterLobby_p(const QString& name);
    void refuse_p(const char* key, int ms);
    // The login window when its sync under way asked for a reply with this code; otherwise
    // nothing, and the reply is ignored with a diagnostic.
    Tlogin* syncAsking_p(const QString& code) const;

    Tform1& form_;
    QHash<QString, Branch> branches_;
    QSet<QString> noPump_;
    std::function<void()> pump_;

    UnwiredTable noTable_;
    UnwiredLobby noLobby_;
    UnwiredRecords noRecords_;
    UnwiredDownload noDownload_;
    UnwiredSettings noSettings_;
    UnwiredTwitter noTwitter_;
    TableTarget* table_ = &noTable_;
    LobbyTarget* lobby_ = &noLobby_;
    RecordsTarget* records_ = &noRecords_;
    DownloadTarget* download_ = &noDownload_;
    SettingsTarget* settings_ = &noSettings_;
    TwitterTarget* twitter_ = &noTwitter_;
};

// Field n of a message; a position the message does not have ends the branch (an exception that
// the branch's guard swallows).
const QString& field(const QStringList& f, int n);

} // namespace velmor
