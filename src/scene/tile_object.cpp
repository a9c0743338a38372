#include "scene/tile_object.h"

#include "base/log_categories.h"
#include "scene/physics_world.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"
#include "vg/vg_effects.h"
#include "vg/vg_image.h"

#include <cmath>

namespace velmor {

TTileObject::~TTileObject()
{
    // A freed shell must not keep a body in the world or a hook on a pooled picture.
    if (mybody && m_world)
        m_world->destroy_body(mybody);
    unhook_mouse();
}

void TTileObject::on_create_p()
{
    b_glow_on = false;
    bool_replay = false;
    bool_repos_done = false;
    if (!pai_image_2d)
        return;
    // The picture's own handlers, which the tile object holding the picture owns: pictures are
    // hooked at every deal, and a connection for each of three events cost more than the rest of
    // laying the tile.
    vg::TvgImage* pic = pai_image_2d;
    pic->setOnMouseEnter([this] { on_mouse_enter(); });
    pic->setOnMouseLeave([this] { on_mouse_leave(); });
    pic->setOnMouseDown([this](Qt::MouseButton b, Qt::KeyboardModifiers, QPointF) { on_mouse_down(b); });
}

void TTileObject::unhook_mouse()
{
    if (pai_image_2d)
        pai_image_2d->clearMouseHandlers();
}

void TTileObject::show_p()
{
    if (!pai_image_2d)
        return;
    pai_image_2d->bool_in_use = true;
    pai_image_2d->setVisible(true);
}

void TTileObject::hide_p()
{
    quietly(lcScene, QStringLiteral("hide_p body"), [this] {
        if (mybody && m_world) {
            m_world->destroy_body(mybody);
            mybody = nullptr;
        }
    });
    quietly(lcScene, QStringLiteral("hide_p naki effect"), [this] {
        if (effect_naki)
            effect_naki->setParent(nullptr);
        effect_naki = nullptr;
    });
    if (!pai_image_2d)
        return;
    quietly(lcScene, QStringLiteral("hide_p image"), [this] {
        vg::TvgImage* pic = pai_image_2d;
        pic->setVisible(false);
        pic->freeForPool();
        unhook_mouse();
        // The picture stays, hidden, a child of the picture it was laid on: hidden it is neither
        // drawn nor hit, and the next tile that takes it from the pool lays it without moving it
        // out of the scene and in again, which costs more than the rest of laying a tile.
        pai_image_2d = nullptr;
    });
}

void TTileObject::pos_p(double x_, double y_)
{
    if (pai_image_2d)
        pai_image_2d->setPosition(x_ + pad_x, y_ + pad_y);
}

void TTileObject::save_angle_p()
{
    if (pai_image_2d)
        last_angle = static_cast<float>(pai_image_2d->rotateAngle());
}

bool TTileObject::bool_moved() const
{
    return pai_image_2d && std::abs(last_angle - pai_image_2d->rotateAngle()) > 0.1;
}

void TTileObject::rotate_p(double r_)
{
    if (pai_image_2d)
        pai_image_2d->setRotateAngle(r_);
}

void TTileObject::move_body_p(double x_, double y_)
{
    if (!mybody)
        return;
    const b2Vec2 p = mybody->GetPosition();
    mybody->SetTransform(b2Vec2(p.x + static_cast<float>(x_), p.y + static_cast<float>(y_)), 0.0f);
}

bool TTileObject::own_hand_tile() const
{
    return (where == where::kHandMe || where == where::kDrawnMe) && pai_type == 0;
}

void TTileObject::move_up_p()
{
    if (!pai_image_2d || !own_hand_tile())
        return;
    const bool big = state && state->choices().bool_on_tehai_big;
    pai_image_2d->setPositionY(big ? 658 : 672);
    bool_up = true;
}

void TTileObject::move_down_p()
{
    if (!pai_image_2d || !own_hand_tile())
        return;
    const bool big = state && state->choices().bool_on_tehai_big;
    pai_image_2d->setPositionY(big ? 670 : 684);
    bool_up = false;
}

bool TTileObject::is_yama_ue() const
{
    return where == 29 || where == 31 || where == 33 || where == 35 || (where >= 18 && where <= 22);
}

bool TTileObject::is_yama_sita() const
{
    return where == 30 || where == 32 || where == 34 || where == 36 || (where >= 23 && where <= 27);
}

void TTileObject::on_mouse_enter()
{
    if (!state || bool_replay || state->audience || !state->canSute || !own_hand_tile() ||
        state->selectAnkan || state->selectKakan)
        return;
    if (state->riti && !b_tumohai)
        return;
    move_up_p();
}

void TTileObject::on_mouse_leave()
{
    if (!state || bool_replay || state->audience || !own_hand_tile() || state->selectAnkan ||
        state->selectKakan)
        return;
    if (state->riti && !b_tumohai)
        return;
    move_down_p();
}

void TTileObject::on_mouse_down(Qt::MouseButton button)
{
    if (!state || !host || bool_replay || state->audience)
        return;
    if (button == Qt::RightButton) {
        host->pass_or_tumogiri_p();
        return;
    }
    if (!(state->canSute || state->selectAnkan || state->selectKakan) || !own_hand_tile())
        return;
    host->process_tile_click_p(pai_Integer, index_in_tehai, state->selectKakan, state->selectAnkan, b_tumohai);
}

TStickObject::~TStickObject()
{
    if (mybody && m_world)
        m_world->destroy_body(mybody);
}

void TStickObject::hide_p()
{
    quietly(lcScene, QStringLiteral("stick hide_p"), [this] {
        if (mybody && m_world) {
            m_world->destroy_body(mybody);
            mybody = nullptr;
        }
        if (image_2d) {
            image_2d->setVisible(false); // stays a hidden child, as a tile's picture does
            image_2d = nullptr;
        }
    });
}

void TStickObject::freeze_p()
{
    if (mybody)
        mybody->SetAwake(false);
}

void TStickObject::pos_p(double x_, double y_)
{
    if (image_2d)
        image_2d->setPosition(x_, y_);
}

void TStickObject::rotate_p(double r_)
{
    if (image_2d)
        image_2d->setRotateAngle(r_);
}

} // namespace velmor
