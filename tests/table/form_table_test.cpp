#include "game/interpreters/mahjong_client.h"
#include "table_fixture.h"

#include "base/line_burst.h"

#include "game/names.h"
#include "game/size_presets.h"
#include "i18n/i18n.h"
#include "media/sound_request.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QFrame>
#include <QLineEdit>

#include <cmath>

#include <gtest/gtest.h>

using namespace velmor;
using velmor::test::TableFixture;

namespace {

TEST(TableWindow, CreationWiresTheControllerAndTheAccessor)
{
    EXPECT_EQ(form_table(), nullptr);
    {
        TableFixture f;
        EXPECT_EQ(form_table(), f.window.get());
        ASSERT_TRUE(f.window->mj);
        auto& mj = *f.window->mj;
        EXPECT_TRUE(f.window->bool_init_done);
        EXPECT_EQ(mj.window, f.window.get());
        EXPECT_EQ(mj.refs.img_table, f.window->img_table);
        EXPECT_EQ(mj.refs.action_button[8], f.window->action_button[8]);
        EXPECT_EQ(mj.refs.button_ron_off, f.window->button_ron_off);
        ASSERT_TRUE(mj.tiles136 && mj.tiles136->created());
        EXPECT_EQ(mj.tiles136->img_table, f.window->img_table);
        EXPECT_EQ(mj.tiles136->img_stick5000_v, f.window->img_stick_v[2]);
        EXPECT_EQ(mj.timers().size(), 76u);
        // The action buttons lie in their row, hidden, 135 wide (the dice 180).
        EXPECT_EQ(f.window->action_button[0]->positionY(), 608);
        EXPECT_EQ(f.window->action_button[0]->width(), 135);
        EXPECT_EQ(f.window->action_button[20]->width(), 180);
        EXPECT_FALSE(f.window->action_button[0]->isVisible());
        EXPECT_FALSE(f.window->img_tedasi[2]->isVisible());
        EXPECT_FALSE(f.window->twit); // no Twitter work wired in
        EXPECT_TRUE(f.window->memo_table->isReadOnly());
    }
    EXPECT_EQ(form_table(), nullptr);
}

// The live table clones the templates of the store it is given: the scene's pool, the tiles it
// lays and the score rows show the store's pictures, and no template is made besides the store's.
TEST(TableWindow, SpritesAndScoreRowsAreClonesOfTheTemplateStore)
{
    const TemplateStore store(test::shared_pictures());
    const int templates = store.count();
    TableFixture f(nullptr, 11, &store);
    auto& mj = *f.window->mj;
    for (const char* n : {"img_m1_me", "img_digit_5_red"}) {
        const QString name = QString::fromLatin1(n);
        EXPECT_EQ(mj.tile_templates(name), store.find(name));
        EXPECT_EQ(mj.tiles136->tile_templates(name), store.find(name));
    }
    for (int set = 0; set < kPictureSetCount; ++set)
        for (int code = 0; code < kPictureCodeCount; ++code)
            for (const auto& pic : mj.tiles136->array_of_pool[set][code])
                ASSERT_EQ(pic->picture().cacheKey(), store.tile(code, set)->picture().cacheKey()) << code << "/" << set;
    TTileObject* t = mj.tiles136->drawPai_f(13, 3, where::kDiscard, 300, 300, 2);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pai_image_2d->picture().cacheKey(), store.tile(13, 3)->picture().cacheKey());
    mj.set_digit_p(kToi, -800, 2, false);
    for (const auto& glyph : mj.array_digit_of[kToi])
        EXPECT_EQ(glyph->picture().cacheKey(), store.digit(glyph->pai_number, 2)->picture().cacheKey());
    EXPECT_EQ(store.count(), templates);
}

struct SizeCase {
    int stored_id;
    QSize scene;
    double scale;
    int stored_after;
    const char* checked; // radio name, or "" for none
};

TEST(TableWindow, SizePresets)
{
    const SizeCase cases[] = {{11, {826, 767}, 1.0, 11, "radio_size_m"},
                              {3, {413, 384}, 0.5, 3, "radio_size_8s"},
                              {20, {1186, 1097}, 1.4335, 20, "radio_size_9L"},
                              {25, {413, 384}, 0.5, 0, ""},
                              {-1, {413, 384}, 0.5, 0, ""},
                              {2, {413, 384}, 0.5, 2, ""}};
    for (const auto& c : cases) {
        TableFixture f(nullptr, c.stored_id);
        auto& w = *f.window;
        EXPECT_EQ(w.vgScene1->size(), c.scene) << c.stored_id;
        EXPECT_DOUBLE_EQ(w.vgScene1->rootScale(), c.scale) << c.stored_id;
        EXPECT_EQ(w.minimumWidth(), c.scene.width() + w.window_size_pad);
        EXPECT_EQ(w.maximumWidth(), c.scene.width() + w.window_size_pad);
        EXPECT_EQ(f.settings.table.table_size_id, c.stored_after) << c.stored_id;
        EXPECT_EQ(f.settings.table.table_size_width_mat, c.scene.width());
        EXPECT_FLOAT_EQ(f.settings.table.table_size_scale, static_cast<float>(c.scale));
        QString checked;
        for (auto* r : w.size_radio)
            if (r->isChecked())
                checked = r->objectName();
        EXPECT_EQ(checked, QString::fromLatin1(c.checked)) << c.stored_id;
        // The control strip is under the scene and at least 70 high.
        EXPECT_EQ(w.panel_control->y(), c.scene.height());
        EXPECT_GE(w.panel_control->height(), 70);
    }
}

TEST(TableWindow, SizePanelFollowsTheScreen)
{
    TableFixture f;
    auto& w = *f.window;
    w.screen_size = [] { return QSize(1366, 768); };
    w.button_sizeClick();
    EXPECT_FALSE(w.panel_window_size->isHidden());
    EXPECT_FALSE(w.button_size->isEnabled());
    EXPECT_FALSE(w.button_config->isEnabled());
    std::map<QString, bool> enabled;
    for (auto* r : w.size_radio)
        enabled[r->objectName()] = r->isEnabled();
    for (const char* on : {"radio_size_8s", "radio_size_7s", "radio_size_6s", "radio_size_5s", "radio_size_4s",
                           "radio_size_1s"})
        EXPECT_TRUE(enabled[on]) << on;
    for (const char* off : {"radio_size_m", "radio_size_1L", "radio_size_9L"})
        EXPECT_FALSE(enabled[off]) << off;

    // Confirming with nothing checked only closes the panel.
    for (auto* r : w.size_radio) {
        r->setAutoExclusive(false);
        r->setChecked(false);
    }
    w.button_size_ok2Click();
    EXPECT_TRUE(w.panel_window_size->isHidden());
    EXPECT_TRUE(w.button_size->isEnabled() && w.button_config->isEnabled());
    EXPECT_EQ(f.settings.table.table_size_id, 11);

    // A choice resizes the scene.
    w.size_radio[2]->setChecked(true); // "6 S", id 5
    w.button_size_ok2Click();
    EXPECT_EQ(w.vgScene1->size(), QSize(622, 576));
    EXPECT_EQ(f.settings.table.table_size_id, 5);

    // Unreadable screen: nothing changes.
    w.screen_size = [] { return QSize(); };
    w.setup_window_size2_p(20);
    EXPECT_EQ(w.vgScene1->size(), QSize(622, 576));
}

TEST(TableWindow, AWindowFallingOffTheScreenMovesToTheTop)
{
    TableFixture f;
    auto& w = *f.window;
    w.screen_size = [] { return QSize(1366, 768); };
    w.move(40, 300);
    w.setup_window_size2_p(11); // 767 + the strip: the bottom would be off the screen
    EXPECT_EQ(w.y(), 0);
    EXPECT_EQ(w.x(), 40);
    w.move(40, 100);
    w.setup_window_size2_p(3); // 384 high: it fits where it is
    EXPECT_EQ(w.y(), 100);
}

TEST(TableWindow, SizeEnablingTable)
{
    struct Case { int height; int id; int state; };
    for (const Case c : {Case{500, 6, 1}, Case{500, 7, 0}, Case{650, 8, 1}, Case{650, 9, 0}, Case{768, 10, 1},
                         Case{768, 11, 0}, Case{850, 15, 1}, Case{850, 16, 0}, Case{950, 16, 1}, Case{1050, 17, 1},
                         Case{1050, 18, 0}, Case{1150, 20, 1}, Case{1200, 20, -1}, Case{0, 9, -1}, Case{768, 3, -1},
                         Case{768, 6, -1}})
        EXPECT_EQ(size_choice_enabled(c.id, c.height), c.state) << c.height << " " << c.id;
    EXPECT_EQ(table_size_preset(7).scale, 0.846354);
    EXPECT_EQ(table_size_preset(21).width, 413);
}

TEST(TableWindow, ClosingAsksToQuitInstead)
{
    TableFixture f;
    f.window->show();
    QCloseEvent close;
    QApplication::sendEvent(f.window.get(), &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(f.quit_dialogs, 1);
}

TEST(TableWindow, DiagnosticsGoToTheChatMemo)
{
    TableFixture f;
    f.window->mj->debug_p("error MJ.initKyoku_p 3");
    f.window->mj->tiles136->debug_p("error at clear_all_p");
    EXPECT_EQ(f.window->memo_table->toPlainText(), "error MJ.initKyoku_p 3\nerror at clear_all_p");
}

TEST(TableWindow, EachDiagnosticLeavesTheCaretAtTheEnd)
{
    TableFixture f;
    QPlainTextEdit& memo = *f.window->memo_table;
    f.window->debug_p(QStringLiteral("first"));
    EXPECT_TRUE(memo.textCursor().atEnd());
    // The player put the caret back at the start: the next line brings it to the end again.
    memo.moveCursor(QTextCursor::Start);
    f.window->debug_p(QStringLiteral("second"));
    EXPECT_TRUE(memo.textCursor().atEnd());
    for (int i = 0; i < 3; ++i)
        f.window->debug_p(QStringLiteral("line %1").arg(i));
    EXPECT_TRUE(memo.textCursor().atEnd());
    EXPECT_EQ(memo.textCursor().position(), memo.document()->characterCount() - 1);
    // A selection that ends at the end goes too, as the move to the end takes it.
    memo.selectAll();
    f.window->debug_p(QStringLiteral("after a selection"));
    EXPECT_TRUE(memo.textCursor().atEnd());
    EXPECT_FALSE(memo.textCursor().hasSelection());
}

// Lines written while a burst of received lines is handled reach the memo when it ends, as the same
// lines written one by one do, line breaks of their own included; a memo emptied meanwhile drops
// those before.
TEST(TableWindow, DiagnosticsOfABurstReachTheMemoAtItsEnd)
{
    TableFixture f;
    Tform_table& w = *f.window;
    const QStringList lines{QStringLiteral("first\r"), QString(), QStringLiteral("two\nlines"), QStringLiteral("last")};
    for (const QString& l : lines)
        w.debug_p(l);
    const QString oneByOne = w.memo_table->toPlainText();
    w.clearChatMemo();
    {
        const LineBurst burst;
        for (const QString& l : lines)
            w.debug_p(l);
        EXPECT_TRUE(w.memo_table->toPlainText().isEmpty());
    }
    EXPECT_EQ(w.memo_table->toPlainText(), oneByOne);
    EXPECT_TRUE(w.memo_table->textCursor().atEnd());
    {
        const LineBurst burst;
        w.debug_p(QStringLiteral("dropped"));
        w.clearChatMemo();
        w.debug_p(QStringLiteral("kept"));
    }
    EXPECT_EQ(w.memo_table->toPlainText(), QStringLiteral("kept"));
}

TEST(TableWindow, FocusTimerGivesTheChatInputTheFocusOnceShown)
{
    TableFixture f;
    f.window->focusTimer.start();
    f.clock.advance(1000);
    EXPECT_TRUE(f.window->focusTimer.enabled()); // hidden: it keeps trying
    f.window->show();
    QApplication::setActiveWindow(f.window.get());
    f.clock.advance(1000);
    EXPECT_FALSE(f.window->focusTimer.enabled());
}

TEST(TableWindow, ButtonCaptionsFollowTheLanguage)
{
    TI18n i18n;
    TableFixture f(nullptr, 11, nullptr, &i18n);
    Tform_table& w = *f.window;
    i18n.set_language(1);
    EXPECT_EQ(static_cast<vg::TvgButton*>(w.action_button[0])->text(), i18n.translate_f("APP_LABEL_PON"));
    EXPECT_EQ(w.UseRed5CB->text(), i18n.translate_f("APP_LABEL_WITH_RED_5_TILE"));
    EXPECT_EQ(w.action_button[18]->text(), QStringLiteral("サイコロ（山）")); // the dice keep their form texts
    EXPECT_EQ(w.get_bs_f(), "");
    EXPECT_EQ(w.get_bs_f(), i18n.translate_f("TAG_BS"));
}

TEST(TableWindow, YakuSeparator)
{
    TableFixture f;
    EXPECT_EQ(f.window->get_bs_f(), "");
    EXPECT_EQ(f.window->get_bs_f(), "& ");
}

TEST(TableWindow, YakuPanelFillsTheMemoAndTheHandsTexts)
{
    TI18n i18n;
    i18n.set_language(1);
    TableFixture f(nullptr, 11, nullptr, &i18n);
    Tform_table& w = *f.window;
    auto& mj = *w.mj;
    auto& c = *live_client_f(mj);
    const auto tr = [&i18n](const char* key) { return i18n.translate_f(QString::fromLatin1(key)); };

    w.yaku_lines = QStringList{"kept"};
    w.update_yaku_p(); // results not given by id yet: nothing changes
    EXPECT_EQ(w.yaku_lines, QStringList{"kept"});

    c.bool_yaku_mode_latest = true;
    c.bool_yaku_array[1] = c.bool_yaku_array[0] = true;
    c.dora_count = 1;
    c.yaku_type = 3, c.agari_hu = 30, c.agari_han = 3;
    w.update_yaku_p();
    const QString dora = tr("DORA") + QStringLiteral("×1");
    EXPECT_EQ(w.yaku_lines, (QStringList{tr("YAKU_1"), tr("YAKU_0"), dora}));
    const QString list = u' ' + tr("YAKU_1") + u' ' + tr("TAG_BS") + tr("YAKU_0") + u' ' + tr("TAG_BS") + dora;
    EXPECT_EQ(mj.yakuString, list);
    EXPECT_EQ(mj.agariString, get_agari_name_f(i18n, 3, 30, 3));
    EXPECT_EQ(w.yaku_text, (list + QStringLiteral(" [") + mj.agariString + u']').trimmed());
    EXPECT_EQ(w.get_bs_f(), tr("TAG_BS"));

    c.bool_ryukyoku_kan4 = true;
    w.update_yaku_p();
    EXPECT_EQ(w.yaku_lines, QStringList{tr("DRAW_6")});
    EXPECT_EQ(mj.yakuInfo, tr("DRAW_6"));
    EXPECT_EQ(mj.yakuString, list); // a draw leaves the win's texts
}

TEST(TableWindow, NewGameResetsTheWindowParts)
{
    TableFixture f;
    auto& w = *f.window;
    w.text_tweet_last = "last";
    w.count_try_resend_tweet = 2;
    w.button_size->setEnabled(false);
    w.panel_config->setVisible(true);
    w.UseRed5CB->setChecked(false);
    w.mj->audience = true;
    w.mj->initMJ_p();
    EXPECT_TRUE(w.text_tweet_last.isEmpty());
    EXPECT_EQ(w.count_try_resend_tweet, 0);
    EXPECT_TRUE(w.button_size->isEnabled());
    EXPECT_FALSE(w.panel_config->isVisible());
    EXPECT_TRUE(w.button_getout2->isVisible());
    EXPECT_FALSE(w.button_ron_off->isVisible());
    EXPECT_FALSE(w.UseRed5CB->isChecked()); // spectators keep their boxes
    w.mj->audience = false;
    w.mj->initMJ_p();
    EXPECT_TRUE(w.UseRed5CB->isChecked());
    EXPECT_TRUE(w.button_ron_off->isVisible());
    EXPECT_FALSE(w.button_getout2->isVisible());
    EXPECT_TRUE(w.memo_table->toPlainText().isEmpty());
}

TEST(TableWindow, SeatLabelsAndDepartures)
{
    TableFixture f;
    auto& w = *f.window;
    w.label_name[kMe]->setText("alice");
    w.label_name[kToi]->setText("bob");
    w.label_name[kKami]->setText("bob");
    w.user_exit_p("bob");
    EXPECT_EQ(w.label_name[kToi]->text(), "");
    EXPECT_EQ(w.label_name[kKami]->text(), "bob"); // only the first match in seat order
    w.user_exit_p("nobody");
    EXPECT_EQ(w.label_name[kMe]->text(), "alice");

    w.mj->player_nameS = "carol";
    w.edit_chat_input->setText("hi ");
    w.label_name_click_p(kSimo);
    EXPECT_EQ(w.edit_chat_input->text(), "hi carol");
}

TEST(TableWindow, TranslationMarkers)
{
    TableFixture f;
    auto* input = f.window->edit_chat_input;
    input->setText("say hello now");
    input->setSelection(4, 5);
    f.window->button_i18nClick();
    EXPECT_EQ(input->text(), "say <i18n>hello</i18n> now");
    input->setSelection(4, 18); // the markers with the part
    f.window->button_i18nClick();
    EXPECT_EQ(input->text(), "say <i18n>hello</i18n> now");
    input->setText("all");
    f.window->button_i18nClick();
    EXPECT_EQ(input->text(), "<i18n>all</i18n>");
}

TEST(TableWindow, LeavingTheTable)
{
    TableFixture f;
    auto& w = *f.window;
    w.show();
    w.mj->timer_hide_sutehai.start();
    w.mj->tiles136->timer_limit_start.start();
    w.getout_p();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.mj->timer_hide_sutehai.enabled());
    EXPECT_FALSE(w.mj->tiles136->timer_limit_start.enabled());
    EXPECT_EQ(f.left_tables, 1);
    EXPECT_EQ(f.show_timers, 1);

    // Even without a scene the window hides and the lobby's timer starts.
    w.show();
    w.mj->tiles136.reset();
    w.getout_p();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(f.show_timers, 2);
}

TEST(TableWindow, ResultPages)
{
    TableFixture f;
    f.window->button_result_haihuClick();
    f.window->button_result_homepageClick();
    EXPECT_TRUE(f.opened.isEmpty());
    f.window->mj->log_id = 1234;
    f.window->mj->user_id_1st = 77;
    f.window->button_result_haihuClick();
    f.window->button_result_homepageClick();
    EXPECT_EQ(f.opened, (QStringList{"http://127.0.0.1:8080/log/1234", "http://127.0.0.1:8080/community/user/77"}));
}

TEST(TableWindow, SoundCuesReachThePlayerThroughTheGate)
{
    TableFixture f;
    auto& w = *f.window;
    w.ponSoundPlay_p();
    w.sutehaiSoundPlay_p(1, 12);
    w.mj->client->recovering = true;
    EXPECT_FALSE(w.sound_ok_f());
    w.kanSoundPlay_p();   // gated: silent
    w.startSoundPlay_p(); // not gated
    f.settings.choices.sound_id = 2;
    w.messageSoundPlay_p();
    EXPECT_EQ(f.player.requests(),
              (QStringList{sound_request("play_pon"), sound_request("play_sutehai_hit", 12),
                           sound_request("play_sound1_start"), sound_request("play_tr2_message")}));
}

} // namespace

namespace {

// The scale an item is drawn with on the stage, its own and its parents' together.
qreal drawn_scale(const QGraphicsItem* item) { return std::sqrt(std::abs(item->sceneTransform().determinant())); }

TEST(TableWindow, TheZoomTakesAlongWhatLiesOnTheTableNotWhatStandsAboveIt)
{
    TableFixture f;
    auto& w = *f.window;
    w.mj->initMJ_p();
    w.mj->scale_to_p(415, 364, 10.0F);
    const vg::TvgObject* on_table[] = {w.img_center_back, w.img_center_front, w.img_monitor_black, w.memo_yaku,
                                       w.panel_digit[kMe], w.panel_seat[kToi], w.img_turn[kSimo],
                                       w.img_tedasi[kKami], w.img_wareme_on[kMe], w.panel_score[kMe],
                                       w.panel_start[kToi], w.tehai_back, w.panel_limit, w.panel_dif[0]};
    for (const vg::TvgObject* item : on_table)
        EXPECT_DOUBLE_EQ(drawn_scale(item), 10.0) << item->objectName().toStdString();
    // The table's centre point stays where it was, with the centre display on it.
    const QPointF centre = w.img_center_front->mapToScene(QPointF(415 - 330, 364 - 280));
    EXPECT_NEAR(centre.x(), 415, 10);
    EXPECT_NEAR(centre.y(), 364, 10);
    const vg::TvgObject* above[] = {w.label_name_final, w.label_point_final, w.label_url_log, w.label_url_user,
                                    w.action_button[12], w.action_button[15], w.button_getout2, w.panel_message};
    for (const vg::TvgObject* item : above)
        EXPECT_DOUBLE_EQ(drawn_scale(item), 1.0) << item->objectName().toStdString();
    w.mj->init_scale_p();
    EXPECT_DOUBLE_EQ(drawn_scale(w.img_center_front), 1.0);
    EXPECT_EQ(w.img_center_front->scenePos(), QPointF(330, 280));
}

} // namespace

namespace {

TEST(TableWindow, TheYakuMemoFillsTheMonitorAndIsReadable)
{
    TableFixture f;
    auto& w = *f.window;
    // The monitor sits in the centre's recess, clear of the score rows round it.
    EXPECT_EQ(w.img_monitor_black->position(), QPointF(44, 45));
    EXPECT_EQ(QSizeF(w.img_monitor_black->width(), w.img_monitor_black->height()), QSizeF(89, 83));
    EXPECT_EQ(w.memo_yaku->position(), QPointF(0, 0));
    EXPECT_EQ(QSizeF(w.memo_yaku->width(), w.memo_yaku->height()), QSizeF(89, 83));
    // The memo's text area (inside its margins) meets none of the score rows.
    const QRectF text_area = w.img_monitor_black->mapRectToParent(QRectF(3, 2, 89 - 6, 83 - 4));
    for (int s = 0; s < 4; ++s)
        EXPECT_FALSE(text_area.intersects(w.panel_digit[s]->mapRectToParent(QRectF(0, 0, 72, 20)))) << s;
    // White text at full strength over a half-seen ground.
    EXPECT_DOUBLE_EQ(w.memo_yaku->opacity(), 1.0);
    EXPECT_LT(w.memo_yaku->backgroundColor().alpha(), 128);
}

} // namespace
