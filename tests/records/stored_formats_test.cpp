#include "records/download_data.h"
#include "records/log_mj_01.h"
#include "records/record_db.h"
#include "records/xml_siai.h"

#include "base/sqlite_db.h"
#include "records_test_util.h"
#include "temp_data_folder.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace velmor;

namespace {

const char* kind_name(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Integer: return "integer";
    case ValueKind::Text: return "text";
    case ValueKind::IntegerList: return "integer list";
    }
    return "?";
}

void list_elements(QStringList& out, const char* title, std::span<const ElementBinding> bindings)
{
    out << QStringLiteral("## %1").arg(QLatin1String(title));
    for (const ElementBinding& b : bindings)
        out << QStringLiteral("%1 %2").arg(QLatin1String(b.name), QLatin1String(kind_name(b.kind)));
}

void list_schema(QStringList& out, const QString& path)
{
    out << QStringLiteral("# %1: sqlite_master of a fresh file, in creation order").arg(QFileInfo(path).fileName());
    auto file = sql::Database::open(path);
    auto st = file->prepare(QStringLiteral("select type, name, tbl_name, sql from sqlite_master order by rowid"));
    while (st.next()) {
        out << QStringLiteral("## %1 %2 on %3").arg(st.text(0), st.text(1), st.text(2));
        out << st.text(3).split(u'\n');
    }
}

// What stored files and records depend on, one item per line: the schemas of a fresh record
// database and timestamp database, and the element tables of both record readers.
QStringList stored_formats()
{
    QStringList out;
    test::TempDataFolder folder;
    RecordDatabase db(folder.file("velmor.db"), {});
    if (!db.ensure_db_p())
        return {QStringLiteral("velmor.db could not be created")};
    list_schema(out, db.path());
    out << QStringLiteral("# record elements: name and type, in document order");
    list_elements(out, "log_mj_01 header", log_mj_01::header_bindings());
    list_elements(out, "log_mj_01 round (xml_siai reads rounds through it too)", log_mj_01::round_bindings());
    list_elements(out, "xml_siai header", xml_siai::header_bindings());
    TimestampDatabase timestamps(folder.file("timestamps.db"), {});
    if (!timestamps.ensure_db_p())
        return {QStringLiteral("timestamps.db could not be created")};
    list_schema(out, timestamps.path());
    return out;
}

} // namespace

TEST(StoredFormats, MatchTheGoldenListing)
{
    const QString goldenPath = QStringLiteral(RECORDS_TEST_DIR "/stored_formats.golden");
    QFile file(goldenPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << goldenPath.toStdString();
    QStringList golden = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!golden.isEmpty() && golden.last().isEmpty())
        golden.removeLast();
    const QStringList actual = stored_formats();
    if (actual == golden)
        return;
    qsizetype line = 0;
    while (line < golden.size() && line < actual.size() && golden[line] == actual[line])
        ++line;
    auto at = [line](const QStringList& l) {
        return line < l.size() ? l[line].toStdString() : std::string("(end of listing)");
    };
    ADD_FAILURE() << "The stored formats differ from " << goldenPath.toStdString() << " at line " << line + 1
                  << ":\n  golden: " << at(golden) << "\n  now:    " << at(actual)
                  << "\nStored databases and records depend on every name, type and default listed there."
                     " If the change is meant (and old files still read), replace the golden file with this listing:\n"
                  << actual.join(u'\n').toStdString();
}
