#pragma once

// The move lines of a hand played at the four-player table of deal_script(false), from the
// dealer's first draw to the right seat's last discard: draws, discards of both kinds by every
// seat, a pon (own seat), a chii (right), an open kan (opposite), a closed kan and a riichi (left)
// and an added kan (own seat), with the replacement draws.

#include <QStringList>

#include <vector>

namespace velmor::test {

inline std::vector<QStringList> four_player_play_steps()
{
    return {
        {"m%1%3%20", "m%37%3%29%11"},
        {"m%1%0%1", "m%37%0%0%0"},
        {"m%1%1%4", "m%2%1%8", "m%1%2%9", "m%3%2%9"},
        {"m%4%0", "m%2%0%3%1"},
        {"m%5%1%2%4", "m%37%1%12%2"},
        {"m%1%2%11", "m%37%2%17%7", "m%1%3%11", "m%3%3%11", "m%6%2"},
        {"m%1%2%32", "m%3%2%32"},
        {"m%1%3%20", "m%7%3%20", "m%1%3%25", "m%9%3", "m%3%3%25"},
        {"m%1%0%9", "m%8%0%9"},
        {"m%1%0%26", "m%3%0%26"},
        {"m%1%1%14", "m%3%1%14"},
    };
}

inline QStringList four_player_play_lines()
{
    QStringList out;
    for (const QStringList& step : four_player_play_steps())
        out << step;
    return out;
}

} // namespace velmor::test
