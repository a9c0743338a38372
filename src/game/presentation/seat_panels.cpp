// The seat and player information panels: which server seat sits where, the players' data copied
// to the relative seats, the panels, counters, differences, flags and wall-break marks, and the
// round information of the centre and the caption.

#include "game/presentation/seat_panels.h"

#include "base/log_categories.h"
#include "base/numbers.h"
#include "game/presentation/lamps.h"
#include "game/presentation/presentation.h"
#include "game/presentation/score_digits.h"
#include "game/presentation/score_panels.h"
#include "game/seat_mapping.h"
#include "game/table_layout.h"
#include "game/table_refs.h"
#include "scene/table_state.h"
#include "scene/tiles136_logic.h"

namespace velmor {

namespace {
// The relative-seat fields the refresh writes, by seat.
struct SeatFields {
    QString* name;
    int* point;
    QString* rate;
    QString* siai;
    QString* avg;
    bool* chat_ok;
    int* country;
};

SeatFields fields_of(TableState& mj, int seat)
{
    switch (seat) {
    case kMe: return {&mj.player_name, &mj.pointME, &mj.rate_me, &mj.siai_me, &mj.heikin_jyuni_me, &mj.chat_ok_me, &mj.country_me};
    case kSimo:
        return {&mj.player_nameS, &mj.pointSIMO, &mj.rate_simo, &mj.siai_simo, &mj.heikin_jyuni_simo, &mj.chat_ok_simo,
                &mj.country_simo};
    case kToi:
        return {&mj.player_nameT, &mj.pointTOI, &mj.rate_toi, &mj.siai_toi, &mj.heikin_jyuni_toi, &mj.chat_ok_toi,
                &mj.country_toi};
    default:
        return {&mj.player_nameK, &mj.pointKAMI, &mj.rate_kami, &mj.siai_kami, &mj.heikin_jyuni_kami, &mj.chat_ok_kami,
                &mj.country_kami};
    }
}
} // namespace

QString SeatPanels::level_letter_f(int games)
{
    if (games < 100)
        return QStringLiteral("d");
    if (games < 200)
        return QStringLiteral("c");
    if (games < 300)
        return QStringLiteral("b");
    if (games < 400)
        return QStringLiteral("a");
    if (games < 4000)
        return {};
    if (games < 10000)
        return QStringLiteral("s");
    return QStringLiteral("ss");
}

QString SeatPanels::shown_name_f(int server_seat, bool own) const
{
    if (!in_range(server_seat, kSeats))
        return {};
    const auto i = static_cast<std::size_t>(server_seat);
    return !own && mj.daida[i] ? host.translate_f(QStringLiteral("GAME_MSG_COM_PLAYER")) : mj.name[i];
}

void SeatPanels::place_p(int server_seat, int seat, bool own)
{
    const auto i = static_cast<std::size_t>(server_seat);
    const SeatFields f = fields_of(mj, seat);
    *f.name = mj.name[i];
    *f.point = mj.point[i];
    *f.rate = mj.rate[i];
    *f.siai = mj.siai[i];
    *f.avg = mj.heikin_jyuni[i];
    *f.chat_ok = mj.chat_ok[i];
    *f.country = mj.country[i];
    if (own)
        mj.myD = mj.tip[i];
    if (on_place)
        on_place(server_seat, seat);
    if (refs.scene.label_name[seat])
        refs.scene.label_name[seat]->setText(shown_name_f(server_seat, own));
    set_item_text(refs.label_point[seat], IntToStrF(mj.point[i]));
    set_item_text(refs.label_tip[seat], QStringLiteral(":") + IntToStrF(mj.tip[i].toLongLong()));
}

void SeatPanels::show_rates_p(int n)
{
    const std::array<const QString*, 4> rates = {&mj.rate_me, &mj.rate_simo, &mj.rate_toi, &mj.rate_kami};
    const std::array<const QString*, 4> avgs = {&mj.heikin_jyuni_me, &mj.heikin_jyuni_simo, &mj.heikin_jyuni_toi,
                                                &mj.heikin_jyuni_kami};
    const std::array<const QString*, 4> games = {&mj.siai_me, &mj.siai_simo, &mj.siai_toi, &mj.siai_kami};
    for (int s = 0; s < n && s < kSeats; ++s) {
        set_item_text(refs.label_rate[s], QStringLiteral(":") + *rates[s] + level_letter_f(games[s]->toInt()));
        if (refs.scene.label_avg[s])
            refs.scene.label_avg[s]->setText(QStringLiteral(":") + *avgs[s]);
        show_plate_hint_p(s);
    }
}

QString SeatPanels::plate_hint_f(int seat) const
{
    const auto text = [](vg::TvgObject* item) {
        auto* label = qobject_cast<vg::TvgLabel*>(item);
        return label ? label->text() : QString();
    };
    const auto s = static_cast<std::size_t>(seat);
    return text(refs.scene.label_name[s]) + u'\n' + host.translate_f(QStringLiteral("SCORE_RATE_TITLE")) +
           text(refs.label_rate[s]) + QStringLiteral("  ") +
           host.translate_f(QStringLiteral("OLD_SCORE_HEIKIN_JYUNI")) + text(refs.scene.label_avg[s]) +
           QStringLiteral("  ") + host.translate_f(QStringLiteral("SCORE_CHIP_TITLE")) + text(refs.label_tip[s]);
}

void SeatPanels::show_plate_hint_p(int seat)
{
    if (!in_range(seat, kSeats))
        return;
    // The plate has room for the name only: the rating, average rank and chips show while the
    // pointer rests on it.
    const QString hint = plate_hint_f(seat);
    for (vg::TvgObject* item : {static_cast<vg::TvgObject*>(refs.panel_seat[seat]),
                                static_cast<vg::TvgObject*>(refs.scene.label_name[seat])}) {
        if (!item)
            continue;
        item->setHint(hint);
        item->setShowHint(true);
    }
}

void SeatPanels::refresh_p(int n)
{
    quietly(lcGame, QStringLiteral("updateInfo seats"), [&] {
        SeatInputs in = seat_inputs_f(mj);
        in.sanma = n == 3;
        const SeatMap map = map_seats_f(in);
        apply_seat_map_p(mj, map);
        if (map.winds_known) {
            lamps.set_tiitya_p(mj.deoya);
            lamps.set_jikaze_p(mj.jikaze);
        }
        for (const SeatPlace& p : map.places)
            if (in_range(p.server_seat, n) && in_range(p.relative_seat, kSeats))
                place_p(p.server_seat, p.relative_seat, p.relative_seat == kMe);
    });

    quietly(lcGame, QStringLiteral("updateInfo counters"), [&] {
        const std::array<int, 4> points = {mj.pointME, mj.pointSIMO, mj.pointTOI, mj.pointKAMI};
        for (int s = 0; s < n; ++s)
            digits.set_digit_p(s, points[s], host.digit_colour_f(), false);
        if (n == 4) {
            set_shown(refs.panel_digit[kKami], true);
            set_shown(refs.panel_seat[kKami], true);
        } else {
            digits.init_digit_p(kKami, 5);
            set_shown(refs.panel_digit[kKami], false);
            set_shown(refs.panel_seat[kKami], false);
        }
    });

    if (profile.seat_marks)
        seat_marks_p(n);

    quietly(lcGame, QStringLiteral("updateInfo differences"), [&] {
        const std::array<int, 3> others = {mj.pointSIMO, mj.pointTOI, mj.pointKAMI};
        for (int d = 0; d < n - 1; ++d)
            set_item_text(refs.label_diff[d], signed_points_f(others[d] - mj.pointME));
        if (n == 3)
            set_item_text(refs.label_point[kKami], QString());
    });

    quietly(lcGame, QStringLiteral("updateInfo level letters"), [&] { show_rates_p(n); });

    quietly(lcGame, QStringLiteral("updateInfo flags"), [&] {
        if (!lamps.tiles136)
            return;
        for (int s = 0; s < n; ++s)
            lamps.tiles136->show_flag_p(s);
        if (n == 3)
            lamps.tiles136->hide_flag_p(kKami);
    });

    lamps.show_wareme_lamps_p(n);
}

// The live table's own marks: who blocks chat, which hand-discard marks each seat shows, and the
// difference panels above the seat panels.
void SeatPanels::seat_marks_p(int n)
{
    if (n == 3) {
        bring_item_to_front(refs.panel_dif[0]);
        bring_item_to_front(refs.panel_dif[1]);
    }
    for (int i = 0; i < n; ++i) {
        const int seat = *mj.pos_of(i);
        if (in_range(seat, 4))
            mj.tedasi_status_of[seat] = mj.tedasi_status[i].toInt();
    }
    quietly(lcGame, QStringLiteral("updateInfo hand-discard modes"), [&] {
        for (int s = 0; s < n; ++s) {
            switch (mj.tedasi_status_of[s]) {
            case 0:
            case 1: mj.show_tedasi_index_of[s] = mj.show_tedasi_mark_of[s] = false; break;
            case 2: mj.show_tedasi_index_of[s] = false, mj.show_tedasi_mark_of[s] = true; break;
            case 3: mj.show_tedasi_index_of[s] = mj.show_tedasi_mark_of[s] = true; break;
            default: break;
            }
        }
        for (int s = 1; s < n; ++s)
            mj.show_tedasi_index_each_of[s] = mj.show_tedasi_index_of[kMe] && mj.show_tedasi_index_of[s];
        for (int s = 1; s < 4; ++s)
            mj.tedasi_index_visible_of[s] = mj.show_tedasi_index_of[kMe] || mj.audience;
        if (n == 4)
            for (auto& panel : refs.panel_dif)
                bring_item_to_front(panel);
    });
    quietly(lcGame, QStringLiteral("updateInfo chat marks"), [&] {
        const std::array<bool, 4> blocked = {mj.chat_ok_me, mj.chat_ok_simo, mj.chat_ok_toi, mj.chat_ok_kami};
        for (int s = 0; s < 4; ++s)
            set_shown(refs.img_chat_ng[s], s < n && blocked[s]);
    });
}

void SeatPanels::set_center_for_sanma_p()
{
    quietly(lcGame, QStringLiteral("set_center_for_sanma_p"), [this] {
        if (mj.sanma_c) {
            if (refs.img_cover_for_sanma) {
                refs.img_cover_for_sanma->setPosition(8, 11);
                bring_item_to_front(refs.img_cover_for_sanma);
                refs.img_cover_for_sanma->setVisible(true);
            }
            for (int i = 0; i < 2; ++i) {
                set_shown(refs.img_lamp_on[kKami][i], false);
                set_shown(refs.img_lamp_off[kKami][i], false);
            }
        } else {
            set_shown(refs.img_cover_for_sanma, false);
        }
    });
}

QString SeatPanels::round_text_f() const
{
    if (mj.kyoku < 1 || mj.kyoku > 4)
        return {};
    if (mj.ba == 0)
        return host.translate_f(QStringLiteral("ROUND_TON_%1").arg(mj.kyoku));
    if (mj.ba == 1)
        return host.translate_f(QStringLiteral("ROUND_NAN_%1").arg(mj.kyoku));
    return {};
}

void SeatPanels::show_round_info_p()
{
    quietly(lcGame, QStringLiteral("show_round_info_p"), [this] {
        const QString round = round_text_f();
        set_item_text(refs.label_tile_info, QStringLiteral("×") + QString::number(mj.nokoriTumo));
        set_item_text(refs.label_stick_100_mini, QStringLiteral("×") + QString::number(mj.honba));
        set_item_text(refs.label_stick_1000_mini, QStringLiteral("×") + QString::number(mj.ritiBou));
        set_item_text(refs.label_round_info, round);
        if (auto* label = qobject_cast<vg::TvgLabel*>(refs.label_round_info.data()))
            label->setFontSize(table_layout::round_info_font_size(round.size()));
        set_shown(refs.img_monitor_black, false);
        if (refs.img_center_front)
            refs.img_center_front->repaint();
    });
}

void SeatPanels::update_round_info_p()
{
    quietly(lcGame, QStringLiteral("update_round_info_p"), [this] {
        const bool named = (mj.ba == 0 || mj.ba == 1) && mj.kyoku >= 1 && mj.kyoku <= 4;
        const QString round = profile.round_name_kept && !named ? mj.bakyokuString : round_text_f();
        mj.bakyokuString = round + QLatin1String(profile.after_round_name) +
                           host.translate_f(QStringLiteral("ROUND_HONBA_%1").arg(mj.honba)) + QStringLiteral(" ") +
                           host.translate_f(QStringLiteral("ROUND_RITI_%1").arg(mj.ritiBou));
    });
}

void SeatPanels::update_tumo_info_p()
{
    quietly(lcGame, QStringLiteral("update_tumo_info_p"), [this] {
        set_item_text(refs.label_tile_info, QStringLiteral("×") + QString::number(mj.nokoriTumo));
        QString seat;
        if (profile.caption_names_seat)
            quietly(lcGame, QStringLiteral("update_tumo_info_p seat"), [&] {
                seat = host.translate_f(QStringLiteral("APP_LABEL_SEAT"));
                seat.replace(QStringLiteral("[table_num]"), mj.tableNum, Qt::CaseInsensitive);
                if (mj.rule_id > 0)
                    seat += QStringLiteral(" ") + host.translate_f(QStringLiteral("RULE_%1").arg(mj.rule_id));
                seat += QStringLiteral(" ");
            });
        host.set_caption_p(seat + mj.bakyokuString + QStringLiteral(" (") + host.translate_f(QStringLiteral("TILE_REMAIN")) +
                           QStringLiteral("×") + QString::number(mj.nokoriTumo) + QStringLiteral(")"));
    });
}

} // namespace velmor
