#pragma once

#include <box2d/box2d.h>

#include <functional>
#include <memory>

namespace velmor {

class TPhysicsObject;

// The table seen from above as a Box2D world: no gravity, sleeping allowed, one world unit per
// table pixel, four static border walls. Dynamic bodies carry their sprite object as user data.
class PhysicsWorld {
public:
    // World time per 40 ms tick: the table runs at 5/6 of real time.
    static constexpr float kTimeStep = 1.0f / 30.0f;
    static constexpr int kVelocityIterations = 10;
    static constexpr int kPositionIterations = 3;
    // Body angle (radians) to sprite rotation (degrees): 180 / 3.1415, kept as the table has always
    // turned its sprites.
    static constexpr double kDegreesPerRadian = 57.297469361769856;
    // Velocities below this are cut to zero after every step.
    static constexpr float kRestThreshold = 1e-5f;

    struct BodyDesc {
        double x = 0, y = 0;           // body position (the box's centre)
        double half_w = 0, half_h = 0; // box half extents
        double density = 1, friction = 1, restitution = 0.1;
        double angle = 0;              // radians
        double vx = 0, vy = 0, angular_velocity = 0;
        double damping = 0.003;        // linear and angular
    };

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    b2World& world() { return *world_; }

    b2Body* body_left = nullptr;
    b2Body* body_right = nullptr;
    b2Body* body_top = nullptr;
    b2Body* body_bottom = nullptr;

    // A dynamic box owned by the world, with owner as its user data.
    b2Body* add_body(TPhysicsObject* owner, const BodyDesc& desc);
    void destroy_body(b2Body* body);
    void clear_forces() { world_->ClearForces(); }

    // One engine step, then for every dynamic body in list order: sync(owner, body) when it has an
    // owner, then the velocity cut. A failing sync is reported by on_sync_error and the walk goes on.
    void step(const std::function<void(TPhysicsObject*, b2Body*)>& sync,
              const std::function<void()>& on_sync_error = {});

    static TPhysicsObject* owner_of(b2Body* body);
    int dynamic_body_count() const;
    // True when every dynamic body sleeps: a step then moves nothing.
    bool at_rest() const;

private:
    b2Body* add_wall(float cx, float cy, float hx, float hy);
    std::unique_ptr<b2World> world_;
};

} // namespace velmor
