#include "base/ini_file.h"

#include "temp_data_folder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace velmor;

namespace {
QByteArray read_all(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
void write_all(const QString& path, const QByteArray& data)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(data);
}
} // namespace

TEST(IniFile, ReadsCaseInsensitivelyAndCrLf)
{
    test::TempDataFolder folder;
    const QString path = folder.file("mj.ini");
    write_all(path, "; settings\r\n[Setting]\r\nLanguage=1\r\nName=名前 with blanks\r\nFlag=0\r\nBad=x\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.readInteger("SETTING", "language", 9), 1);
    EXPECT_EQ(ini.readString("setting", "NAME"), QString::fromUtf8("名前 with blanks"));
    EXPECT_FALSE(ini.readBool("Setting", "Flag", true));
    EXPECT_EQ(ini.readInteger("Setting", "Bad", 7), 7);
    EXPECT_TRUE(ini.readBool("Setting", "Bad", true));
    EXPECT_EQ(ini.readString("Setting", "Missing", "dflt"), QString("dflt"));
    EXPECT_EQ(ini.readInteger("Nowhere", "x", 3), 3);
}

TEST(IniFile, KeepsOrderAndCommentsAndWritesLf)
{
    test::TempDataFolder folder;
    const QString path = folder.file("mj.ini");
    write_all(path, "; top comment\r\n[B]\r\nz=1\r\na=2\r\n\r\n[A]\r\nk=v\r\n");
    {
        IniFile ini(path);
        ini.writeInteger("b", "a", 5);
        ini.writeBool("C", "on", true);
        ASSERT_TRUE(ini.save());
    }
    const QByteArray text = read_all(path);
    EXPECT_FALSE(text.contains('\r'));
    EXPECT_TRUE(text.contains("; top comment"));
    EXPECT_LT(text.indexOf("[B]"), text.indexOf("[A]"));
    EXPECT_LT(text.indexOf("z"), text.indexOf("a = 5") < 0 ? text.indexOf("a=5") : text.indexOf("a = 5"));
    IniFile again(path);
    EXPECT_EQ(again.readInteger("B", "A"), 5);
    EXPECT_TRUE(again.readBool("c", "ON"));
    EXPECT_EQ(again.sections(), QStringList({"B", "A", "C"}));
    EXPECT_EQ(again.keys("B"), QStringList({"z", "a"}));
}

TEST(IniFile, MissingFileIsEmptyAndDeletesWork)
{
    test::TempDataFolder folder;
    IniFile ini(folder.file("none.ini"));
    EXPECT_TRUE(ini.sections().isEmpty());
    ini.writeString("S", "k", "v");
    EXPECT_TRUE(ini.valueExists("s", "K"));
    ini.deleteKey("S", "k");
    EXPECT_FALSE(ini.valueExists("S", "k"));
    ini.writeString("S", "k", "v");
    ini.eraseSection("s");
    EXPECT_FALSE(ini.sectionExists("S"));
}
