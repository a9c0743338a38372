#pragma once

#include "base/diagnostics.h"
#include "base/timer.h"
#include "scene/physics_world.h"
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

// The shared layout position record; the scene sets only X and Y of its anchors.
struct TPointD {
    double X = 0, Y = 0, R = 0;
    int I = 0;
};

// The animated picture of the live table: every tile and stick sprite, the lists that say where
// each lies, the layout anchors, the per-hand records, the physics world and the scene's timers.
// It reads and writes the game state it is given and calls back through SceneHost; it holds no rule.
class TTiles136Logic {
public:
    using TileList = std::vector<TTileObject*>;        // refers, never owns
    using TileStore = std::vector<std::unique_ptr<TTileObject>>;
    using StickStore = std::vector<std::unique_ptr<TStickObject>>;
    using PicturePool = std::array<std::vector<std::unique_ptr<vg::TvgImage>>, kPictureCodeCount>;

    TTiles136Logic(TableState& state, SceneHost& host);
    ~TTiles136Logic();
    TTiles136Logic(const TTiles136Logic&) = delete;
    TTiles136Logic& operator=(const TTiles136Logic&) = delete;

    TableState& mj;
    SceneHost& host;

    // --- links set by the controller before on_create_p ---
    DiagnosticSink output;
    QPointer<vg::TvgImage> img_table;
    TemplateLookup tile_templates;
    QPointer<vg::TvgImage> img_stick100_h, img_stick1000_h, img_stick5000_h, img_stick10000_h;
    QPointer<vg::TvgImage> img_stick100_v, img_stick1000_v, img_stick5000_v, img_stick10000_v;
    vg::TvgObject* bg = nullptr;
    // Advanced once per filled picture list while the pools fill (the splash progress bar).
    std::function<void()> on_pool_progress;

    // --- life of the scene ---
    void on_create_p();
    void init_p();
    void initKyoku_p();
    void clear_all_p();
    void free_all_p();
    void on_destroy_p();
    void time_all_off_p();
    void debug_p(const QString& t) const;
    bool created() const { return physics_ != nullptr; }

    // --- picture pool and factories ---
    std::array<PicturePool, kPictureSetCount> array_of_pool{}; // me, simo, toi, kami
    void setup_pool_p();
    std::unique_ptr<vg::TvgImage> get_tile2_f(int pai_number_, int pai_type_) const;
    vg::TvgImage* get_tile_f(int pai_number_, int pai_type_);
    void init_pool_p();
    void clear_pool_p();
    TTileObject* drawPai_f(int pai_number_, int pai_type_, int where_, double x_, double y_, int pai_size_);
    TTileObject* drawPai_invisible_f(int pai_number_, int pai_type_, int where_, double x_, double y_,
                                     int pai_size_);
    std::unique_ptr<vg::TvgImage> get_stick_f(int number_, int type_);
    TStickObject* drawTenbou_f(int number_, int type_, double x_, double y_);

    // --- physics ---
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

    // --- flags ---
    void hide_flag_p(int pos_);

    // --- small helpers the controller and interpreter use through the scene ---
    int getWaremePos_f(int me1, int me2, int oya) const;
    static int get_random_number(int I);
    static int to_white_pai_number(int code);

    // --- stores (owning) ---
    TileStore paiset_2d, paiset_2d_physics;
    StickStore stick_2d_physics;
    std::vector<std::unique_ptr<vg::TvgImage>> images; // stick pictures

    // --- lists (referring) ---
    std::array<TileList, 4> tile_yama_of{};    // tile_yama, tile_yamaS, tile_yamaT, tile_yamaK
    TileList tile_tumo, tile_wanpai;
    std::array<TileList, 4> haipai_physics_of{};
    std::array<TileList, 4> tile_tehai_of{};   // tile_tehai .. tile_tehaiK
    std::array<TileList, 4> tile_sutehai_of{}; // tile_sutehai .. tile_sutehaiK
    std::array<TileList, 4> naki_list_of{};    // naki_list .. naki_listK
    std::array<TTileObject*, 5> tile_dora{}, tile_uradora{};
    std::array<TTileObject*, 4> tile_rinsyan{};
    std::array<TTileObject*, 4> tile_current_tumo_of{}; // tile_current_tumo .. K
    std::array<TTileObject*, 4> tile_current_sute_of{};
    TTileObject* tile_current_sutehai_table = nullptr;
    std::array<std::vector<TStickObject*>, 4> array_tenbou_of{}; // array_tenbou_me .. _kami
    std::array<TStickObject*, 4> ritibou_of{};
    std::array<QPointer<vg::TvgImage>, 4> img_flag_of{};

    // --- layout anchors (table pixels) ---
    static constexpr int W = 38, H = 50;
    static constexpr int WIDTH_YAMA_KUBOMI_H = 556, HEIGHT_YAMA_KUBOMI_V = 562;
    std::array<TPointD, 4> sute_base_of{}, sute_of{}; // sute_base .. suteK_base; cursors sute .. suteK
    std::array<TPointD, 4> haipai_of{};               // haipai .. haipaiK
    TPointD tehai_open, tehaiS_open, tehaiK_open;
    std::array<TPointD, 4> naki1_of{}, yama_of{}, yama_ue_of{}, yama_kubomi_of{};
    std::array<QPoint, 4> riti_loc_of{};

    // --- stick stock ---
    int bou100_count = 0, bou1000_count = 0, bou5000_count = 0, bou10000_count = 0;
    int bou100_count_shown = 0, bou1000_count_shown = 0, bou5000_count_shown = 0, bou10000_count_shown = 0;

    // --- per-hand records ---
    QStringList matihai_list;
    float point_matihai_loc = 0;
    int open_pos = -1;
    bool bool_sound_off = false;
    std::array<int, 4> tedasi_index_of{-1, -1, -1, -1};
    bool bool_first_tumo_done = false;
    bool haipai_done = false;
    std::array<int, 4> nakiCt_of{};
    std::array<std::array<int, 4>, 4> pon_of{};
    std::array<std::array<bool, 4>, 4> usedRed5_of{}, usedRed3_of{};
    int kanAll = 0;
    std::array<bool, 4> ritiSengen_of{};
    std::array<std::array<int, 30>, 4> sutehaiArray_of{};
    std::array<std::array<bool, 30>, 4> sutehaiArrayD_of{};
    std::array<std::array<int, 16>, 4> nakiArray_of{};
    std::array<int, 4> index_sutehaiArray_of{};
    bool bool_adjust_naki_simo = false, bool_adjust_naki_toi = false;
    // --- flags ---
    std::array<bool, 4> wareme_of{}, show_tehai_of{}, daida_of{};
    bool bool_changing_position = false, bool_effect_on = false, bool_scale_off = false;
    // Glows that the per-hand reset detaches from their tiles (the window's shared glow effects).
    std::vector<vg::TvgEffect*> detach_on_hand_start;

    // --- timers (all created stopped; seat families me, simo, toi, kami) ---
    std::array<Timer, 4> timer_sutehai_move;
    Timer timer_physics;
    std::array<Timer, 4> timer_tehai_open, timer_tehai_open_tumo, timer2_tehai_open_tumo, timer_tehai_ryukyoku;
    Timer timer_riti_oku, timer_open_dora;
    std::array<Timer, 5> timer_uradora;
    std::array<Timer, 4> timer_freeze;
    Timer timer_time_out, timer_limit_start, timer_led;
    Timer timer_select_ankan, timer_select_kakan, timer_naki_ron, timer_sute;
    // Every timer with its name, in creation order.
    const std::vector<std::pair<QString, Timer*>>& timers() const { return timers_; }
    // Installs the step of an animation timer: the timer switches itself off, then runs step.
    static void set_step_p(Timer& t, std::function<void()> step);

private:
    void create_timers_p();
    QSizeF template_size_p(int pai_number_, int pai_type_, const vg::TvgImage* pic) const;
    // A pool picture sized for its size class; the tile sprite's fields for that picture.
    QSizeF size_tile_p(vg::TvgImage* pic, int pai_number_, int pai_type_, int pai_size_);
    void bind_tile_p(TTileObject& t, vg::TvgImage* pic, int pai_number_, int pai_type_, int where_);
    TTileObject* draw_tile_p(int pai_number_, int pai_type_, int where_, double x_, double y_, int pai_size_,
                             bool visible_);
    TTileObject* add_physics_tile_p(int pai_number_, int pai_type_, int where_, double x_, double y_,
                                    int pai_size_, const PhysicsWorld::BodyDesc& body_, double pad_x_,
                                    double pad_y_, const char* no_picture_text);
    // Lays the stick's own picture on the table at (x_, y_) for s, keeping the picture in images.
    vg::TvgImage* lay_stick_p(TStickObject& s, std::unique_ptr<vg::TvgImage> owned, int number_, double x_,
                              double y_);
    void release_list_p(TileList& list, const QString& name);
    void clear_references_p();
    std::unique_ptr<PhysicsWorld> physics_;
    std::vector<std::pair<QString, Timer*>> timers_;
};

} // namespace velmor
