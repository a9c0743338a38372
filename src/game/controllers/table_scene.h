#pragma once

#include "scene/tile_pictures.h"

namespace velmor {

class TTiles136Logic;
struct TableRefs;

// What the live and the replay controller hand their new scene of the window's items: the
// scene's window items, the table picture, the tile templates and the stick pictures.
void lend_scene_items(TTiles136Logic& scene, const TableRefs& refs, const TemplateLookup& tile_templates);

// The turn bars and the remaining-dealer lamps above everything else on the table.
void raise_turn_lamps_p(TableRefs& refs);

} // namespace velmor
