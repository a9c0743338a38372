#pragma once

#include "game/names.h"

#include <QByteArray>
#include <QString>

#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace velmor::test {

struct GameRow {
    long long log_id = 1;
    int rule_id = 4;
    int my_rank = 1;
    int my_point = 30000;
    int folder = 0;
    QString start_date = QStringLiteral("20110726042833");
    QString username = QStringLiteral("Alice");
    QString names[4] = {QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Carol"), QStringLiteral("Dave")};
    int ranks[4] = {1, 2, 3, 4};
    int points[4] = {30000, 25000, 20000, 25000};
    QString xml = QStringLiteral("<log/>");
};

// The server's insert of one game: all 35 columns, no column list.
QString insert_sql(const GameRow& g);
// The same as "20034" sends it: Base64 of the UTF-8 text.
QByteArray pushed(const QString& sql);
// The server's whole "20034" line that pushes the game.
QString push_line(const GameRow& g);
QString fixture(const QString& name);
// Answers "<key>" for every key.
TextLookup bracket_lookup();
// Rows of a table in a database file; -1 when it cannot be read.
int count_rows(const QString& dbPath, const QString& table);

} // namespace velmor::test
