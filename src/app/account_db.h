#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace velmor {

// One stored game account. Its password lives in the secret store, not in the database.
struct AccountRow {
    QString idNumber;
    QString name;
    QString webId;
};

// The account database userid.db in the data folder; each call opens and closes the file.
class AccountDb {
public:
    explicit AccountDb(QString path);

    // Every row in the order stored; nothing when the file cannot be read.
    std::optional<std::vector<AccountRow>> rows() const;
    bool add(const AccountRow& row);
    // Replaces every row, in one transaction.
    bool replaceAll(const std::vector<AccountRow>& rows);
    bool clear() { return replaceAll({}); }

private:
    QString path_;
};

} // namespace velmor
