#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace velmor::sql {

class Statement;

// One SQLite database file. Every statement with outside values binds them as parameters.
class Database {
public:
    // Opens (creating when missing) the file; nullptr and the reason in *error on failure.
    static std::unique_ptr<Database> open(const QString& path, QString* error = nullptr);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs fixed SQL of the program's own (schemas, pragmas); may hold several statements.
    bool exec(const QString& sql);
    // Prepares exactly one statement; an invalid Statement when it fails.
    Statement prepare(const QString& sql);

    QString lastError() const;
    sqlite3* handle() const { return db_; }

private:
    explicit Database(sqlite3* db) : db_(db) {}
    sqlite3* db_;
};

// A prepared statement. Parameters are numbered from 1 as in SQLite; columns from 0.
class Statement {
public:
    Statement() = default;
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    ~Statement();

    bool valid() const { return stmt_ != nullptr; }

    Statement& bind(int index, const QString& value);
    Statement& bind(int index, long long value);
    Statement& bind(int index, int value) { return bind(index, static_cast<long long>(value)); }
    Statement& bind(int index, double value);
    Statement& bind(int index, const QByteArray& blob);
    Statement& bindNull(int index);

    // Steps once: true while a row is available.
    bool next();
    // Steps to the end; false when the statement failed.
    bool run();
    void reset();

    QString text(int column) const;
    long long integer(int column) const;
    double real(int column) const;
    bool isNull(int column) const;

    // False after a step that ended in an error.
    bool ok() const { return ok_; }

private:
    friend class Database;
    explicit Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = true;
};

// BEGIN on creation, ROLLBACK on destruction unless commit() ran: one transaction per batch.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool commit();

private:
    Database& db_;
    bool open_ = false;
};

} // namespace velmor::sql
