#pragma once

#include "base/diagnostics.h"
#include "base/timer.h"
#include "base/timer_steps.h"
#include "scene/interpreter_state.h"
#include "scene/physics_world.h"
#include "scene/play_geometry.h"
#include "scene/scene_profile.h"
#include "scene/scene_window_items.h"
#include "scene/tile_object.h"
#include "scene/tile_pictures.h"

#include <QPointer>
#include <QPoint>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace velmor {

class SceneHost;
struct TableState;
namespace vg {
class TvgEffect;
class TvgImage;
class TvgObject;
} // namespace vg

// The animated picture of a table: every tile and stick sprite, the lists that say where each
// lies, the layout anchors, the per-hand records, the physics world and the scene's timers. It
// reads and writes the game state it is given and calls back through SceneHost; it holds no rule.
// What the live and the replay table do differently is its profile.
//
// One class, one file per concern; each section below names the file that holds its operations:
//   tiles136_logic.cpp     life of the scene: creation, anchors, resets, destruction, timers
//   tiles136_pool.cpp      picture pool and the factories without physics
//   tiles136_physics.cpp   physics world, bodies and the random placements
//   tiles136_tiles.cpp     tile codes, the own-hand red tests, the random source
//   tiles136_walls.cpp     walls, wall break and deal
//   tiles136_discard.cpp   draws and discards
//   tiles136_marks.cpp     discard marks and glows
//   tiles136_melds.cpp     calls and meld layout (pon, kans, chii, added kan)
//   tiles136_hand.cpp      hand rows, waiting tiles, the call-button hover raise
//   tiles136_reveal.cpp    opening and closing hands, the winner's hand
//   tiles136_dora.cpp      dora and uradora, dora glows
//   tiles136_sticks.cpp    point sticks and riichi sticks
//   tiles136_flags.cpp     country flags
//   tiles136_countdown.cpp turn countdown and the automatic action
//   tiles136_rotation.cpp  spectator viewpoint rotation and the rebuild from the records
//   tiles136_winner.cpp    the winner's hand: tile tops, the drawn tile, the faces
//   tiles136_replay.cpp    what only the replay viewer's table does
//   tiles136_debug.cpp     developer drawings that no play reaches
class TTiles136Logic {
public:
    using TileList = std::vector<TTileObject*>;        // refers, never owns
    using TileStore = std::vector<std::unique_ptr<TTileObject>>;
    using StickStore = std::vector<std::unique_ptr<TStickObject>>;
    using EffectStore = std::vector<std::unique_ptr<vg::TvgEffect>>;
    using PicturePool = std::array<std::vector<std::unique_ptr<vg::TvgImage>>, kPictureCodeCount>;

    TTiles136Logic(TableState& state, SceneHost& host, const SceneProfile& profile = live_scene_profile());
    ~TTiles136Logic();
    TTiles136Logic(const TTiles136Logic&) = delete;
    TTiles136Logic& operator=(const TTiles136Logic&) = delete;

    TableState& mj;
    SceneHost& host;
    const SceneProfile& profile;

    // --- links set by the controller before on_create_p ---
    DiagnosticSink output;
    QPointer<vg::TvgImage> img_table;
    TemplateLookup tile_templates;
    QPointer<vg::TvgImage> img_stick100_h, img_stick1000_h, img_stick5000_h, img_stick10000_h;
    QPointer<vg::TvgImage> img_stick100_v, img_stick1000_v, img_stick5000_v, img_stick10000_v;
    vg::TvgObject* bg = nullptr;
    // The window's items the scene drives.
    SceneWindowItems items;
    // The interpreter's flags the scene reads (the kan and red-call flags); may stay unset.
    const InterpreterState* client = nullptr;
    // Advanced once per filled picture list while the pools fill (the splash progress bar).
    std::function<void()> on_pool_progress;
    // Starts the splash bar again at 0 with the given maximum (where the profile says so).
    std::function<void(int maximum)> on_pool_progress_restart;
    // The window's sound gate; unset: open.
    std::function<bool()> sound_ok_f;

    // ================================================================ tiles136_logic.cpp
    void on_create_p();
    void init_p();
    void initKyoku_p();
    void clear_all_p();
    void free_all_p();
    void on_destroy_p();
    void time_all_off_p();
    void debug_p(const QString& t) const;
    bool created() const { return physics_ != nullptr; }
    // Every timer with its name, in creation order.
    const std::vector<TimerTable::Entry>& timers() const { return timers_.timers(); }

    // --- timers (all created stopped; seat families me, simo, toi, kami) ---
    std::array<Timer, 4> timer_sutehai_move;
    Timer timer_physics;
    std::array<Timer, 4> timer_tehai_open, timer_tehai_open_tumo, timer2_tehai_open_tumo, timer_tehai_ryukyoku;
    Timer timer_riti_oku, timer_open_dora;
    std::array<Timer, 5> timer_uradora;
    std::array<Timer, 4> timer_freeze;
    Timer timer_time_out, timer_limit_start, timer_led;
    Timer timer_select_ankan, timer_select_kakan, timer_naki_ron, timer_sute;

    // ================================================================ tiles136_pool.cpp
    std::array<PicturePool, kPictureSetCount> array_of_pool{}; // me, simo, toi, kami
    void setup_pool_p();
    std::unique_ptr<vg::TvgImage> get_tile2_f(int pai_number_, int pai_type_) const;
    vg::TvgImage* get_tile_f(int pai_number_, int pai_type_);
    void init_pool_p();
    void clear_pool_p();
    // While one is alive, init_pool_p only notes the walk, and the walk runs once: before the
    // next picture is taken from a pool, and when the last one ends. A reset that calls
    // init_pool_p at several of its steps walks the pools (and lets events run) once.
    class PoolWalkOnce {
    public:
        explicit PoolWalkOnce(TTiles136Logic* scene);
        ~PoolWalkOnce();
        PoolWalkOnce(const PoolWalkOnce&) = delete;
        PoolWalkOnce& operator=(const PoolWalkOnce&) = delete;

    private:
        TTiles136Logic* scene_;
    };
    // How many times init_pool_p has walked the pools.
    std::uint64_t pool_walks() const { return pool_walks_; }
    TTileObject* drawPai_f(int pai_number_, int pai_type_, int where_, double x_, double y_, int pai_size_);
    TTileObject* drawPai_invisible_f(int pai_number_, int pai_type_, int where_, double x_, double y_,
                                     int pai_size_);
    std::unique_ptr<vg::TvgImage> get_stick_f(int number_, int type_);
    TStickObject* drawTenbou_f(int number_, int type_, double x_, double y_);

    // ================================================================ tiles136_physics.cpp
    PhysicsWorld* physics() { return physics_.get(); }
    void prepare_box2d_p();
    // Thrown kind: heavy body, pads and the cut option.
    TTileObject* add_tile_with_physics(int pai_number_, int pai_type_, int where_, double x_, double y_,
                                       double pad_x_, double pad_y_, int pai_size_, double vx, double vy,
                                       double angular_velocity_, double rotation_, bool b_cut_);
    // Laid kind: light body.
    TTileObject* add_tile_with_physics(int pai_number_, int pai_type_, int where_, double x_, double y_,
                                       int pai_size_, double vx, double vy, double angular_velocity_,
                                       double rotation_);
    TTileObject* add_tile_with_physics_random(int pai_number_, int pai_type_, int where_, double x_,
                                              double y_, double pad_x_, double pad_y_, int pai_size_,
                                              bool b_cut_);
    TTileObject* add_tile_with_physics_random(int pai_number_, int pai_type_, int where_, double x_,
                                              double y_, int pai_size_);
    TStickObject* add_stick_with_physics(int number_, int type_, double x_, double y_, double vx, double vy,
                                         double angular_velocity_, double rotation_);
    TStickObject* add_stick_with_physics_random(int number_, int type_, double x_, double y_);
    void update_box2d_p();
    void draw_object_p(TPhysicsObject* owner, b2Body* bb);
    void on_timer_physics();

    // ================================================================ tiles136_tiles.cpp
    static int get_random_number(int I);
    static int to_white_pai_number(int code);
    // The own hand holds exactly one tile of the kind and it is the red one.
    bool bool_one_red_m3_f() const;
    bool bool_one_red_p3_f() const;
    bool bool_one_red_s3_f() const;
    bool bool_one_red_m5_f() const;
    bool bool_one_red_p5_f() const;
    bool bool_one_red_s5_f() const;

    // ================================================================ tiles136_walls.cpp
    // The hand start: the scene reset, the walls, the deal, the round information and the
    // wall-break lamp.
    void start_p();
    void draw_yama_p();
    void draw_yama_sanma_p();
    void draw_yama_me_p() { draw_yama_wall_p(0, false); }
    void draw_yama_simo_p() { draw_yama_wall_p(1, false); }
    void draw_yama_toi_p() { draw_yama_wall_p(2, false); }
    void draw_yama_kami_p() { draw_yama_wall_p(3, false); }
    void draw_yama_me_sanma_p() { draw_yama_wall_p(0, true); }
    void draw_yama_simo_sanma_p() { draw_yama_wall_p(1, true); }
    void draw_yama_toi_sanma_p() { draw_yama_wall_p(2, true); }
    void haipai_p(int oya_, int dice1_, int dice2_);
    void haipai_sanma_p(int oya_, int dice1_, int dice2_);
    int getWaremePos_f(int me1, int me2, int oya) const;
    int getWaremeSimoPos_f() const;
    int getWaremeToiPos_f() const;
    int getWaremeKamiPos_f() const;
    // Takes the drawn tile out of the wall picture: the live wall's head, or a replacement tile.
    void get_tumo_p(bool bool_rinsyan_);
    int oya = 0;
    std::array<int, 5> wanpai_index_dora_{}, wanpai_index_uradora_{};
    std::array<int, 4> wanpai_index_rinsyan_{};
    std::array<TileList, 4> tile_yama_of{};    // tile_yama, tile_yamaS, tile_yamaT, tile_yamaK
    TileList tile_tumo, tile_wanpai;
    std::array<TileList, 4> haipai_physics_of{};
    // tile_haipai_<player>_<pass>_<slot>: the dealt wall tiles by player in dealing order (1-4),
    // dealing pass (1-4) and slot (1-4).
    std::array<std::array<std::array<TTileObject*, 4>, 4>, 4> tile_haipai{};
    std::array<TTileObject*, 4> tile_rinsyan{};
    bool bool_first_tumo_done = false;
    bool haipai_done = false;

    // ================================================================ tiles136_discard.cpp
    std::array<TileList, 4> tile_sutehai_of{}; // tile_sutehai .. tile_sutehaiK
    std::array<TTileObject*, 4> tile_current_tumo_of{}; // tile_current_tumo .. K
    std::array<TTileObject*, 4> tile_current_sute_of{};
    TTileObject* tile_current_sutehai_table = nullptr;
    std::array<TPointD, 4> sute_of{}; // discard cursors sute .. suteK
    std::array<int, 4> tedasi_index_of{-1, -1, -1, -1};
    std::array<bool, 4> ritiSengen_of{};
    std::array<std::array<int, 30>, 4> sutehaiArray_of{};
    std::array<int, 4> index_sutehaiArray_of{};
    std::array<int, 4> tumo_pai_of{-1, -1, -1, -1};      // tumo_pai .. tumo_paiK
    std::array<TPointD, 4> last_sute_pos_physics_of{};   // _me .. _kami
    int last_sute_pos = 0;
    // Seat operations by relative seat (0-3); the named forms below forward to them.
    void tumo_of_p(int pos_, int I);
    void sute_of_p(int pos_, int I, int index_);
    void tumogiri_of_p(int pos_, int I);
    void clear_tumohai_of_p(int pos_);
    void tumo_p(int I) { tumo_of_p(0, I); }
    void tumoS_p(int I) { tumo_of_p(1, I); }
    void tumoT_p(int I) { tumo_of_p(2, I); }
    void tumoK_p(int I) { tumo_of_p(3, I); }
    void sute_p(int I, int index_) { sute_of_p(0, I, index_); }
    void suteS_p(int I, int index_) { sute_of_p(1, I, index_); }
    void suteT_p(int I, int index_) { sute_of_p(2, I, index_); }
    void suteK_p(int I, int index_) { sute_of_p(3, I, index_); }
    void tumogiri_p(int I) { tumogiri_of_p(0, I); }
    void tumogiriS_p(int I) { tumogiri_of_p(1, I); }
    void tumogiriT_p(int I) { tumogiri_of_p(2, I); }
    void tumogiriK_p(int I) { tumogiri_of_p(3, I); }
    void clear_tumohai_p() { clear_tumohai_of_p(0); }
    void clear_tumohaiS_p() { clear_tumohai_of_p(1); }
    void clear_tumohaiT_p() { clear_tumohai_of_p(2); }
    void clear_tumohaiK_p() { clear_tumohai_of_p(3); }
    // Shown or hidden hands lay their drawn tile again; here it is only released.
    void draw_tumohai_of_p(int pos_) { clear_tumohai_of_p(pos_); }
    void draw_sutehai_p(int pai_number_, int sute_pos_, bool b_riti_, bool b_recovery_);
    void draw_sutehai_plain_p(int pai_number_, int sute_pos_, bool b_riti_, bool b_recovery_);
    // Lays the seat's newest thrown discard again at its settling place (physics on only).
    void redraw_sutehai_p(int last_sute_pos_);
    void darken_p();

    // ================================================================ tiles136_marks.cpp
    EffectStore effect_naki_list, effect_sutehai_list;
    std::array<std::array<bool, 30>, 4> sutehaiArrayD_of{};
    // The hand-slot glow of simo, toi or kami parked, or put on the hand tile at index_.
    void clear_tedasi_effect_p(int pos_);
    void tedasi_effect_on_p(int pos_, int index_);
    void clear_tedasi_effects_all_p();
    void clear_tedasi_effects_sutehai_all_p();
    void effect_off_current_sutehai_p();
    void effect_off_current_sutehai_ron_p();
    void clear_effect_sutehai_count_p();
    void effect_on_current_sutehai_p();
    // The blue ring on the discard a player won on.
    void effect_on_current_sutehai_ron_p();
    void effect_gray_current_sutehai_p();
    // The seat's hand-discard arrow beside its newest discard; its discard shadow parked.
    void tedasi_effect_on_sutehai_p(int pos_);
    void clear_tedasi_effect_sutehai_p(int pos_);

    // The same-kind glow on every discard of the new discard's kind (switched on by
    // bool_sutehai_glow_on only); the seat's discard-count panel beside its newest discard (by
    // bool_show_maisu only).
    void effect_sutehai_count_p(int pos_, int sutehai_);
    void show_maisu_of_p(int pos_);
    void show_maisu_me_p() { show_maisu_of_p(0); }
    void show_maisu_simo_p() { show_maisu_of_p(1); }
    void show_maisu_toi_p() { show_maisu_of_p(2); }
    void show_maisu_kami_p() { show_maisu_of_p(3); }
    // The hit check: the seat's discard angles saved before a throw, and the discard-hit sound
    // numbering the earlier discards the throw turned.
    void prepare_sutehai_moved_p(int pos_);
    void check_sutehai_moved_p(int pos_);
    void on_timer_sutehai_moved_p(int pos_);

    // ================================================================ tiles136_melds.cpp
    std::array<TileList, 4> naki_list_of{};    // naki_list .. naki_listK
    std::array<int, 4> nakiCt_of{};
    std::array<std::array<int, 4>, 4> pon_of{};
    std::array<std::array<bool, 4>, 4> usedRed5_of{}, usedRed3_of{};
    std::array<std::array<int, 16>, 4> nakiArray_of{};
    int kanAll = 0;
    bool bool_adjust_naki_simo = false, bool_adjust_naki_toi = false;
    bool bool_sound_off = false;
    void pon_of_p(int pos_, int I);
    void minkan_of_p(int pos_, int I);
    void ankan_of_p(int pos_, int I);
    void ti_of_p(int pos_, int i1, int i2);
    void kakan_of_p(int pos_, int I);
    void pon_p(int I) { pon_of_p(0, I); }
    void ponS_p(int I) { pon_of_p(1, I); }
    void ponT_p(int I) { pon_of_p(2, I); }
    void ponK_p(int I) { pon_of_p(3, I); }
    void minkan_p(int I) { minkan_of_p(0, I); }
    void minkanS_p(int I) { minkan_of_p(1, I); }
    void minkanT_p(int I) { minkan_of_p(2, I); }
    void minkanK_p(int I) { minkan_of_p(3, I); }
    void ankan_p(int I) { ankan_of_p(0, I); }
    void ankanS_p(int I) { ankan_of_p(1, I); }
    void ankanT_p(int I) { ankan_of_p(2, I); }
    void ankanK_p(int I) { ankan_of_p(3, I); }
    void ti_p(int i1, int i2) { ti_of_p(0, i1, i2); }
    void tiS_p(int i1, int i2) { ti_of_p(1, i1, i2); }
    void tiT_p(int i1, int i2) { ti_of_p(2, i1, i2); }
    void tiK_p(int i1, int i2) { ti_of_p(3, i1, i2); }
    void kakan_p(int I) { kakan_of_p(0, I); }
    void kakanS_p(int I) { kakan_of_p(1, I); }
    void kakanT_p(int I) { kakan_of_p(2, I); }
    void kakanK_p(int I) { kakan_of_p(3, I); }
    // The meld layouts of a seat: a called meld, a closed kan, the added kan's place.
    void naki_of_f(int pos_, int w1, int i1, int i2, int i3, int i4);
    void naki_ankan_of_p(int pos_, int I);
    TPointD naki_kakan_of_f(int pos_, int tile_);
    void naki_f(int w1, int i1, int i2, int i3, int i4) { naki_of_f(0, w1, i1, i2, i3, i4); }
    void nakiS_f(int w1, int i1, int i2, int i3, int i4) { naki_of_f(1, w1, i1, i2, i3, i4); }
    void nakiT_f(int w1, int i1, int i2, int i3, int i4) { naki_of_f(2, w1, i1, i2, i3, i4); }
    void nakiK_f(int w1, int i1, int i2, int i3, int i4) { naki_of_f(3, w1, i1, i2, i3, i4); }
    // The direction of the current discard seen from the caller; `fallback` when no seat discarded.
    int call_direction_f(int pos_, int fallback) const;

    // ================================================================ tiles136_reveal.cpp
    // A seat's hand laid face up, its drawn tile set apart and zoomed on (the open_p family; the
    // ron variant lays the same), or laid face down (the close_p family).
    void open_of_p(int pos_);
    // After a win on a discard: the open, or (where the profile says) the winner's row only.
    void open_ron_of_p(int pos_);
    void close_of_p(int pos_);
    void open_p() { open_of_p(0); }
    void openS_p() { open_of_p(1); }
    void openT_p() { open_of_p(2); }
    void openK_p() { open_of_p(3); }
    void close_p() { close_of_p(0); }
    void closeS_p() { close_of_p(1); }
    void closeT_p() { close_of_p(2); }
    void closeK_p() { close_of_p(3); }
    // The picture code of the current drawn tile, red where it is red.
    int current_tumo_integer_f() const;
    // The hand-open step timers started (sound_tehai_me_p .., sound_tumo_tehai_me_p ..); where the
    // profile says, their steps play the hand sound and the drawn-tile sound.
    void sound_tehai_of_p(int pos_);
    void sound_tumo_tehai_of_p(int pos_);
    void sound_tehai_me_p() { sound_tehai_of_p(0); }
    void sound_tehai_simo_p() { sound_tehai_of_p(1); }
    void sound_tehai_toi_p() { sound_tehai_of_p(2); }
    void sound_tehai_kami_p() { sound_tehai_of_p(3); }
    void sound_tumo_tehai_me_p() { sound_tumo_tehai_of_p(0); }
    void sound_tumo_tehai_simo_p() { sound_tumo_tehai_of_p(1); }
    void sound_tumo_tehai_toi_p() { sound_tumo_tehai_of_p(2); }
    void sound_tumo_tehai_kami_p() { sound_tumo_tehai_of_p(3); }
    void on_timer_tehai_open_p(int pos_);
    void on_timer_tehai_open_tumo_p(int pos_);
    void on_timer_tehai_ryukyoku_p(int pos_);
    // The common body: the hand re-laid from its counter, face up or as backs.
    void lay_hand_p(int pos_, bool face_up);
    void open_ron_p() { open_ron_of_p(0); }
    void openS_ron_p() { open_ron_of_p(1); }
    void openT_ron_p() { open_ron_of_p(2); }
    void openK_ron_p() { open_ron_of_p(3); }

    // ================================================================ tiles136_winner.cpp
    // The winner's hand in three steps: a row of tile tops (with the drawn tile's top), the
    // drawn tile face up (with its sound), the row face up.
    void tehai_top_of_p(int pos_);
    void open_tumohai_of_p(int pos_);
    void open_tehai_of_p(int pos_);
    void open_ron_done_of_p(int pos_);
    void tehai_top_p() { tehai_top_of_p(0); }
    void tehaiS_top_p() { tehai_top_of_p(1); }
    void tehaiT_top_p() { tehai_top_of_p(2); }
    void tehaiK_top_p() { tehai_top_of_p(3); }
    void open_tumohai_p() { open_tumohai_of_p(0); }
    void openS_tumohai_p() { open_tumohai_of_p(1); }
    void openT_tumohai_p() { open_tumohai_of_p(2); }
    void openK_tumohai_p() { open_tumohai_of_p(3); }
    void open_tehai_p() { open_tehai_of_p(0); }
    void openS_tehai_p() { open_tehai_of_p(1); }
    void openT_tehai_p() { open_tehai_of_p(2); }
    void openK_tehai_p() { open_tehai_of_p(3); }
    void open_ron_done_p() { open_ron_done_of_p(0); }
    void openS_ron_done_p() { open_ron_done_of_p(1); }
    void openT_ron_done_p() { open_ron_done_of_p(2); }
    void openK_ron_done_p() { open_ron_done_of_p(3); }

    // ================================================================ tiles136_hand.cpp
    std::array<TileList, 4> tile_tehai_of{};   // tile_tehai .. tile_tehaiK
    // Rebuilds a seat's hand row from its hand counter; the flag asks the other seats to mark the
    // tile at their last discard position.
    void tehai_of_p(int pos_, bool bool_can_show_index_);
    void tehai_p(bool bool_can_show_index_) { tehai_of_p(0, bool_can_show_index_); }
    void tehaiS_p(bool bool_can_show_index_) { tehai_of_p(1, bool_can_show_index_); }
    void tehaiT_p(bool bool_can_show_index_) { tehai_of_p(2, bool_can_show_index_); }
    void tehaiK_p(bool bool_can_show_index_) { tehai_of_p(3, bool_can_show_index_); }
    // While the live table recovers a game, a rebuilt hand row is only noted: each discard would
    // lay the seat's whole row again, and only the last row is ever seen. This lays the noted rows
    // (the recovery's end, and any step that reads a row, call it).
    void lay_held_rows_p();
    // Slides the shown hand's waiting tiles towards the table centre.
    void show_matihai_p();
    // The call buttons' preview: the own hand tiles a call would use raised, lowered again when
    // the pointer leaves (kept while a kan tile is being chosen).
    void tehai_y_init_p();
    void tehai_up_pon_p(int pai_);
    void tehai_up_minkan_p(int pai_);
    void tehai_up_ue_ti_p();
    void tehai_up_naka_ti_p();
    void tehai_up_sita_ti_p();
    void tehai_up_select_ankan_p();
    void tehai_up_select_kakan_p();
    // The first lowered hand tile of that kind (red or plain) / of exactly that code raised.
    bool tehai_up_f(int pai_);
    bool tehai_up_exact_f(int pai_);
    void tumohai_up_p(int pai_);
    void tehai_up_ti_p(int pai1_, int pai2_);
    QStringList matihai_list;
    float point_matihai_loc = 0;
    int open_pos = -1;

    // ================================================================ tiles136_reveal.cpp
    std::array<bool, 4> show_tehai_of{};

    // ================================================================ tiles136_dora.cpp
    std::array<TTileObject*, 5> tile_dora{}, tile_uradora{};
    EffectStore effect_tehai_dora_list;
    // Turns up indicator kanAll + 1 where it lies in the dead wall.
    void open_dora_p();
    void on_timer_open_dora();
    // After a kan: the new indicator turned up and its dora marked in the hands.
    void showKandora_p();
    int getDoraFromDorahyouji_f(int I) const;
    bool bool_kandora_f(int pos_, int index_) const;
    // Whether hand tile index_ of the seat is a dora of the first indicator; whether the current
    // discard is a dora of any open indicator.
    bool bool_dora_f(int pos_, int index_) const;
    bool bool_sutehai_dora_f() const;
    void effect_tehai_kandora_p(int pos_);
    // The end-of-hand rows in the winner's corner: the dora indicators face up, with the uradora
    // beneath them turned up one after another; nothing when ryukyoku.
    void showDora_p(int pos_, bool ryukyoku);
    void showUradora_p(int pos_, bool ryukyoku);
    void clear_yama_p();
    void clear_dora_uradora_p();
    // Uradora indicator n (0-4) turned up.
    void on_timer_uradora(int n);
    std::array<TPointD, 5> final_dora_pos_{}, final_uradora_pos_{};
    int uradora_pos = 0;
    // The dora glows, shown only while bool_effect_on is set (nothing sets it): the seat's hand
    // tiles that are dora of the first indicator, the pink glow on a current discard that is a
    // dora; and the pink glow taken off again.
    void effect_tehai_dora_p(int pos_);
    void effect_on_current_dora_p();
    void effect_off_current_dora_p();

    // ================================================================ tiles136_sticks.cpp
    std::vector<std::unique_ptr<vg::TvgImage>> images; // stick pictures
    std::array<std::vector<TStickObject*>, 4> array_tenbou_of{}; // array_tenbou_me .. _kami
    std::array<TStickObject*, 4> ritibou_of{};
    int bou100_count = 0, bou1000_count = 0, bou5000_count = 0, bou10000_count = 0;
    int bou100_count_shown = 0, bou1000_count_shown = 0, bou5000_count_shown = 0, bou10000_count_shown = 0;
    void init_bou_shown_p();
    void clear_tenbou_p(int pos_);
    void clear_riti_p();
    void drawTenbou_p(int ten, int pos);
    void show_tenbou_p(int pos_, int num100_, int num1000_, int num5000_, int num10000_);
    TStickObject* drawBou_physics_p(int tensu_, double x_, double y_, bool vertical_);
    int get_bou10000_f();
    int get_bou5000_f();
    int get_bou1000_f();
    int get_bou100_f();
    TPointD get_tenbou_position_f(int pos_) const;
    void draw_riti_of_p(int pos_);
    // Lifts a laid riichi stick over the centre display, under the seats' name panels.
    void raise_riichi_stick_p(vg::TvgImage& pic);
    void draw_riti_p() { draw_riti_of_p(0); }
    void draw_ritiS_p() { draw_riti_of_p(1); }
    void draw_ritiT_p() { draw_riti_of_p(2); }
    void draw_ritiK_p() { draw_riti_of_p(3); }
    void drawRiti_p();
    void on_timer_riti_oku();
    void freeze_tenbou_with_pos_p(int pos_);

    // ================================================================ tiles136_flags.cpp
    // Flag pictures cloned per seat, freed with the scene; the shown flag of each seat.
    std::array<std::vector<std::unique_ptr<vg::TvgImage>>, 4> cache_flag_of{};
    std::array<QPointer<vg::TvgImage>, 4> img_flag_of{};
    void show_flag_p(int pos_);
    void hide_flag_p(int pos_);
    // The seat's cached flag of a country, cloned on first use; nullptr for an unknown id.
    vg::TvgImage* get_flag_f(int pos_, int id_);
    // A fresh clone of the country's flag template; nullptr outside 0-231.
    std::unique_ptr<vg::TvgImage> get_flag2_f(int id_) const;
    void setup_flag_p();

    // ================================================================ tiles136_countdown.cpp
    // timer_limit_start waits the start delay, then timer_time_out shows `counter` once a second
    // and, when it has run out, acts for the player once.
    void on_timer_limit_start();
    void on_timer_time_out();
    // n - 1 LED ticks interval_ ms apart (a negative interval is refused).
    void sound_led_p(int interval_, int count_);
    void on_timer_led();
    void on_timer_select_ankan() {}
    void on_timer_select_kakan() {}
    void on_timer_naki_ron() {}
    void on_timer_sute() {}
    int led_counter = 0, led_counter_limit = 0;

    // ================================================================ tiles136_rotation.cpp
    std::array<bool, 4> wareme_of{}, daida_of{};
    std::array<bool, 4> isTedasi_of{}; // isTedasi .. isTedasiK
    // The texts the viewpoint change writes for the pieces that fail, in the order it moves them;
    // empty where the profile guards the change as a whole.
    QStringList rotation_piece_texts_f(int pos, int seats) const;
    // The hand copies of a change of viewpoint in their order, (to, from) with -1 the holder.
    static std::vector<std::pair<int, int>> hand_copies_f(int pos, int seats);
    bool bool_changing_position = false, bool_effect_on = false, bool_scale_off = false;
    void changePos_p(int pos);
    void changePos_sanma_p(int pos);
    void drawSutehai_of_p(int pos_);
    void drawNakihai_of_p(int pos_);
    void drawTumohai_of_p(int pos_);
    void drawSutehai_p() { drawSutehai_of_p(0); }
    void drawSutehaiS_p() { drawSutehai_of_p(1); }
    void drawSutehaiT_p() { drawSutehai_of_p(2); }
    void drawSutehaiK_p() { drawSutehai_of_p(3); }
    void drawNakihai_p() { drawNakihai_of_p(0); }
    void drawNakihaiS_p() { drawNakihai_of_p(1); }
    void drawNakihaiT_p() { drawNakihai_of_p(2); }
    void drawNakihaiK_p() { drawNakihai_of_p(3); }
    void drawTumohai_p() { drawTumohai_of_p(0); }
    void drawTumohaiS_p() { drawTumohai_of_p(1); }
    void drawTumohaiT_p() { drawTumohai_of_p(2); }
    void drawTumohaiK_p() { drawTumohai_of_p(3); }

    // ================================================================ tiles136_debug.cpp
    // Developer drawings on the window's hidden background layer `items.back`, outside the table:
    // the tiles are kept in images_back (and the tile store) until clear_back_p takes them away.
    TileList images_back;
    TTileObject* drawPai2_f(int pai_number_, int pai_type_, int where_, double x_, double y_, int pai_size_);
    TTileObject* drawPai2_invisible_f(int pai_number_, int pai_type_, int where_, double x_, double y_,
                                      int pai_size_);
    void clear_back_p();
    // The own hand from its counter laid large above the hand row, one tile every 150 px; face
    // down at the deal's place for a spectator whose hand is not shown.
    void test_p();

    // ================================================================ tiles136_replay.cpp
    // Under the table rule that opens one more indicator from the start: that indicator turned up.
    void open_warepon_dora_p();
    // The hint option applied to the indicators, the hand, meld and discard tiles and the seat
    // winds; other sprites keep the hint display they have.
    void update_hint_on_p();

    // --- layout anchors (table pixels), from the profile ---
    static constexpr int W = 38, H = 50;
    static constexpr int WIDTH_YAMA_KUBOMI_H = 556, HEIGHT_YAMA_KUBOMI_V = 562;
    std::array<TPointD, 4> sute_base_of{}; // sute_base .. suteK_base
    std::array<TPointD, 4> haipai_of{};    // haipai .. haipaiK
    TPointD tehai_open, tehaiS_open, tehaiK_open;
    std::array<TPointD, 4> naki1_of{}, yama_of{}, yama_ue_of{}, yama_kubomi_of{};
    std::array<QPoint, 4> riti_loc_of{};

    // --- stores (owning) ---
    TileStore paiset_2d, paiset_2d_physics;
    StickStore stick_2d_physics;
    // How many objects of each store, and which stick pictures, the table has taken since it was
    // last cleared. A scene that keeps its objects over the clear (the replay) lets the factories
    // take the released ones again from the front, so the stores hold one hand's worth whatever
    // the number of hands played.
    struct TakenSinceClear {
        std::size_t tiles = 0, physics_tiles = 0, sticks = 0;
    } taken_since_clear;

private:
    void create_timers_p();
    // A hand row laid from the seat's counter at `row`: face up, as backs, or as tile tops (which
    // replace the old row only once all stand); with the drawn tile set apart and zoomed on.
    enum class RowFace { Up, Back, Top };
    void lay_row_p(int pos_, RowFace face, const LaidHandLayout& row, bool with_drawn);
    void lay_winner_faces_p(int pos_);
    // A discard's place in its row: the row's fill before it, the slot, picture set and offset.
    struct DiscardSlot {
        int n;
        QPointF at;
        int pai_type;
        QPointF offset;
    };
    DiscardSlot discard_slot_p(int sute_pos_, bool b_riti_);
    void keep_discard_p(int sute_pos_, TTileObject* t);
    // Lays and records a seat's discard, riichi or not.
    void lay_discard_p(int pos_, int I);
    // Lays a called meld's tiles and records it; the tiles laid go to the seat's meld list.
    void lay_meld_p(int pos_, int w1, int i1, int i2, int i3, int i4);
    void rotate_p(int pos, int seats);
    void draw_yama_wall_p(int seat, bool sanma);
    void lay_final_dora_p(int pos_, bool with_uradora);
    void deal_p(int oya_, int dice1_, int dice2_, bool sanma);
    QSizeF kept_size_p(int pai_number_, int pai_type_, const vg::TvgImage* pic) const;
    // A pool picture sized for its size class; the tile sprite's fields for that picture.
    QSizeF size_tile_p(vg::TvgImage* pic, int pai_number_, int pai_type_, int pai_size_);
    void bind_tile_p(TTileObject& t, vg::TvgImage* pic, int pai_number_, int pai_type_, int where_);
    TTileObject* draw_tile_p(int pai_number_, int pai_type_, int where_, double x_, double y_, int pai_size_,
                             bool visible_);
    // The same on another parent, reporting with other texts.
    TTileObject* draw_tile_on_p(vg::TvgObject* parent_, const FactoryTexts& texts_, int pai_number_, int pai_type_,
                                int where_, double x_, double y_, int pai_size_, bool visible_);
    TTileObject* add_physics_tile_p(int pai_number_, int pai_type_, int where_, double x_, double y_,
                                    int pai_size_, const PhysicsWorld::BodyDesc& body_, double pad_x_,
                                    double pad_y_, const char* no_picture_text);
    // Lays the stick picture (kept in images) on the table at (x_, y_) for s.
    vg::TvgImage* lay_stick_p(TStickObject& s, vg::TvgImage* pic, int number_, double x_, double y_);
    // The template of a stick value (100, 1000, 5000, 10000) and kind (0 lying, other standing).
    vg::TvgImage* stick_template_f(int number_, int type_) const;
    // A stick picture kept in images: a released one of that value and kind when the scene keeps
    // its objects over the clear, else a new clone.
    vg::TvgImage* take_stick_picture_p(int number_, int type_);
    // A fresh tile or stick object in its store: a released one taken again (see
    // taken_since_clear), or a new one appended.
    TTileObject* take_tile_object_p(TileStore& store, std::size_t& taken);
    TStickObject* take_stick_object_p();
    // The clear of a scene that keeps its objects: every stick released, every object and
    // stick picture free to be taken again.
    void release_kept_objects_p();
    void release_list_p(TileList& list, const QString& name);
    void release_store_p(TileStore& store, const QString& name, bool per_entry);
    void release_effects_p(EffectStore& store, const QString& name);
    void clear_references_p();
    bool one_red_f(int kind, bool have) const;
    // Moves a shared glow onto the current discard, or takes it off again.
    void glow_current_sutehai_p(vg::TvgEffect* glow);
    void unglow_current_sutehai_p(vg::TvgEffect* glow);
    // A copy of the blue glow on each of the seat's hand tiles the test names that has none yet.
    void glow_hand_dora_p(int pos_, bool (TTiles136Logic::*is_dora)(int, int) const);
    // The seat's hand tile, red or plain, is the dora of that indicator.
    bool hand_tile_is_dora_f(int pos_, int index_, int indicator_) const;
    // The countdown's ending: its timers stopped, the warning sound.
    void countdown_done_p(bool hide_panel);
    // The kan of the walk from the hand's end, for the kinds offered.
    void countdown_kan_p(const char* code, const std::array<bool, 34>& kinds);
    // Lets pending window events run, except while the scene is being destroyed.
    void let_events_run_p() const;
    std::unique_ptr<PhysicsWorld> physics_;
    bool destroying_ = false;
    // The pools' walk (see PoolWalkOnce): how many deferrals are alive, and whether a walk waits.
    void walk_pool_p();
    void run_waiting_pool_walk_p();
    int pool_walk_deferrals_ = 0;
    bool pool_walk_waiting_ = false;
    std::uint64_t pool_walks_ = 0;
    // The seats whose hand row waits to be laid, and the mark flag of their last rebuild.
    std::array<bool, 4> row_held_{};
    std::array<bool, 4> row_held_index_{};
    bool laying_held_ = false;
    bool holds_rows_f() const;
    void forget_held_rows_p() { row_held_.fill(false); }
    // An open kan of fives (threes) shows its red tile from the hand.
    bool kan_red_ = false;
    TimerTable timers_;
};

} // namespace velmor
