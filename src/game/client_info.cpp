// The game-message interpreter's substitute, turn and information handlers.

#include "game/mahjong_client.h"

#include "base/log_categories.h"
#include "game/interpreter_host.h"
#include "game/mahjong_engine.h"

namespace velmor {

void TMahjongClient::set_substitute_p(const QStringList& list, bool on)
{
    quietly(lcGame, on ? QStringLiteral("dead_p") : QStringLiteral("recovery_p"), [&] {
        const QString seat = fields.text(list, 1, "substitute");
        for (int i = 0; i < 4; ++i)
            if (seat == QString::number(i))
                mj.daida[static_cast<std::size_t>(i)] = on;
        const QString who = fields.text(list, 2, "substitute");
        for (int s = 0; s < 4; ++s) {
            if (mj.player_name_of(s) != who)
                continue;
            if (mj.tiles136)
                mj.tiles136->daida_of[s] = on;
            if (program)
                program->set_name_label_p(s, on ? QStringLiteral("代打君") : who);
        }
        if (sanma_f())
            mj.updateInfo_S_p();
        else
            mj.updateInfo_p();
    });
}

void TMahjongClient::dead_p(const QStringList& list) { set_substitute_p(list, true); }
void TMahjongClient::recovery_p(const QStringList& list) { set_substitute_p(list, false); }

void TMahjongClient::turn_p(const QString& who)
{
    const int seat = play_seat_f(who);
    if (in_range(seat, 4))
        mj.lamps.turn_on_p(seat);
}

// The four ready operations of the seats do nothing: the confirmation changes no picture.
void TMahjongClient::nextOK_p(const QString& /*who*/) {}

void TMahjongClient::hd_matihai_info_p(const QStringList& list)
{
    if (!mj.tiles136)
        return;
    for (int i = 2; i < list.size(); ++i)
        mj.tiles136->matihai_list.append(list[i]);
}

int TMahjongClient::getPoint_f(const QString& name) const
{
    int result = 0;
    if (mj.player_name == name)
        result = mj.pointME;
    if (mj.player_nameS == name)
        result = mj.pointSIMO;
    if (mj.player_nameT == name)
        result = mj.pointTOI;
    if (mj.player_nameK == name)
        result = mj.pointKAMI;
    return result;
}

} // namespace velmor
