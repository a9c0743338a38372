#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace velmor {

class TMahjongEngine;

// The text game log: the record of a game the player sits in, built in the controller's buffers
// while it runs (the header at its first deal, a block per hand, an entry per move) and appended
// to mjscore.txt in the data folder when the game has ended. The file is CP932 with CR LF line
// ends, as the Windows client wrote it, so old and new records can share one file.
class TextGameLog {
public:
    explicit TextGameLog(TMahjongEngine& mj) : mj(mj) {}
    TMahjongEngine& mj;

    // The local time the header and the closing line carry.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    // The text forms of the record.
    static QString getLogStylePai_f(int code);
    static QString intToKazeString(int wind);
    static QString spaceCut_f(const QString& name, bool cut);

    // The option is on and the player sits at the table.
    bool on_f() const;

    // At every deal: the game's header when it has none yet, then the hand's starting lines.
    void deal_p();
    // One move line, after its handling; `discard_before` is the current discard as it stood
    // before the move (an open kan clears it, yet calls the tile).
    void addCommand_p(const QStringList& sl, int discard_before);
    // The end of a hand: the point changes as received, then the hand's block. A hand that ended
    // with points but no win (nagashi, a penalty) keeps the draw name the yaku panel gave it as
    // its result; a win's result is its name and yaku.
    void agari_p(const QStringList& changes, bool no_win = false);
    void ryukyoku_p(const QStringList& changes);
    void whenRyukyoku_p();
    // The current hand's block into the game's record; the hand's entries emptied.
    void kyokuLog_p();
    // Writes the record of a game that has reached its end, once, whichever way the player goes
    // on; nothing for a game left before its end. False when the file could not be written (the
    // table's chat says so and the games already in the file are untouched).
    bool endLog_p();

    // A hand's entries as its action rows: fourteen to a row, one bare row for none, and none at
    // all past eleven rows.
    static QStringList action_rows_f(const QStringList& entries);
    // The record's lines as the file holds them.
    static QByteArray file_bytes_f(const QStringList& lines);
    // Appends `bytes` to `target` through a side file of its own beside it: the new game is written
    // whole first, then added in one write; a failure cuts the target back to its old length and
    // leaves no side file. A target that is a symbolic link is refused.
    static bool append_record_f(const QString& target, const QByteArray& bytes);

private:
    QString cleaned_name_f(int server_seat) const;
    QString date_time_f() const;
    QString table_number_f() const;
    void start_header_p();
    void update_dora_info_p();
    bool written_ = false;
};

} // namespace velmor
