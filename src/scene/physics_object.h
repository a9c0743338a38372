#pragma once

namespace velmor {

// What the physics step moves and turns: the owner of one body. The step calls pos_p with the
// body's position (table pixels) and rotate_p with its angle in degrees.
class TPhysicsObject {
public:
    virtual ~TPhysicsObject() = default;
    virtual void pos_p(double x_, double y_) {}
    virtual void rotate_p(double r_) {}
};

} // namespace velmor
