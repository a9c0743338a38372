#include "vg_test_util.h"

#include "virtual_clock.h"

#include <gtest/gtest.h>

namespace velmor::vg {
namespace {

// Animated values move once a heartbeat frame, so between a run's start and end they may lag
// the exact value by one frame.
constexpr qreal kFrame = AnimationHeartbeat::kFrameMs;

TEST(TvgFloatAnimation, ReachesItsStopValueAfterDelayAndDurationInVirtualTime)
{
    velmor::test::VirtualClockScope time;
    TvgStage stage;
    TvgImage stick(test::solidPicture(2, 2, Qt::white), stage.root());
    stick.setPosition(10, 700);
    TvgFloatAnimation moveX(&stick, u"Position.x");
    TvgFloatAnimation moveY(&stick, u"position.Y"); // names ignore case
    int finishedX = 0;
    moveX.setOnFinish([&] { ++finishedX; });
    for (TvgFloatAnimation* a : {&moveX, &moveY}) {
        a->setDelayMs(200);
        a->setDurationMs(400);
    }
    moveX.setStopValue(110);
    moveY.setStopValue(300);
    moveX.start();
    moveY.start();
    EXPECT_EQ(stage.heartbeat().running(), 2u) << "one heartbeat for both";

    time.advance(199);
    EXPECT_EQ(stick.position(), QPointF(10, 700)) << "nothing moves during the delay";
    time.advance(201); // half way; values change once a frame
    EXPECT_NEAR(stick.positionX(), 60, kFrame * 100 / 400);
    EXPECT_NEAR(stick.positionY(), 500, kFrame * 400 / 400);
    time.advance(200);
    EXPECT_EQ(stick.position(), QPointF(110, 300));
    EXPECT_EQ(finishedX, 1);
    EXPECT_FALSE(moveX.running());
    EXPECT_FALSE(stage.heartbeat().ticking()) << "the heartbeat stops with the last animation";
    EXPECT_EQ(time.clock().pending(), 0u);

    time.advance(1000);
    EXPECT_EQ(finishedX, 1);
}

TEST(TvgFloatAnimation, StartValueIsTakenWhenTheDelayEnds)
{
    velmor::test::VirtualClockScope time;
    TvgStage stage;
    TvgImage image(test::solidPicture(2, 2, Qt::white), stage.root());
    TvgFloatAnimation turn(&image, u"RotateAngle");
    turn.setDelayMs(100);
    turn.setDurationMs(100);
    turn.setStopValue(90);
    turn.start();
    time.advance(50);
    image.setRotateAngle(60); // moved by someone else before the animation begins
    time.advance(100);
    EXPECT_NEAR(image.rotateAngle(), 75, kFrame * 30 / 100);

    turn.setStartValue(0); // a fixed start
    turn.start();
    time.advance(150);
    EXPECT_NEAR(image.rotateAngle(), 45, kFrame * 90 / 100);
}

TEST(TvgFloatAnimation, RestartStopAndTargetDeletion)
{
    velmor::test::VirtualClockScope time;
    TvgStage stage;
    auto image = std::make_unique<TvgImage>(test::solidPicture(2, 2, Qt::white));
    image->setParentObject(stage.root());
    TvgFloatAnimation fade(image.get(), u"Opacity", &stage);
    fade.setDurationMs(1000);
    fade.setStopValue(0);
    int finished = 0;
    QObject::connect(&fade, &TvgFloatAnimation::finished, [&] { ++finished; });

    fade.start();
    time.advance(500);
    fade.start(); // again from the beginning, from where it is now
    time.advance(500);
    EXPECT_NEAR(image->opacity(), 0.25, kFrame * 0.5 / 1000);
    EXPECT_EQ(finished, 0);

    fade.stop(); // ends at the stop value, like a finished run
    EXPECT_EQ(image->opacity(), 0);
    EXPECT_EQ(finished, 1);

    image->setOpacity(1);
    fade.start();
    time.advance(100);
    fade.stopAtCurrent();
    EXPECT_NEAR(image->opacity(), 0.9, kFrame * 1.0 / 1000);
    EXPECT_EQ(finished, 1);

    fade.start();
    image.reset(); // the target goes while the animation runs
    time.advance(2000);
    EXPECT_FALSE(stage.heartbeat().ticking());
}

TEST(TvgFloatAnimation, RunsWithoutAStageOnItsOwnHeartbeat)
{
    velmor::test::VirtualClockScope time;
    TvgImage loose;
    TvgFloatAnimation grow(&loose, u"Width");
    grow.setDurationMs(100);
    grow.setStopValue(50);
    grow.start();
    time.advance(100);
    EXPECT_EQ(loose.width(), 50);
    EXPECT_EQ(time.clock().pending(), 0u);
}

} // namespace
} // namespace velmor::vg
