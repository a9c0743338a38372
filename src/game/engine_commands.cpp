// The player's actions and the game commands they send, and what the scene calls back.

#include "game/mahjong_engine.h"

#include "game/names.h"
#include "game/seat_mapping.h"
#include "i18n/i18n.h"

namespace velmor {

// A click on an own hand tile or the drawn tile; its meaning comes with the player's actions.
void TMahjongEngine::process_tile_click_p(int, int, bool, bool, bool) {}

// A right click; its meaning comes with the player's actions.
void TMahjongEngine::pass_or_tumogiri_p() {}


void TMahjongEngine::writetumogiri_p(int i)
{
    quietly([&] { sendText_p(QStringLiteral("m%3%") + QString::number(myPos) + u'%' + QString::number(i) + u'%'); });
}

void TMahjongEngine::writetedasi_p(int i, int index_)
{
    quietly([&] {
        const QString seat_and_tile = QString::number(myPos) + u'%' + QString::number(i) + u'%';
        if (bool_utf8_mode)
            sendText_p(QStringLiteral("m%37%") + seat_and_tile + QString::number(index_));
        else
            sendText_p(QStringLiteral("m%2%") + seat_and_tile);
    });
}

int TMahjongEngine::getTonPos_f()
{
    return wind_pos_f({kaze1, kaze2, kaze3, kaze4}, {pos1, pos2, pos3, pos4}, 0, sanma_c);
}

void TMahjongEngine::sendText_p(const QString& t)
{
    if (window)
        window->sendText_p(t);
}

void TMahjongEngine::hide_yaku_p()
{
    if (window)
        window->hide_yaku_p();
}

QString TMahjongEngine::get_yaku_name_f(int yaku_id_) const
{
    return I18n ? velmor::get_yaku_name_f(*I18n, yaku_id_) : QString();
}

QString TMahjongEngine::get_agari_name_f(int agari_id_, int hu_, int han_) const
{
    return I18n ? velmor::get_agari_name_f(*I18n, agari_id_, hu_, han_) : QString();
}

QString TMahjongEngine::get_ryukyoku_name_f(int ryukyoku_id_) const
{
    return I18n ? velmor::get_ryukyoku_name_f(*I18n, ryukyoku_id_) : QString();
}

QString TMahjongEngine::get_dora_name_f(int dora_) const
{
    return I18n ? velmor::get_dora_name_f(*I18n, dora_) : QString();
}

void TMahjongEngine::replay_uradoraSoundPlay_p(int pos_)
{
    if (replay)
        replay->uradoraSoundPlay_p(pos_);
}

} // namespace velmor
