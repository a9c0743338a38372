// The live and the replay table's presentation profiles.

#include "game/presentation/presentation.h"

namespace velmor {

const PresentationProfile& live_presentation()
{
    static const PresentationProfile p{
        .digits = live_digit_profile(),
        .start_panel_ms = 10000,
        .zoom_hides_marks = true,
        .zoom_end_hides_final_labels = true,
        .refuses_negative_delay = false,
        .ron_voice_first = false,
        .ron_setup_cue = true,
        .ron_last_step_ms = 500,
        .ron_third_created_ms = 100,
        .ron_zooms_on_discard = true,
        .seat_marks = true,
        .round_name_kept = false,
        .after_round_name = " ",
        .caption_names_seat = true,
    };
    return p;
}

const PresentationProfile& replay_presentation()
{
    static const PresentationProfile p{
        .digits = replay_digit_profile(),
        .start_panel_ms = 3000,
        .zoom_hides_marks = false,
        .zoom_end_hides_final_labels = false,
        .refuses_negative_delay = true,
        .ron_voice_first = true,
        .ron_setup_cue = false,
        .ron_last_step_ms = 100,
        .ron_third_created_ms = 1000,
        .ron_zooms_on_discard = false,
        .seat_marks = false,
        .round_name_kept = true,
        .after_round_name = "",
        .caption_names_seat = false,
    };
    return p;
}

} // namespace velmor
