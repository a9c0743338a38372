// The turn, wind, dealer and wall-break indicators.

#include "game/presentation/lamps.h"

#include "base/log_categories.h"
#include "game/table_refs.h"
#include "scene/table_state.h"
#include "scene/tiles136_logic.h"
#include "vg/vg_effects.h"

namespace velmor {

TurnGlows::TurnGlows(const std::array<vg::TvgObject*, 4>& seat_panels)
    : current_seat_(std::make_unique<vg::TvgGlowEffect>(QColor(0xFF, 0xD7, 0x00), 1.2, 0.9))
{
    current_seat_->setEnabled(false);
    for (std::size_t s = 0; s < panel_.size(); ++s) {
        panel_[s] = std::make_unique<vg::TvgGlowEffect>(QColor(0xFF, 0xD7, 0x00), 1.2, 0.9);
        panel_[s]->setParent(seat_panels[s]);
        panel_[s]->setEnabled(false);
    }
}

TurnGlows::~TurnGlows() = default;

void TurnGlows::lend_to(TableRefs& refs) const
{
    refs.effect_glow_current_seat = current_seat_.get();
    for (std::size_t s = 0; s < panel_.size(); ++s)
        refs.effect_glow_panel[s] = panel_[s].get();
}

void Lamps::place_lamps_on_off_lamps_p()
{
    auto& r = refs;
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 2; ++i)
            if (r.img_lamp_on[s][i] && r.img_lamp_off[s][i])
                r.img_lamp_on[s][i]->setPosition(r.img_lamp_off[s][i]->position());
}

// The four wind markers of a seat share the place of its East marker.
void Lamps::place_winds_on_ton_p()
{
    auto& r = refs;
    for (int s = 0; s < 4; ++s)
        if (r.img_seat[s][0])
            for (int w = 1; w < 4; ++w)
                if (r.img_seat[s][w])
                    r.img_seat[s][w]->setPosition(r.img_seat[s][0]->position());
}

void Lamps::init_led_pos_p()
{
    quietly(lcGame, QStringLiteral("init_led_pos_p"), [this] {
        auto& r = refs;
        place_lamps_on_off_lamps_p();
        static constexpr QPointF kWaremeOn[4] = {{0, 2}, {-2, 5}, {0, -1}, {-3, 4}};
        for (int s = 0; s < 4; ++s)
            if (r.img_wareme_on[s] && r.scene.img_wareme_off[s])
                r.img_wareme_on[s]->setPosition(r.scene.img_wareme_off[s]->position() + kWaremeOn[s]);
        static constexpr QPointF kRedOn[4] = {{1, 0}, {1, 1}, {0, -1}, {2, 1}};
        for (int s = 0; s < 4; ++s)
            if (r.img_lamp_red_on[s] && r.img_lamp_red_off[s])
                r.img_lamp_red_on[s]->setPosition(r.img_lamp_red_off[s]->position() + kRedOn[s]);
        place_winds_on_ton_p();
    });
}

void Lamps::slide_led_pos_p()
{
    quietly(lcGame, QStringLiteral("slide_led_pos_p"), [this] {
        if (refs.img_lamp_off[kMe][0])
            place_lamps_on_off_lamps_p();
        place_winds_on_ton_p();
    });
}

void Lamps::set_kaze_p(int seat, int kaze_)
{
    quietly(lcGame, QStringLiteral("set_kaze_p"), [&] {
        if (!in_range(seat, 4))
            return;
        for (auto& img : refs.img_seat[seat])
            set_shown(img, false);
        std::array<int*, 4> kaze = {&mj.kaze_me, &mj.kaze_simo, &mj.kaze_toi, &mj.kaze_kami};
        *kaze[seat] = kaze_;
        if (in_range(kaze_, 4)) {
            bring_item_to_front(refs.img_seat[seat][kaze_]);
            set_shown(refs.img_seat[seat][kaze_], true);
        }
    });
}

void Lamps::set_jikaze_p(int kaze_)
{
    if (mj.sanma_c) {
        if (in_range(kaze_, 3))
            for (int s = 0; s < 3; ++s)
                set_kaze_p(s, (kaze_ + s) % 3);
        set_kaze_p(kKami, -1);
        return;
    }
    if (in_range(kaze_, 4))
        for (int s = 0; s < 4; ++s)
            set_kaze_p(s, (kaze_ + s) % 4);
}

void Lamps::set_tiitya_p(int pos_)
{
    quietly(lcGame, QStringLiteral("set_tiitya_p"), [&] {
        auto& round = refs.img_round;
        for (auto& seat : round)
            for (auto& img : seat)
                set_shown(img, false);
        if (!in_range(pos_, 4))
            return;
        if (round[pos_][0] && round[pos_][1])
            round[pos_][1]->setPosition(round[pos_][0]->position());
        set_shown(round[pos_][mj.ba == 0 ? 0 : 1], true);
    });
}

bool Lamps::nokori_oya_counts(int ba, int kyoku, int deoya, bool sanma, std::array<int, 4>& counts)
{
    const int n = sanma ? 3 : 4;
    if (!in_range(ba, 2) || kyoku < 1 || kyoku > n || !in_range(deoya, n))
        return false;
    counts = {};
    const int h = ba * n + kyoku - 1;
    for (int later = h + 1; later < 2 * n; ++later)
        ++counts[static_cast<std::size_t>((deoya + later) % n)];
    return true;
}

void Lamps::show_lamps_p(int seat, int count)
{
    auto& on = refs.img_lamp_on[seat];
    auto& off = refs.img_lamp_off[seat];
    set_shown(on[0], count >= 2);
    set_shown(on[1], count >= 1);
    set_shown(off[0], count < 2);
    set_shown(off[1], count < 1);
}

void Lamps::hide_kami_lamps_in_sanma_p()
{
    if (!mj.sanma_c)
        return;
    for (int i = 0; i < 2; ++i) {
        set_shown(refs.img_lamp_on[kKami][i], false);
        set_shown(refs.img_lamp_off[kKami][i], false);
    }
}

void Lamps::update_lamp_nokori_oya_p()
{
    quietly(lcGame, QStringLiteral("update_lamp_nokori_oya_p"), [this] {
        mj.deoya_pos = mj.deoya;
        if (mj.kyoku == 0)
            mj.kyoku = 1;
        nokori_oya_counts(mj.ba, mj.kyoku, mj.deoya_pos, mj.sanma_c, mj.nokori_oya_count);
        for (int s = 0; s < 4; ++s)
            show_lamps_p(s, mj.nokori_oya_count[static_cast<std::size_t>(s)]);
        hide_kami_lamps_in_sanma_p();
    });
}

void Lamps::clear_lamp_nokori_oya_p()
{
    quietly(lcGame, QStringLiteral("clear_lamp_nokori_oya_p"), [this] {
        if (mj.kyoku == 0)
            mj.kyoku = 1;
        mj.nokori_oya_count = {};
        for (int s = 0; s < 4; ++s)
            show_lamps_p(s, 0);
        hide_kami_lamps_in_sanma_p();
    });
}

void Lamps::init_lamp_nokori_oya_p()
{
    quietly(lcGame, QStringLiteral("init_lamp_nokori_oya_p"), [this] {
        if (mj.kyoku == 0)
            mj.kyoku = 1;
        mj.nokori_oya_count = {2, 2, 2, 2};
        for (int s = 0; s < 4; ++s)
            show_lamps_p(s, 2);
        hide_kami_lamps_in_sanma_p();
    });
}

void Lamps::lamp_wareme_all_off_p()
{
    quietly(lcGame, QStringLiteral("lamp_wareme_all_off_p"), [this] {
        for (int s = 0; s < 4; ++s) {
            set_shown(refs.img_wareme_on[s], false);
            set_shown(refs.scene.img_wareme_off[s], !(s == kKami && mj.sanma_c));
        }
    });
}

void Lamps::set_wareme_p(int pos_)
{
    quietly(lcGame, QStringLiteral("set_wareme_p"), [&] {
        lamp_wareme_all_off_p();
        if (profile.wareme_needs_rule && !mj.wareme_c) {
            for (auto& dbl : refs.img_double)
                set_shown(dbl, false);
            return;
        }
        if (!in_range(pos_, 4))
            return;
        auto& r = refs;
        set_shown(r.img_wareme_on[pos_], true);
        if (vg::TvgObject* dbl = r.img_double[pos_]) {
            const bool marker = (r.img_round[pos_][0] && r.img_round[pos_][0]->isVisible()) ||
                                (r.img_round[pos_][1] && r.img_round[pos_][1]->isVisible());
            if (marker)
                dbl->setPosition(profile.double_beside_tiitya[pos_]);
            else if (r.img_round[pos_][0])
                dbl->setPosition(r.img_round[pos_][0]->position());
        }
        for (int s = 0; s < 4; ++s)
            set_shown(r.img_double[s], s == pos_);
    });
}

void Lamps::show_wareme_lamps_p(int seats)
{
    if (mj.wareme_c) {
        if (tiles136)
            for (int s = 0; s < seats && s < 4; ++s)
                if (tiles136->wareme_of[static_cast<std::size_t>(s)])
                    set_wareme_p(s);
        return;
    }
    quietly(lcGame, QStringLiteral("show_wareme_lamps_p"), [this] {
        for (auto& dbl : refs.img_double)
            set_shown(dbl, false);
        lamp_wareme_all_off_p();
        for (auto& off : refs.scene.img_wareme_off)
            set_shown(off, false);
    });
}

void Lamps::set_wareme_dice_p(int me1_, int me2_)
{
    quietly(lcGame, QStringLiteral("set_wareme_dice_p"), [&] {
        if (!tiles136)
            return;
        const int w = tiles136->getWaremePos_f(me1_, me2_, getPos_f(0));
        if (in_range(w, 4))
            tiles136->wareme_of[w] = true;
    });
}

void Lamps::lamp_deoya_all_off_p()
{
    quietly(lcGame, QStringLiteral("lamp_deoya_all_off_p"), [this] {
        for (int s = 0; s < 4; ++s) {
            set_shown(refs.img_lamp_red_on[s], false);
            set_shown(refs.img_lamp_red_off[s], false);
        }
    });
}

void Lamps::clear_lamps_for_new_game_p()
{
    clear_lamp_nokori_oya_p();
    lamp_deoya_all_off_p();
    lamp_wareme_all_off_p();
}

int Lamps::getPos_f(int wind) const
{
    const std::array<int, 4> kaze = {mj.kaze1, mj.kaze2, mj.kaze3, mj.kaze4};
    const std::array<int, 4> pos = {mj.pos1, mj.pos2, mj.pos3, mj.pos4};
    int result = -1;
    for (std::size_t i = 0; i < 4; ++i)
        if (kaze[i] == wind && !(wind == 0 && i == 3 && mj.sanma_c))
            result = pos[i];
    return result;
}

int Lamps::getSeat_f(int wind) const
{
    const std::array<int, 4> kaze = {mj.kaze1, mj.kaze2, mj.kaze3, mj.kaze4};
    int result = -1;
    for (std::size_t i = 0; i < 4; ++i)
        if (kaze[i] == wind && !(wind != 3 && i == 3 && mj.sanma_c))
            result = static_cast<int>(i);
    return result;
}

void Lamps::turn_on_p(int seat)
{
    if (!in_range(seat, 4))
        return;
    quietly(lcGame, QStringLiteral("turn_on_p"), [&] {
        for (int s = 0; s < 4; ++s)
            set_shown(refs.img_turn[static_cast<std::size_t>(s)], s == seat);
        if (vg::TvgEffect* glow = refs.effect_glow_current_seat) {
            const std::array<int, 4> kaze = {mj.kaze_me, mj.kaze_simo, mj.kaze_toi, mj.kaze_kami};
            const int wind = kaze[static_cast<std::size_t>(seat)];
            if (in_range(wind, 4))
                glow->setParent(refs.img_seat[seat][wind]);
            glow->setEnabled(true);
        }
        if (refs.img_center_front)
            refs.img_center_front->repaint();
    });
}

void Lamps::turn_on_next_p(int pos_)
{
    quietly(lcGame, QStringLiteral("turn_on_next_p"), [&] {
        if (in_range(pos_, 4))
            set_shown(refs.img_turn[static_cast<std::size_t>(pos_)], true);
    });
}

void Lamps::turn_all_on_p()
{
    quietly(lcGame, QStringLiteral("turn_all_on_p"), [&] {
        for (auto& turn : refs.img_turn)
            set_shown(turn, true);
    });
}

void Lamps::turn_all_off_p()
{
    quietly(lcGame, QStringLiteral("turn_all_off_p"), [&] {
        for (auto& turn : refs.img_turn)
            set_shown(turn, false);
        if (vg::TvgEffect* glow = refs.effect_glow_current_seat) {
            glow->setEnabled(false);
            glow->setParent(nullptr);
        }
        for (vg::TvgEffect* glow : refs.effect_glow_panel)
            if (glow)
                glow->setEnabled(false);
        if (refs.img_table)
            refs.img_table->repaint();
        if (refs.img_center_front)
            refs.img_center_front->repaint();
    });
}

} // namespace velmor
