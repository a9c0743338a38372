// The replay's deal laid out, the hand check, the call helpers and the idle player actions.

#include "game/controllers/mahjong_engine_replay.h"

#include "base/log_categories.h"
#include "game/call_helpers.h"
#include "game/dealt_hands.h"
#include "game/seat_mapping.h"

namespace velmor {

void TMahjongEngine_replay::setHaipai_p()
{
    const DiagnosticSink sink = [this](const QString& t) { addText_p(t); };
    guarded(lcGame, sink, QStringLiteral("setHaipai_p"), [this] {
        load_dealt_hands_p(*this);
        const int n = sanma_c ? 3 : 4;
        if (tiles136) {
            tiles136->start_p();
            for (int s = 0; s < n; ++s)
                tiles136->tehai_of_p(s, false);
        }
        hide_yaku_p();
        if (tiles136)
            for (int s = 0; s < n; ++s)
                tiles136->effect_tehai_dora_p(s);
    });
}

void TMahjongEngine_replay::check_tehai_p()
{
    quietly(lcGame, QStringLiteral("replay check_tehai_p"), [this] { check_hands_p(*this); });
}

void TMahjongEngine_replay::kuikae_p(int i)
{
    if (in_range(i, 34))
        kuikae[static_cast<std::size_t>(i)] = true;
}

int TMahjongEngine_replay::gettrueNum_f(const std::array<bool, 34>& flags)
{
    int n = 0;
    for (bool f : flags)
        n += f ? 1 : 0;
    return n;
}

// The chow operations end in sendti_p, which sends nothing in a replay.
void TMahjongEngine_replay::ueti_p()
{
    chi_call_p(*this, ChiPart::Upper, beep, [this](int a, int b) { sendti_p(a, b); });
}

void TMahjongEngine_replay::nakati_p()
{
    chi_call_p(*this, ChiPart::Middle, beep, [this](int a, int b) { sendti_p(a, b); });
}

void TMahjongEngine_replay::sitati_p()
{
    chi_call_p(*this, ChiPart::Lower, beep, [this](int a, int b) { sendti_p(a, b); });
}

void TMahjongEngine_replay::minkan_p()
{
    quietly(lcGame, QStringLiteral("replay minkan_p"), [this] {
        if (minkan_possible_f(*this))
            sendText_p(QStringLiteral("m%6%") + QString::number(myPos));
    });
}

void TMahjongEngine_replay::ankan_p()
{
    quietly(lcGame, QStringLiteral("replay ankan_p"), [this] {
        const int k = single_kind_f(ankanArray);
        if (k >= 0) {
            sendText_p(QStringLiteral("m%7%") + QString::number(myPos) + u'%' + QString::number(k));
        } else if (k == -2) {
            selectAnkan = true;
            addText_p(QStringLiteral("アンカンする牌をクリックしてください"));
        } else if (beep) {
            beep();
        }
    });
}

void TMahjongEngine_replay::kakan_p()
{
    quietly(lcGame, QStringLiteral("replay kakan_p"), [this] {
        const int k = single_kind_f(kakanArray);
        if (k >= 0)
            sendText_p(QStringLiteral("m%8%") + QString::number(myPos) + u'%' + QString::number(k));
        else if (k == -2)
            selectKakan = true;
        else if (beep)
            beep();
    });
}

// Nobody plays in a replay: a click, a right click and the scene's time-out change nothing.
void TMahjongEngine_replay::process_tile_click_p(int, int, bool, bool, bool) {}
void TMahjongEngine_replay::pass_or_tumogiri_p() {}
void TMahjongEngine_replay::writetumogiri_p(int) {}
void TMahjongEngine_replay::writetedasi_p(int, int) {}

} // namespace velmor
