#include "records_test_util.h"

#include "base/sqlite_db.h"

#include <QFile>

namespace velmor::test {

namespace {
QString quoted(const QString& s)
{
    QString t = s;
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}
} // namespace

QString insert_sql(const GameRow& g)
{
    QStringList v;
    v << "null" << QString::number(g.log_id);
    for (int i = 0; i < 4; ++i)
        v << QString::number(100 + i);
    for (const auto& n : g.names)
        v << quoted(n);
    v << "'y'" << quoted(g.start_date) << quoted(g.start_date) << "1" << "0" << "0" << QString::number(g.rule_id);
    for (int r : g.ranks)
        v << QString::number(r);
    for (int p : g.points)
        v << QString::number(p);
    v << QString::number(g.my_rank) << QString::number(g.my_point) << quoted(g.xml) << "100" << quoted(g.username)
      << "0" << QString::number(g.folder) << "0" << "0" << "''";
    return QStringLiteral("insert into table_sqlite_log values(%1)").arg(v.join(u','));
}

QByteArray pushed(const QString& sql) { return sql.toUtf8().toBase64(); }

QString push_line(const GameRow& g) { return QStringLiteral("20034%") + QString::fromLatin1(pushed(insert_sql(g))); }

QString fixture(const QString& name)
{
    QFile f(QStringLiteral(RECORDS_FIXTURES "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

TextLookup bracket_lookup()
{
    return [](const QString& key) { return u'<' + key + u'>'; };
}

int count_rows(const QString& dbPath, const QString& table)
{
    auto db = sql::Database::open(dbPath);
    if (!db)
        return -1;
    auto st = db->prepare(QStringLiteral("select count(*) from ") + table);
    return st.next() ? static_cast<int>(st.integer(0)) : -1;
}

} // namespace velmor::test
