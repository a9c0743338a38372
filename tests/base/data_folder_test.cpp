#include "base/data_folder.h"

#include "temp_data_folder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace velmor;

TEST(DataFolder, HonoursTheEnvironmentAndJoinsWithSlash)
{
    test::TempDataFolder folder;
    EXPECT_EQ(data_folder(), folder.path());
    EXPECT_EQ(data_path("mj.ini"), folder.path() + "/mj.ini");
}

TEST(DataFolder, CreatesAMissingFolderPrivate)
{
    test::TempDataFolder outer;
    const QByteArray nested = (outer.path() + "/fresh/velmor").toUtf8();
    qputenv("VELMOR_DATA_DIR", nested);
    const QString folder = data_folder();
    QFileInfo info(folder);
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_TRUE(ensure_data_subfolder("download/123"));
    EXPECT_TRUE(QFileInfo(folder + "/download/123").isDir());
}

TEST(DataFolder, SafePathsStayInside)
{
    test::TempDataFolder folder;
    EXPECT_EQ(safe_data_path("download/123/tiles.zip").value(), folder.path() + "/download/123/tiles.zip");
    for (const char* bad : {"", "../x", "a/../../x", "/etc/passwd", "a/..", "a\\b"})
        EXPECT_FALSE(safe_data_path(bad).has_value()) << bad;
    EXPECT_FALSE(safe_data_path(QString("a") + QChar(0) + "b").has_value());
}
