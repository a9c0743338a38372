// Every seed and every saved regression input of the fuzz targets, through the targets' own entry
// functions, so that a fault a fuzzer once found stays found by the normal tests.
#include "entries.h"
#include "records/download_panel.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

using Entry = std::string (*)(const std::uint8_t*, std::size_t);

void replay(const char* target, Entry entry)
{
    int inputs = 0;
    for (const char* kind : {"seeds", "regressions"}) {
        const QDir folder(QStringLiteral(FUZZ_DIR "/%1/%2").arg(QLatin1String(target), QLatin1String(kind)));
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            const QByteArray bytes = file.readAll();
            EXPECT_EQ(entry(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())), "")
                << file.fileName().toStdString();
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
    EXPECT_TRUE(download->Memo1->document()->isEmpty());
    const auto rows = download->database().read_rows();
    ASSERT_TRUE(rows.has_value());
    EXPECT_TRUE(rows->empty());
}

} // namespace
