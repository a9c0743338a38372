// The physics world, the factories that give a tile or stick a body, the random placements and
// the physics step.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "base/random.h"
#include "vg/vg_image.h"

namespace velmor {

void TTiles136Logic::prepare_box2d_p()
{
    quietly(lcScene, QStringLiteral("prepare_box2d_p"), [this] { physics_ = std::make_unique<PhysicsWorld>(); });
}

namespace {
// The body turned and set moving, the motion in the order the physics factories take it; every
// thrown body bounces a little.
PhysicsWorld::BodyDesc moving(PhysicsWorld::BodyDesc desc, double vx, double vy, double angular_velocity,
                              double rotation)
{
    desc.restitution = 0.1;
    desc.vx = vx;
    desc.vy = vy;
    desc.angular_velocity = angular_velocity;
    desc.angle = rotation;
    return desc;
}

// Gives a tile or stick sprite its body in the world, when there is a world.
template <class Sprite>
void give_body(Sprite& sprite, PhysicsWorld* world, const PhysicsWorld::BodyDesc& desc)
{
    if (!world)
        return;
    sprite.m_world = world;
    sprite.mybody = world->add_body(&sprite, desc);
}

// The small random offset, angle and drift every laid tile and stick gets.
struct Jitter {
    double dx, dy, a, vx, vy;
};
Jitter random_jitter(PlacementJitter bounds, double speed)
{
    Jitter j{bounds.offset * random_unit(), bounds.offset * random_unit(), bounds.angle * random_unit(), 0, 0};
    if (get_random_flag_boolean_f())
        j.dx = -j.dx;
    if (get_random_flag_boolean_f())
        j.dy = -j.dy;
    if (get_random_flag_boolean_f())
        j.a = -j.a;
    if (get_random_flag_boolean_1_of_20_f()) {
        j.dx += 0.2 * random_unit();
        if (get_random_flag_boolean_f())
            j.dx = -j.dx;
    }
    if (get_random_flag_boolean_1_of_20_f()) {
        j.dy += 0.2 * random_unit();
        if (get_random_flag_boolean_f())
            j.dy = -j.dy;
    }
    // The angle's sign is tossed once more.
    if (get_random_flag_boolean_f())
        j.a = -j.a;
    j.vx = speed * random_unit();
    j.vy = speed * random_unit();
    return j;
}
} // namespace

TTileObject* TTiles136Logic::add_physics_tile_p(int pai_number_, int pai_type_, int where_, double x_, double y_,
                                                int pai_size_, const PhysicsWorld::BodyDesc& body_,
                                                double pad_x_, double pad_y_, const char* no_picture_text)
{
    if (!timer_physics.enabled())
        timer_physics.start();
    vg::TvgImage* pic = get_tile_f(pai_number_, pai_type_);
    if (!pic) {
        debug_p(QString::fromLatin1(no_picture_text));
        return nullptr;
    }
    TTileObject* t = take_tile_object_p(paiset_2d_physics, taken_since_clear.physics_tiles);
    quietly(lcScene, QStringLiteral("add_tile_with_physics"), [&] {
        const QSizeF size = size_tile_p(pic, pai_number_, pai_type_, pai_size_);
        pic->setParentObject(img_table);
        pic->bringToFront();
        bind_tile_p(*t, pic, pai_number_, pai_type_, where_);
        t->bool_replay = profile.bool_replay;
        t->b_glow_on = false;
        pic->setPosition(x_, y_);
        PhysicsWorld::BodyDesc desc = body_;
        desc.half_w = size.width() / 2 + pad_x_;
        desc.half_h = size.height() / 2 + pad_y_;
        give_body(*t, physics_.get(), desc);
        pic->setVisible(true);
    });
    return t;
}

TTileObject* TTiles136Logic::add_tile_with_physics(int pai_number_, int pai_type_, int where_, double x_,
                                                   double y_, double pad_x_, double pad_y_, int pai_size_,
                                                   double vx, double vy, double angular_velocity_,
                                                   double rotation_, bool b_cut_)
{
    const PhysicsWorld::BodyDesc desc =
        moving({.x = b_cut_ ? x_ : x_ + pad_x_, .y = b_cut_ ? y_ : y_ + pad_y_, .density = 1.0, .friction = 1e17}, vx,
               vy, angular_velocity_, rotation_);
    return add_physics_tile_p(pai_number_, pai_type_, where_, x_, y_, pai_size_, desc, pad_x_, pad_y_, "2img_ nil");
}

TTileObject* TTiles136Logic::add_tile_with_physics(int pai_number_, int pai_type_, int where_, double x_,
                                                   double y_, int pai_size_, double vx, double vy,
                                                   double angular_velocity_, double rotation_)
{
    const PhysicsWorld::BodyDesc desc =
        moving({.x = x_, .y = y_, .density = 0.1, .friction = 1e16}, vx, vy, angular_velocity_, rotation_);
    return add_physics_tile_p(pai_number_, pai_type_, where_, x_, y_, pai_size_, desc, 0, 0, "img_ nil");
}

TTileObject* TTiles136Logic::add_tile_with_physics_random(int pai_number_, int pai_type_, int where_, double x_,
                                                          double y_, double pad_x_, double pad_y_,
                                                          int pai_size_, bool b_cut_)
{
    const Jitter j = random_jitter(profile.tile_jitter, 1e-5);
    return add_tile_with_physics(pai_number_, pai_type_, where_, x_ + j.dx, y_ + j.dy, pad_x_, pad_y_, pai_size_,
                                 j.vx, j.vy, 0, j.a, b_cut_);
}

TTileObject* TTiles136Logic::add_tile_with_physics_random(int pai_number_, int pai_type_, int where_, double x_,
                                                          double y_, int pai_size_)
{
    const Jitter j = random_jitter(profile.tile_jitter, 1e-5);
    return add_tile_with_physics(pai_number_, pai_type_, where_, x_ + j.dx, y_ + j.dy, pai_size_, j.vx, j.vy, 0, j.a);
}

TStickObject* TTiles136Logic::add_stick_with_physics(int number_, int type_, double x_, double y_, double vx,
                                                     double vy, double angular_velocity_, double rotation_)
{
    if (!timer_physics.enabled())
        timer_physics.start();
    vg::TvgImage* pic = take_stick_picture_p(number_, type_);
    if (!pic)
        return nullptr;
    TStickObject* s = take_stick_object_p();
    quietly(lcScene, QStringLiteral("add_stick_with_physics"), [&] {
        lay_stick_p(*s, pic, number_, x_, y_);
        const PhysicsWorld::BodyDesc desc =
            moving({.x = x_, .y = y_, .half_w = pic->width() / 2, .half_h = pic->height() / 2, .density = 0.1,
                    .friction = 1e11},
                   vx, vy, angular_velocity_, rotation_);
        give_body(*s, physics_.get(), desc);
        pic->setVisible(true);
    });
    return s;
}

TStickObject* TTiles136Logic::add_stick_with_physics_random(int number_, int type_, double x_, double y_)
{
    const Jitter j = random_jitter(profile.stick_jitter, 1e-6);
    return add_stick_with_physics(number_, type_, x_ + j.dx, y_ + j.dy, j.vx, j.vy, 0, j.a);
}

void TTiles136Logic::draw_object_p(TPhysicsObject* owner, b2Body* bb)
{
    if (!owner || !bb)
        return;
    const b2Vec2 p = bb->GetPosition();
    owner->pos_p(p.x, p.y);
    owner->rotate_p(bb->GetAngle() * PhysicsWorld::kDegreesPerRadian);
}

void TTiles136Logic::update_box2d_p()
{
    if (!physics_)
        return;
    physics_->step([this](TPhysicsObject* owner, b2Body* body) { draw_object_p(owner, body); },
                   [this] { debug_p(QStringLiteral("error at draw_object_p")); });
}

void TTiles136Logic::on_timer_physics()
{
    let_events_run_p();
    // The walls alone never move: without a dynamic body there is nothing to step or sync, and
    // nothing for a second pass over the events. Most ticks of a hand come after its thrown tiles
    // are released, and there the step and the second pass were most of the tick.
    if (!physics_ || physics_->dynamic_body_count() == 0)
        return;
    update_box2d_p();
    let_events_run_p();
}

} // namespace velmor
