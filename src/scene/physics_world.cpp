#include "scene/physics_world.h"

#include "base/log_categories.h"
#include "scene/physics_object.h"

#include <cmath>

namespace velmor {

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f)))
{
    world_->SetAllowSleeping(true);
    // Walls in the order left, right, top, bottom; inner faces x = 7, x = 775, y = 5, y = 715.
    body_left = add_wall(-18, -20, 25, 1416);
    body_right = add_wall(800, 80, 25, 1416);
    body_top = add_wall(-20, -20, 1416, 25);
    body_bottom = add_wall(110, 740, 1416, 25);
}

PhysicsWorld::~PhysicsWorld()
{
    for (b2Body* wall : {body_left, body_right, body_top, body_bottom})
        if (wall)
            world_->DestroyBody(wall);
}

b2Body* PhysicsWorld::add_wall(float cx, float cy, float hx, float hy)
{
    b2PolygonShape box;
    box.SetAsBox(hx, hy);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 0.1f;
    fixture.friction = 10.0f;
    fixture.restitution = 0.1f;
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(cx, cy);
    b2Body* body = world_->CreateBody(&def);
    body->CreateFixture(&fixture);
    body->SetFixedRotation(true);
    return body;
}

b2Body* PhysicsWorld::add_body(TPhysicsObject* owner, const BodyDesc& desc)
{
    b2PolygonShape box;
    box.SetAsBox(static_cast<float>(desc.half_w), static_cast<float>(desc.half_h));
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = static_cast<float>(desc.density);
    fixture.friction = static_cast<float>(desc.friction);
    fixture.restitution = static_cast<float>(desc.restitution);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(static_cast<float>(desc.x), static_cast<float>(desc.y));
    def.angle = static_cast<float>(desc.angle);
    def.linearVelocity.Set(static_cast<float>(desc.vx), static_cast<float>(desc.vy));
    def.angularVelocity = static_cast<float>(desc.angular_velocity);
    def.linearDamping = static_cast<float>(desc.damping);
    def.angularDamping = static_cast<float>(desc.damping);
    def.userData.pointer = reinterpret_cast<uintptr_t>(owner);
    b2Body* body = world_->CreateBody(&def);
    body->CreateFixture(&fixture);
    return body;
}

void PhysicsWorld::destroy_body(b2Body* body)
{
    if (body)
        world_->DestroyBody(body);
}

TPhysicsObject* PhysicsWorld::owner_of(b2Body* body)
{
    return body ? reinterpret_cast<TPhysicsObject*>(body->GetUserData().pointer) : nullptr;
}

void PhysicsWorld::step(const std::function<void(TPhysicsObject*, b2Body*)>& sync,
                        const std::function<void()>& on_sync_error)
{
    try {
        world_->Step(kTimeStep, kVelocityIterations, kPositionIterations);
    } catch (...) {
        // A failed step still syncs the sprites.
        log_failure(lcScene, QStringLiteral("physics step"));
    }
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_dynamicBody)
            continue;
        if (TPhysicsObject* owner = owner_of(body)) {
            try {
                sync(owner, body);
            } catch (...) {
                if (on_sync_error)
                    on_sync_error();
            }
        }
        if (body->GetLinearVelocity().Length() < kRestThreshold)
            body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        if (std::abs(body->GetAngularVelocity()) < kRestThreshold)
            body->SetAngularVelocity(0.0f);
    }
}

int PhysicsWorld::dynamic_body_count() const
{
    int n = 0;
    for (const b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_dynamicBody)
            ++n;
    return n;
}

bool PhysicsWorld::at_rest() const
{
    for (const b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_dynamicBody && body->IsAwake())
            return false;
    return true;
}

} // namespace velmor
