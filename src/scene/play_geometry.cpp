#include "scene/play_geometry.h"

#include "base/tile_code.h"
#include "scene/table_state.h"

#include <cmath>

namespace velmor {

namespace {
constexpr double W = 38, H = 50;

// me, simo, toi, kami
constexpr std::array<DiscardRowLayout, 4> kDiscardRows{{
    {0, 1, {0, (H - W) / 2}, {-6, 0}, {W + 2, 0}, {H + 2, 0}, {0, H + 2}},
    {1, 2, {(H - W) / 2, -(H - W)}, {0, -5}, {0, -(W + 2)}, {0, -(W + 2)}, {H + 2, 0}},
    {2, 3, {-(H - W), (H - W) / 2}, {-5, 0}, {-(W + 2), 0}, {-(W + 2), 0}, {0, -(H + 2)}},
    {3, 0, {(H - W) / 2, 0}, {5, -5}, {0, W + 2}, {0, H + 2}, {-(H + 2), 0}},
}};

// Start offsets of a thrown discard by the row's fill: fractions of W and H.
constexpr std::array<std::array<QPointF, 4>, 5> kThrowNormal{{
    {{{19. / 4, 200. / 3}, {200. / 3, -19. / 4}, {-19. / 4, -200. / 3}, {-200. / 3, 19. / 4}}}, // 0 or 6
    {{{57. / 2, 250. / 3}, {50, -57. / 2}, {-57. / 2, -250. / 3}, {-250. / 3, 57. / 2}}},     // 1-5
    {{{57. / 2, 50}, {50, -57. / 2}, {-57. / 2, -50}, {-50, 57. / 2}}},                      // 7-11
    {{{38. / 5, 25. / 6}, {25. / 6, -38. / 5}, {-38. / 5, -25. / 6}, {-25. / 6, 38. / 5}}},   // 12
    {{{152. / 3, 25. / 6}, {25. / 6, -57. / 2}, {-152. / 3, -25. / 6}, {-25. / 6, 57. / 2}}}, // 13 or more
}};
constexpr std::array<std::array<QPointF, 4>, 6> kThrowRiti{{
    {{{25. / 2, 0}, {0, -19. / 2}, {-25. / 2, 2}, {0, 25. / 2}}},                          // 0
    {{{175. / 2, 0}, {0, -169. / 2}, {-175. / 2, 2}, {0, 175. / 2}}},                      // 1-5
    {{{100. / 3, 0}, {0, -169. / 2}, {-175. / 2, 2}, {0, 100. / 3}}},                      // 6
    {{{175. / 2, 0}, {0, -169. / 2}, {-175. / 2, 2}, {0, 175. / 2}}},                      // 7-11
    {{{25. / 4, 25. / 6}, {25. / 6, -13. / 4}, {-25. / 4, -13. / 6}, {-25. / 6, 25. / 4}}}, // 12
    {{{100. / 3, 25. / 6}, {25. / 6, -69. / 2}, {-175. / 2, -13. / 6}, {-25. / 6, 75. / 2}}}, // 13 or more
}};

constexpr std::array<QPointF, 4> kSettleBack{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

const std::array<MeldRowLayout, 4> kMeldRows{{
    {13, 2, 0, 1, 38, 50, {-1, 0}, 797, 688, 700, std::nullopt, QPointF(-10, 0)},
    {14, 3, 1, 2, 33, 44, {0, 1}, 30, 755, 766, QPointF(-2, 0), QPointF(-7, -5)},
    {15, 3, 2, 3, 33, 44, {1, 0}, 70, 30, 30, std::nullopt, QPointF(-5, 7)},
    {16, 3, 3, 0, 33, 44, {0, -1}, 626, 31, 31, std::nullopt, QPointF(0, -5)},
}};

const std::array<MeldRebuildLayout, 4> kMeldRebuild{{
    {797, 688, 700, std::nullopt, {-8, 0}},
    {30, 755, 767, QPointF(-2, 0), {-7, -5}},
    {108, 30, 30, std::nullopt, {-5, 7}},
    {626, 31, 31, std::nullopt, {0, -5}},
}};

const DiscardRowLayout& row_of(int seat) { return kDiscardRows[static_cast<std::size_t>(in_range(seat, 4) ? seat : 0)]; }
} // namespace

const DiscardRowLayout& discard_row_layout(int seat) { return row_of(seat); }

QPointF next_discard_cursor(int seat, const TPointD& origin, const QPointF& c, const QPointF& slot, bool riti,
                            int count)
{
    const DiscardRowLayout& r = row_of(seat);
    const bool along_x = seat == kMe || seat == kToi;
    if (count == kDiscardRowBreak1 || count == kDiscardRowBreak2)
        return along_x ? QPointF(origin.X, c.y() + r.row_step.y()) : QPointF(c.x() + r.row_step.x(), origin.Y);
    const QPointF step = riti ? r.step_after_riti : r.step;
    return along_x ? QPointF(slot.x() + step.x(), c.y()) : QPointF(c.x(), slot.y() + step.y());
}

namespace {
std::size_t riti_fill_index(int n) { return n <= 0 ? 0 : n <= 5 ? 1 : n == 6 ? 2 : n <= 11 ? 3 : n == 12 ? 4 : 5; }
} // namespace

QPointF discard_start_offset(int seat, int n, bool riti)
{
    const std::size_t s = static_cast<std::size_t>(in_range(seat, 4) ? seat : 0);
    if (riti)
        return kThrowRiti[riti_fill_index(n)][s];
    const std::size_t k = (n <= 0 || n == 6) ? 0 : n <= 5 ? 1 : n <= 11 ? 2 : n == 12 ? 3 : 4;
    return kThrowNormal[k][s];
}

QPointF discard_start_offset(int seat, int n, bool riti, const SceneProfile& profile)
{
    if (riti && seat == kToi && profile.opposite_sideways_landing)
        return (*profile.opposite_sideways_landing)[riti_fill_index(n)];
    return discard_start_offset(seat, n, riti);
}

QPointF discard_settle_back_direction(int seat) { return kSettleBack[static_cast<std::size_t>(in_range(seat, 4) ? seat : 0)]; }

bool discard_starts_row(int n) { return n == 0 || n == kDiscardRowBreak1 || n == kDiscardRowBreak2; }

DrawnTilePlace drawn_tile_place(const SceneAnchors& a, int seat, int n, bool face_up, bool big, int size_id_other)
{
    if (seat == kMe) {
        if (!face_up)
            return {2, {a.haipai[kMe].X + (W + 1) * n + 6, a.haipai[kMe].Y}};
        if (big)
            return {1, {a.tehai_open.X + 53. * n + 8, a.tehai_open.Y}};
        return {5, {a.tehai_open.X + a.rows.own_face_up_offset + 41. * n + 8, a.tehai_open.Y + 14}};
    }
    const bool small = size_id_other == 3 || (!face_up && a.rows.face_down_rows_fixed);
    const int size = small ? 3 : 2;
    const double p = small ? 34 : 39;
    switch (seat) {
    case kSimo: {
        const TPointD& o = face_up ? a.tehaiS_open : a.haipai[kSimo];
        return {size, {o.X, o.Y - p * n - 6}};
    }
    case kToi:
        return {size, {a.haipai[kToi].X - p * n - 6, a.haipai[kToi].Y}};
    default: {
        const TPointD& o = face_up ? a.tehaiK_open : a.haipai[kKami];
        return {size, {o.X, o.Y + p * n + 6}};
    }
    }
}

DrawnTilePlace rebuilt_drawn_tile_place(const SceneAnchors& a, int seat, int n, bool face_up)
{
    switch (seat) {
    case kMe:
        return face_up ? DrawnTilePlace{1, {a.tehai_open.X + 52. * n + 8, a.tehai_open.Y}}
                       : DrawnTilePlace{2, {a.haipai[kMe].X + W * n + 6, a.haipai[kMe].Y}};
    case kSimo: {
        const TPointD& o = face_up ? a.tehaiS_open : a.haipai[kSimo];
        return {3, {o.X, o.Y - 33. * n - 6}};
    }
    case kToi:
        return {3, {a.haipai[kToi].X - 33. * n - 6, a.haipai[kToi].Y}};
    default: {
        const TPointD& o = face_up ? a.tehaiK_open : a.haipai[kKami];
        return {3, {o.X, o.Y + 33. * n + 6}};
    }
    }
}

const MeldRowLayout& meld_row_layout(int seat) { return kMeldRows[static_cast<std::size_t>(in_range(seat, 4) ? seat : 0)]; }

std::vector<MeldTile> meld_lay_order(int w1, int i1, int i2, int i3, int i4)
{
    const bool kan = i1 != kNoTile;
    std::vector<MeldTile> tiles;
    switch (w1) {
    case 1: tiles = {{i4, true}, {i3, false}, {i2, false}}; break;
    case 2: tiles = {{i4, false}, {i3, true}, {i2, false}}; break;
    case 3: tiles = {{i4, false}, {i3, false}, {i2, !kan}}; break;
    default: return {};
    }
    if (kan)
        tiles.push_back({i1, w1 == 3});
    return tiles;
}

int meld_red_discard_index(int w1, bool kan)
{
    switch (w1) {
    case 1: return 0;
    case 2: return 1;
    case 3: return kan ? 3 : 2;
    default: return -1;
    }
}

int meld_red_hand_index(int w1)
{
    switch (w1) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 0;
    default: return -1;
    }
}

std::vector<QPointF> meld_places(int seat, std::span<const MeldTile> tiles, double s, bool adjust)
{
    const MeldRowLayout& m = meld_row_layout(seat);
    const bool from_right_three = seat == kMe && tiles.size() == 3 && !tiles.empty() && tiles[0].sideways;
    std::vector<QPointF> out;
    double run = 0; // lengths of the tiles before this one
    double t = s;
    if (seat == kSimo)
        t = s + (adjust ? kAdjustNaki : 0);
    else if (seat == kToi)
        t = s + 33 + (adjust ? kAdjustNaki : 0);
    for (const MeldTile& tile : tiles) {
        const double len = tile.sideways ? m.len_sideways : m.len_upright;
        double cross = tile.sideways ? m.cross_sideways : m.cross_upright;
        if (tile.sideways && from_right_three)
            cross -= kOwnSidewaysFromRightLift;
        double along;
        if (seat == kMe || seat == kKami)
            along = s - (run + len); // the row runs towards smaller values
        else
            along = t + run;
        run += len;
        out.push_back(seat == kMe || seat == kToi ? QPointF(along, cross) : QPointF(cross, along));
    }
    return out;
}

std::array<QPointF, 4> closed_kan_places(int seat, double s)
{
    std::array<QPointF, 4> out{};
    for (int k = 0; k < 4; ++k) {
        switch (seat) {
        case kMe: out[k] = {s - 38. * (k + 1), 688}; break;
        case kSimo: out[k] = {755, s + 33. * k}; break;
        case kToi: out[k] = {s + 33. * k, 30}; break;
        default: out[k] = {31, s - 33. * (k + 1)}; break;
        }
    }
    return out;
}

QPoint meld_zoom_point(int seat, double x, double y, const MeldZoom& zoom)
{
    const int xi = static_cast<int>(std::lround(x)), yi = static_cast<int>(std::lround(y));
    const int m = zoom.edge_margin;
    switch (seat) {
    case kMe: return {xi + 38, 768 - m};
    case kSimo: return {830 - m, yi - 33};
    case kToi: return {xi - 33, m};
    default: return {m, yi + 33};
    }
}

QPoint closed_kan_zoom_point(int seat, double s, const MeldZoom& zoom)
{
    const int si = static_cast<int>(s);
    switch (seat) {
    case kMe: return {si - 76, 768};
    case kSimo: return {830, si + zoom.closed_kan_simo_offset};
    case kToi: return {si + 66, 0};
    default: return {0, si - 66};
    }
}

QPointF added_kan_shift(int seat)
{
    switch (seat) {
    case kMe: return {-38, 0};
    case kSimo: return {0, 33};
    case kToi: return {33, 0};
    default: return {0, -33};
    }
}

const MeldRebuildLayout& meld_rebuild_layout(int seat) { return kMeldRebuild[static_cast<std::size_t>(in_range(seat, 4) ? seat : 0)]; }

double meld_rebuild_next(int seat, std::optional<double> last, bool last_upright, bool sideways)
{
    const MeldRebuildLayout& r = meld_rebuild_layout(seat);
    switch (seat) {
    case kMe: return last.value_or(r.start) - (sideways ? 50 : 38);
    case kKami: return last.value_or(r.start) - (sideways ? 44 : 33);
    default: return last ? *last + (last_upright ? 33 : 44) : r.start;
    }
}

StickSplit split_payment(int ten, const std::function<int(int)>& take)
{
    StickSplit out;
    if (ten >= 0)
        return out;
    int n = -ten;
    const auto count = [&out](int value) {
        switch (value) {
        case 10000: ++out.n10000; break;
        case 5000: ++out.n5000; break;
        case 1000: ++out.n1000; break;
        case 100: ++out.n100; break;
        default: break;
        }
    };
    // A big step falls back to the smaller values: one that obtains nothing finds every stock
    // empty, and the rest of the payment is not shown.
    const auto big_step = [&](int value) {
        const int got = take(value);
        count(got);
        n = got > 0 ? n - got : 0;
    };
    const auto step1000 = [&] {
        const int got = take(1000);
        count(got);
        // Neither a 1000 nor a 100 left: the rest of the payment is not shown.
        n = got > 0 ? n - got : 0;
    };
    const auto step100 = [&] {
        count(take(100));
        n -= 100;
    };
    // What is left below 10000: a 5000 when more than 5000 is left, then 1000s, then 100s.
    const auto rest = [&] {
        if (n > 5000)
            big_step(5000);
        while (n >= 1000)
            step1000();
        while (n > 0)
            step100();
    };
    if (n < 1000) {
        out.n100 = n / 100;
        return out;
    }
    while (n >= 10000)
        big_step(10000);
    rest();
    return out;
}

int get_num_tenbou_f(int ten_)
{
    if (ten_ <= 0)
        return 0;
    return split_payment(-ten_, [](int v) { return v; }).total();
}

QPointF tenbou_position(const SceneAnchors& a, int seat)
{
    switch (seat) {
    case kMe: return {a.sute_base[kMe].X - 110, a.yama[kMe].Y - 32};
    case kSimo: return {a.yama[kSimo].X - 28, a.sute_base[kSimo].Y + 60};
    case kToi: return {a.sute_base[kToi].X + 70, a.yama[kToi].Y + 58};
    default: return {a.yama[kKami].X + 53, a.sute_base[kKami].Y - 105};
    }
}

QPointF tenbou_stick_at(const SceneAnchors& a, int seat, int i)
{
    const QPointF p = tenbou_position(a, seat);
    const double d = 5.0 * i;
    switch (seat) {
    case kMe: return {p.x(), p.y() - d};
    case kSimo: return {p.x() - d, p.y()};
    case kToi: return {p.x(), p.y() + d};
    default: return {p.x() + d, p.y()};
    }
}

// ---------------------------------------------------------------- hands laid down at a hand's end

namespace {
// The other seats' laid step: 33 for the small size, 38 otherwise.
double laid_step(int size_id_other) { return size_id_other == 3 ? 33.0 : 38.0; }
int laid_size(int size_id_other) { return size_id_other == 3 ? 3 : 2; }
} // namespace

LaidHandLayout laid_hand_layout(const SceneAnchors& a, int seat, int size_id_other)
{
    const double s = laid_step(size_id_other);
    const int size = laid_size(size_id_other);
    switch (seat) {
    case kSimo: return {size, {a.tehaiS_open.X, a.tehaiS_open.Y}, {0, -s}, {0, -8}};
    case kToi: return {size, {a.haipai[kToi].X, a.haipai[kToi].Y}, {-s, 0}, {-8, 0}};
    case kKami: return {size, {a.tehaiK_open.X, a.tehaiK_open.Y}, {0, s}, {0, 8}};
    default: return {2, {a.tehai_open.X + 50, a.tehai_open.Y + 15}, {38, 0}, {10, 0}};
    }
}

QPoint laid_hand_zoom_point(int seat, QPointF d, int size_id_other, const RevealRules& rules)
{
    const double h = rules.zoom_half_step > 0 ? rules.zoom_half_step : laid_step(size_id_other) / 2;
    // The own seat's half step stays 16.5 although its tiles are 38 apart.
    switch (seat) {
    case kSimo: return {830, static_cast<int>(d.y() + h)};
    case kToi: return {static_cast<int>(d.x() - h + 20), 0};
    case kKami: return {0, static_cast<int>(d.y() + h)};
    default: return {static_cast<int>(d.x() + 16.5 + 10), 748};
    }
}

WinnerRows winner_rows(const SceneAnchors& a, int seat, int size_id_other, const RevealRules& rules)
{
    const LaidHandLayout open = laid_hand_layout(a, seat, size_id_other);
    const double s = laid_step(size_id_other);
    const int size = laid_size(size_id_other);
    switch (seat) {
    case kSimo: return {{size, {a.tehaiS_open.X + 10, a.tehaiS_open.Y}, {0, -s}, {0, -8}}, size, open};
    case kToi: return {{size, {a.haipai[kToi].X, a.haipai[kToi].Y + 5}, {-s, 0}, {-8, 0}}, size, open};
    case kKami:
        return {{size, {a.tehaiK_open.X, a.tehaiK_open.Y}, {0, s}, {0, rules.kami_drawn_top_gap}}, size, open};
    default: break;
    }
    const QPointF tops_at(a.tehai_open.X + 50, a.tehai_open.Y + rules.own_top_drop);
    if (rules.own_winner_rows_as_open_row)
        return {{open.pai_size, tops_at, open.step, open.drawn_gap}, 2, open};
    const LaidHandLayout faces{5, {a.tehai_open.X + 50, a.tehai_open.Y + 15}, {40, 0}, {10, 0}};
    return {{5, tops_at, faces.step, faces.drawn_gap}, 2, faces};
}

QPoint tumo_zoom_point(const SceneAnchors& a, int seat, int n)
{
    switch (seat) {
    case kSimo: return {830, static_cast<int>(a.tehaiS_open.Y - 38.0 * n - 8 + 19)};
    case kToi: return {static_cast<int>(a.haipai[kToi].X - 38.0 * n - 8 - 19 + 20), 0};
    case kKami: return {0, static_cast<int>(a.tehaiK_open.Y + 38.0 * n + 8 + 19)};
    default: return {static_cast<int>(a.tehai_open.X + 50 + 40.0 * n + 10 + 20 + 10), 748};
    }
}

QPoint ron_zoom_point(int pai_type, QPointF at)
{
    const double x = at.x(), y = at.y();
    switch (pai_type) {
    case 1: return {static_cast<int>(x + 22 + 10), static_cast<int>(y + 16.5)};
    case 2: return {static_cast<int>(x + 16.5), static_cast<int>(y + 22 - 10)};
    case 3: return {static_cast<int>(x + 22 - 10), static_cast<int>(y + 16.5)};
    default: return {static_cast<int>(x + 16.5), static_cast<int>(y + 22 + 10)};
    }
}

std::optional<QPoint> ronpai_zoom_point(int pai_type, QPointF at)
{
    const double x = at.x(), y = at.y();
    const auto cut = [](double a, double b) { return QPoint(static_cast<int>(a), static_cast<int>(b)); };
    switch (pai_type) {
    case 0: return cut(x + 20, y + 20 + 10);
    case 1: return cut(x + 19 + 10, y + 19);
    case 2: return cut(x + 19, y + 19 - 10);
    case 3: return cut(x + 19 - 10, y + 19);
    default: return std::nullopt;
    }
}

} // namespace velmor
