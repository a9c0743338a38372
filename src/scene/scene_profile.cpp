#include "scene/scene_profile.h"

namespace velmor {

namespace {
constexpr int W = 38, H = 50;

SceneAnchors table_anchors(double haipaiS_x, HandRowRules rows)
{
    SceneAnchors a;
    a.rows = rows;
    a.sute_base = {TPointD{332, 450}, TPointD{502, 406}, TPointD{461, 230}, TPointD{279, 287}};
    a.haipai = {TPointD{31, 703}, TPointD{haipaiS_x, 610}, TPointD{686, 30}, TPointD{30, 30}};
    a.tehai_open = {31, 670};
    a.tehaiS_open = {749, 610};
    a.tehaiK_open = {30, 30};
    // A meld is three upright tiles and one sideways: 3 W + H wide.
    a.naki1 = {TPointD{762.0 - (3 * W + H), 738.0 - H}, TPointD{755, 30}, TPointD{H + 10.0, 30}, TPointD{31, 525}};
    a.yama = {TPointD{688, 609}, TPointD{680, 79}, TPointD{105, 84}, TPointD{107, 616}};
    a.yama_ue = {TPointD{685, 606}, TPointD{677, 82}, TPointD{108, 87}, TPointD{110, 613}};
    a.yama_kubomi = {TPointD{135, 601}, TPointD{698, 83}, TPointD{137, 83}, TPointD{89, 83}};
    // The riichi sticks lie just inside each discard area.
    a.riti_loc = {QPoint(376, static_cast<int>(a.sute_base[0].Y) - 18),
                  QPoint(static_cast<int>(a.sute_base[1].X) - 18, 327),
                  QPoint(376, static_cast<int>(a.sute_base[2].Y) + 55),
                  QPoint(static_cast<int>(a.sute_base[3].X) + 55, 324)};
    return a;
}
} // namespace

const SceneProfile& live_scene_profile()
{
    static const SceneProfile profile{
        .anchors = table_anchors(771, {.own_face_up_offset = 80, .simo_face_up_shift = 0, .face_down_rows_fixed = false}),
        .tile_jitter = {0.5, 0.1},
        .stick_jitter = {2.0, 0.05},
        .reset_frees_tiles = true,
        .timer_spared_by_stop = {},
        .timers_left_out = {},
        .kept_size = KeptSize::Template,
        .texts = {.no_picture = QStringLiteral("img_ nil"),
                  .draw_failed = QStringLiteral("error at draw pai_number_=%1"),
                  .invisible_failed = QStringLiteral("error drawPai_invisible_f  pai_number_=%1"),
                  .invisible_no_picture = true},
        .sanma_opposite_wall_size = 4,
        .chi_called_tile_last = false,
        .meld_zoom = {.edge_margin = 20, .closed_kan_simo_offset = 66},
        .melds = {.opposite_call_red_on_first_tile = false,
                  .kami_left_kan_red_on_third_tile = false,
                  .opposite_kan_records_third_sideways = false,
                  .opposite_first_meld_at_anchor = false,
                  .added_kan_clears_current_tiles = true},
        .reveal = {.every_close_sounds = false,
                   .zoom_needs_sync = false,
                   .zoom_delay = 600,
                   .zoom_scale = 5.0F,
                   .zoom_half_step = 0,
                   .step_timers_sound = false,
                   .ron_open_is_winner_hand = false,
                   .own_winner_rows_as_open_row = false,
                   .own_top_drop = 25,
                   .opposite_drawn_top_face = false,
                   .kami_drawn_top_gap = 8},
        .riichi_stick_over_monitor = true,
        // The left end of the panel, at the panel's height.
        .flag = {.at = {1, 2}, .size = QSizeF(17, 14), .to_front = true, .report_failure = true},
        .kan_dora_glows = true,
        .final_dora_shows_monitor = true,
        .stick_hint_follows_option = false,
        .rotation = {.turns_hand_discard_marks = false, .turns_average_labels = true},
        .hand_discard_mark_needs_switch = false,
        .bool_replay = false,
        .hidden_tiles_to_front = false,
        .opposite_sideways_landing = std::nullopt,
        .pool_progress_restart = std::nullopt,
    };
    return profile;
}

const SceneProfile& replay_scene_profile()
{
    static const SceneProfile profile{
        .anchors = table_anchors(776, {.own_face_up_offset = 50, .simo_face_up_shift = 3, .face_down_rows_fixed = true}),
        .tile_jitter = {0.3, 0.05},
        .stick_jitter = {2.0, 0.05},
        .reset_frees_tiles = false,
        .timer_spared_by_stop = QStringLiteral("timer_led"),
        // A spectator never counts down a turn of its own: no start delay for the countdown.
        .timers_left_out = {QStringLiteral("timer_limit_start")},
        .kept_size = KeptSize::LastUse,
        .texts = {.no_picture = QStringLiteral("drawPai_f img_ nil  pai_number_=%1"),
                  .draw_failed = QStringLiteral("error drawPai_f  pai_number_=%1"),
                  .invisible_failed = QStringLiteral("drawPai_invisible_f Exception class name =  pai_number_=%1"),
                  .invisible_no_picture = false},
        .sanma_opposite_wall_size = 3,
        .chi_called_tile_last = true,
        .meld_zoom = {.edge_margin = 0, .closed_kan_simo_offset = -66},
        .melds = {.opposite_call_red_on_first_tile = true,
                  .kami_left_kan_red_on_third_tile = true,
                  .opposite_kan_records_third_sideways = true,
                  .opposite_first_meld_at_anchor = true,
                  .added_kan_clears_current_tiles = false},
        .reveal = {.every_close_sounds = true,
                   .zoom_needs_sync = true,
                   .zoom_delay = 900,
                   .zoom_scale = 10.0F,
                   .zoom_half_step = 16.5,
                   .step_timers_sound = true,
                   .ron_open_is_winner_hand = true,
                   .own_winner_rows_as_open_row = true,
                   .own_top_drop = 35,
                   .opposite_drawn_top_face = true,
                   .kami_drawn_top_gap = 24},
        .riichi_stick_over_monitor = false,
        .flag = {.at = {4, 4}, .size = std::nullopt, .to_front = false, .report_failure = false},
        .kan_dora_glows = false,
        .final_dora_shows_monitor = false,
        .stick_hint_follows_option = true,
        .rotation = {.turns_hand_discard_marks = true, .turns_average_labels = false},
        .hand_discard_mark_needs_switch = true,
        .bool_replay = true,
        .hidden_tiles_to_front = true,
        // Against the shared table: two pixels less far along the row and two pixels higher.
        .opposite_sideways_landing = SidewaysLanding{{{-21. / 2, 0}, {-171. / 2, 0}, {-171. / 2, 0}, {-171. / 2, 0},
                                                      {-17. / 4, -25. / 6}, {-171. / 2, -25. / 6}}},
        .pool_progress_restart = 24,
    };
    return profile;
}

QString factory_text(const QString& text, int code)
{
    return text.contains(QLatin1String("%1")) ? text.arg(code) : text;
}

} // namespace velmor
