#include "app/account_db.h"

#include "base/sqlite_db.h"

namespace velmor {

namespace {

constexpr auto kSchema = "CREATE TABLE IF NOT EXISTS table_sqlite_userid ("
                         "idnumber TEXT NOT NULL, name TEXT NOT NULL DEFAULT '', web_id TEXT NOT NULL DEFAULT '')";

std::unique_ptr<sql::Database> open_db(const QString& path)
{
    auto db = sql::Database::open(path);
    if (db && !db->exec(QString::fromLatin1(kSchema)))
        return nullptr;
    return db;
}

bool insert(sql::Database& db, const AccountRow& row)
{
    auto st = db.prepare(QStringLiteral("INSERT INTO table_sqlite_userid (idnumber, name, web_id) VALUES (?, ?, ?)"));
    return st.valid() && st.bind(1, row.idNumber).bind(2, row.name).bind(3, row.webId).run();
}

} // namespace

AccountDb::AccountDb(QString path) : path_(std::move(path)) {}

std::optional<std::vector<AccountRow>> AccountDb::rows() const
{
    auto db = open_db(path_);
    if (!db)
        return std::nullopt;
    auto st = db->prepare(QStringLiteral("SELECT idnumber, name, web_id FROM table_sqlite_userid ORDER BY rowid"));
    if (!st.valid())
        return std::nullopt;
    std::vector<AccountRow> result;
    while (st.next())
        result.push_back({st.text(0), st.text(1), st.text(2)});
    if (!st.ok())
        return std::nullopt;
    return result;
}

bool AccountDb::add(const AccountRow& row)
{
    auto db = open_db(path_);
    return db && insert(*db, row);
}

bool AccountDb::replaceAll(const std::vector<AccountRow>& rows)
{
    auto db = open_db(path_);
    if (!db)
        return false;
    sql::Transaction tx(*db);
    if (!db->exec(QStringLiteral("DELETE FROM table_sqlite_userid")))
        return false;
    for (const AccountRow& row : rows)
        if (!insert(*db, row))
            return false;
    return tx.commit();
}

} // namespace velmor
