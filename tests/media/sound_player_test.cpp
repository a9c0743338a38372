#include "media/sound_names.h"
#include "media/sound_player.h"
#include "media/sound_request.h"

#include "temp_data_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using velmor::SoundPlayer;

struct Played {
    QString file;
    double volume;
};

class FakeOutput final : public velmor::SoundOutput {
public:
    explicit FakeOutput(QList<Played>& log, bool device = true) : log_(log), device_(device) {}
    bool available() override { return device_; }
    void play(const QString& file, double volume) override { log_.append({file, volume}); }

private:
    QList<Played>& log_;
    bool device_;
};

QString built_in() { return QStringLiteral(VELMOR_TEST_SOUND_DIR); }

void write_file(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(SoundRequest, TextsAreExactlyTheInvokeForm)
{
    EXPECT_EQ(velmor::sound_request(QStringLiteral("play_pon")),
              QStringLiteral("<invoke name=\"play_pon\" returntype=\"null\"></invoke>"));
    EXPECT_EQ(velmor::sound_request(QStringLiteral("play_sutehai_hit"), 0),
              QStringLiteral("<invoke name=\"play_sutehai_hit\" returntype=\"null\"><arguments><number>0</number>"
                             "</arguments></invoke>"));
    EXPECT_EQ(velmor::sound_request(QStringLiteral("play_tehai_open"), 12),
              QStringLiteral("<invoke name=\"play_tehai_open\" returntype=\"null\"><arguments><number>12</number>"
                             "</arguments></invoke>"));
    EXPECT_EQ(velmor::volume_request(QStringLiteral("0")),
              QStringLiteral("<invoke name=\"set_volume\" returntype=\"null\"><arguments><string>0</string>"
                             "</arguments></invoke>"));
}

TEST(SoundRequest, ParsesWhatItWritesAndRejectsAnythingElse)
{
    const auto plain = velmor::parse_sound_request(velmor::sound_request(QStringLiteral("play_dora")));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->name, QStringLiteral("play_dora"));
    EXPECT_FALSE(plain->number);

    const auto numbered = velmor::parse_sound_request(velmor::sound_request(QStringLiteral("play_tenbou_oku"), -3));
    ASSERT_TRUE(numbered && numbered->number);
    EXPECT_EQ(*numbered->number, -3);

    const auto volume = velmor::parse_sound_request(velmor::volume_request(QStringLiteral("0.25")));
    ASSERT_TRUE(volume && volume->text);
    EXPECT_EQ(*volume->text, QStringLiteral("0.25"));

    for (const char* bad : {"", "play_pon", "<invoke>", "<call name=\"play_pon\"/>", "<invoke name=\"../x\"></invoke>",
                            "<invoke name=\"play pon\"></invoke>", "<invoke name=\"play_pon\" returntype=\"null\">"})
        EXPECT_FALSE(velmor::parse_sound_request(QString::fromLatin1(bad))) << bad;
}

TEST(SoundNames, SetCuesFollowTheSoundSet)
{
    using velmor::SetCue;
    EXPECT_EQ(velmor::set_cue_name(SetCue::Pon, 0), "play_pon");
    EXPECT_EQ(velmor::set_cue_name(SetCue::Ti, 1), "play_tr1_chi");
    EXPECT_EQ(velmor::set_cue_name(SetCue::Getpai, 2), "play_tr2_getpai");
    // Sets 0 and 1 share the message cue; a set outside 0-2 has no name at all.
    EXPECT_EQ(velmor::set_cue_name(SetCue::Message, 0), "play_tr1_message");
    EXPECT_EQ(velmor::set_cue_name(SetCue::Message, 1), "play_tr1_message");
    EXPECT_TRUE(velmor::set_cue_name(SetCue::Ron, 3).empty());
    EXPECT_TRUE(velmor::set_cue_name(SetCue::Ron, -1).empty());
    // Every cue name is in the table.
    for (int set = 0; set < 3; ++set)
        for (int cue = 0; cue <= static_cast<int>(SetCue::Message); ++cue)
            EXPECT_NE(velmor::find_sound_name(velmor::set_cue_name(static_cast<SetCue>(cue), set)), nullptr);
}

TEST(SoundNames, EveryNameHasItsOwnGeneratedSound)
{
    QSet<QByteArray> seen;
    for (const velmor::SoundName& n : velmor::sound_names()) {
        if (n.character == velmor::SoundCharacter::Volume)
            continue;
        const QString name = QString::fromLatin1(n.name.data(), static_cast<qsizetype>(n.name.size()));
        QFile f(built_in() + u'/' + name + QStringLiteral(".wav"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray wav = f.readAll();
        ASSERT_TRUE(wav.size() > 44 && wav.startsWith("RIFF") && wav.mid(8, 4) == "WAVE") << name.toStdString();
        auto u16 = [&wav](int at) { return quint8(wav[at]) | quint8(wav[at + 1]) << 8; };
        EXPECT_EQ(u16(22), 1) << "mono";
        EXPECT_EQ(u16(24), 22050) << "22.05 kHz";
        EXPECT_EQ(u16(34), 16) << "16-bit";
        EXPECT_LT(wav.size(), 22050 * 2 + 100) << name.toStdString() << " is longer than a second";
        EXPECT_FALSE(seen.contains(QCryptographicHash::hash(wav, QCryptographicHash::Sha1))) << name.toStdString();
        seen.insert(QCryptographicHash::hash(wav, QCryptographicHash::Sha1));
    }
}

TEST(SoundPlayer, RecordsEveryRequestAndPlaysTheNamedFile)
{
    velmor::test::TempDataFolder data;
    QList<Played> played;
    SoundPlayer player(std::make_unique<FakeOutput>(played), built_in());
    const QString pon = velmor::sound_request(QStringLiteral("play_pon"));
    const QString hit = velmor::sound_request(QStringLiteral("play_sutehai_hit"), 5);
    const QString junk = QStringLiteral("not a request");

    EXPECT_TRUE(player.call(pon).isEmpty());
    player.call(hit);
    player.call(junk);

    EXPECT_EQ(player.requests(), (QStringList{pon, hit, junk}));
    ASSERT_EQ(played.size(), 2);
    EXPECT_EQ(played[0].file, built_in() + QStringLiteral("/play_pon.wav"));
    EXPECT_EQ(played[1].file, built_in() + QStringLiteral("/play_sutehai_hit.wav"));
    EXPECT_DOUBLE_EQ(played[0].volume, 0.5);
}

TEST(SoundPlayer, VolumeRequestSetsTheVolumeAndZeroIsSilence)
{
    velmor::test::TempDataFolder data;
    QList<Played> played;
    SoundPlayer player(std::make_unique<FakeOutput>(played), built_in());
    player.call(velmor::volume_request(QStringLiteral("0.8")));
    player.call(velmor::sound_request(QStringLiteral("play_dora")));
    player.call(velmor::volume_request(QStringLiteral("loud")));  // not a number: unchanged
    EXPECT_DOUBLE_EQ(player.volume(), 0.8);
    player.call(velmor::volume_request(QStringLiteral("7")));     // clamped
    EXPECT_DOUBLE_EQ(player.volume(), 1.0);
    player.call(velmor::volume_request(QStringLiteral("0")));
    player.call(velmor::sound_request(QStringLiteral("play_dora")));
    ASSERT_EQ(played.size(), 1);
    EXPECT_DOUBLE_EQ(played[0].volume, 0.8);
    EXPECT_EQ(player.requests().size(), 6);
}

TEST(SoundPlayer, UserFileOfTheChosenSetReplacesTheBuiltInOne)
{
    velmor::test::TempDataFolder data;
    QList<Played> played;
    SoundPlayer player(std::make_unique<FakeOutput>(played), built_in());
    write_file(data.file(QStringLiteral("sound/1/play_pon.wav")), "RIFF");

    player.setSoundSet(0);
    EXPECT_EQ(player.resolve(QStringLiteral("play_pon")), built_in() + QStringLiteral("/play_pon.wav"));
    player.setSoundSet(1);
    EXPECT_EQ(player.resolve(QStringLiteral("play_pon")), data.file(QStringLiteral("sound/1/play_pon.wav")));
    player.call(velmor::sound_request(QStringLiteral("play_pon")));
    ASSERT_EQ(played.size(), 1);
    EXPECT_EQ(played[0].file, data.file(QStringLiteral("sound/1/play_pon.wav")));
    // Names that are no plain names never become paths.
    EXPECT_TRUE(player.resolve(QStringLiteral("../1/play_pon")).isEmpty());
    // A user file for a name the program has no sound for still plays.
    write_file(data.file(QStringLiteral("sound/1/play_custom.wav")), "RIFF");
    EXPECT_EQ(player.resolve(QStringLiteral("play_custom")), data.file(QStringLiteral("sound/1/play_custom.wav")));
}

TEST(SoundPlayer, MissingFileOrDeviceIsSilence)
{
    velmor::test::TempDataFolder data;
    QList<Played> played;
    {
        SoundPlayer noFile(std::make_unique<FakeOutput>(played), QStringLiteral("/nonexistent"));
        noFile.call(velmor::sound_request(QStringLiteral("play_pon")));
        EXPECT_TRUE(noFile.resolve(QStringLiteral("play_pon")).isEmpty());
        EXPECT_EQ(noFile.requests().size(), 1);
    }
    {
        SoundPlayer noDevice(std::make_unique<FakeOutput>(played, false), built_in());
        noDevice.call(velmor::sound_request(QStringLiteral("play_pon")));
        EXPECT_EQ(noDevice.requests().size(), 1);
    }
    EXPECT_TRUE(played.isEmpty());
}

TEST(SoundPlayer, RealOutputWithoutAudioDeviceStaysQuiet)
{
    velmor::test::TempDataFolder data;
    static int warnings = 0;
    warnings = 0;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            ++warnings;
    });
    {
        SoundPlayer player;
        for (int i = 0; i < 50; ++i)
            player.call(velmor::sound_request(QStringLiteral("play_drop_pai")));
        player.call(velmor::sound_request(QStringLiteral("play_no_such_sound")));
        EXPECT_EQ(player.requests().size(), 51);
    }
    qInstallMessageHandler(previous);
    // At most the one notice of the audio back end; never one per sound.
    EXPECT_LE(warnings, 2);
}

// Requests read once are kept by their text: a kept one must still do what its text says, every
// time, whatever came between, and past the store's bound.
TEST(SoundPlayer, RepeatedRequestsActEveryTimeAndTheStoreOfReadOnesStaysBounded)
{
    QList<Played> played;
    SoundPlayer player(std::make_unique<FakeOutput>(played), built_in());
    const QString pon = velmor::sound_request(QStringLiteral("play_pon"));
    const QString quiet = velmor::volume_request(QStringLiteral("0.2"));
    const QString loud = velmor::volume_request(QStringLiteral("0.8"));
    for (const QString& request : {quiet, pon, loud, pon, quiet, pon})
        player.call(request);
    ASSERT_EQ(played.size(), 3);
    EXPECT_DOUBLE_EQ(played[0].volume, 0.2);
    EXPECT_DOUBLE_EQ(played[1].volume, 0.8);
    EXPECT_DOUBLE_EQ(played[2].volume, 0.2);

    // More distinct texts than the store keeps (64), then the first ones again.
    for (int n = 0; n < 200; ++n)
        player.call(velmor::sound_request(QStringLiteral("play_tehai_open"), n));
    player.call(loud);
    player.call(pon);
    ASSERT_EQ(played.size(), 3 + 200 + 1);
    EXPECT_EQ(played.back().file, built_in() + QStringLiteral("/play_pon.wav"));
    EXPECT_DOUBLE_EQ(played.back().volume, 0.8);

    // A text too long to keep (over 256 characters) is read, and a broken one stays silent.
    const QString longVolume = velmor::volume_request(QStringLiteral("0.5") + QString(300, u' '));
    player.call(longVolume);
    player.call(pon);
    EXPECT_DOUBLE_EQ(played.back().volume, 0.5);
    const qsizetype before = played.size();
    player.call(QStringLiteral("<invoke name=\"play_pon\""));
    player.call(QStringLiteral("<invoke name=\"play_pon\""));
    EXPECT_EQ(played.size(), before);
    EXPECT_EQ(player.requests().size(), 3 + 3 + 200 + 2 + 2 + 2);
}
