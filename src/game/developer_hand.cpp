// The developer win-hand layout: the winning hand laid out from tehai_agari, all_tiles_final
// and tile_agari.

#include "game/mahjong_engine.h"

namespace velmor {
} // namespace velmor
