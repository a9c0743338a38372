// A long evening in the replay window: round after round handed over and run to its end leaves
// the table with the objects of one round, however many rounds came before.
#include "replay_window_fixture.h"

#include "replay_round.h"
#include "game/controllers/mahjong_engine_replay.h"
#include "scene/tiles136_logic.h"
#include "vg/vg_image.h"

#include <QDir>
#include <QGraphicsScene>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace velmor;

namespace {

// The four-player hand of the scripts with a win on the last discard, its points and sticks.
ReplayRoundLines won_round()
{
    ReplayRoundLines r = test::replay_round();
    r.steps << QStringLiteral("m%10%2") << QStringLiteral("m%23%0%-3900%3900%0%25000%20100%29900%25000");
    return r;
}

// What the table holds: its scene's items, the tile and stick objects and the stick pictures.
struct Held {
    qsizetype sceneItems;
    std::size_t tiles, sticks, stickPictures, poolPictures;
    bool operator==(const Held&) const = default;
};

void PrintTo(const Held& h, std::ostream* os)
{
    *os << "items " << h.sceneItems << ", tiles " << h.tiles << ", sticks " << h.sticks << ", stick pictures "
        << h.stickPictures << ", pool pictures " << h.poolPictures;
}

class ReplayRoundsFlat : public ::testing::Test, public test::ReplayWindowFixture {
protected:
    void SetUp() override
    {
        make(true);
        ASSERT_NE(window->mj, nullptr);
        window->mj->frontName = QStringLiteral("Taro");
        window->mj->tiles136->show_tehai_of.fill(true);
        window->setup_window_size2_p(10);
        window->show();
    }

    // The table as the player sees it, for review beside the first round's.
    void shoot(const char* name)
    {
        const QString folder = QStringLiteral(VELMOR_BUILD_DIR "/screenshots");
        QDir().mkpath(folder);
        window->grab().save(folder + u'/' + QLatin1String(name) + QStringLiteral(".png"));
    }

    // One round as the log browser hands it over, run to its end and left to settle.
    void replay_round()
    {
        window->mj->initMJ_p();
        window->driver->hand_over_p(won_round());
        window->driver->replay_last_p();
        clock.advance(6000);
    }

    Held held() const
    {
        const TTiles136Logic& scene = *window->mj->tiles136;
        std::size_t pool = 0;
        for (const auto& set : scene.array_of_pool)
            for (const auto& list : set)
                pool += list.size();
        return {window->img_table->scene()->items().size(), scene.paiset_2d.size() + scene.paiset_2d_physics.size(),
                scene.stick_2d_physics.size(), scene.images.size(), pool};
    }
};

} // namespace

TEST_F(ReplayRoundsFlat, ThreeHundredRoundsHoldWhatOneHolds)
{
    replay_round();
    ASSERT_FALSE(window->driver->broken()) << window->memo_table->toPlainText().toStdString();
    ASSERT_EQ(window->driver->command_index, window->driver->step_count());
    const Held one = held();
    shoot("replay_round_1");
    ASSERT_GT(one.tiles, 136U);
    ASSERT_GT(one.sticks, 0U);
    // The rounds between are not painted: what they leave behind is what is counted, and painting
    // 300 rounds would cost the suite minutes.
    window->setUpdatesEnabled(false);
    for (int r = 1; r < 299; ++r)
        replay_round();
    window->setUpdatesEnabled(true);
    replay_round();
    EXPECT_FALSE(window->driver->broken());
    EXPECT_EQ(held(), one);
    shoot("replay_round_300");
}
