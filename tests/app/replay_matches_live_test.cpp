// A stored round replayed from the log browser leaves the table as the same round played live
// leaves it: the server pushes the record, the log browser opens it, a double-click hands its
// first round to the replay window, and the round's own lines are played to the live table of the
// same client. At every step the hands, discards, calls, wall, riichi and turn lamps of the two
// agree, and at the round's end its points.

#include "client_table_fixture.h"
#include "records_test_util.h"

#include "game/controllers/mahjong_engine_replay.h"
#include "records/log_panel.h"
#include "records/record_lists.h"
#include "replay/form_table_replay.h"

#include <QDir>
#include <QGraphicsItem>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

namespace velmor::test {

namespace {

class ReplayMatchesLiveTest : public ClientTableTest {
protected:
    Tform_table_replay& replay() { return *form_table_replay(); }
    TMahjongEngine_replay& rmj() { return *form_table_replay()->mj; }

    // Pushes the record, opens it and double-clicks its first round.
    void open_first_round(const QString& file, int rule_id)
    {
        GameRow game;
        game.log_id = 41;
        game.rule_id = rule_id;
        game.username = QStringLiteral("Taro");
        game.names[0] = QStringLiteral("Taro");
        game.xml = fixture(file);
        server.send(push_line(game));
        ASSERT_TRUE(FakeGameServer::waitUntil([] { return form_log()->lists().count(RecordLists::All) == 1; }));
        Tform_log& log = *form_log();
        log.select_haihu_p(0);
        ASSERT_FALSE(log.round_data_list().empty());
        log.ListView2->doubleClicked(log.ListView2->model()->index(0, 0));
        ASSERT_TRUE(replay().isVisible());
        ASSERT_NE(replay().driver, nullptr);
    }

    // The live table seated and dealt from the round's own lines, in the order the server sends
    // them.
    void seat_live(bool sanma, const ReplayRoundLines& lines)
    {
        server.send(sanma ? QStringLiteral("66%1%7%1500%300%200") : QStringLiteral("66%1%12%1500%300%200"));
        // The rule line: an east-south game with red fives, the table size and the wall-break rule as
        // the record's rule id gives them.
        const QString rules = QStringLiteral("8%r%0%1%") + (sanma ? u'1' : u'0') + u'%' + (rmj().wareme_c ? u'1' : u'0') +
                              QStringLiteral("%0%1%0%0");
        QStringList start{QStringLiteral("9"), rules};
        for (const QString& l : {lines.command_setting, lines.dice_line, lines.command_ba_setting, lines.command_pai_setting})
            start << QStringLiteral("8%") + l;
        play(start);
    }

    // Which wind, first-dealer and remaining-dealer pictures show, seat by seat. (The wall-break
    // lamp is not among them: the live table lights it from the server's wall-break line, which a
    // record does not keep; the replay lights it from the dice.)
    static QString markers(const TableRefs& r)
    {
        const auto shown = [](const vg::TvgObject* item) { return item && item->isVisible() ? u'1' : u'0'; };
        QString out;
        for (int s = 0; s < 4; ++s) {
            for (const auto& img : r.img_seat[s])
                out += shown(img);
            for (const auto& img : r.img_round[s])
                out += shown(img);
            for (int k = 0; k < 2; ++k)
                out += shown(r.img_lamp_on[s][k]), out += shown(r.img_lamp_off[s][k]);
            out += u' ';
        }
        return out;
    }

    // The seat panels' names and the others' point differences to the own seat.
    static QString panels(const TableRefs& r, int n)
    {
        QStringList out;
        for (int s = 0; s < n; ++s)
            out << (r.scene.label_name[s] ? r.scene.label_name[s]->text() : QStringLiteral("-"));
        for (int d = 0; d < n - 1; ++d) {
            const auto* label = qobject_cast<const vg::TvgLabel*>(r.label_diff[d].data());
            out << (label ? label->text() : QStringLiteral("-"));
        }
        return out.join(u' ');
    }

    static QString text_of(const SceneItem& item)
    {
        const auto* label = qobject_cast<const vg::TvgLabel*>(item.data());
        return label ? label->text() : QStringLiteral("-");
    }

    // The seat panels' ratings (without the level letter: the live table counts the games from
    // lines a record does not keep) and chips, both from the player line.
    static QString figures(const TableRefs& r, int n)
    {
        QStringList out;
        for (int s = 0; s < n; ++s)
            out << text_of(r.label_rate[s]).remove(QRegularExpression(QStringLiteral("[a-z]+$"))) + u'/' +
                       text_of(r.label_tip[s]);
        return out.join(u' ');
    }

    // The average ranks the replay's seat panels show, by relative seat.
    static QStringList averages(const TableRefs& r, int n)
    {
        QStringList out;
        for (int s = 0; s < n; ++s)
            out << (r.scene.label_avg[s] ? r.scene.label_avg[s]->text() : QStringLiteral("-"));
        return out;
    }

    // A seat taken over by the server's substitute: the same line to both tables.
    void substitute(int server_seat)
    {
        const QString name = rmj().name[static_cast<std::size_t>(server_seat)];
        const QString line = QStringLiteral("40%%1%").arg(server_seat) + name;
        rmj().client->process_p(line.split(u'%', Qt::SkipEmptyParts), line);
        play({QStringLiteral("8%") + line});
    }

    // Where the two must agree after the same line.
    void expect_same_table(int n, const QString& at)
    {
        TMahjongEngine& live = mj();
        TMahjongEngine_replay& rep = rmj();
        const std::array<TTehaiRecognizer*, 4> mine = {&rep.tr, &rep.trS, &rep.trT, &rep.trK};
        const std::array<TTehaiRecognizer*, 4> theirs = {&live.tr, &live.trS, &live.trT, &live.trK};
        TTiles136Logic& rs = *rep.tiles136;
        TTiles136Logic& ls = *live.tiles136;
        for (int s = 0; s < n; ++s) {
            EXPECT_EQ(mine[s]->tehai, theirs[s]->tehai) << at.toStdString() << " seat " << s;
            EXPECT_EQ(rs.sutehaiArray_of[s], ls.sutehaiArray_of[s]) << at.toStdString() << " seat " << s;
            EXPECT_EQ(rs.index_sutehaiArray_of[s], ls.index_sutehaiArray_of[s]) << at.toStdString() << " seat " << s;
            EXPECT_EQ(rs.naki_list_of[s].size(), ls.naki_list_of[s].size()) << at.toStdString() << " seat " << s;
            EXPECT_EQ(rs.tile_tehai_of[s].size(), ls.tile_tehai_of[s].size()) << at.toStdString() << " seat " << s;
            EXPECT_EQ(rep.refs.img_turn[s]->isVisible(), live.refs.img_turn[s]->isVisible())
                << at.toStdString() << " turn lamp " << s;
        }
        EXPECT_EQ(rs.kanAll, ls.kanAll) << at.toStdString();
        EXPECT_EQ(rep.nokoriTumo, live.nokoriTumo) << at.toStdString();
        EXPECT_EQ(rep.curSutehai, live.curSutehai) << at.toStdString();
        EXPECT_EQ((std::array<bool, 4>{rep.riti, rep.ritiS, rep.ritiT, rep.ritiK}),
                  (std::array<bool, 4>{live.riti, live.ritiS, live.ritiT, live.ritiK}))
            << at.toStdString();
    }

    // What a player sees of the round's start, as text: the dead wall with its dora face on top
    // of the wall, the walls, the hands (each tile on top where it lies), the wall break and its
    // lamps, and the centre display.
    QString table_picture()
    {
        const TTiles136Logic& t = *rmj().tiles136;
        const auto code = [](const TTileObject* tile) {
            return tile && tile->pai_image_2d && tile->pai_image_2d->isVisible() ? QString::number(tile->pai_Integer)
                                                                                 : QStringLiteral("-");
        };
        // Whether the tile's picture is the topmost table picture at its centre.
        const auto on_top = [this](const TTileObject* tile) {
            if (!tile || !tile->pai_image_2d || !tile->pai_image_2d->isVisible())
                return false;
            const QPointF at = tile->pai_image_2d->sceneBoundingRect().center();
            for (QGraphicsItem* item : replay().stage()->items(at, Qt::IntersectsItemShape, Qt::DescendingOrder))
                if (item->isVisible() && item->parentItem() == replay().img_table)
                    return item == tile->pai_image_2d;
            return false;
        };
        QStringList out;
        QStringList dora;
        for (const TTileObject* d : t.tile_dora)
            dora << code(d) + (on_top(d) ? u'^' : u'_');
        out << QStringLiteral("dora ") + dora.join(u' ');
        QStringList wanpai;
        for (const TTileObject* w : t.tile_wanpai)
            wanpai << code(w);
        out << QStringLiteral("dead wall ") + wanpai.join(u' ');
        QStringList walls;
        for (const auto& wall : t.tile_yama_of)
            walls << QString::number(std::count_if(wall.begin(), wall.end(), [&](const TTileObject* w) { return code(w) != u"-"; }));
        out << QStringLiteral("walls ") + walls.join(u' ') + QStringLiteral(" live ") + QString::number(t.tile_tumo.size());
        for (int s = 0; s < 4; ++s) {
            QStringList hand;
            for (const TTileObject* h : t.tile_tehai_of[s])
                hand << code(h) + (on_top(h) ? u'^' : u'_');
            out << QStringLiteral("hand %1 ").arg(s) + hand.join(u' ');
        }
        QString lamps;
        for (int s = 0; s < 4; ++s)
            lamps += QString(t.wareme_of[s] ? u'1' : u'0') + (replay().img_wareme_on[s]->isVisible() ? u'1' : u'0') +
                     (replay().img_wareme_off[s]->isVisible() ? u'1' : u'0') + u' ';
        out << QStringLiteral("wall break %1 %2 dice %3 %4")
                   .arg(rmj().wareme_pos)
                   .arg(lamps)
                   .arg(rmj().saikoro1_me1)
                   .arg(rmj().saikoro1_me2);
        out << QStringLiteral("centre ") + replay().label_round_info->text() + u' ' + replay().label_tile_info->text() + u' ' +
                   replay().label_stick_100_mini->text() + u' ' + replay().label_stick_1000_mini->text() + u' ' +
                   markers(rmj().refs) + panels(rmj().refs, 4);
        return out.join(u'\n');
    }

    // Opens the stored round, plays it to its end in both tables and compares them after every
    // step.
    // `averages_shown`: the record header's average ranks, each cut to five characters, as the
    // seat panels show them from the own seat round the table.
    void replay_beside_live(const char* file, int rule_id, bool sanma, int steps, const QStringList& averages_shown)
    {
        signIn();
        open_first_round(QString::fromLatin1(file), rule_id);
        if (HasFatalFailure())
            return;
        ReplayDriver& driver = *replay().driver;
        ASSERT_EQ(driver.step_count(), steps);
        EXPECT_EQ(rmj().sanma_c, sanma);
        EXPECT_TRUE(rmj().wareme_c) << "both records' rules break the wall";
        EXPECT_NE(rmj().haihu, nullptr);
        EXPECT_NE(rmj().round, nullptr);
        const ReplayRoundLines lines = driver.round_lines();
        seat_live(sanma, lines);
        const int n = sanma ? 3 : 4;

        // The seats, winds and names as the player line puts them.
        EXPECT_EQ((std::array<int, 4>{rmj().kaze_me, rmj().kaze_simo, rmj().kaze_toi, rmj().kaze_kami}),
                  (std::array<int, 4>{mj().kaze_me, mj().kaze_simo, mj().kaze_toi, mj().kaze_kami}));
        EXPECT_EQ(rmj().player_nameS, mj().player_nameS);
        EXPECT_EQ(rmj().player_nameT, mj().player_nameT);
        EXPECT_EQ(rmj().deoya, mj().deoya);
        EXPECT_EQ(markers(rmj().refs).toStdString(), markers(mj().refs).toStdString());
        EXPECT_EQ(panels(rmj().refs, n).toStdString(), panels(mj().refs, n).toStdString());
        EXPECT_TRUE(panels(rmj().refs, n).startsWith(QStringLiteral("Taro "))) << panels(rmj().refs, n).toStdString();
        EXPECT_EQ(figures(rmj().refs, n).toStdString(), figures(mj().refs, n).toStdString());
        EXPECT_EQ(averages(rmj().refs, n), averages_shown);
        // The name plates have room for the name only: the figures show as the plate's hint.
        for (int s = 0; s < n; ++s) {
            vg::TvgObject* plate = rmj().refs.panel_seat[s];
            ASSERT_TRUE(plate);
            EXPECT_TRUE(plate->showHint());
            const QString hint = plate->hint();
            EXPECT_TRUE(hint.startsWith(rmj().refs.scene.label_name[s]->text() + u'\n')) << hint.toStdString();
            for (const QString& figure : {averages_shown[s], text_of(rmj().refs.label_rate[s]), text_of(rmj().refs.label_tip[s])})
                EXPECT_TRUE(hint.contains(figure)) << hint.toStdString() << " lacks " << figure.toStdString();
            EXPECT_TRUE(mj().refs.panel_seat[s] && mj().refs.panel_seat[s]->showHint()) << "the live plate's too";
        }
        expect_same_table(n, QStringLiteral("the deal"));

        for (int i = 0; i < steps;) {
            replay().button_replay_forwardClick();
            // A round-ending line runs the rest at once; the live table gets the same rest.
            const int done = driver.command_index;
            ASSERT_GT(done, i) << replay().memo_table->toPlainText().toStdString();
            play(lines.steps.mid(i, done - i));
            i = done;
            expect_same_table(n, lines.steps[i - 1]);
        }
        EXPECT_FALSE(driver.broken()) << replay().memo_table->toPlainText().toStdString();
        EXPECT_EQ(panels(rmj().refs, n).toStdString(), panels(mj().refs, n).toStdString()) << "at the end";

        // The seat right of the owner is taken over by the substitute: both tables name it so,
        // while the owner's own seat keeps its recorded name.
        const int right = rmj().simoPos;
        substitute(right);
        const QString com = rmj().I18n->translate_f(QStringLiteral("GAME_MSG_COM_PLAYER"));
        ASSERT_FALSE(com.isEmpty());
        EXPECT_EQ(rmj().refs.scene.label_name[kSimo]->text(), com);
        EXPECT_EQ(panels(rmj().refs, n).toStdString(), panels(mj().refs, n).toStdString()) << "with a substitute";
        substitute(rmj().myPos);
        EXPECT_EQ(rmj().refs.scene.label_name[kMe]->text(), QStringLiteral("Taro"));
        EXPECT_EQ(panels(rmj().refs, n).toStdString(), panels(mj().refs, n).toStdString()) << "the owner substituted";
        EXPECT_EQ(figures(rmj().refs, n).toStdString(), figures(mj().refs, n).toStdString()) << "at the end";
        EXPECT_TRUE(rmj().client->bool_ryukyoku_normal);
        EXPECT_EQ(rmj().client->bool_ryukyoku_normal, mj().client->bool_ryukyoku_normal);
        EXPECT_EQ((std::array<int, 4>{rmj().my_point, rmj().simo_point, rmj().toi_point, rmj().kami_point}),
                  (std::array<int, 4>{mj().my_point, mj().simo_point, mj().toi_point, mj().kami_point}));
        // The others' waiting hands open alike (the own hand is the player's own at the live table,
        // and the replay's spectator opens it too).
        EXPECT_EQ((std::array<bool, 3>{rmj().openSIMO, rmj().openTOI, rmj().openKAMI}),
                  (std::array<bool, 3>{mj().openSIMO, mj().openTOI, mj().openKAMI}));
    }
};

// Home after a few steps (the rewind) builds the round's start again as the hand-over built it:
// the dead wall shows its dora face, the wall break and its lamp are where they were, the hands
// and the centre display are the same; stepping on from there shows what the first steps showed.
TEST_F(ReplayMatchesLiveTest, HomeAfterAFewStepsShowsTheTableOfTheHandOver)
{
    signIn();
    open_first_round(QStringLiteral("four_player_played.xml"), 4);
    if (HasFatalFailure())
        return;
    replay().setup_window_size2_p(10);
    const QString handedOver = table_picture();
    ASSERT_TRUE(handedOver.startsWith(QStringLiteral("dora 12^"))) << handedOver.toStdString();
    // A few steps on the play timer, stopped: the stop gives the rewind its button and key.
    ReplayDriver& driver = *replay().driver;
    replay().button_replay_playClick();
    clock.advance(5 * 200 + 50);
    replay().button_replay_stopClick();
    const int steps = driver.command_index;
    ASSERT_GE(steps, 4);
    const QString stepped = table_picture();
    ASSERT_NE(stepped, handedOver);
    QTest::keyClick(&replay(), Qt::Key_Home);
    EXPECT_LT(driver.command_index, 2);
    EXPECT_TRUE(rmj().client->sync) << "the rewind leaves the sync flag as it was";
    EXPECT_EQ(table_picture().toStdString(), handedOver.toStdString());
    while (driver.command_index < steps)
        replay().button_replay_forwardClick();
    EXPECT_EQ(table_picture().toStdString(), stepped.toStdString());
    replay().button_replay_firstClick();
    replay().show();
    clock.advance(2000);
    QDir().mkpath(QStringLiteral(VELMOR_SCREENSHOT_DIR));
    replay().grab().save(QStringLiteral(VELMOR_SCREENSHOT_DIR "/replay_after_home.png"));
}

TEST_F(ReplayMatchesLiveTest, AFourPlayerRoundWithCallsKansAndARiichiToItsDraw)
{
    replay_beside_live("four_player_played.xml", 4, false, 31, {":2.142", ":2.5", ":3", ":2.333"});
}

// West pons the dealer's riichi discard; the round ends in a draw with two seats waiting.
TEST_F(ReplayMatchesLiveTest, AThreePlayerRoundWithAPonOfARiichiDiscardToItsDraw)
{
    replay_beside_live("three_player_played.xml", 204, true, 14, {":2.4", ":2.4", ":2.4"});
}

// The older record fixtures hold short player and deal lines (names and points only, three tiles
// dealt), which no server sends: the replay refuses them as the live table does, stops before the
// first step with its message, and the log browser stays usable.
TEST_F(ReplayMatchesLiveTest, ShortRecordedLinesAreRefusedAlikeAndTheReplayStopsCleanly)
{
    signIn();
    open_first_round(QStringLiteral("four_player.xml"), 4);
    if (HasFatalFailure())
        return;
    ReplayDriver& driver = *replay().driver;
    EXPECT_TRUE(driver.broken());
    const QString memo = replay().memo_table->toPlainText();
    EXPECT_TRUE(memo.contains(QStringLiteral("error1"))) << memo.toStdString();
    EXPECT_TRUE(memo.contains(QStringLiteral("record broken at step 0"))) << memo.toStdString();

    seat_live(false, driver.round_lines());
    // The live table kept no hand of the short deal either.
    for (const TTehaiRecognizer* hand : {&mj().tr, &rmj().tr})
        EXPECT_EQ(std::count(hand->tehai.begin(), hand->tehai.end(), 0), static_cast<long>(hand->tehai.size()));

    for (int i = 0; i < 3; ++i)
        replay().button_replay_forwardClick();
    EXPECT_EQ(driver.command_index, driver.step_limit());
    EXPECT_TRUE(form_log()->ListView2->isEnabled());
}

} // namespace

} // namespace velmor::test
