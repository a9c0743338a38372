#pragma once

#include "scene/physics_object.h"

#include <QMetaObject>
#include <QPointer>

class b2Body;

namespace velmor {

namespace vg {
class TvgEffect;
class TvgImage;
class TvgObject;
} // namespace vg

class PhysicsWorld;
class SceneHost;
struct TableState;

// Location codes of a tile sprite.
namespace where {
constexpr int kHandMe = 1;     // 1-4 hand rows of me, simo, toi, kami
constexpr int kDrawnMe = 5;    // 5-8 drawn tiles
constexpr int kDiscard = 9;
constexpr int kMeldMe = 13;    // 13-16 melds
constexpr int kDeadWallUpper = 18; // 18-22, lower layer 23-27
constexpr int kWallMeUpper = 29;   // 29/30 me, 31/32 simo, 33/34 toi, 35/36 kami (upper/lower)
} // namespace where

// One tile on the table: its picture (lent by the pool), optionally its body in the world, what
// it shows and where it lies. Released once by hide_p; afterwards an empty shell that its store
// frees at the next scene reset, or (the replay) hands out again as a new tile.
class TTileObject : public TPhysicsObject {
public:
    ~TTileObject() override;

    // Links set by the factory.
    TableState* state = nullptr;
    SceneHost* host = nullptr;
    PhysicsWorld* m_world = nullptr;
    b2Body* mybody = nullptr;

    bool bool_replay = false;
    QPointer<vg::TvgImage> pai_image_2d;
    int pai_type = 0;
    int pai_Integer = 0;
    bool active = false;
    int where = 0;
    int index_in_tehai = 0;
    bool b_tumohai = false;
    bool b_glow_on = false;
    double target_x = 0, target_y = 0;
    int target_pad_x = 0, target_pad_y = 0;
    bool bool_up = false;
    int pad_x = 0, pad_y = 0;
    bool bool_repos_done = false;
    vg::TvgEffect* effect_naki = nullptr; // a glow on the tile, detached at release
    float last_angle = 0;                 // the picture's turn saved by save_angle_p, degrees

    // Hooks the picture's mouse events to this object.
    void on_create_p();
    void show_p();
    void hide_p();
    void pos_p(double x_, double y_) override;
    void rotate_p(double r_) override;
    void move_body_p(double x_, double y_);
    void move_up_p();
    void move_down_p();
    // Remembers the picture's turn; whether it has turned by more than a tenth of a degree since.
    void save_angle_p();
    bool bool_moved() const;

    bool is_tile_me() const { return pai_type == 0; }
    bool is_tile_simo() const { return pai_type == 1; }
    bool is_tile_toi() const { return pai_type == 2; }
    bool is_tile_kami() const { return pai_type == 3; }
    bool is_yama_ue() const;
    bool is_yama_sita() const;

    void on_mouse_enter();
    void on_mouse_leave();
    void on_mouse_down(Qt::MouseButton button);

private:
    bool own_hand_tile() const;
    // Takes the picture's mouse handlers off again.
    void unhook_mouse();
};

// One point stick: its picture (kept by the scene's store) and optionally a body.
class TStickObject : public TPhysicsObject {
public:
    ~TStickObject() override;

    QPointer<vg::TvgImage> image_2d;
    int pos = 0;
    PhysicsWorld* m_world = nullptr;
    b2Body* mybody = nullptr;
    int stick_type = 0;
    int stick_number = 0;
    bool active = false;
    double target_x = 0, target_y = 0;

    void hide_p();
    void freeze_p();
    void pos_p(double x_, double y_) override;
    void rotate_p(double r_) override;
    bool is_tenbou_100_f() const { return stick_number == 100; }
    bool is_tenbou_1000_f() const { return stick_number == 1000; }
    bool is_tenbou_5000_f() const { return stick_number == 5000; }
    bool is_tenbou_10000_f() const { return stick_number == 10000; }
};

} // namespace velmor
