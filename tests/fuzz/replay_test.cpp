// Every seed and every saved regression input of the fuzz targets, through the targets' own entry
// functions, so that a fault a fuzzer once found stays found by the normal tests.
#include "entries.h"
#include "game/names.h"
#include "i18n/i18n.h"
#include "records/download_panel.h"
#include "records/haihu_data.h"
#include "records/log_panel.h"
#include "records/record_opener.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

using Entry = std::string (*)(const std::uint8_t*, std::size_t);

// One saved input through an entry: what the entry said, or that the file could not be read.
std::string runFile(Entry entry, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "cannot read " + path.toStdString();
    const QByteArray bytes = file.readAll();
    return entry(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
}

void replay(const char* target, Entry entry)
{
    int inputs = 0;
    for (const char* kind : {"seeds", "regressions"}) {
        const QDir folder(QStringLiteral(FUZZ_DIR "/%1/%2").arg(QLatin1String(target), QLatin1String(kind)));
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
            EXPECT_EQ(runFile(entry, folder.filePath(name)), "") << folder.filePath(name).toStdString();
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0) << "no inputs for " << target;
}

TEST(FuzzReplay, ServerLines) { replay("server_lines", &velmor::fuzz::serverLines); }
TEST(FuzzReplay, PushedInsert) { replay("pushed_insert", &velmor::fuzz::pushedInsert); }
TEST(FuzzReplay, RecordXml) { replay("record_xml", &velmor::fuzz::recordXml); }

// Rounds announced by one input are gone when the next starts: a reload of the download list
// writes a memo line for each missing time of each row, so rows kept from input to input would
// make each later input slower, and one input's result would depend on the ones before it.
TEST(FuzzEntry, ServerLinesLeaveNoAnnouncedRoundForTheNextInput)
{
    const std::string lines = "2027%900%1\r\n2027%900%2\r\n2027%901%7\r\n";
    ASSERT_EQ(velmor::fuzz::serverLines(reinterpret_cast<const std::uint8_t*>(lines.data()), lines.size()), "");
    velmor::Tform_download* download = velmor::form_download();
    ASSERT_NE(download, nullptr);
    EXPECT_TRUE(download->data_list().empty());
    EXPECT_TRUE(download->current_log_id.isEmpty());
    EXPECT_TRUE(download->current_kyoku_id.isEmpty());
    EXPECT_TRUE(download->Memo1.isEmpty());
    const auto rows = download->database().read_rows();
    ASSERT_TRUE(rows.has_value());
    EXPECT_TRUE(rows->empty());
}

std::string serverLinesFromSeed(const char* name)
{
    return runFile(&velmor::fuzz::serverLines, QStringLiteral(FUZZ_DIR "/server_lines/seeds/%1").arg(QLatin1String(name)));
}

// Games pushed by one input are gone when the next starts: kept, every later sign-in would read
// them all again.
TEST(FuzzEntry, ServerLinesLeaveNoPushedGameForTheNextInput)
{
    ASSERT_EQ(serverLinesFromSeed("code-20034"), "");
    const auto rows = velmor::form_log()->database().read_rows();
    ASSERT_TRUE(rows.has_value());
    EXPECT_TRUE(rows->empty());
}

// After an input, the shown items of the table scene that it left in a state never painted before
// paint, and only those: an input that leaves the table as an earlier one did paints nothing.
TEST(FuzzEntry, ServerLinesPaintOnlyWhatNoEarlierInputLeftOnTheTable)
{
    const auto itemsPainted = [](const char* seed) {
        const long paints = velmor::fuzz::tablePaints();
        const long items = velmor::fuzz::tableItemsPainted();
        EXPECT_EQ(serverLinesFromSeed(seed), "");
        const long painted = velmor::fuzz::tableItemsPainted() - items;
        EXPECT_EQ(velmor::fuzz::tablePaints() - paints, painted > 0 ? 1 : 0);
        return painted;
    };
    itemsPainted("framing-empty-lines"); // paints what the inputs before left, if anything
    const struct {
        const char* seed;
        bool paints;
    } cases[] = {
        {"framing-empty-lines", false},
        {"code-p", false},
        {"deal-four-player-seated", true},
        {"deal-four-player-seated", true}, // the same again: its tiles take their pictures again
        {"deal-three-player-seated", true},
        {"limit-long-names", true},
        {"code-24", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        EXPECT_EQ(itemsPainted(c.seed) > 0, c.paints);
    }
}

// The record target's seeds hold rounds that end in a result given by id: each is read whole by
// the log browser's reader, and its last move is that result, so that the fuzzer starts from a
// round that reaches those codes.
TEST(FuzzSeeds, RecordRoundsEndingInAResultByIdAreReadWhole)
{
    velmor::TI18n i18n;
    for (const char* code : {"141", "143"}) {
        SCOPED_TRACE(code);
        QFile file(QStringLiteral(FUZZ_DIR "/record_xml/seeds/four_player_round_ends_%1.xml").arg(QLatin1String(code)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        auto entry = std::make_shared<velmor::THaihuData>();
        entry->on_create_p();
        QStringList debug;
        const auto opened = velmor::open_record(entry, QString::fromUtf8(file.readAll()), velmor::text_lookup(i18n),
                                                [&debug](const QString& line) { debug << line; });
        ASSERT_TRUE(opened.has_value());
        EXPECT_TRUE(debug.isEmpty()) << debug.join(u'\n').toStdString();
        ASSERT_EQ(opened->rounds.size(), 1u);
        const QStringList bulk = opened->rounds[0]->command_bulk.split(u'%', Qt::SkipEmptyParts);
        ASSERT_GE(bulk.size(), 7);
        const QStringList steps =
            QString::fromUtf8(QByteArray::fromBase64(bulk[6].toUtf8())).split(u'#', Qt::SkipEmptyParts);
        ASSERT_EQ(steps.size(), 31);
        EXPECT_TRUE(steps.back().startsWith(QStringLiteral("m%%1%").arg(QLatin1String(code)))) << steps.back().toStdString();
    }
}

} // namespace
