// One frame of the live table with 136 tiles in motion: the 40 ms physics tick (engine step and
// sprite sync) and the repaint of the 830 x 768 table into an offscreen image.
#include "base/random.h"
#include "media/picture_store.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"
#include "scene/template_store.h"
#include "scene/tiles136_logic.h"
#include "vg/vg_image.h"
#include "vg/vg_stage.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace velmor;

// The controller and window the benchmark leaves out: the frame never calls back.
class NoHost final : public SceneHost {
public:
    void process_tile_click_p(int, int, bool, bool, bool) override {}
    void pass_or_tumogiri_p() override {}
    void writetumogiri_p(int) override {}
    void writetedasi_p(int, int) override {}
    void action_scale_to_p(int, int, int, float) override {}
    int getTonPos_f() override { return -1; }
    void update_round_info_p() override {}
    void update_lamp_nokori_oya_p() override {}
    void show_round_info_p() override {}
    void update_tumo_info_p() override {}
    void lamp_wareme_all_off_p() override {}
    void set_wareme_p(int) override {}
    void set_tiitya_p(int) override {}
    void set_jikaze_p(int) override {}
    void updateInfo_p() override {}
    void updateInfo_S_p() override {}
    void addText_p(const QString&) override {}
    void sendText_p(const QString&) override {}
    void hide_yaku_p() override {}
    void sutehaiSoundPlay_p(int, int) override {}
    void matihaiSoundPlay_p() override {}
    void tehaiSoundPlay_p(int, int) override {}
    void tumoHaiSoundPlay_p(int) override {}
    void nakiSoundPlay_p(int) override {}
    void hitSoundPlay_p() override {}
    void tenbouSoundPlay_p(int, int) override {}
    void ritiOkuSoundPlay_p(int) override {}
    void openDoraSoundPlay_p() override {}
    void uradoraSoundPlay_p(int) override {}
    void warning1SoundPlay_p() override {}
    void ledSoundPlay_p() override {}
    void replay_uradoraSoundPlay_p(int) override {}
};

struct TableWith136Tiles {
    PictureStore pictures;
    TemplateStore templates{pictures};
    vg::TvgStage stage;
    TableState state;
    NoHost host;
    std::unique_ptr<TTiles136Logic> scene;
    QImage frame{830, 768, QImage::Format_ARGB32_Premultiplied};

    TableWith136Tiles()
    {
        auto* table = new vg::TvgImage(pictures.picture(QStringLiteral("img_table")), stage.root());
        table->setOwnedByParent(true);
        table->setSize(830, 768);
        scene = std::make_unique<TTiles136Logic>(state, host);
        scene->img_table = table;
        scene->tile_templates = templates.lookup();
        scene->on_create_p();
        seed_random(136);
        // Every tile of the set thrown across the table, each of the four orientations.
        for (int i = 0; i < 136; ++i) {
            const int code = (i / 4) % 34;
            const int set = i % 4;
            const double x = 60 + (i % 17) * 40;
            const double y = 60 + (i / 17) * 80;
            scene->add_tile_with_physics(code, set, 9, x, y, 0, 0, 3, 40 * (random_unit() - 0.5),
                                         40 * (random_unit() - 0.5), random_unit() - 0.5, 0, false);
        }
        scene->timer_physics.stop(); // the benchmark ticks by hand
    }

    void tick_and_paint()
    {
        scene->on_timer_physics();
        QPainter painter(&frame);
        stage.render(&painter, QRectF(0, 0, 830, 768), QRectF(0, 0, 830, 768));
    }
};

void BM_TableFrame136TilesInMotion(benchmark::State& st)
{
    TableWith136Tiles table;
    for (auto _ : st) {
        table.tick_and_paint();
        benchmark::DoNotOptimize(table.frame.constBits());
    }
    int moving = 0;
    for (b2Body* b = table.scene->physics()->world().GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody && b->GetLinearVelocity().Length() > 0.1f)
            ++moving;
    st.counters["moving_at_end"] = moving;
}
BENCHMARK(BM_TableFrame136TilesInMotion)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_PhysicsTickOnly(benchmark::State& st)
{
    TableWith136Tiles table;
    for (auto _ : st)
        table.scene->update_box2d_p();
}
BENCHMARK(BM_PhysicsTickOnly)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
