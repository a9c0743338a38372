#include "vg_test_util.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace velmor::vg {
namespace {

// The table as the player sees it: the view at half size, a tile turned a quarter on the table.
struct Board {
    TvgStage stage;
    TvgSceneView view{&stage};
    TvgImage& table = *stage.img_table();
    TvgImage tile{test::solidPicture(4, 4, Qt::white), &table};
    std::vector<QString> events;

    Board()
    {
        view.setRootScale(0.5);
        table.setPicture(test::solidPicture(8, 8, Qt::darkGreen));
        tile.setSize(40, 20);
        tile.setPosition(100, 100);
        tile.setRotateAngle(90); // covers x 110..130, y 90..130 of the table
        record(table, "table");
        record(tile, "tile");
        view.show();
    }
    void record(TvgObject& object, const QString& name)
    {
        object.setOnMouseEnter([this, name] { events.push_back(name + " enter"); });
        object.setOnMouseLeave([this, name] { events.push_back(name + " leave"); });
        object.setOnMouseDown([this, name](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF) {
            events.push_back(name + (button == Qt::RightButton ? " right" : button == Qt::LeftButton ? " left" : " other"));
        });
    }
    // Widget pixel of a table point.
    QPoint at(qreal x, qreal y) const { return view.mapFromScene(QPointF(x, y)); }
};

TEST(TvgObjectMouse, PressesReachTheTopmostObjectUnderTheTurnedOutlineWithTheirButton)
{
    Board board;
    struct Case {
        QPointF point;
        Qt::MouseButton button;
        const char* expected;
    };
    const Case cases[] = {
        {{120, 95}, Qt::LeftButton, "tile left"},     // inside the turned tile, outside its unturned rectangle
        {{120, 125}, Qt::RightButton, "tile right"},
        {{120, 110}, Qt::MiddleButton, "tile other"},
        {{135, 110}, Qt::RightButton, "table right"}, // inside the unturned rectangle only
        {{400, 400}, Qt::LeftButton, "table left"},
    };
    for (const Case& c : cases) {
        board.events.clear();
        QTest::mouseClick(board.view.viewport(), c.button, {}, board.at(c.point.x(), c.point.y()));
        ASSERT_FALSE(board.events.empty()) << c.expected;
        EXPECT_EQ(board.events.back(), c.expected);
    }

    // Without HitTest the press goes through to the table.
    board.tile.setHitTest(false);
    board.events.clear();
    QTest::mouseClick(board.view.viewport(), Qt::RightButton, {}, board.at(120, 110));
    EXPECT_EQ(board.events.back(), "table right");
}

TEST(TvgObjectMouse, AHandlerMayReleaseItsOwnPicture)
{
    // A click that discards the tile takes its picture off the table inside the handler.
    Board board;
    int releases = 0;
    board.tile.setOnMouseDown([&](Qt::MouseButton, Qt::KeyboardModifiers, QPointF) {
        ++releases;
        board.tile.setVisible(false);
        board.tile.clearMouseHandlers();
        board.tile.setParentObject(nullptr);
    });
    QTest::mouseClick(board.view.viewport(), Qt::LeftButton, {}, board.at(120, 110));
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(board.tile.scene(), nullptr);
    board.events.clear();
    QTest::mouseClick(board.view.viewport(), Qt::LeftButton, {}, board.at(120, 110));
    EXPECT_EQ(board.events.back(), "table left");
}

TEST(TvgObjectMouse, EnterAndLeaveFollowThePointer)
{
    Board board;
    QTest::mouseMove(board.view.viewport(), board.at(400, 400));
    board.events.clear();
    QTest::mouseMove(board.view.viewport(), board.at(120, 120));
    EXPECT_NE(std::find(board.events.begin(), board.events.end(), "tile enter"), board.events.end());
    board.events.clear();
    QTest::mouseMove(board.view.viewport(), board.at(300, 300));
    EXPECT_NE(std::find(board.events.begin(), board.events.end(), "tile leave"), board.events.end());

    // Handlers can be taken off again, as a released tile does.
    board.tile.clearMouseHandlers();
    board.events.clear();
    QTest::mouseMove(board.view.viewport(), board.at(120, 120));
    QTest::mouseClick(board.view.viewport(), Qt::LeftButton, {}, board.at(120, 120));
    EXPECT_EQ(std::count_if(board.events.begin(), board.events.end(), [](const QString& e) { return e.startsWith("tile"); }), 0);
}

TEST(TvgControls, CheckBoxTogglesOnClickAndReportsEveryChange)
{
    Board board;
    TvgCheckBox box(QStringLiteral("Red 5 opening"), board.stage.root());
    box.setSize(120, 20);
    box.setPosition(300, 646);
    box.setChecked(true);
    int changes = 0;
    box.setOnChange([&] { ++changes; });

    QTest::mouseClick(board.view.viewport(), Qt::LeftButton, {}, board.at(310, 656));
    EXPECT_FALSE(box.isChecked());
    box.setChecked(false); // no change, no event
    box.setChecked(true);
    EXPECT_EQ(changes, 2);
    QTest::mouseClick(board.view.viewport(), Qt::RightButton, {}, board.at(310, 656));
    EXPECT_TRUE(box.isChecked()) << "only the left button toggles";
}

TEST(TvgControls, ButtonClicksOnlyWhileEnabled)
{
    Board board;
    TvgButton pon(QStringLiteral("Pon"), board.stage.root());
    pon.setSize(135, 36);
    pon.setPosition(346, 608);
    int clicks = 0;
    pon.setOnClick([&] { ++clicks; });
    QTest::mouseClick(board.view.viewport(), Qt::LeftButton, {}, board.at(400, 620));
    pon.setEnabled(false);
    QTest::mouseClick(board.view.viewport(), Qt::LeftButton, {}, board.at(400, 620));
    EXPECT_EQ(clicks, 1);
}

TEST(TvgControls, RadioButtonsOfOneGroupExcludeEachOther)
{
    Board board;
    auto radio = [&](const char* group, qreal y) {
        auto* r = new TvgRadioButton(QString::fromLatin1(group), QString::fromLatin1(group), board.stage.root());
        r->setSize(120, 20);
        r->setPosition(300, y);
        return r;
    };
    TvgRadioButton* blue = radio("mat", 300);
    TvgRadioButton* green = radio("mat", 330);
    TvgRadioButton* size = radio("size", 360);
    blue->setChecked(true);
    size->setChecked(true);
    int greenChanges = 0;
    green->setOnChange([&] { ++greenChanges; });

    QTest::mouseClick(board.view.viewport(), Qt::LeftButton, {}, board.at(310, 340));
    EXPECT_TRUE(green->isChecked());
    EXPECT_FALSE(blue->isChecked());
    EXPECT_TRUE(size->isChecked()) << "another group is not touched";
    QTest::mouseClick(board.view.viewport(), Qt::LeftButton, {}, board.at(310, 340));
    EXPECT_TRUE(green->isChecked()) << "a click never unchecks";
    EXPECT_EQ(greenChanges, 1);
}

TEST(TvgControls, SpinBoxStepsWithinItsRangeAndTrackBarReportsWhileDragging)
{
    Board board;
    TvgSpinBox interval(board.stage.root());
    interval.setRange(100, 5000);
    interval.setIncrement(50);
    interval.setValue(200);
    interval.setSize(100, 20);
    interval.setPosition(100, 500);
    QTest::mouseClick(board.view.viewport(), Qt::LeftButton, {}, board.at(195, 510)); // +
    EXPECT_EQ(interval.text(), QStringLiteral("250"));
    interval.setValue(120);
    QTest::mouseClick(board.view.viewport(), Qt::LeftButton, {}, board.at(105, 510)); // −
    EXPECT_EQ(interval.value(), 100) << "clamped at the minimum";

    TvgTrackBar volume(board.stage.root());
    volume.setSize(112, 16);
    volume.setPosition(300, 500);
    volume.setValue(0.5);
    std::vector<qreal> reported;
    volume.setOnChange([&] { reported.push_back(volume.value()); });
    QWidget* port = board.view.viewport();
    QTest::mousePress(port, Qt::LeftButton, {}, board.at(306, 508)); // the left end
    QTest::mouseMove(port, board.at(356, 508));
    QTest::mouseRelease(port, Qt::LeftButton, {}, board.at(356, 508));
    ASSERT_GE(reported.size(), 2u);
    EXPECT_EQ(reported.front(), 0);
    EXPECT_NEAR(volume.value(), 0.5, 0.03);
}

} // namespace
} // namespace velmor::vg
