#pragma once

#include "scene/scene_host.h"
#include "scene/table_state.h"
#include "scene/tile_pictures.h"
#include "media/picture_store.h"
#include "scene/template_store.h"
#include "scene/tiles136_logic.h"
#include "virtual_clock.h"
#include "vg/vg_image.h"
#include "vg/vg_stage.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QHash>
#include <QPixmap>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace velmor::test {

// Plain coloured templates of every tile picture name at its template size, and the eight sticks.
class TestTemplates {
public:
    TestTemplates()
    {
        for (int set = 0; set < kPictureSetCount; ++set)
            for (int code = 0; code < kPictureCodeCount; ++code) {
                const QString name = tile_template_name(code, set);
                if (tiles_.contains(name))
                    continue;
                QPixmap pix(8, 8);
                pix.fill(QColor::fromHsv((code * 7) % 360, 120, 230));
                auto sprite = std::make_shared<vg::TvgImage>(pix);
                const QSizeF size = set % 2 == 0 ? QSizeF(52, 68) : QSizeF(68, 52);
                sprite->setSize(size.width(), size.height());
                tiles_.insert(name, sprite);
            }
        for (const char* n : {"100", "1000", "5000", "10000"}) {
            QPixmap pix(8, 8);
            pix.fill(Qt::white);
            sticks_h_.push_back(std::make_shared<vg::TvgImage>(pix));
            sticks_h_.back()->setSize(80, 12);
            sticks_v_.push_back(std::make_shared<vg::TvgImage>(pix));
            sticks_v_.back()->setSize(12, 80);
            (void)n;
        }
    }
    TemplateLookup lookup() const
    {
        return [this](const QString& name) -> const vg::TvgImage* {
            auto it = tiles_.find(name);
            return it == tiles_.end() ? nullptr : it->get();
        };
    }
    void give_sticks(TTiles136Logic& scene) const
    {
        scene.img_stick100_h = sticks_h_[0].get();
        scene.img_stick1000_h = sticks_h_[1].get();
        scene.img_stick5000_h = sticks_h_[2].get();
        scene.img_stick10000_h = sticks_h_[3].get();
        scene.img_stick100_v = sticks_v_[0].get();
        scene.img_stick1000_v = sticks_v_[1].get();
        scene.img_stick5000_v = sticks_v_[2].get();
        scene.img_stick10000_v = sticks_v_[3].get();
    }

private:
    QHash<QString, std::shared_ptr<vg::TvgImage>> tiles_;
    std::vector<std::shared_ptr<vg::TvgImage>> sticks_h_, sticks_v_;
};

// A host that records what the scene asks of the controller and the window, by operation name.
class RecordingHost : public SceneHost {
public:
    QStringList calls;
    void process_tile_click_p(int pai, int index, bool kakan, bool ankan, bool tumo) override
    {
        calls << QStringLiteral("click %1 %2 %3 %4 %5").arg(pai).arg(index).arg(kakan).arg(ankan).arg(tumo);
    }
    void pass_or_tumogiri_p() override { calls << QStringLiteral("pass_or_tumogiri"); }
    void writetumogiri_p(int i) override { calls << QStringLiteral("writetumogiri %1").arg(i); }
    void writetedasi_p(int i, int index) override { calls << QStringLiteral("writetedasi %1 %2").arg(i).arg(index); }
    void action_scale_to_p(int x, int y, int delay, float scale) override
    {
        calls << QStringLiteral("action_scale_to %1 %2 %3 %4").arg(x).arg(y).arg(delay).arg(scale);
    }
    int getTonPos_f() override { return -1; }
    void update_round_info_p() override { calls << QStringLiteral("update_round_info"); }
    void update_lamp_nokori_oya_p() override { calls << QStringLiteral("update_lamp_nokori_oya"); }
    void show_round_info_p() override { calls << QStringLiteral("show_round_info"); }
    void update_tumo_info_p() override { calls << QStringLiteral("update_tumo_info"); }
    void lamp_wareme_all_off_p() override { calls << QStringLiteral("lamp_wareme_all_off"); }
    void set_wareme_p(int pos) override { calls << QStringLiteral("set_wareme %1").arg(pos); }
    void set_tiitya_p(int pos) override { calls << QStringLiteral("set_tiitya %1").arg(pos); }
    void set_jikaze_p(int kaze) override { calls << QStringLiteral("set_jikaze %1").arg(kaze); }
    void updateInfo_p() override { calls << QStringLiteral("updateInfo"); }
    void updateInfo_S_p() override { calls << QStringLiteral("updateInfo_S"); }
    void addText_p(const QString& t) override { calls << QStringLiteral("addText ") + t; }
    void sendText_p(const QString& t) override { calls << QStringLiteral("sendText ") + t; }
    void hide_yaku_p() override { calls << QStringLiteral("hide_yaku"); }
    void sutehaiSoundPlay_p(int, int hit) override { calls << QStringLiteral("sound sutehai %1").arg(hit); }
    void matihaiSoundPlay_p() override { calls << QStringLiteral("sound matihai"); }
    void tehaiSoundPlay_p(int, int n) override { calls << QStringLiteral("sound tehai %1").arg(n); }
    void tumoHaiSoundPlay_p(int) override { calls << QStringLiteral("sound tumo"); }
    void nakiSoundPlay_p(int) override { calls << QStringLiteral("sound naki"); }
    void hitSoundPlay_p() override { calls << QStringLiteral("sound hit"); }
    void tenbouSoundPlay_p(int, int n) override { calls << QStringLiteral("sound tenbou %1").arg(n); }
    void ritiOkuSoundPlay_p(int) override { calls << QStringLiteral("sound riti_oku"); }
    void openDoraSoundPlay_p() override { calls << QStringLiteral("sound dora"); }
    void uradoraSoundPlay_p(int) override { calls << QStringLiteral("sound uradora"); }
    void warning1SoundPlay_p() override { calls << QStringLiteral("sound warning1"); }
    void ledSoundPlay_p() override { calls << QStringLiteral("sound led"); }
    void replay_uradoraSoundPlay_p(int) override { calls << QStringLiteral("sound replay_uradora"); }
};

// A created scene on a virtual clock, with a table picture in a graphics scene.
struct SceneFixture {
    VirtualClockScope clock; // before the scene: its timers run on this clock
    TestTemplates templates;
    vg::TvgStage graphics;
    vg::TvgImage* table = nullptr;
    // The player's choices, which the table reads.
    ChoiceSettings choices;
    TableState state;
    RecordingHost host;
    QStringList diagnostics;
    std::unique_ptr<TemplateStore> real_templates;
    std::vector<std::unique_ptr<vg::TvgImage>> real_sticks;
    std::unique_ptr<TTiles136Logic> scene;

    // With `real`, the scene clones the program's own pictures instead of the plain test ones.
    explicit SceneFixture(const SceneProfile& profile = live_scene_profile(), const PictureStore* real = nullptr)
    {
        QPixmap felt(8, 8);
        felt.fill(Qt::darkGreen);
        table = new vg::TvgImage(felt, graphics.root());
        table->setSize(830, 768);
        state.followChoices(&choices);
        scene = std::make_unique<TTiles136Logic>(state, host, profile);
        scene->output = [this](const QString& t) { diagnostics << t; };
        scene->img_table = table;
        if (real) {
            real_templates = std::make_unique<TemplateStore>(*real);
            scene->tile_templates = real_templates->lookup();
            QPointer<vg::TvgImage>* fields[8] = {&scene->img_stick100_h, &scene->img_stick1000_h,
                                                 &scene->img_stick5000_h, &scene->img_stick10000_h,
                                                 &scene->img_stick100_v, &scene->img_stick1000_v,
                                                 &scene->img_stick5000_v, &scene->img_stick10000_v};
            const int values[4] = {100, 1000, 5000, 10000};
            for (int k = 0; k < 8; ++k) {
                const QPixmap& pix = real->stick(values[k % 4], k / 4);
                real_sticks.push_back(std::make_unique<vg::TvgImage>(pix));
                real_sticks.back()->setSize(pix.width(), pix.height());
                *fields[k] = real_sticks.back().get();
            }
        } else {
            scene->tile_templates = templates.lookup();
            templates.give_sticks(*scene);
        }
        scene->on_create_p();
    }
    ~SceneFixture() { scene.reset(); }
};

} // namespace velmor::test

namespace velmor::test {

// The mouse on a picture of the scene, as the scene delivers it: the pointer coming in or going
// out, a button pressed.
inline void hover(vg::TvgObject* item, bool enter)
{
    QGraphicsSceneHoverEvent event(enter ? QEvent::GraphicsSceneHoverEnter : QEvent::GraphicsSceneHoverLeave);
    ASSERT_TRUE(item && item->scene());
    item->scene()->sendEvent(item, &event);
}

inline void press(vg::TvgObject* item, Qt::MouseButton button = Qt::LeftButton)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
    event.setButton(button);
    event.setButtons(button);
    ASSERT_TRUE(item && item->scene());
    item->scene()->sendEvent(item, &event);
}

// Tests that hold for the live and the replay table alike run once per table: a suite derives
// from it and is instantiated with VELMOR_BOTH_TABLES(Suite).
class BothTables : public ::testing::TestWithParam<bool> {
protected:
    static const SceneProfile& table() { return GetParam() ? replay_scene_profile() : live_scene_profile(); }
};

} // namespace velmor::test

#define VELMOR_BOTH_TABLES(Suite)                                                                        \
    INSTANTIATE_TEST_SUITE_P(LiveAndReplay, Suite, ::testing::Bool(),                                    \
                             [](const ::testing::TestParamInfo<bool>& info) {                            \
                                 return std::string(info.param ? "Replay" : "Live");                     \
                             })
