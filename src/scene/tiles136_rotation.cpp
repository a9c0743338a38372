// Spectator viewpoint rotation, and rebuilding discard rows, melds and drawn tiles from the
// per-seat records after it.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "base/tile_code.h"
#include "scene/play_geometry.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"
#include "vg/vg_controls.h"
#include "vg/vg_image.h"

namespace velmor {

namespace {
// Every seat r of the first `seats` takes what seat (r + pos) mod seats held.
template <class Get>
void turn_family(int pos, int seats, Get get)
{
    using Value = std::remove_reference_t<decltype(get(0))>;
    std::array<Value, 4> old{};
    for (int r = 0; r < seats; ++r)
        old[static_cast<std::size_t>(r)] = get(r);
    for (int r = 0; r < seats; ++r)
        get(r) = old[static_cast<std::size_t>((r + pos) % seats)];
}

// The seat on turn after the view turned by pos: only one flag stays set.
void turn_flags(int pos, int seats, const std::function<bool*(int)>& flag)
{
    int on = -1;
    for (int r = 0; r < seats && on < 0; ++r)
        if (*flag(r))
            on = r;
    if (on < 0)
        return;
    const int now = ((on - pos) % seats + seats) % seats;
    for (int r = 0; r < seats; ++r)
        *flag(r) = r == now;
}

double along_row(int seat, QPointF p) { return seat == kMe || seat == kToi ? p.x() : p.y(); }
} // namespace

std::vector<std::pair<int, int>> TTiles136Logic::hand_copies_f(int pos, int seats)
{
    // (to, from); -1 is the holder.
    constexpr int H = -1;
    if (seats == 3) {
        switch (pos) {
        case 1: return {{H, kMe}, {kMe, kSimo}, {kSimo, kToi}, {kToi, H}};
        case 2: return {{H, kMe}, {kMe, kToi}, {kToi, kSimo}, {kSimo, H}};
        default: return {};
        }
    }
    switch (pos) {
    case 1: return {{H, kMe}, {kMe, kSimo}, {kSimo, kToi}, {kToi, kKami}, {kKami, H}};
    case 2: return {{H, kMe}, {kMe, kToi}, {kToi, H}, {H, kKami}, {kKami, kSimo}, {kSimo, H}};
    case 3: return {{H, kMe}, {kMe, kKami}, {kKami, kToi}, {kToi, kSimo}, {kSimo, H}};
    default: return {};
    }
}

QStringList TTiles136Logic::rotation_piece_texts_f(int pos, int seats) const
{
    if (pos < 1 || pos >= seats)
        return {};
    // The hand copies are numbered on from the copies of the smaller turns.
    int first = 1;
    for (int p = 1; p < pos; ++p)
        first += static_cast<int>(hand_copies_f(p, seats).size());
    QStringList texts;
    if (seats == 4)
        texts << QStringLiteral("error at 1@") << QStringLiteral("error at 1@") << QStringLiteral("error at 2@");
    const int copies = static_cast<int>(hand_copies_f(pos, seats).size());
    for (int k = 0; k < copies; ++k)
        texts << QStringLiteral("error at %1").arg(first + k);
    if (seats == 4)
        texts << QStringLiteral("error at 3@");
    return texts;
}

void TTiles136Logic::changePos_p(int pos) { rotate_p(pos, 4); }
void TTiles136Logic::changePos_sanma_p(int pos) { rotate_p(pos, 3); }

void TTiles136Logic::rotate_p(int pos, int seats)
{
    if (!mj.audience)
        return;
    const bool sanma = seats == 3;
    try {
        bool_changing_position = true;
        clear_all_p();
        for (int s = 0; s < 4; ++s) {
            sute_of[s].X = sute_base_of[s].X;
            sute_of[s].Y = sute_base_of[s].Y;
        }
        if (pos >= 1 && pos < seats) {
            const QStringList texts = rotation_piece_texts_f(pos, seats);
            int next_text = 0;
            // A piece of the change under its own guard, which reports and goes on.
            const auto piece = [&](auto&& body) {
                const QString text = next_text < texts.size() ? texts[next_text++] : QString();
                if (text.isEmpty()) {
                    body();
                    return;
                }
                try {
                    body();
                } catch (...) {
                    log_failure(lcScene, text);
                    host.addText_p(text);
                }
            };
            const bool four = !sanma;
            const auto four_player_piece = [&](auto&& body) {
                if (four)
                    piece(body);
                else
                    body();
            };
            four_player_piece([&] { turn_family(pos, seats, [this](int r) -> auto& { return sutehaiArray_of[r]; }); });
            turn_family(pos, seats, [this](int r) -> auto& { return index_sutehaiArray_of[r]; });
            four_player_piece([&] { turn_family(pos, seats, [this](int r) -> auto& { return sutehaiArrayD_of[r]; }); });
            four_player_piece([&] { turn_family(pos, seats, [this](int r) -> auto& { return nakiArray_of[r]; }); });
            // The hands go one copy at a time by way of a holder (-1).
            std::vector<int> holder;
            const auto hand = [&](int seat) -> std::vector<int>& {
                return seat < 0 ? holder : mj.counter_of(seat)->tehai;
            };
            for (const auto& [to, from] : hand_copies_f(pos, seats))
                piece([&, to = to, from = from] {
                    hand(to) = hand(from);
                    if (to >= 0)
                        mj.counter_of(to)->count = static_cast<int>(hand(to).size());
                });
            {
                if (profile.rotation.turns_hand_discard_marks)
                    turn_family(pos, seats, [this](int r) -> auto& { return isTedasi_of[r]; });
                turn_family(pos, seats, [this](int r) -> auto& { return ritiSengen_of[r]; });
                turn_family(pos, seats, [this](int r) -> auto& { return nakiCt_of[r]; });
                turn_family(pos, seats, [this](int r) -> auto& { return *mj.riti_of(r); });
                turn_family(pos, seats, [this](int r) -> auto& { return mj.red_of(r)->haveRed5M; });
                turn_family(pos, seats, [this](int r) -> auto& { return mj.red_of(r)->haveRed5P; });
                turn_family(pos, seats, [this](int r) -> auto& { return mj.red_of(r)->haveRed5S; });
                turn_family(pos, seats, [this](int r) -> auto& { return wareme_of[r]; });
                QString* names[4] = {&mj.player_name, &mj.player_nameS, &mj.player_nameT, &mj.player_nameK};
                turn_family(pos, seats, [&names](int r) -> QString& { return *names[r]; });
                if (profile.rotation.turns_average_labels) {
                    std::array<QString, 4> avg{};
                    for (int r = 0; r < seats; ++r)
                        if (items.label_avg[r])
                            avg[r] = items.label_avg[r]->text();
                    turn_family(pos, seats, [&avg](int r) -> QString& { return avg[r]; });
                    for (int r = 0; r < seats; ++r)
                        if (items.label_avg[r])
                            items.label_avg[r]->setText(avg[r]);
                }
                turn_family(pos, seats, [this](int r) -> auto& { return daida_of[r]; });
                turn_family(pos, seats, [this](int r) -> auto& { return show_tehai_of[r]; });
            }
            four_player_piece([&] {
                turn_family(pos, seats, [this](int r) -> auto& { return pon_of[r]; });
                turn_family(pos, seats, [this](int r) -> auto& { return usedRed5_of[r]; });
            });
            turn_flags(pos, seats, [this](int r) { return mj.sute_turn_of(r); });
            turn_flags(pos, seats, [this](int r) { return mj.tumo_turn_of(r); });
            mj.frontName = mj.player_name;
        }

        if (sanma)
            host.updateInfo_S_p();
        else
            host.updateInfo_p();
        if (sanma)
            draw_yama_sanma_p();
        else
            draw_yama_p();
        host.update_lamp_nokori_oya_p();
        oya = host.getTonPos_f();
        // The deal turns up the first indicator; the kans' indicators follow in order.
        const int kans = kanAll;
        kanAll = 0;
        if (sanma)
            haipai_sanma_p(oya, mj.saikoro1_me1, mj.saikoro1_me2);
        else
            haipai_p(oya, mj.saikoro1_me1, mj.saikoro1_me2);
        host.show_round_info_p();
        for (int k = 1; k <= kans && k < 5; ++k) {
            kanAll = k;
            open_dora_p();
        }
        kanAll = kans;
        for (int s = 0; s < seats; ++s)
            effect_tehai_kandora_p(s);
        host.set_tiitya_p(mj.deoya);
        host.set_jikaze_p(mj.jikaze);
        host.update_lamp_nokori_oya_p();
        for (int s = 0; s < seats; ++s)
            drawSutehai_of_p(s);
        for (int s = 0; s < seats; ++s)
            drawNakihai_of_p(s);
        for (int s = 0; s < seats; ++s)
            tehai_of_p(s, false);
        for (int s = 0; s < seats; ++s)
            if (items.label_name[s])
                items.label_name[s]->setText(daida_of[s] ? QStringLiteral("代打君") : mj.player_name_of(s));
        drawRiti_p();
        host.update_tumo_info_p();
        bool_changing_position = false;
    } catch (...) {
        // A rotation cut short must not keep the glows and the riichi sound held back.
        bool_changing_position = false;
        log_failure(lcScene, QStringLiteral("changePos_p"));
        host.addText_p(QStringLiteral("error at changePos_p"));
    }
}

void TTiles136Logic::drawSutehai_of_p(int pos_)
{
    if (!in_range(pos_, 4))
        return;
    static const char* const kNames[4] = {"error at drawSutehai_p", "error at drawSutehaiS_p",
                                          "error at drawSutehaiT_p", "error at drawSutehaiK_p"};
    try {
        tile_sutehai_of[pos_].clear();
        for (std::size_t j = 0; j < kDiscardRecord; ++j) {
            const int v = sutehaiArray_of[pos_][j];
            if (v == -1)
                continue;
            const bool riti = v >= kSideways;
            draw_sutehai_p(riti ? v - kSideways : v, pos_, riti, false);
            // Rebuilt discards lie where they settled, not where they were thrown.
            redraw_sutehai_p(pos_);
            if (sutehaiArrayD_of[pos_][j])
                effect_gray_current_sutehai_p();
        }
    } catch (...) {
        log_failure(lcScene, QString::fromLatin1(kNames[pos_]));
        host.addText_p(QString::fromLatin1(kNames[pos_]));
    }
}

void TTiles136Logic::drawNakihai_of_p(int pos_)
{
    if (!in_range(pos_, 4))
        return;
    static const char* const kNames[4] = {"error at drawNakihai_p", "error at drawNakihaiS_p",
                                          "error at drawNakihaiT_p", "error at drawNakihaiK_p"};
    try {
        const MeldRowLayout& m = meld_row_layout(pos_);
        const MeldRebuildLayout& r = meld_rebuild_layout(pos_);
        TileList& list = naki_list_of[pos_];
        list.clear();
        for (const int v : nakiArray_of[pos_]) {
            if (v == -1)
                continue;
            const bool sideways = v > 98;
            const int code = sideways ? v - kSideways : v;
            std::optional<double> last;
            bool last_upright = true;
            if (!list.empty() && list.back() && list.back()->pai_image_2d) {
                last = along_row(pos_, list.back()->pai_image_2d->position());
                last_upright = list.back()->pai_type == m.set_upright;
            }
            const double p = meld_rebuild_next(pos_, last, last_upright, sideways);
            const double cross = sideways ? r.cross_sideways : r.cross_upright;
            const bool along_x = pos_ == kMe || pos_ == kToi;
            const double x = along_x ? p : cross, y = along_x ? cross : p;
            TTileObject* t = nullptr;
            if (sideways)
                t = add_tile_with_physics_random(code, m.set_sideways, m.where, x, y, r.pad_sideways.x(),
                                                 r.pad_sideways.y(), m.pai_size, true);
            else if (r.pad_upright)
                t = add_tile_with_physics_random(code, m.set_upright, m.where, x, y, r.pad_upright->x(),
                                                 r.pad_upright->y(), m.pai_size, true);
            else
                t = add_tile_with_physics_random(code, m.set_upright, m.where, x, y, m.pai_size);
            if (t)
                list.push_back(t);
        }
    } catch (...) {
        log_failure(lcScene, QString::fromLatin1(kNames[pos_]));
        host.addText_p(QString::fromLatin1(kNames[pos_]));
    }
}

void TTiles136Logic::drawTumohai_of_p(int pos_)
{
    if (!in_range(pos_, 4))
        return;
    quietly(lcScene, QStringLiteral("drawTumohai_p"), [&] {
        if (mj.curTumohai == kNoTile || !*mj.tumo_turn_of(pos_))
            return;
        bool face_down;
        if (pos_ == kMe) {
            face_down = !show_tehai_of[kMe];
        } else {
            const bool open = pos_ == kSimo ? mj.open_modeS : pos_ == kToi ? mj.open_modeT : mj.open_modeK;
            face_down = (!mj.audience && !open) || (mj.audience && !show_tehai_of[pos_]);
        }
        int code = mj.curTumohai;
        if (face_down)
            code = kTileTop;
        else if (code == 4 && mj.curTumohaiIsRed5M)
            code = 35;
        else if (code == 13 && mj.curTumohaiIsRed5P)
            code = 36;
        else if (code == 22 && mj.curTumohaiIsRed5S)
            code = 37;
        TTehaiRecognizer& counter = *mj.counter_of(pos_);
        const DrawnTilePlace place = rebuilt_drawn_tile_place(profile.anchors, pos_, counter.count, !face_down);
        TTileObject* t = drawPai_f(code, pos_, where::kDrawnMe + pos_, place.at.x(), place.at.y(), place.pai_size);
        if (!t)
            return;
        t->index_in_tehai = static_cast<int>(counter.tehai.size());
        t->b_tumohai = true;
        tile_current_tumo_of[pos_] = t;
    });
}

} // namespace velmor
