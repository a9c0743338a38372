#pragma once

#include <QString>

#include <array>

namespace velmor {

// The table windows' size presets: scene width and height in pixels and the scale of the
// 830 x 768 table picture.
struct TableSizePreset {
    int width;
    int height;
    double scale;
};

// Ids 0-20; any other id gives the smallest preset (as ids 0-3 do).
TableSizePreset table_size_preset(int size_id);

// The ids the size panel offers (3-20), smallest first, with their radio texts.
struct SizeChoice {
    int id;
    const char* radio;  // component name, e.g. "radio_size_8s"
    const char* text;   // "8 S (413x384)"
};
const std::array<SizeChoice, 18>& size_choices();

// What the live and the replay size panels do differently. The presets, the offered ids and their
// texts are the same for both; the screen-height rule differs in one band (a screen 600-699 high
// offers up to "3 S" on the live table, up to "4 S" on the replay).
struct SizePanelProfile {
    // The largest id enabled on a screen below `below_height`, bands from the lowest up.
    struct Band {
        int below_height;
        int last_id;
    };
    std::array<Band, 7> bands;
};

const SizePanelProfile& live_size_panel_profile();
const SizePanelProfile& replay_size_panel_profile();

// Whether the size panel enables the choice of that id for a screen `screen_height` pixels high:
// 1 enabled, 0 disabled, -1 unchanged (ids up to "6 S", "5 S" except on the lowest screens, and
// every id when the height is 0 or less or 1200 or more).
int size_choice_enabled(int size_id, int screen_height,
                        const SizePanelProfile& profile = live_size_panel_profile());

} // namespace velmor

namespace velmor {

// The size id for a first start, when the player has chosen none: the largest the size panel
// allows for the screen height whose scene and control strip of `strip_height` fit into
// `available_height`; the smallest offered (3) when none does.
int first_start_size_id(int screen_height, int available_height, int strip_height,
                        const SizePanelProfile& profile = live_size_panel_profile());

} // namespace velmor
