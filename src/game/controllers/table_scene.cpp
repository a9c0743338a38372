#include "game/controllers/table_scene.h"

#include "game/table_refs.h"
#include "scene/tiles136_logic.h"

namespace velmor {

void lend_scene_items(TTiles136Logic& scene, const TableRefs& refs, const TemplateLookup& tile_templates)
{
    scene.items = refs.scene;
    scene.img_table = refs.img_table;
    scene.tile_templates = tile_templates;
    scene.img_stick100_h = refs.img_stick_h[0];
    scene.img_stick1000_h = refs.img_stick_h[1];
    scene.img_stick5000_h = refs.img_stick_h[2];
    scene.img_stick10000_h = refs.img_stick_h[3];
    scene.img_stick100_v = refs.img_stick_v[0];
    scene.img_stick1000_v = refs.img_stick_v[1];
    scene.img_stick5000_v = refs.img_stick_v[2];
    scene.img_stick10000_v = refs.img_stick_v[3];
}

void raise_turn_lamps_p(TableRefs& refs)
{
    for (auto& turn : refs.img_turn)
        bring_item_to_front(turn);
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 2; ++i) {
            bring_item_to_front(refs.img_lamp_off[s][i]);
            bring_item_to_front(refs.img_lamp_on[s][i]);
        }
}

} // namespace velmor
