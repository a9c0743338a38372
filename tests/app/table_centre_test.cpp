// The live table and the replay window, as the program starts them, show the centre display,
// the name plates, the lamps and the panels round them at the same places: the places of the
// layout table, all on the table picture.

#include "client_fixture.h"

#include "game/table_layout.h"
#include "replay/form_table_replay.h"
#include "table/form_table.h"
#include "vg/vg_controls.h"

#include <functional>
#include <string>
#include <vector>

namespace velmor::test {

namespace {

using namespace table_layout;

// Every item both windows build round the centre, in one order.
std::vector<const vg::TvgObject*> centre_items(const TableCentreItems& c)
{
    std::vector<const vg::TvgObject*> out{c.img_center_front, c.img_center_back, c.img_monitor_init,
                                          c.img_monitor_black, c.img_monitor_green, c.memo_yaku,
                                          c.label_round_info, c.label_tile_info, c.label_stick_100_mini,
                                          c.label_stick_1000_mini, c.img_tile_mini, c.img_stick_100_mini,
                                          c.img_stick_1000_mini, c.img_cover_for_sanma, c.tehai_back,
                                          c.panel_limit, c.label_limit};
    const auto add = [&out](const auto& items) {
        for (const auto* item : items)
            out.push_back(item);
    };
    for (int s = 0; s < 4; ++s) {
        add(c.img_seat[s]);
        add(c.img_round[s]);
        add(c.img_lamp_off[s]);
        add(c.img_lamp_on[s]);
    }
    add(c.panel_point), add(c.panel_digit), add(c.img_lamp_red_off), add(c.img_lamp_red_on);
    add(c.panel_seat), add(c.label_name), add(c.label_avg), add(c.label_rate), add(c.label_tip), add(c.label_point);
    add(c.img_turn), add(c.img_tedasi), add(c.img_wareme_off), add(c.img_wareme_on), add(c.img_double);
    add(c.panel_score), add(c.panel_start), add(c.label_score), add(c.label_name_start);
    add(c.img_face_win), add(c.img_face_lose), add(c.img_king), add(c.img_face_start), add(c.img_face_lose_2),
        add(c.img_king_2);
    add(c.panel_dif), add(c.label_diff), add(c.img_stick_h), add(c.img_stick_v);
    return out;
}

// Where an item lies on the table picture, turned as it is drawn.
QRectF on_table(const vg::TvgImage& table, const vg::TvgObject& item)
{
    return table.mapRectFromItem(&item, QRectF(0, 0, item.width(), item.height()));
}

QString shown(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class TableCentreTest : public ClientTest {
protected:
    Tform_table& live() { return *form_table(); }
    Tform_table_replay& replay() { return *form_table_replay(); }
};

TEST_F(TableCentreTest, BothWindowsShowEverySharedItemAtTheSamePlaceOnTheTablePicture)
{
    const std::vector<const vg::TvgObject*> mine = centre_items(live());
    const std::vector<const vg::TvgObject*> theirs = centre_items(replay());
    // The centre's 17 single items; per seat 10 round the monitor, 10 on its plate and 15 on the
    // table; the difference panels with their labels and the 8 stick templates.
    ASSERT_EQ(mine.size(), std::size_t(17 + 4 * (10 + 10 + 15) + 6 + 8));
    const QRectF picture(0, 0, 830, 768);
    for (std::size_t i = 0; i < mine.size(); ++i) {
        ASSERT_TRUE(mine[i] && theirs[i]) << i;
        const std::string name = mine[i]->objectName().toStdString();
        EXPECT_EQ(theirs[i]->objectName().toStdString(), name);
        const QRectF at = on_table(*live().img_table, *mine[i]);
        QRectF replayed = on_table(*replay().img_table, *theirs[i]);
        if (mine[i] == live().memo_yaku) // the one difference: the memo's width
            replayed.setWidth(at.width());
        EXPECT_EQ(shown(replayed).toStdString(), shown(at).toStdString()) << name;
        EXPECT_TRUE(picture.contains(at)) << name << " at " << shown(at).toStdString();
    }
    // The live memo fills the monitor; the replay's leaves its right edge free.
    EXPECT_EQ(live().memo_yaku->width(), kMonitor.width());
    EXPECT_EQ(replay().memo_yaku->width(), 84);
}

TEST_F(TableCentreTest, TheItemsLieWhereTheLayoutPutsThem)
{
    struct Case {
        std::string what;
        std::function<const vg::TvgObject*(const TableCentreItems&)> item;
        QRectF at; // on the table picture, turned; an empty size checks the place only
    };
    const QPointF c = kCentreAt;
    std::vector<Case> cases{
        {"centre", [](const auto& i) { return i.img_center_front; }, {c, kCentreSize}},
        {"centre's back", [](const auto& i) { return i.img_center_back; }, {kCentreBackAt, QSizeF()}},
        {"start-up monitor", [](const auto& i) { return i.img_monitor_init; }, kMonitor.translated(c)},
        {"green monitor", [](const auto& i) { return i.img_monitor_green; }, kMonitor.translated(c)},
        {"yaku monitor", [](const auto& i) { return i.img_monitor_black; }, kMonitor.translated(c)},
        {"round name", [](const auto& i) { return i.label_round_info; }, kRoundInfo.translated(c)},
        {"draws left", [](const auto& i) { return i.label_tile_info; }, kTileInfo.translated(c)},
        {"counter sticks", [](const auto& i) { return i.label_stick_100_mini; }, kStick100Info.translated(c)},
        {"riichi sticks", [](const auto& i) { return i.label_stick_1000_mini; }, kStick1000Info.translated(c)},
        {"small tile", [](const auto& i) { return i.img_tile_mini; }, {c + kTileMiniAt, QSizeF()}},
        {"three-player cover", [](const auto& i) { return i.img_cover_for_sanma; }, kSanmaCover.translated(c)},
        {"hand band", [](const auto& i) { return i.tehai_back; }, kHandBand},
        {"countdown", [](const auto& i) { return i.panel_limit; }, kCountdown},
    };
    for (int s = 0; s < 4; ++s) {
        const std::string seat = " of seat " + std::to_string(s);
        cases.push_back({"plate" + seat, [s](const auto& i) { return i.panel_seat[s]; }, turned_rect(kPlateAt[s], kPlateSize, s)});
        cases.push_back({"digit row" + seat, [s](const auto& i) { return i.panel_digit[s]; },
                         turned_rect(c + kDigitRowAt[s], kDigitRowSize, s)});
        cases.push_back({"text score row" + seat, [s](const auto& i) { return i.panel_point[s]; },
                         turned_rect(c + kDigitRowAt[s], kDigitRowSize, s)});
        for (int w = 0; w < 4; ++w)
            cases.push_back({"wind " + std::to_string(w) + seat, [s, w](const auto& i) { return i.img_seat[s][w]; },
                             {c + kWindAt[s], QSizeF()}});
        cases.push_back({"first dealer" + seat, [s](const auto& i) { return i.img_round[s][0]; },
                         {c + kWindAt[s] + kRoundMarkOffset, QSizeF()}});
        cases.push_back({"red lamp" + seat, [s](const auto& i) { return i.img_lamp_red_off[s]; }, {c + kWindAt[s], QSizeF()}});
        cases.push_back({"turn bar" + seat, [s](const auto& i) { return i.img_turn[s]; }, {kTurnAt[s], QSizeF()}});
        cases.push_back({"wall break" + seat, [s](const auto& i) { return i.img_wareme_off[s]; }, {kWaremeAt[s], QSizeF()}});
        cases.push_back({"score panel" + seat, [s](const auto& i) { return i.panel_score[s]; },
                         turned_rect(kScorePanelAt[s], kScorePanelSize, s)});
        cases.push_back({"start panel" + seat, [s](const auto& i) { return i.panel_start[s]; }, {kStartPanelAt[s], kStartPanelSize}});
    }
    struct Window {
        const char* name;
        const TableCentreItems& items;
        const vg::TvgImage& table;
    };
    const Window windows[] = {{"live", live(), *live().img_table}, {"replay", replay(), *replay().img_table}};
    for (const Case& k : cases)
        for (const Window& w : windows) {
            const QRectF at = on_table(w.table, *k.item(w.items));
            const QRectF expected = k.at.size().isEmpty() ? QRectF(k.at.topLeft(), at.size()) : k.at;
            EXPECT_EQ(shown(at).toStdString(), shown(expected).toStdString()) << w.name << ": " << k.what;
        }
}

} // namespace

} // namespace velmor::test
