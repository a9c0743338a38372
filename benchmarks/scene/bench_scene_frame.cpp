// One frame of the live table with 136 tiles in motion: the 40 ms physics tick (engine step and
// sprite sync) and the repaint of the 830 x 768 table into an offscreen image.
#include "base/random.h"
#include "media/picture_store.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"
#include "scene/tiles136_logic.h"
#include "vg/vg_image.h"
#include "vg/vg_stage.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace velmor;

struct TableWith136Tiles {
    PictureStore pictures;
    QHash<QString, std::shared_ptr<vg::TvgImage>> templates;
    vg::TvgStage stage;
    TableState state;
    SceneHost host;
    std::unique_ptr<TTiles136Logic> scene;
    QImage frame{830, 768, QImage::Format_ARGB32_Premultiplied};

    TableWith136Tiles()
    {
        auto* table = new vg::TvgImage(pictures.picture(QStringLiteral("img_table")), stage.root());
        table->setOwnedByParent(true);
        table->setSize(830, 768);
        scene = std::make_unique<TTiles136Logic>(state, host);
        scene->img_table = table;
        scene->tile_templates = [this](const QString& name) -> const vg::TvgImage* {
            auto it = templates.find(name);
            if (it == templates.end()) {
                if (!pictures.contains(name))
                    return nullptr;
                it = templates.insert(name, std::make_shared<vg::TvgImage>(pictures.picture(name)));
            }
            return it->get();
        };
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
