#pragma once

#include <QPoint>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace velmor {

// The shared layout position record; the scenes set only X and Y of their anchors.
struct TPointD {
    double X = 0, Y = 0, R = 0;
    int I = 0;
};

// How the hand rows sit against their anchors.
struct HandRowRules {
    // The own face-up row (not big) starts this far right of tehai_open.
    double own_face_up_offset;
    // The right seat's face-up row starts this far up from tehaiS_open.
    double simo_face_up_shift;
    // Face-down rows keep one size whatever the size options say: the own row size class 2 at
    // 39 px, the other seats' size class 3 at 34 px.
    bool face_down_rows_fixed;
};

// The table's layout anchors in table pixels (830 x 768), per relative seat me, simo, toi, kami.
struct SceneAnchors {
    std::array<TPointD, 4> sute_base;  // sute_base .. suteK_base
    std::array<TPointD, 4> haipai;     // haipai .. haipaiK
    TPointD tehai_open, tehaiS_open, tehaiK_open;
    std::array<TPointD, 4> naki1;      // naki1 .. nakiK1
    std::array<TPointD, 4> yama, yama_ue, yama_kubomi;
    std::array<QPoint, 4> riti_loc;    // riti_loc_me .. riti_loc_kami
    HandRowRules rows;
};

// How far a laid sprite may land from its place: an offset of up to `offset` pixels on each axis
// and a turn of up to `angle` radians either way.
struct PlacementJitter {
    double offset;
    double angle;
};

// What a factory leaves as the size of a picture whose size class keeps it.
enum class KeptSize {
    Template, // the template's own size, whatever an earlier use made of the picture
    LastUse   // whatever size the pooled picture last had
};

// The diagnostic lines of the tile factories; "%1" stands for the picture code where a text
// names it.
struct FactoryTexts {
    QString no_picture;           // the visible factory found no picture
    QString draw_failed;          // placing the visible tile failed
    QString invisible_failed;     // placing the hidden tile failed
    bool invisible_no_picture;    // whether the hidden factory reports a missing picture too
};

// Where the zoom toward a new meld goes.
struct MeldZoom {
    // How far inside the table's edge the point stays across the row.
    int edge_margin;
    // Along the right seat's row, a closed kan's point lies this far from the row's start (its
    // sign says which way).
    int closed_kan_simo_offset;
};

// How the hands laid at the end of a hand differ.
struct RevealRules {
    // Every seat's face-down row plays the hand sound first (true), or only the own seat's.
    bool every_close_sounds;
    // The zoom onto a face-up row's drawn tile: only while the interpreter replays in step (the
    // controller ignores it otherwise anyway), its delay and scale, and the half step its point
    // lies past the tile across the row (0: half the row's own step).
    bool zoom_needs_sync;
    int zoom_delay;
    float zoom_scale;
    double zoom_half_step;
    // The hand-open step timers play the hand sound and the drawn-tile sound (true), or only pace.
    bool step_timers_sound;
    // Opening a seat after a win on a discard lays its row only, as the winner's hand does.
    bool ron_open_is_winner_hand;
    // The winner's hand: the own seat's tops and faces at the open row's 38 px and size class 2
    // (true), or at 40 px and size class 5; how far below the anchor the own tops lie; whether
    // the opposite seat's drawn tile lies face up among its tops; the left seat's drawn top's gap.
    bool own_winner_rows_as_open_row;
    double own_top_drop;
    bool opposite_drawn_top_face;
    double kami_drawn_top_gap;
};

// Where a seat's flag sits in its name panel: its top-left corner, its size (none: the flag
// picture's own), whether it comes to the front of the panel's children, and whether a failure
// to show it is written to the diagnostic output.
struct FlagPlacement {
    QPointF at;
    std::optional<QSizeF> size;
    bool to_front;
    bool report_failure;
};

// Where a called meld marks its red called tile and its sideways tile.
struct MeldRules {
    // A red called tile from the opposite seat shows on the meld's first tile at the right,
    // opposite and left seats (true), or on its sideways tile.
    bool opposite_call_red_on_first_tile;
    // The left seat's kan called from its left shows the red called tile on its third tile.
    bool kami_left_kan_red_on_third_tile;
    // An open kan of the own or the right seat called from the opposite seat records its third
    // tile as the sideways one (true), or the one laid sideways.
    bool opposite_kan_records_third_sideways;
    // The opposite seat's first called meld starts at its meld anchor's X (true), or 10 pixels on.
    bool opposite_first_meld_at_anchor;
    // The own seat's added kan ends with no current discard or drawn tile and no discard to make
    // (true); otherwise a drawn tile that took the added tile's place in the hand stays current.
    bool added_kan_clears_current_tiles;
};

// Where a thrown riichi discard of the opposite seat lands from its place, by the row's fill
// before it: 0, 1-5, 6, 7-11, 12, 13 or more discards.
using SidewaysLanding = std::array<QPointF, 6>;

// What the spectator's change of viewpoint carries along.
struct RotationRules {
    // The seats' hand-discard mark flags move with their players.
    bool turns_hand_discard_marks;
    // The seat panels' average-rank labels move with their players.
    bool turns_average_labels;
};

// What the live and the replay scene do differently, as data: the scene core is written once and
// takes one of these.
struct SceneProfile {
    SceneAnchors anchors;
    PlacementJitter tile_jitter;
    PlacementJitter stick_jitter;
    // The scene reset frees the tile and stick objects with their stores and the stick pictures,
    // or keeps them released (tile pictures back in the pool) for the next hand to take again, so
    // that a long replay holds one hand's objects.
    bool reset_frees_tiles;
    // The timer that stopping all timers leaves running (its own step stops it); empty for none.
    QString timer_spared_by_stop;
    // The timers of the core that this scene does not have: they are never installed and never
    // fire.
    QStringList timers_left_out;
    KeptSize kept_size;
    FactoryTexts texts;
    // The size class of the opposite wall at a three-player table.
    int sanma_opposite_wall_size;
    // A chii's meld is laid from the caller's two tiles and the called tile last (true), or from
    // the called tile first (false).
    bool chi_called_tile_last;
    MeldZoom meld_zoom;
    MeldRules melds;
    RevealRules reveal;
    // A riichi stick is raised over the centre display that lies on the table picture (true), or
    // stays where the table picture's stacking puts it.
    bool riichi_stick_over_monitor;
    FlagPlacement flag;
    // A kan's new dora glows on the hand tiles it makes dora.
    bool kan_dora_glows;
    // Laying the indicators after a win shows the window's dark monitor.
    bool final_dora_shows_monitor;
    // A stick picture shows its value's hint while the hint option is on.
    bool stick_hint_follows_option;
    RotationRules rotation;
    // The hand-discard arrow beside a seat's discard shows only while that seat's mark switch
    // (show_tedasi_mark) is on; otherwise after every discard from the hand.
    bool hand_discard_mark_needs_switch;
    // Every tile the scene makes ignores the mouse.
    bool bool_replay;
    // A tile made hidden comes to the front of the table's pictures as a shown one does, so that
    // a pooled picture used again is not left under the walls laid since.
    bool hidden_tiles_to_front;
    // The opposite seat's riichi discards land here; none: where every seat's landing table says.
    std::optional<SidewaysLanding> opposite_sideways_landing;
    // Filling the picture pools starts the splash bar again at 0 with this maximum; none: the
    // bar goes on from where it is.
    std::optional<int> pool_progress_restart;
};

// The live table's scene.
const SceneProfile& live_scene_profile();
// The replay viewer's scene: the same table seen by a spectator who never plays.
const SceneProfile& replay_scene_profile();

// Fills the text of a factory line: "%1" becomes the code; a text without it is kept as it is.
QString factory_text(const QString& text, int code);

} // namespace velmor
