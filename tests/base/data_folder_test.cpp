#include "base/data_folder.h"

#include "temp_data_folder.h"

#include "base/ini_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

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

namespace {

QFile::Permissions group_and_other()
{
    return QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
           QFile::ExeOther;
}

} // namespace

TEST(DataFolder, AtStartTheFolderIsMadePrivateAndFilesFromThenOnAreToo)
{
    test::TempDataFolder folder;
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::Permissions(0x7777)));
    const mode_t before = ::umask(022);
    EXPECT_FALSE(prepare_data_folder().has_value());
    EXPECT_EQ(QFileInfo(folder.path()).permissions() & group_and_other(), 0);
    {
        QFile plain(folder.file("plain.txt"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(QFileInfo(folder.file("plain.txt")).permissions() & group_and_other(), 0);
    EXPECT_TRUE(ensure_data_subfolder("download/1"));
    EXPECT_EQ(QFileInfo(folder.file("download/1")).permissions() & group_and_other(), 0);
    ::umask(before);

    // Under a lax umask as well: the folders the program makes and the files it saves are 0700 and 0600.
    EXPECT_TRUE(ensure_data_subfolder("download/2/3"));
    EXPECT_EQ(QFileInfo(folder.file("download/2")).permissions() & group_and_other(), 0);
    QSaveFile saved(folder.file("download/2/3/x.bin"));
    ASSERT_TRUE(open_private_file(saved));
    saved.write("x");
    ASSERT_TRUE(saved.commit());
    EXPECT_EQ(QFileInfo(folder.file("download/2/3/x.bin")).permissions() & group_and_other(), 0);
}

TEST(DataFolder, AFolderThatIsNotThePlayersOwnIsRefused)
{
    test::TempDataFolder outer;
    ASSERT_TRUE(QDir(outer.path()).mkdir("real"));
    ASSERT_TRUE(QFile::link(outer.file("real"), outer.file("linked")));
    {
        QFile f(outer.file("file"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const std::pair<const char*, const char*> cases[] = {
        {"linked", "symbolic link"},
        {"file", "no folder"},
    };
    for (const auto& [name, reason] : cases) {
        qputenv("VELMOR_DATA_DIR", outer.file(name).toUtf8());
        const auto problem = prepare_data_folder();
        ASSERT_TRUE(problem.has_value()) << name;
        EXPECT_TRUE(problem->contains(reason)) << problem->toStdString();
    }
    if (::geteuid() == 0) {
        // Only the superuser can hand a folder to another user.
        ASSERT_TRUE(QDir(outer.path()).mkdir("theirs"));
        ASSERT_EQ(::chown(outer.file("theirs").toUtf8().constData(), 65534, 65534), 0);
        qputenv("VELMOR_DATA_DIR", outer.file("theirs").toUtf8());
        const auto problem = prepare_data_folder();
        ASSERT_TRUE(problem.has_value());
        EXPECT_TRUE(problem->contains("another user"));
    }
}

TEST(DataFolder, ALinkedSubfolderIsNeitherFollowedNorChanged)
{
    test::TempDataFolder folder;
    QTemporaryDir outside;
    ASSERT_TRUE(QFile::setPermissions(outside.path(), QFile::Permissions(0x7755)));
    ASSERT_TRUE(QFile::link(outside.path(), folder.file("data")));
    EXPECT_FALSE(ensure_data_subfolder("data/tiles_data/1"));
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    EXPECT_EQ(QFileInfo(outside.path()).permissions() & QFile::ReadOther, QFile::ReadOther);
    EXPECT_FALSE(is_real_data_subfolder(folder.file("data")));
    EXPECT_TRUE(is_real_data_subfolder(folder.path()));
    EXPECT_FALSE(is_real_data_subfolder(outside.path()));

    // A link at a final name is not written through.
    const QString victim = outside.path() + "/victim";
    {
        QFile v(victim);
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
        v.write("keep");
    }
    ASSERT_TRUE(QFile::link(victim, folder.file("mj.ini")));
    QSaveFile file(folder.file("mj.ini"));
    QString error;
    EXPECT_FALSE(open_private_file(file, &error));
    EXPECT_TRUE(error.contains("symbolic link"));
    IniFile ini(folder.file("mj.ini"));
    ini.writeString("SERVER", "WEB", "http://x/");
    EXPECT_FALSE(ini.save());
    QFile v(victim);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), QByteArray("keep"));
}
