// Every seed and every saved regression input of the fuzz targets, through the targets' own entry
// functions, so that a fault a fuzzer once found stays found by the normal tests.
#include "entries.h"

#include <QDir>
#include <QFile>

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

} // namespace
