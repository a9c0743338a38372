// The seat and player information panels: which server seat sits where, the players' data copied
// to the relative seats, the panels, counters, differences, flags and wall-break marks, and the
// round information of the centre and the caption.

#include "game/seat_panels.h"

#include "base/log_categories.h"
#include "base/numbers.h"
#include "game/mahjong_engine.h"
#include "game/table_layout.h"
#include "i18n/i18n.h"

namespace velmor {

namespace {
// The relative-seat fields the refresh writes, by seat.
struct SeatFields {
    QString* name;
    int* point;
    QString* rate;
    QString* rate_season;
    QString* siai;
    QString* siai_season;
    QString* avg;
    QString* avg_season;
    bool* chat_ok;
    int* country;
};

SeatFields fields_of(TMahjongEngine& mj, int seat)
{
    switch (seat) {
    case kMe:
        return {&mj.player_name, &mj.pointME, &mj.rate_me, &mj.rate_season_me, &mj.siai_me, &mj.siai_season_me,
                &mj.heikin_jyuni_me, &mj.heikin_jyuni_season_me, &mj.chat_ok_me, &mj.country_me};
    case kSimo:
        return {&mj.player_nameS, &mj.pointSIMO, &mj.rate_simo, &mj.rate_season_simo, &mj.siai_simo,
                &mj.siai_season_simo, &mj.heikin_jyuni_simo, &mj.heikin_jyuni_season_simo, &mj.chat_ok_simo,
                &mj.country_simo};
    case kToi:
        return {&mj.player_nameT, &mj.pointTOI, &mj.rate_toi, &mj.rate_season_toi, &mj.siai_toi, &mj.siai_season_toi,
                &mj.heikin_jyuni_toi, &mj.heikin_jyuni_season_toi, &mj.chat_ok_toi, &mj.country_toi};
    default:
        return {&mj.player_nameK, &mj.pointKAMI, &mj.rate_kami, &mj.rate_season_kami, &mj.siai_kami,
                &mj.siai_season_kami, &mj.heikin_jyuni_kami, &mj.heikin_jyuni_season_kami, &mj.chat_ok_kami,
                &mj.country_kami};
    }
}

int& placed_server_seat(TMahjongEngine& mj, int seat)
{
    return seat == kSimo ? mj.simoPos : seat == kToi ? mj.toiPos : mj.kamiPos;
}

QString signed_difference(int d) { return d <= 0 ? IntToStrF(d) : QStringLiteral("+") + IntToStrF(d); }
} // namespace

QString SeatPanels::tr(const QString& key) const { return mj.I18n ? mj.I18n->translate_f(key) : QString(); }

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

void SeatPanels::place_p(int server_seat, int seat, bool own)
{
    const int i = server_seat;
    *mj.pos_of(i) = seat;
    if (seat != kMe)
        placed_server_seat(mj, seat) = i;
    const SeatFields f = fields_of(mj, seat);
    *f.name = mj.name[i];
    *f.point = mj.point[i];
    *f.rate = mj.rate[i];
    *f.rate_season = mj.rate_season[i];
    *f.siai = mj.siai[i];
    *f.siai_season = mj.siai_season[i];
    *f.avg = mj.heikin_jyuni[i];
    *f.avg_season = mj.heikin_jyuni_season[i];
    *f.chat_ok = mj.chat_ok[i];
    *f.country = mj.country[i];
    const QString shown = !own && mj.daida[i] ? tr(QStringLiteral("GAME_MSG_COM_PLAYER")) : mj.name[i];
    if (mj.refs.scene.label_name[seat])
        mj.refs.scene.label_name[seat]->setText(shown);
    set_item_text(mj.refs.label_point[seat], IntToStrF(mj.point[i]));
    set_item_text(mj.refs.label_tip[seat], QStringLiteral(":") + IntToStrF(mj.tip[i].toLongLong()));
}

void SeatPanels::refresh_p(int n)
{
    auto& refs = mj.refs;
    quietly(lcGame, QStringLiteral("updateInfo seats"), [&] {
        for (int i = 0; i < 4; ++i)
            *mj.pos_of(i) = -1;
        for (int i = 0; i < n; ++i)
            if (mj.name[i] == mj.frontName) {
                mj.jikaze = *mj.kaze_of(i);
                mj.myPos = i;
                mj.myD = mj.tip[i];
                place_p(i, kMe, true);
            }
        if (!in_range(mj.jikaze, n))
            return;
        if (mj.kyoku >= 1 && mj.kyoku <= n)
            mj.deoya = positive_mod(1 - mj.kyoku - mj.jikaze, n);
        mj.set_tiitya_p(mj.deoya);
        mj.set_jikaze_p(mj.jikaze);
        for (int wind = 0; wind < n; ++wind) {
            if (wind == mj.jikaze)
                continue;
            const int i = mj.lamps.getSeat_f(wind);
            if (in_range(i, n))
                place_p(i, positive_mod(wind - mj.jikaze, n), false);
        }
    });

    const std::array<const QString*, 4> rates = {&mj.rate_me, &mj.rate_simo, &mj.rate_toi, &mj.rate_kami};
    const std::array<const QString*, 4> avgs = {&mj.heikin_jyuni_me, &mj.heikin_jyuni_simo, &mj.heikin_jyuni_toi,
                                                &mj.heikin_jyuni_kami};
    for (int s = 0; s < n; ++s) {
        set_item_text(refs.label_rate[s], QStringLiteral(":") + *rates[s]);
        if (refs.scene.label_avg[s])
            refs.scene.label_avg[s]->setText(QStringLiteral(":") + *avgs[s]);
    }

    quietly(lcGame, QStringLiteral("updateInfo counters"), [&] {
        const std::array<int, 4> points = {mj.pointME, mj.pointSIMO, mj.pointTOI, mj.pointKAMI};
        for (int s = 0; s < n; ++s)
            mj.set_digit_p(s, points[s], mj.digit_id, false);
        if (n == 4) {
            set_shown(refs.panel_digit[kKami], true);
            set_shown(refs.panel_seat[kKami], true);
        } else {
            mj.init_digit_p(kKami, 5);
            set_shown(refs.panel_digit[kKami], false);
            set_shown(refs.panel_seat[kKami], false);
            bring_item_to_front(refs.panel_dif[0]);
            bring_item_to_front(refs.panel_dif[1]);
        }
    });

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

        const std::array<int, 3> others = {mj.pointSIMO, mj.pointTOI, mj.pointKAMI};
        for (int d = 0; d < n - 1; ++d)
            set_item_text(refs.label_diff[d], signed_difference(others[d] - mj.pointME));
        if (n == 4)
            for (auto& panel : refs.panel_dif)
                bring_item_to_front(panel);
        else
            set_item_text(refs.label_point[kKami], QString());
    });

    quietly(lcGame, QStringLiteral("updateInfo level letters"), [&] {
        const std::array<const QString*, 4> games = {&mj.siai_me, &mj.siai_simo, &mj.siai_toi, &mj.siai_kami};
        for (int s = 0; s < n; ++s)
            set_item_text(refs.label_rate[s],
                          QStringLiteral(":") + *rates[s] + level_letter_f(games[s]->toInt()));
    });

    quietly(lcGame, QStringLiteral("updateInfo flags"), [&] {
        if (mj.tiles136) {
            for (int s = 0; s < n; ++s)
                mj.tiles136->show_flag_p(s);
            if (n == 3)
                mj.tiles136->hide_flag_p(kKami);
        }
        const std::array<bool, 4> blocked = {mj.chat_ok_me, mj.chat_ok_simo, mj.chat_ok_toi, mj.chat_ok_kami};
        for (int s = 0; s < 4; ++s)
            set_shown(refs.img_chat_ng[s], s < n && blocked[s]);
    });

    mj.lamps.show_wareme_lamps_p(n);
}

QString SeatPanels::round_text_f() const
{
    if (mj.kyoku < 1 || mj.kyoku > 4)
        return {};
    if (mj.ba == 0)
        return tr(QStringLiteral("ROUND_TON_%1").arg(mj.kyoku));
    if (mj.ba == 1)
        return tr(QStringLiteral("ROUND_NAN_%1").arg(mj.kyoku));
    return {};
}

void SeatPanels::show_round_info_p()
{
    quietly(lcGame, QStringLiteral("show_round_info_p"), [this] {
        auto& refs = mj.refs;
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
        mj.bakyokuString = round_text_f() + QStringLiteral(" ") +
                           tr(QStringLiteral("ROUND_HONBA_%1").arg(mj.honba)) + QStringLiteral(" ") +
                           tr(QStringLiteral("ROUND_RITI_%1").arg(mj.ritiBou));
    });
}

void SeatPanels::update_tumo_info_p()
{
    quietly(lcGame, QStringLiteral("update_tumo_info_p"), [this] {
        set_item_text(mj.refs.label_tile_info, QStringLiteral("×") + QString::number(mj.nokoriTumo));
        QString seat;
        quietly(lcGame, QStringLiteral("update_tumo_info_p seat"), [&] {
            seat = tr(QStringLiteral("APP_LABEL_SEAT"));
            seat.replace(QStringLiteral("[table_num]"), mj.tableNum, Qt::CaseInsensitive);
            if (mj.rule_id > 0)
                seat += QStringLiteral(" ") + tr(QStringLiteral("RULE_%1").arg(mj.rule_id));
        });
        if (mj.window)
            mj.window->set_caption_p(seat + QStringLiteral(" ") + mj.bakyokuString + QStringLiteral(" (") +
                                     tr(QStringLiteral("TILE_REMAIN")) + QStringLiteral("×") +
                                     QString::number(mj.nokoriTumo) + QStringLiteral(")"));
    });
}

} // namespace velmor
