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

TEST(IniFile, RefusesLineBreaksThatWouldPlantLinesOfTheirOwn)
{
    test::TempDataFolder folder;
    const QString path = folder.file("mj.ini");
    {
        IniFile ini(path);
        ini.writeString("SERVER", "HOST", "127.0.0.1");
        ini.writeInteger("SERVER", "PORT", 9990);
        ini.writeString("MY_ACCOUNT", "ID", "12345");
        ASSERT_TRUE(ini.save());
    }
    const QByteArray original = read_all(path); // as the writer lays it out
    const QString planted = QStringLiteral("[SERVER]\nHOST=127.0.0.9\nPORT=4444");
    const struct {
        const char* what;
        QString section, key, value;
    } cases[] = {
        {"LF in value", "MY_ACCOUNT", "ID", "98765\n" + planted},
        {"CR in value", "MY_ACCOUNT", "ID", "98765\r" + planted},
        {"LF in key", "MY_ACCOUNT", "ID\n" + planted, "1"},
        {"CR in key", "MY_ACCOUNT", "ID\r" + planted, "1"},
        {"LF in section", "MY_ACCOUNT]\n" + planted + "\n[X", "ID", "1"},
        {"CR in section", "MY_ACCOUNT]\r" + planted + "\r[X", "ID", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_all(path, original);
        IniFile ini(path);
        EXPECT_FALSE(ini.writeString(c.section, c.key, c.value));
        EXPECT_FALSE(ini.save()); // the caller learns that not everything it wrote was kept
        EXPECT_EQ(read_all(path), original);
        const IniFile again(path);
        EXPECT_EQ(again.readString("SERVER", "HOST"), QString("127.0.0.1"));
        EXPECT_EQ(again.readString("MY_ACCOUNT", "ID"), QString("12345"));
        EXPECT_EQ(again.sections(), QStringList({"SERVER", "MY_ACCOUNT"}));
    }
    // A refused write keeps the others of the same file.
    write_all(path, original);
    IniFile ini(path);
    EXPECT_TRUE(ini.writeInteger("SERVER", "PORT", 9991));
    EXPECT_FALSE(ini.writeString("MY_ACCOUNT", "ID", "1\n2"));
    EXPECT_FALSE(ini.save());
    const IniFile again(path);
    EXPECT_EQ(again.readInteger("SERVER", "PORT"), 9991);
    EXPECT_EQ(again.readString("MY_ACCOUNT", "ID"), QString("12345"));
    IniFile clean(path);
    EXPECT_TRUE(clean.writeString("MY_ACCOUNT", "ID", "54321"));
    EXPECT_TRUE(clean.save());
}
