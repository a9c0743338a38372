#include "table_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace velmor;
using velmor::test::TableFixture;

namespace {

// The glyphs a seat's row shows, left to right, with their x positions.
std::vector<std::pair<int, qreal>> shown_glyphs(const TMahjongEngine& mj, int seat)
{
    std::vector<std::pair<int, qreal>> shown;
    for (const auto& g : mj.array_digit_of[seat])
        if (g->isVisible())
            shown.emplace_back(g->pai_number, g->positionX());
    std::sort(shown.begin(), shown.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return shown;
}

std::vector<int> glyphs_of(const std::vector<std::pair<int, qreal>>& shown)
{
    std::vector<int> g;
    for (const auto& [glyph, x] : shown)
        g.push_back(glyph);
    return g;
}

constexpr int P = 10, M = 11; // plus and minus glyphs

TEST(ScoreDigits, NumbersBecomeRowsOfSix)
{
    TableFixture f;
    auto& mj = *f.window->mj;
    struct Case {
        int point;
        bool plus;
        std::vector<int> glyphs;
        qreal first_x;
    };
    const Case cases[] = {
        {0, false, {0, 0, 0, 0, 0, 0}, 0},         {25000, false, {0, 2, 5, 0, 0, 0}, 0},
        {-1200, false, {0, M, 1, 2, 0, 0}, 0},     {8000, true, {0, P, 8, 0, 0, 0}, 0},
        {12000, true, {P, 1, 2, 0, 0, 0}, 0},      {123456, false, {1, 2, 3, 4, 5, 6}, 0},
        {-100000, false, {1, 0, 0, 0, 0, 0}, 12},  // seven glyphs: the rightmost six show
    };
    for (const auto& c : cases) {
        for (int seat = 0; seat < 4; ++seat) {
            mj.set_digit_p(seat, c.point, 1, c.plus);
            const auto shown = shown_glyphs(mj, seat);
            EXPECT_EQ(glyphs_of(shown), c.glyphs) << c.point << " seat " << seat;
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.front().second, c.first_x) << c.point;
            EXPECT_EQ(mj.array_digit_of[seat].front()->parentObject(), f.window->panel_digit[seat]);
        }
    }
}

TEST(ScoreDigits, SetupTurnsTheRowsAndRematchShowsTheStartingPoints)
{
    TableFixture f;
    auto& w = *f.window;
    auto& mj = *w.mj;
    // Created with the controller: zero rows in place of the point panels, turned to their seats.
    EXPECT_EQ(glyphs_of(shown_glyphs(mj, kToi)), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(w.panel_digit[kSimo]->isVisible());
    EXPECT_FALSE(w.panel_point[kSimo]->isVisible());
    EXPECT_EQ(w.panel_digit[kSimo]->rotateAngle(), -90);
    EXPECT_EQ(w.panel_digit[kToi]->rotateAngle(), 180);
    EXPECT_EQ(w.panel_digit[kKami]->position(), w.panel_point[kKami]->position());

    mj.sanma_c = true;
    f.settings.choices.digit_id_replay = 4;
    mj.reset_digit_p();
    EXPECT_EQ(glyphs_of(shown_glyphs(mj, kMe)), (std::vector<int>{0, 3, 5, 0, 0, 0}));
    EXPECT_FALSE(w.panel_digit[kKami]->isVisible());
    mj.sanma_c = false;
    mj.pointME = 31000;
    mj.pointKAMI = -300;
    mj.update_digit_p();
    EXPECT_EQ(glyphs_of(shown_glyphs(mj, kMe)), (std::vector<int>{0, 3, 1, 0, 0, 0}));
    EXPECT_EQ(glyphs_of(shown_glyphs(mj, kKami)), (std::vector<int>{0, 0, M, 3, 0, 0}));
    EXPECT_TRUE(w.panel_digit[kKami]->isVisible());
    // Out-of-range glyphs, colours and seats give nothing and break nothing.
    EXPECT_EQ(mj.get_digit_f(13, 0), nullptr);
    EXPECT_EQ(mj.get_digit_f(0, 6), nullptr);
    mj.set_digit_p(4, 100, 0, false);
    mj.set_digit_p(-1, 100, 0, false);
}

// Whether a glyph of the seat's row still carries the mark that mark_row put on the row: freed
// glyphs' addresses come back with the next ones, so the objects are told apart by a mark.
void mark_row(TMahjongEngine& mj, int seat)
{
    for (const auto& g : mj.array_digit_of[seat])
        g->setObjectName(QStringLiteral("marked"));
}

bool row_marked(const TMahjongEngine& mj, int seat)
{
    const auto& row = mj.array_digit_of[seat];
    return !row.empty() && std::all_of(row.begin(), row.end(), [](const auto& g) { return g->objectName() == u"marked"; });
}

// A row set again to what it shows keeps its glyphs; a new colour, a row of zeros in between or a
// row emptied from outside builds it again, and every way ends showing the points.
TEST(ScoreDigits, ARowSetToWhatItShowsKeepsItsGlyphs)
{
    TableFixture f;
    auto& mj = *f.window->mj;
    const std::vector<int> points{0, 2, 5, 0, 0, 0};
    mj.set_digit_p(kMe, 25000, 1, false);
    mark_row(mj, kMe);
    mj.set_digit_p(kMe, 25000, 1, false);
    EXPECT_TRUE(row_marked(mj, kMe));
    EXPECT_EQ(glyphs_of(shown_glyphs(mj, kMe)), points);

    const auto rebuilt = [&](const char* how, auto&& change) {
        SCOPED_TRACE(how);
        mark_row(mj, kMe);
        change();
        mj.set_digit_p(kMe, 25000, 1, false);
        EXPECT_FALSE(row_marked(mj, kMe));
        EXPECT_EQ(glyphs_of(shown_glyphs(mj, kMe)), points);
    };
    rebuilt("another colour", [&] { mj.set_digit_p(kMe, 25000, 3, false); });
    rebuilt("zeros", [&] { mj.set_digit_p(kMe, 0, 1, false); });
    rebuilt("emptied", [&] { mj.array_digit_of[kMe].clear(); });
    rebuilt("cleared", [&] { mj.digits.clear_p(); });
}

// The four digit rows lie apart, and after a new game nothing else that shows stands over them.
TEST(ScoreDigits, TheFourRowsLieApartAndNothingCoversThem)
{
    TableFixture f;
    auto& w = *f.window;
    w.mj->initMJ_p();
    w.mj->pointME = 24000, w.mj->pointSIMO = 33700, w.mj->pointTOI = 18300, w.mj->pointKAMI = 24000;
    w.mj->update_digit_p();
    std::array<QRectF, 4> rows;
    for (int s = 0; s < 4; ++s) {
        ASSERT_TRUE(w.panel_digit[s]->isVisible());
        rows[s] = w.panel_digit[s]->sceneBoundingRect();
        for (const auto& g : w.mj->array_digit_of[s])
            EXPECT_TRUE(rows[s].contains(g->sceneBoundingRect())) << "seat " << s;
    }
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_FALSE(rows[a].intersects(rows[b])) << a << " and " << b;
    // No shown text of the centre lies over a row.
    for (QGraphicsItem* item : w.img_center_front->childItems()) {
        auto* label = dynamic_cast<vg::TvgLabel*>(item);
        if (!label || !label->isVisible() || label->text().isEmpty())
            continue;
        for (int s = 0; s < 4; ++s)
            EXPECT_FALSE(label->sceneBoundingRect().intersects(rows[s]))
                << label->objectName().toStdString() << " over row " << s;
    }
}

} // namespace
