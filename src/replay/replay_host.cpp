// What the replay controller and interpreter ask of the window: the seat, round, score and start
// panels, the point differences, the score digits, the zoom of the table picture, the window's
// part of the win chains, and the small window operations.

#include "replay/form_table_replay.h"

#include "base/diagnostics.h"
#include "base/settings.h"
#include "base/timer_steps.h"
#include "game/table_layout.h"
#include "game/score_digits.h"
#include "game/seat_panels.h"
#include "game/table_zoom.h"
#include "i18n/i18n.h"
#include "net/line_sender.h"
#include "scene/interpreter_state.h"
#include "scene/table_state.h"
#include "scene/template_store.h"

#include <QLocale>


namespace velmor {

namespace {
constexpr int kStartPanelMs = 3000;
constexpr int kGlyphWidth = 12;
constexpr int kRowLength = 6;
constexpr int kBlue = 5;

// Thousands separators and a minus sign, as the panels show point changes.
QString int_to_str_f(int i) { return QLocale().toString(i); }
} // namespace

void Tform_table_replay::create_timers_p()
{
    timer_start_panel_f().setInterval(kStartPanelMs);
    set_step(timer_start_panel_f(), Firing::OneShot, [this] { on_timer_hide_start_panel_p(); });
    timer_scale_f().setInterval(100);
    set_step(timer_scale_f(), Firing::OneShot, [this] { on_timer_scale_p(); });

    // The self-drawn chain: step, its work, the next step's interval.
    const auto seat = [this] { return pos_scale_tumo_agari; };
    const std::array<std::pair<std::function<void()>, int>, 10> tumo = {{
        {[this, seat] {
             if (seat() == kSeatMe)
                 tehai_back->setVisible(false);
             cues.tumoSoundPlay_p();
         }, 100},
        {[this, seat] {
             if (TTiles136Logic* scene = scene_f())
                 scene->tehai_top_of_p(seat());
         }, 800},
        {[this, seat] {
             if (TTiles136Logic* scene = scene_f())
                 scene->open_tumohai_of_p(seat());
         }, 800},
        {[this, seat] {
             if (table_state && table_state->bool_on_scale_agari)
                 scale_to_tumotehai_p(seat());
         }, 400},
        {[this] {
             if (table_state && table_state->bool_on_scale_agari)
                 init_scale_p();
         }, 800},
        {[this, seat] {
             if (!table_state)
                 return;
             TTehaiRecognizer* hand = table_state->counter_of(seat());
             TTiles136Logic* scene = scene_f();
             if (!hand || !scene)
                 return;
             cues.tehaiSoundPlay_p(seat(), hand->count);
             scene->open_tehai_of_p(seat());
             img_table->repaint();
         }, 400},
        {[this, seat] {
             bool* riichi = table_state ? table_state->riti_of(seat()) : nullptr;
             if (riichi && show_dora)
                 show_dora(seat(), *riichi);
         }, 100},
        {[] {}, 100},
        {[] {}, 100},
        {[] {}, 0},
    }};
    for (std::size_t i = 0; i < tumo.size(); ++i) {
        timer_tumo_agari_f()[i].setInterval(100);
        set_step(timer_tumo_agari_f()[i], Firing::OneShot, [this, i, work = tumo[i].first, next = tumo[i].second] {
            quietly(work);
            if (i + 1 < timer_tumo_agari_f().size()) {
                timer_tumo_agari_f()[i + 1].setInterval(next);
                timer_tumo_agari_f()[i + 1].start();
            }
        });
    }
    // The discard win chain of each seat: 100, 100, 1000, 100 at creation.
    for (int s = 0; s < 4; ++s) {
        auto& chain = timer_ron_agari_f()[static_cast<std::size_t>(s)];
        const int created[4] = {100, 100, 1000, 100};
        for (int k = 0; k < 4; ++k)
            chain[static_cast<std::size_t>(k)].setInterval(created[k]);
        set_step(chain[0], Firing::OneShot, [this, &chain] {
            quietly([this] {
                tehai_back->setVisible(false);
                cues.ronSoundPlay_p();
            });
            chain[1].setInterval(100);
            chain[1].start();
        });
        set_step(chain[1], Firing::OneShot, [this, s, &chain] {
            quietly([this, s] {
                if (TTiles136Logic* scene = scene_f())
                    scene->tehai_top_of_p(s);
            });
            chain[2].setInterval(800);
            chain[2].start();
        });
        set_step(chain[2], Firing::OneShot, [this, s, &chain] {
            quietly([this, s] {
                TTehaiRecognizer* hand = table_state ? table_state->counter_of(s) : nullptr;
                TTiles136Logic* scene = scene_f();
                if (!hand || !scene)
                    return;
                cues.tehaiSoundPlay_p(s, hand->count);
                scene->open_tehai_of_p(s);
                img_table->repaint();
            });
            chain[3].setInterval(100);
            chain[3].start();
        });
        set_step(chain[3], Firing::OneShot, [] {});
    }
    // The after-win chain is the controller's alone: the points line arms its first step.
    if (mj)
        for (int i = 0; i < int(mj->timer_after_agari.size()); ++i)
            set_step(mj->timer_after_agari[static_cast<std::size_t>(i)], Firing::OneShot,
                     [this, i] { after_agari_step_p(i); });
}

TTiles136Logic* Tform_table_replay::scene_f() const { return mj ? mj->tiles136.get() : nullptr; }

// After a win's points line: the dora in front of the first winner of a discard, every seat's
// point change, the waiting tiles, the payers' sticks. The last two steps are never armed.
void Tform_table_replay::after_agari_step_p(int step)
{
    if (!mj)
        return;
    TMahjongEngine_replay& t = *mj;
    TTiles136Logic* scene = scene_f();
    const auto arm = [&t](int next, int interval) {
        Timer& timer = t.timer_after_agari[static_cast<std::size_t>(next)];
        timer.setInterval(interval);
        timer.start();
    };
    switch (step) {
    case 0:
        try {
            for (int s = 0; s < 4; ++s) {
                quietly([&] {
                    if (!*t.open_of(s) || *t.hand_point_of(s) <= 0)
                        return;
                    if (scene)
                        scene->open_pos = s;
                    if (!t.client || !t.client->afterRon)
                        return;
                    t.client->afterRon = false;
                    if (show_dora)
                        show_dora(s, *t.riti_of(s));
                });
            }
            arm(1, 200);
        } catch (...) {
            debug_p(QStringLiteral("error on_timer_after_agari_p"));
        }
        break;
    case 1:
        quietly([&] {
            for (int s = 0; s < 4; ++s) {
                const int change = *t.hand_point_of(s);
                if (change != 0 && !(s == kSeatKami && t.sanma_c))
                    show_score_p(s, change);
            }
            arm(2, 800);
        });
        break;
    case 2:
        quietly([&] {
            if (t.bool_on_slide_matihai && scene)
                scene->show_matihai_p();
            arm(3, 400);
        });
        break;
    case 3:
        quietly([&] {
            if (!scene)
                return;
            for (int k = 0; k < 4; ++k) {
                const int seat = *t.pos_of(k);
                if (seat >= 0 && seat <= 3)
                    scene->drawTenbou_p(t.degree[static_cast<std::size_t>(k)], seat);
            }
        });
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- small window operations

void Tform_table_replay::sendText_p(const QString& t)
{
    quietly([&] {
        if (links_.sender)
            links_.sender->sendText_p(QStringLiteral("8%") + t);
    });
}

void Tform_table_replay::sendText_normal_p(const QString& t)
{
    quietly([&] {
        if (links_.sender)
            links_.sender->sendText_p(t);
    });
}

void Tform_table_replay::set_name_label_p(int pos_, const QString& text)
{
    if (pos_ >= 0 && pos_ < 4)
        label_name[static_cast<std::size_t>(pos_)]->setText(text);
}

void Tform_table_replay::clear_Data_ranking_p()
{
    for (auto& column : Data_ranking)
        column.fill(QString());
}

void Tform_table_replay::set_Data_ranking_cell_p(int col_, int row_, const QString& text)
{
    if (col_ >= 0 && col_ < int(Data_ranking.size()) && row_ >= 0 && row_ < int(Data_ranking[0].size()))
        Data_ranking[static_cast<std::size_t>(col_)][static_cast<std::size_t>(row_)] = text;
}

void Tform_table_replay::hide_panel_size_change_p() { panel_size_change->hide(); }

void Tform_table_replay::hide_panel_maisu_p(int pos_)
{
    if (pos_ >= 0 && pos_ < 4)
        panel_maisu[static_cast<std::size_t>(pos_)]->setVisible(false);
}

void Tform_table_replay::clear_whileSetUp_p()
{
    if (links_.clear_while_set_up)
        links_.clear_while_set_up();
}

bool Tform_table_replay::check_diff_always_on() const
{
    return links_.settings && links_.settings->choices.diff_always_on_replay;
}

// ---------------------------------------------------------------- seat panels

void Tform_table_replay::refresh_seats_p(int seats)
{
    quietly([&] {
        if (!table_state)
            return;
        const TableState& t = *table_state;
        const QString* rates[4] = {&t.rate_me, &t.rate_simo, &t.rate_toi, &t.rate_kami};
        const QString* avgs[4] = {&t.heikin_jyuni_me, &t.heikin_jyuni_simo, &t.heikin_jyuni_toi, &t.heikin_jyuni_kami};
        const QString* games[4] = {&t.siai_me, &t.siai_simo, &t.siai_toi, &t.siai_kami};
        const int points[4] = {t.pointME, t.pointSIMO, t.pointTOI, t.pointKAMI};
        const int server[4] = {t.myPos, t.simoPos, t.toiPos, t.kamiPos};
        const int colour = links_.settings ? links_.settings->choices.digit_id_replay : 0;
        for (int s = 0; s < 4; ++s) {
            const bool seated = s < seats;
            panel_seat[s]->setVisible(seated);
            if (!seated)
                continue;
            label_name[s]->setText(t.player_name_of(s));
            label_point[s]->setText(int_to_str_f(points[s]));
            if (server[s] >= 0 && server[s] < 4)
                label_tip[s]->setText(u':' + int_to_str_f(t.tip[static_cast<std::size_t>(server[s])].toInt()));
            label_rate[s]->setText(u':' + *rates[s] + SeatPanels::level_letter_f(games[s]->toInt()));
            label_avg[s]->setText(u':' + *avgs[s]);
            set_digit_p(s, points[s], colour);
        }
        // The other seats' points against the own.
        for (int s = 1; s < seats; ++s) {
            const int d = points[s] - points[0];
            label_diff[s - 1]->setText(d > 0 ? u'+' + int_to_str_f(d) : int_to_str_f(d));
        }
        if (seats == 3) {
            init_digit_p(kSeatKami, kBlue);
            panel_digit[kSeatKami]->setVisible(false);
            label_point[kSeatKami]->setText(QString());
        } else {
            panel_digit[kSeatKami]->setVisible(true);
        }
        TTiles136Logic* scene = scene_f();
        if (scene) {
            for (int s = 0; s < seats; ++s)
                scene->show_flag_p(s);
            if (seats == 3)
                scene->hide_flag_p(kSeatKami);
        }
        // The wall-break marks: the seats the scene marks light, or with no such rule all go.
        if (t.wareme_c) {
            if (scene && mj)
                for (int s = 0; s < seats; ++s)
                    if (scene->wareme_of[static_cast<std::size_t>(s)])
                        mj->lamps.set_wareme_p(s);
        } else {
            for (auto* mark : img_double)
                mark->setVisible(false);
            if (mj)
                mj->lamps.lamp_wareme_all_off_p();
            for (auto* lamp : img_wareme_off)
                lamp->setVisible(false);
        }
    });
}

// ---------------------------------------------------------------- round, score and start panels

void Tform_table_replay::show_round_info_p()
{
    quietly([this] {
        if (!table_state)
            return;
        const TableState& t = *table_state;
        QString name;
        if ((t.ba == 0 || t.ba == 1) && t.kyoku >= 1 && t.kyoku <= 4 && links_.i18n)
            name = links_.i18n->translate_f(QStringLiteral("ROUND_%1_%2").arg(QLatin1String(t.ba == 0 ? "TON" : "NAN")).arg(t.kyoku));
        label_tile_info->setText(QStringLiteral("×%1").arg(t.nokoriTumo));
        label_stick_100_mini->setText(QStringLiteral("×%1").arg(t.honba));
        label_stick_1000_mini->setText(QStringLiteral("×%1").arg(t.ritiBou));
        label_round_info->setText(name);
        label_round_info->setFontSize(table_layout::round_info_font_size(name.size()));
        img_monitor_black->setVisible(false);
    });
}

void Tform_table_replay::update_round_info_p()
{
    quietly([this] {
        if (!table_state || !links_.i18n)
            return;
        TableState& t = *table_state;
        if ((t.ba == 0 || t.ba == 1) && t.kyoku >= 1 && t.kyoku <= 4)
            t.bakyokuString = links_.i18n->translate_f(QStringLiteral("ROUND_%1_%2").arg(QLatin1String(t.ba == 0 ? "TON" : "NAN")).arg(t.kyoku));
        t.bakyokuString += links_.i18n->translate_f(QStringLiteral("ROUND_HONBA_%1").arg(t.honba)) + u' ' +
                           links_.i18n->translate_f(QStringLiteral("ROUND_RITI_%1").arg(t.ritiBou));
    });
}

void Tform_table_replay::update_tumo_info_p()
{
    quietly([this] {
        if (!table_state)
            return;
        const TableState& t = *table_state;
        label_tile_info->setText(QStringLiteral("×%1").arg(t.nokoriTumo));
        const QString remain = links_.i18n ? links_.i18n->translate_f(QStringLiteral("TILE_REMAIN")) : QString();
        setWindowTitle(t.bakyokuString + QStringLiteral(" (") + remain + QStringLiteral("×%1)").arg(t.nokoriTumo));
    });
}

void Tform_table_replay::clear_score_panel_p()
{
    for (auto* p : panel_score)
        p->setVisible(false);
}

void Tform_table_replay::clear_result_panel_p()
{
    for (auto* p : panel_start)
        p->setVisible(false);
}

void Tform_table_replay::clear_diff_panel_p()
{
    for (auto* p : panel_dif)
        p->setVisible(false);
}

void Tform_table_replay::show_diff_panel_p()
{
    if (!check_diff_always_on()) {
        clear_diff_panel_p();
        return;
    }
    const bool sanma = table_state && table_state->sanma_c;
    panel_dif[0]->setVisible(true);
    panel_dif[1]->setVisible(true);
    panel_dif[2]->setVisible(!sanma);
    for (auto* p : panel_dif)
        p->bringToFront();
}

void Tform_table_replay::init_panel_dif_position_p()
{
    static constexpr QPointF kAt[3] = {{602, 576}, {602, 134}, {160, 134}};
    for (int i = 0; i < 3; ++i)
        panel_dif[i]->setPosition(kAt[i]);
}

void Tform_table_replay::show_score_p(int seat, int i)
{
    if (img_king[seat]->isVisible())
        img_king[seat]->setVisible(false);
    label_score[seat]->setText(i > 0 ? u'+' + int_to_str_f(i) : int_to_str_f(i));
    img_face_win[seat]->setVisible(i > 0);
    img_face_lose[seat]->setVisible(i <= 0);
    panel_score[seat]->bringToFront();
    panel_score[seat]->setVisible(true);
}

void Tform_table_replay::show_start_panel_p(bool bool_auto_hide_)
{
    const bool sanma = table_state && table_state->sanma_c;
    const int seats = sanma ? 3 : 4;
    for (int s = 0; s < 4; ++s) {
        img_face_start[s]->setVisible(true);
        img_face_lose_2[s]->setVisible(false);
        img_king_2[s]->setVisible(false);
    }
    for (int s = 0; s < seats; ++s)
        label_name_start[s]->setText(table_state ? table_state->player_name_of(s) : QString());
    for (int s = 0; s < seats; ++s) {
        panel_start[s]->bringToFront();
        panel_start[s]->setVisible(true);
    }
    if (bool_auto_hide_)
        timer_start_panel_f().start();
}

void Tform_table_replay::on_timer_hide_start_panel_p() { clear_result_panel_p(); }

void Tform_table_replay::show_result_p(int seat, int rate_, int rank_)
{
    img_face_lose[seat]->setVisible(false);
    img_king[seat]->setVisible(false);
    (rank_ == 1 ? img_king : img_face_lose)[seat]->setVisible(true);
    label_score[seat]->setText(rate_ > 0 ? u'+' + int_to_str_f(rate_) : int_to_str_f(rate_));
    panel_score[seat]->bringToFront();
    panel_score[seat]->setVisible(true);
}

void Tform_table_replay::show_result_text_p(int seat, const QString& text_, int rank_)
{
    img_face_lose_2[seat]->setVisible(false);
    img_king_2[seat]->setVisible(false);
    (rank_ == 1 ? img_king_2 : img_face_lose_2)[seat]->setVisible(true);
    label_name_start[seat]->setText(text_);
    panel_start[seat]->bringToFront();
    panel_start[seat]->setVisible(true);
}

void Tform_table_replay::set_left_seat_p(bool sanma)
{
    if (mj)
        show_left_seat_p(mj->refs, sanma);
}

void Tform_table_replay::show_final_result_p()
{
    quietly([this] {
        if (!table_state)
            return;
        const TableState& t = *table_state;
        const int seats = t.sanma_c ? 3 : 4;
        // Rows 2 and 3 are highlighted from this many points on.
        const int threshold = t.sanma_c ? 35000 : 25000;
        const auto put = [this, &t](vg::TvgLabel* name, vg::TvgLabel* point, int seat) {
            name->setText(t.player_name_of(seat));
            point->setText(int_to_str_f(t.final_point[static_cast<std::size_t>(seat)]));
        };
        label_rank_point[3]->setVisible(!t.sanma_c);
        label_rank_username[3]->setVisible(!t.sanma_c);
        result_window->setHeight(t.sanma_c ? 255 : 300);
        for (int s = 0; s < seats; ++s) {
            const int rank = t.final_jyuni[static_cast<std::size_t>(s)];
            if (rank == 1 || (rank == 4 && !t.sanma_c)) {
                put(label_rank_username[rank - 1], label_rank_point[rank - 1], s);
            } else if (rank == 2 || rank == 3) {
                const auto row = static_cast<std::size_t>(rank - 1);
                const auto plain = row - 1;
                const bool high = t.final_point[static_cast<std::size_t>(s)] >= threshold;
                if (high)
                    put(label_rank_username[row], label_rank_point[row], s);
                else
                    put(label_rank_username_plain[plain], label_rank_point_plain[plain], s);
                panel_rank[row]->setVisible(high);
                if (!t.sanma_c)
                    for (auto* l : {label_rank[row], label_rank_point_plain[plain], label_rank_username_plain[plain]})
                        l->setVisible(!high);
            }
        }
        result_window->bringToFront();
        result_window->setVisible(true);
    });
}

// ---------------------------------------------------------------- the win chains' window part

void Tform_table_replay::tumo_agari_p(int pos_, int delay_)
{
    quietly([&] {
        if (TTiles136Logic* scene = scene_f())
            scene->open_pos = pos_;
        pos_scale_tumo_agari = pos_;
        if (delay_ < 0)
            return;
        timer_tumo_agari_f()[0].setInterval(delay_);
        timer_tumo_agari_f()[0].start();
    });
}

void Tform_table_replay::ron_agari_p(int pos_, int delay_)
{
    quietly([&] {
        if (pos_ < 0 || pos_ > 3 || delay_ < 0)
            return;
        Timer& first = timer_ron_agari_f()[static_cast<std::size_t>(pos_)][0];
        first.setInterval(delay_);
        first.start();
    });
}

void Tform_table_replay::adjust_diff_pos_p()
{
    static constexpr QPointF kOn[3] = {{622, 576}, {622, 125}, {137, 125}};
    static constexpr QPointF kOff[3] = {{622, 359}, {381, 125}, {137, 359}};
    const bool on = check_diff_always_on();
    for (int i = 0; i < 3; ++i)
        panel_dif[i]->setPosition(on ? kOn[i] : kOff[i]);
}

void Tform_table_replay::set_center_for_sanma_p()
{
    if (table_state && table_state->sanma_c) {
        img_cover_for_sanma->setPosition(8, 11);
        img_cover_for_sanma->bringToFront();
        img_cover_for_sanma->setVisible(true);
        for (int i = 0; i < 2; ++i) {
            img_lamp_on[kSeatKami][i]->setVisible(false);
            img_lamp_off[kSeatKami][i]->setVisible(false);
        }
    } else {
        img_cover_for_sanma->setVisible(false);
    }
}

// ---------------------------------------------------------------- zoom

void Tform_table_replay::scale_to_p(int x_, int y_, float scale_)
{
    quietly([&] { zoom_table_about(*img_table, x_, y_, scale_); });
}

void Tform_table_replay::init_scale_p()
{
    img_table->setScale(1, 1);
    img_table->setPosition(0, 0);
    img_table->setVisible(true);
}

void Tform_table_replay::action_scale_to_p(int x_, int y_, int delay_, float scale_)
{
    if (!interpreter_state || !interpreter_state->sync)
        return;
    for (int s = 0; s < 4; ++s)
        bool_tedasi_shown[s] = img_tedasi[s]->isVisible();
    timer_scale_f().stop();
    if (delay_ < 0)
        throw std::out_of_range("action_scale_to_p: negative delay");
    timer_scale_f().setInterval(delay_);
    scale_to_p(x_, y_, scale_);
    timer_scale_f().start();
}

void Tform_table_replay::on_timer_scale_p()
{
    quietly([this] {
        init_scale_p();
        for (int s = 0; s < 4; ++s)
            img_tedasi[s]->setVisible(bool_tedasi_shown[s]);
    });
}

void Tform_table_replay::scale_to_tumotehai_p(int pos_)
{
    quietly([&] {
        if (pos_ < 0 || pos_ > 3 || !tumotehai_point || !table_state)
            return;
        const TTehaiRecognizer* hand = table_state->counter_of(pos_);
        const QPointF at = tumotehai_point(pos_, hand ? hand->count : 0);
        scale_to_p(int(at.x()), int(at.y()), 5);
    });
}

// ---------------------------------------------------------------- score digits

void Tform_table_replay::init_digit_p(int pos_, int type_)
{
    quietly([&] {
        if (pos_ < 0 || pos_ > 3)
            return;
        auto& row = array_digit[static_cast<std::size_t>(pos_)];
        row.clear();
        for (int i = 0; i < kRowLength; ++i) {
            const vg::TvgImage* tmpl = templates_->digit(0, type_);
            if (!tmpl) {
                debug_p(replay_digit_profile().missing_template_text);
                continue;
            }
            auto glyph = tmpl->clone();
            glyph->setParentObject(panel_digit[pos_]);
            glyph->setPosition(kGlyphWidth * i, 0);
            row.push_back(std::move(glyph));
        }
        for (auto& glyph : row)
            glyph->setVisible(true);
    });
}

void Tform_table_replay::set_digit_p(int pos_, int point_, int type_)
{
    quietly([&] {
        if (point_ == 0) {
            init_digit_p(pos_, type_);
            return;
        }
        if (pos_ < 0 || pos_ > 3)
            return;
        auto& row = array_digit[static_cast<std::size_t>(pos_)];
        row.clear();
        const std::vector<DigitPlace> places = digit_row_f(point_, false, replay_digit_profile());
        for (auto it = places.rbegin(); it != places.rend(); ++it) {
            const vg::TvgImage* tmpl = templates_->digit(it->glyph, type_);
            if (!tmpl) {
                debug_p(replay_digit_profile().missing_template_text);
                continue;
            }
            auto glyph = tmpl->clone();
            glyph->setParentObject(panel_digit[pos_]);
            glyph->setPosition(it->x, 0);
            row.push_back(std::move(glyph));
        }
        for (auto& glyph : row) {
            glyph->bringToFront();
            glyph->setVisible(true);
        }
    });
}

void Tform_table_replay::update_digit_p()
{
    if (!table_state)
        return;
    const TableState& t = *table_state;
    const int colour = links_.settings ? links_.settings->choices.digit_id_replay : 0;
    const int points[4] = {t.pointME, t.pointSIMO, t.pointTOI, t.pointKAMI};
    const int seats = t.sanma_c ? 3 : 4;
    for (int s = 0; s < seats; ++s)
        set_digit_p(s, points[s], colour);
    panel_digit[kSeatKami]->setVisible(!t.sanma_c);
}

void Tform_table_replay::setup_digit_p()
{
    quietly([this] {
        static constexpr qreal angle[4] = {0, -90, 180, 90};
        for (int s = 0; s < 4; ++s) {
            panel_digit[s]->setPosition(panel_point[s]->position());
            panel_digit[s]->setRotateAngle(angle[s]);
            panel_digit[s]->bringToFront();
            panel_point[s]->setVisible(false);
            panel_digit[s]->setVisible(true);
            init_digit_p(s, 0);
        }
    });
}

} // namespace velmor
