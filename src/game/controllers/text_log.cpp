// The text game log: the header, the hand lines and the results of a game written to the log
// file.

#include "game/controllers/text_log.h"

#include "base/cp932.h"
#include "base/data_folder.h"
#include "base/log_categories.h"
#include "game/controllers/interpreter_host.h"
#include "game/controllers/mahjong_engine.h"
#include "i18n/i18n.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <unistd.h>

namespace velmor {

namespace {
constexpr int kEntriesPerRow = 14;
constexpr int kMaxRows = 11;

struct MoveLetter {
    const char* code;
    const char* letter;
};
constexpr MoveLetter kLetters[] = {
    {"1", "G"}, {"2", "d"}, {"3", "D"}, {"4", "N"}, {"5", "C"}, {"6", "K"},
    {"7", "K"}, {"8", "K"}, {"9", "R"}, {"10", "A"}, {"11", "A"},
};
// Result moves, which the hand's block records otherwise.
constexpr const char* kNoEntry[] = {"12", "13", "16", "17", "18", "19", "20", "21", "22", "23", "24", "29"};

// The plain fives and threes a red pon may have called, and their red forms.
struct RedPon {
    int plain;
    const char* red;
};
constexpr RedPon kRedPons[] = {{4, "5M"}, {13, "5P"}, {22, "5S"}, {2, "3M"}, {11, "3P"}, {20, "3S"}};

QString letter_f(const QString& code)
{
    for (const MoveLetter& m : kLetters)
        if (code == QLatin1String(m.code))
            return QString::fromLatin1(m.letter);
    return {};
}

// The tile text of a field; a field that is no number leaves `tile` as it was.
void tile_from_field(const QString& field, QString& tile)
{
    bool ok = false;
    const int code = field.toInt(&ok);
    if (ok)
        tile = TextGameLog::getLogStylePai_f(code);
}

// The changes as " name value", the value as the server sent it.
QString change_text(const QString& name, const QString& value) { return u' ' + name + u' ' + value; }

bool fsynced(QFile& file) { return ::fsync(file.handle()) == 0; }
} // namespace

// ---------------------------------------------------------------- text forms

QString TextGameLog::getLogStylePai_f(int code)
{
    static const char* const honours[] = {"東", "南", "西", "北", "白", "発", "中"};
    static const char* const reds[] = {"5M", "5P", "5S", "3M", "3P", "3S"};
    static const char suits[] = {'m', 'p', 's'};
    if (code >= 0 && code <= 26)
        return QString::number(code % 9 + 1) + QLatin1Char(suits[code / 9]);
    if (code >= 27 && code <= 33)
        return QString::fromUtf8(honours[code - 27]);
    if (code >= 35 && code <= 40)
        return QString::fromLatin1(reds[code - 35]);
    return {};
}

QString TextGameLog::intToKazeString(int wind) { return wind >= 0 && wind <= 3 ? getLogStylePai_f(27 + wind) : QString(); }

QString TextGameLog::spaceCut_f(const QString& name, bool cut)
{
    if (!cut)
        return name;
    QString out = name;
    out.remove(QChar(u' ')).remove(QChar(u'\u3000'));
    return out;
}

bool TextGameLog::on_f() const { return mj.program && mj.program->log() && !mj.audience; }

QString TextGameLog::cleaned_name_f(int server_seat) const
{
    const bool cut = mj.program && mj.program->cut();
    return spaceCut_f(mj.name[static_cast<std::size_t>(server_seat)], cut);
}

QString TextGameLog::table_number_f() const { return mj.program->tableN(); }

QString TextGameLog::date_time_f() const { return now().toString(QStringLiteral("yyyy/MM/dd HH:mm")); }

// ---------------------------------------------------------------- the game's header, the deal

void TextGameLog::start_header_p()
{
    mj.temporarylog.clear();
    mj.actionlist.clear();
    mj.resultlist.clear();
    mj.temporarylog << QString();
    // A later flag wins over an earlier one; with none the header stays as it was.
    const std::pair<bool, const char*> kinds[] = {
        {mj.tonpusen_c, "===== 東風戦："},
        {mj.east_south_game_c, "===== 東南戦："},
        {mj.sanma_c, "===== 東南戦三人："},
    };
    for (const auto& [on, text] : kinds)
        if (on)
            mj.header = QString::fromUtf8(text) + table_number_f() + QStringLiteral("卓 開始 ") + date_time_f() +
                        QStringLiteral(" =====");
    const int seats = mj.sanma_f() ? 3 : 4;
    mj.takuInfo = seats == 3 ? QStringLiteral("持点35000") : QStringLiteral("持点25000");
    for (int s = 0; s < seats; ++s)
        mj.takuInfo += QStringLiteral(" [%1]").arg(s + 1) + cleaned_name_f(s) + QStringLiteral(" R") +
                       QString::number(static_cast<int>(mj.rate[static_cast<std::size_t>(s)].toDouble()));
    mj.temporarylog << mj.header << QStringLiteral("  ") + mj.takuInfo;
    mj.logStarting = true;
    written_ = false;
}

void TextGameLog::deal_p()
{
    if (!on_f())
        return;
    if (!mj.logStarting)
        start_header_p();
    const int seats = mj.sanma_f() ? 3 : 4;
    for (int s = 0; s < 4; ++s) {
        QString& line = mj.haipaiInfo[static_cast<std::size_t>(s)];
        if (s >= seats)
            continue;
        line = u'[' + QString::number(s + 1) + intToKazeString(*mj.kaze_of(s)) + u']';
        for (const int code : mj.haipai[static_cast<std::size_t>(s)])
            line += getLogStylePai_f(code);
    }
    mj.kyokuInfo = mj.bakyokuString + QStringLiteral("(リーチ") + QString::number(mj.ritiBou) + u')';
}

// ---------------------------------------------------------------- action entries

void TextGameLog::addCommand_p(const QStringList& sl, int discard_before)
{
    if (sl.size() < 3 || sl[0] != QLatin1String("m"))
        return;
    const QString& code = sl[1];
    for (const char* c : kNoEntry)
        if (code == QLatin1String(c))
            return;
    static const QStringList seats{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    const qsizetype seat = seats.indexOf(sl[2]);
    const QString letter = letter_f(code);
    if (seat < 0 || letter.isEmpty())
        return;
    QString tile1, tile2;
    if (code == QLatin1String("6"))
        tile1 = getLogStylePai_f(discard_before);
    if (sl.size() == 4)
        tile_from_field(sl[3], tile1);
    if (sl.size() == 5) {
        tile_from_field(sl[3], tile1);
        tile_from_field(sl[4], tile2);
    }
    if (code == QLatin1String("4") && sl.size() == 4)
        for (const RedPon& r : kRedPons)
            if (discard_before == r.plain) {
                tile1 = getLogStylePai_f(r.plain);
                tile2 = QString::fromLatin1(r.red);
            }
    if (code == QLatin1String("2") || code == QLatin1String("3"))
        tile2.clear();
    mj.actionlist << QString::number(seat + 1) + letter + tile1 + tile2;
}

// ---------------------------------------------------------------- the end of a hand

void TextGameLog::update_dora_info_p()
{
    const int kans = mj.tiles136 ? mj.tiles136->kanAll : 0;
    if (kans < 0 || kans > 4)
        return;
    const auto dora_text = [this](int indicator) {
        return getLogStylePai_f(mj.tiles136 ? mj.tiles136->getDoraFromDorahyouji_f(indicator) : -1);
    };
    QString text = QStringLiteral("[表ドラ]");
    for (int k = 0; k <= kans; ++k)
        text += dora_text(mj.dora[static_cast<std::size_t>(k)]);
    text += QStringLiteral("[裏ドラ]");
    for (int k = 0; k <= kans; ++k)
        text += dora_text(mj.uradora[static_cast<std::size_t>(k)]);
    mj.doraInfo = text;
}

void TextGameLog::agari_p(const QStringList& changes, bool no_win)
{
    if (!on_f())
        return;
    QString gains, losses;
    for (int s = 0; s < 4 && s < changes.size(); ++s) {
        const int v = changes[s].toInt();
        if (v > 0)
            gains += change_text(cleaned_name_f(s), changes[s]);
        else if (v < 0)
            losses += change_text(cleaned_name_f(s), changes[s]);
    }
    mj.kyokuInfo += gains + losses;
    if (!no_win)
        mj.yakuInfo = mj.agariString + mj.yakuString;
    update_dora_info_p();
    kyokuLog_p();
}

void TextGameLog::ryukyoku_p(const QStringList& changes)
{
    if (!on_f())
        return;
    mj.yakuInfo = QStringLiteral("流局");
    QString text;
    for (int s = 0; s < 4 && s < changes.size(); ++s)
        if (changes[s].toInt() != 0)
            text += change_text(cleaned_name_f(s), changes[s]);
    update_dora_info_p();
    if (mj.logStarting)
        mj.kyokuInfo += text;
    kyokuLog_p();
}

void TextGameLog::whenRyukyoku_p()
{
    if (!on_f())
        return;
    mj.yakuInfo = QStringLiteral("流局");
    update_dora_info_p();
    kyokuLog_p();
}

void TextGameLog::kyokuLog_p()
{
    if (!on_f())
        return;
    const QString four(4, u' ');
    mj.temporarylog << QStringLiteral("  ") + mj.kyokuInfo << four + mj.yakuInfo;
    const int seats = mj.sanma_f() ? 3 : 4;
    for (int s = 0; s < seats; ++s)
        mj.temporarylog << four + mj.haipaiInfo[static_cast<std::size_t>(s)];
    mj.temporarylog << four + mj.doraInfo << action_rows_f(mj.actionlist) << QString();
    mj.actionlist.clear();
}

QStringList TextGameLog::action_rows_f(const QStringList& entries)
{
    if (entries.isEmpty())
        return {QStringLiteral("    *")};
    QStringList rows;
    if (entries.size() > kEntriesPerRow * kMaxRows)
        return rows;
    for (qsizetype first = 0; first < entries.size(); first += kEntriesPerRow) {
        QString row = QStringLiteral("    *");
        for (const QString& e : entries.mid(first, kEntriesPerRow))
            row += u' ' + e;
        rows << row;
    }
    return rows;
}

// ---------------------------------------------------------------- the game's end and the file

bool TextGameLog::endLog_p()
{
    if (!on_f() || !mj.logStarting || !mj.gameover || written_)
        return true;
    written_ = true;
    mj.resultlist.clear();
    mj.resultlist << QStringLiteral("  ---- 試合結果 ----");
    const int seats = mj.sanma_f() ? 3 : 4;
    for (int r = 0; r < seats; ++r) {
        const bool cut = mj.program->cut();
        mj.resultlist << QStringLiteral("  %1位 ").arg(r + 1) + spaceCut_f(mj.jyuni_name[static_cast<std::size_t>(r)], cut) +
                             QStringLiteral("    ") + mj.jyuni_point[static_cast<std::size_t>(r)];
    }
    mj.resultlist << QStringLiteral("----- ") + table_number_f() + QStringLiteral("卓 終了 ") + date_time_f() +
                         QStringLiteral(" -----");
    mj.temporarylog << mj.resultlist;
    const bool ok = append_record_f(data_path(QStringLiteral("mjscore.txt")), file_bytes_f(mj.temporarylog));
    if (!ok) {
        qCWarning(lcGame) << "the game log could not be written to mjscore.txt";
        mj.debug_p(mj.I18n ? mj.I18n->translate_f(QStringLiteral("APP_MSG_MJSCORE_WRITE_FAILED"))
                           : QStringLiteral("APP_MSG_MJSCORE_WRITE_FAILED"));
    }
    return ok;
}

QByteArray TextGameLog::file_bytes_f(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += encode_cp932(line) + "\r\n";
    return bytes;
}

bool TextGameLog::append_record_f(const QString& target, const QByteArray& bytes)
{
    // A link at the log's name would have the game written wherever it points.
    if (is_symlink(target)) {
        qCWarning(lcGame) << "mjscore.txt is a symbolic link: the game is not written through it";
        return false;
    }
    // The whole game goes to a side file of its own first: a full disk or a refused folder stops
    // here, before the log is touched.
    QTemporaryFile side(target + QStringLiteral(".XXXXXX"));
    if (!side.open())
        return false;
    const bool whole = side.write(bytes) == bytes.size() && side.flush() && fsynced(side) && side.seek(0);
    const QByteArray record = whole ? side.readAll() : QByteArray();
    if (!whole || record != bytes)
        return false;
    if (!QFileInfo::exists(target) && !is_symlink(target)) {
        if (!side.rename(target))
            return false;
        side.setAutoRemove(false);
        return true;
    }
    QFile log(target);
    bool ok = log.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    if (ok) {
        const qint64 old = log.size();
        ok = log.seek(old) && log.write(record) == record.size() && fsynced(log);
        // A write cut short leaves no part of the new game behind the old ones.
        if (!ok && !log.resize(old))
            qCWarning(lcGame) << "mjscore.txt keeps part of a game it could not take whole";
    }
    return ok;
}

} // namespace velmor
