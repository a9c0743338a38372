#include "game/size_presets.h"

namespace velmor {

TableSizePreset table_size_preset(int size_id)
{
    static constexpr std::array<TableSizePreset, 21> presets = {{
        {413, 384, 0.5}, {413, 384, 0.5}, {413, 384, 0.5}, {413, 384, 0.5},
        {548, 507, 0.66}, {622, 576, 0.75}, {648, 599, 0.78}, {701, 650, 0.846354},
        {746, 690, 0.899}, {766, 709, 0.924}, {813, 752, 0.98}, {826, 767, 1.0},
        {860, 796, 1.038}, {890, 825, 1.0772}, {908, 841, 1.096}, {922, 854, 1.113},
        {970, 898, 1.17}, {1022, 945, 1.2313253}, {1081, 1000, 1.302}, {1105, 1027, 1.34},
        {1186, 1097, 1.4335},
    }};
    if (size_id < 0 || size_id >= static_cast<int>(presets.size()))
        return presets[0];
    return presets[size_id];
}

const std::array<SizeChoice, 18>& size_choices()
{
    static const std::array<SizeChoice, 18> choices = {{
        {3, "radio_size_8s", "8 S (413x384)"}, {4, "radio_size_7s", "7 S (548x507)"},
        {5, "radio_size_6s", "6 S (622x576)"}, {6, "radio_size_5s", "5 S (643x595)"},
        {7, "radio_size_4s", "4 S (700x650)"}, {8, "radio_size_3s", "3 S (744x690)"},
        {9, "radio_size_2s", "2 S (765x710)"}, {10, "radio_size_1s", "1 S (807x750)"},
        {11, "radio_size_m", "M (826x767)"}, {12, "radio_size_1L", "1 L (860x796)"},
        {13, "radio_size_2L", "2 L (890x825)"}, {14, "radio_size_3L", "3 L (908x841)"},
        {15, "radio_size_4L", "4 L (922x854)"}, {16, "radio_size_5L", "5 L (970x898)"},
        {17, "radio_size_6L", "6 L (1022x945)"}, {18, "radio_size_7L", "7 L (1081x1000)"},
        {19, "radio_size_8L", "8 L (1105x1027)"}, {20, "radio_size_9L", "9 L (1186x1097)"},
    }};
    return choices;
}

const SizePanelProfile& live_size_panel_profile()
{
    static const SizePanelProfile p{{{{600, 6}, {700, 8}, {800, 10}, {900, 15}, {1000, 16}, {1100, 17}, {1200, 20}}}};
    return p;
}

const SizePanelProfile& replay_size_panel_profile()
{
    static const SizePanelProfile p{{{{600, 6}, {700, 7}, {800, 10}, {900, 15}, {1000, 16}, {1100, 17}, {1200, 20}}}};
    return p;
}

int size_choice_enabled(int size_id, int screen_height, const SizePanelProfile& profile)
{
    if (screen_height <= 0 || screen_height >= 1200)
        return -1;
    // "8 S", "7 S" and "6 S" are never disabled; "5 S" (id 6) only by nothing.
    if (size_id <= 5)
        return -1;
    const auto& bands = profile.bands;
    if (size_id == 6)
        return screen_height < bands.front().below_height ? 1 : -1;
    for (const auto& band : bands)
        if (screen_height < band.below_height)
            return size_id <= band.last_id ? 1 : 0;
    return -1;
}

} // namespace velmor

namespace velmor {

int first_start_size_id(int screen_height, int available_height, int strip_height, const SizePanelProfile& profile)
{
    int best = size_choices().front().id;
    for (const SizeChoice& c : size_choices()) {
        if (size_choice_enabled(c.id, screen_height, profile) == 0)
            continue;
        if (table_size_preset(c.id).height + strip_height <= available_height)
            best = c.id;
    }
    return best;
}

} // namespace velmor
