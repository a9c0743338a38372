// The picture pool and the factories that lay a tile or a stick without a body.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"
#include "vg/vg_image.h"

#include <memory>

namespace velmor {

QSizeF TTiles136Logic::kept_size_p(int pai_number_, int pai_type_, const vg::TvgImage* pic) const
{
    if (profile.kept_size == KeptSize::Template) {
        // A reused picture may carry an earlier caller's size: "kept" means the template's own.
        const vg::TvgImage* tmpl =
            tile_templates ? tile_templates(tile_template_name(pai_number_, pai_type_)) : nullptr;
        if (tmpl)
            return {tmpl->width(), tmpl->height()};
    }
    return pic ? QSizeF(pic->width(), pic->height()) : QSizeF();
}

std::unique_ptr<vg::TvgImage> TTiles136Logic::get_tile2_f(int pai_number_, int pai_type_) const
{
    const QString name = tile_template_name(pai_number_, pai_type_);
    if (name.isEmpty() || !tile_templates)
        return nullptr;
    const vg::TvgImage* tmpl = tile_templates(name);
    if (!tmpl)
        return nullptr;
    auto copy = tmpl->clone();
    copy->pai_number = pai_number_;
    return copy;
}

void TTiles136Logic::setup_pool_p()
{
    quietly(lcScene, QStringLiteral("setup_pool_p"), [this] {
        if (profile.pool_progress_restart && on_pool_progress_restart)
            on_pool_progress_restart(*profile.pool_progress_restart);
        for (int set = 0; set < kPictureSetCount; ++set) {
            for (int code = 0; code < kPictureCodeCount; ++code) {
                auto& list = array_of_pool[set][code];
                quietly(lcScene, QStringLiteral("setup_pool_p %1/%2").arg(set).arg(code), [&] {
                    for (int n = 0; n < 2; ++n) {
                        auto pic = get_tile2_f(code, set);
                        if (!pic)
                            break;
                        pic->setVisible(false);
                        list.push_back(std::move(pic));
                        let_events_run_p();
                    }
                });
                if (on_pool_progress)
                    on_pool_progress();
            }
        }
    });
}

vg::TvgImage* TTiles136Logic::get_tile_f(int pai_number_, int pai_type_)
{
    vg::TvgImage* result = nullptr;
    quietly(lcScene, QStringLiteral("get_tile_f"), [&] {
        if (!valid_picture_code(pai_number_) || !valid_picture_set(pai_type_))
            return;
        // A walk noted meanwhile frees the pictures this take may find.
        run_waiting_pool_walk_p();
        auto& list = array_of_pool[pai_type_][pai_number_];
        for (auto& pic : list) {
            if (pic && !pic->bool_in_use && pic->pai_number == pai_number_) {
                pic->bool_in_use = true;
                result = pic.get();
                return;
            }
        }
        auto pic = get_tile2_f(pai_number_, pai_type_);
        if (!pic)
            return;
        pic->bool_in_use = true;
        list.push_back(std::move(pic));
        result = list.back().get();
    });
    return result;
}

void TTiles136Logic::init_pool_p()
{
    if (pool_walk_deferrals_ > 0) {
        pool_walk_waiting_ = true;
        return;
    }
    walk_pool_p();
}

void TTiles136Logic::walk_pool_p()
{
    pool_walk_waiting_ = false;
    ++pool_walks_;
    guarded(lcScene, output, QStringLiteral("init_pool_p"), [this] {
        for (auto& pool : array_of_pool)
            for (auto& list : pool)
                quietly(lcScene, QStringLiteral("init_pool_p list"), [&list] {
                    for (auto& pic : list)
                        if (pic)
                            pic->freeForPool();
                });
        let_events_run_p();
    });
}

void TTiles136Logic::run_waiting_pool_walk_p()
{
    if (pool_walk_waiting_)
        walk_pool_p();
}

TTiles136Logic::PoolWalkOnce::PoolWalkOnce(TTiles136Logic* scene) : scene_(scene)
{
    if (scene_)
        ++scene_->pool_walk_deferrals_;
}

TTiles136Logic::PoolWalkOnce::~PoolWalkOnce()
{
    if (!scene_)
        return;
    if (--scene_->pool_walk_deferrals_ == 0)
        scene_->run_waiting_pool_walk_p();
}

void TTiles136Logic::clear_pool_p()
{
    for (auto& pool : array_of_pool)
        for (auto& list : pool)
            quietly(lcScene, QStringLiteral("clear_pool_p"), [&list] { list.clear(); });
}

void TTiles136Logic::bind_tile_p(TTileObject& t, vg::TvgImage* pic, int pai_number_, int pai_type_, int where_)
{
    t.state = &mj;
    t.host = &host;
    t.pai_Integer = pai_number_;
    t.pai_image_2d = pic;
    t.where = where_;
    t.active = true;
    t.pai_type = pai_type_;
}

QSizeF TTiles136Logic::size_tile_p(vg::TvgImage* pic, int pai_number_, int pai_type_, int pai_size_)
{
    const QSizeF size = tile_factory_size(pai_number_, pai_type_, pai_size_, kept_size_p(pai_number_, pai_type_, pic));
    pic->setSize(size.width(), size.height());
    return size;
}

TTileObject* TTiles136Logic::draw_tile_p(int pai_number_, int pai_type_, int where_, double x_, double y_,
                                         int pai_size_, bool visible_)
{
    return draw_tile_on_p(img_table, profile.texts, pai_number_, pai_type_, where_, x_, y_, pai_size_, visible_);
}

TTileObject* TTiles136Logic::draw_tile_on_p(vg::TvgObject* parent_, const FactoryTexts& texts_, int pai_number_,
                                            int pai_type_, int where_, double x_, double y_, int pai_size_,
                                            bool visible_)
{
    vg::TvgImage* pic = get_tile_f(pai_number_, pai_type_);
    if (!pic) {
        if (visible_ || texts_.invisible_no_picture)
            debug_p(factory_text(texts_.no_picture, pai_number_));
        return nullptr;
    }
    TTileObject* t = take_tile_object_p(paiset_2d, taken_since_clear.tiles);
    size_tile_p(pic, pai_number_, pai_type_, pai_size_);
    try {
        pic->setParentObject(parent_);
        bind_tile_p(*t, pic, pai_number_, pai_type_, where_);
        t->on_create_p();
        // Set after the creation step, which clears it: a replay tile ignores the mouse.
        t->bool_replay = profile.bool_replay;
        pic->setPosition(x_, y_);
        pic->setVisible(visible_);
        if (visible_ || profile.hidden_tiles_to_front)
            pic->bringToFront();
    } catch (...) {
        log_failure(lcScene, visible_ ? QStringLiteral("drawPai_f") : QStringLiteral("drawPai_invisible_f"));
        if (visible_) {
            debug_p(factory_text(texts_.draw_failed, pai_number_));
        } else {
            // A hidden tile that could not be made is given back rather than handed out half-built;
            // its store keeps the empty shell.
            debug_p(factory_text(texts_.invisible_failed, pai_number_));
            t->hide_p();
            return nullptr;
        }
    }
    return t;
}

TTileObject* TTiles136Logic::drawPai_f(int pai_number_, int pai_type_, int where_, double x_, double y_,
                                       int pai_size_)
{
    return draw_tile_p(pai_number_, pai_type_, where_, x_, y_, pai_size_, true);
}

TTileObject* TTiles136Logic::drawPai_invisible_f(int pai_number_, int pai_type_, int where_, double x_,
                                                 double y_, int pai_size_)
{
    return draw_tile_p(pai_number_, pai_type_, where_, x_, y_, pai_size_, false);
}

vg::TvgImage* TTiles136Logic::stick_template_f(int number_, int type_) const
{
    const bool h = type_ == 0;
    switch (number_) {
    case 100: return h ? img_stick100_h : img_stick100_v;
    case 1000: return h ? img_stick1000_h : img_stick1000_v;
    case 5000: return h ? img_stick5000_h : img_stick5000_v;
    case 10000: return h ? img_stick10000_h : img_stick10000_v;
    default: return nullptr;
    }
}

std::unique_ptr<vg::TvgImage> TTiles136Logic::get_stick_f(int number_, int type_)
{
    const vg::TvgImage* tmpl = stick_template_f(number_, type_);
    if (!tmpl)
        return nullptr;
    auto stick = tmpl->clone();
    if (profile.stick_hint_follows_option)
        stick->setShowHint(mj.bool_hint_on);
    return stick;
}

vg::TvgImage* TTiles136Logic::take_stick_picture_p(int number_, int type_)
{
    const vg::TvgImage* tmpl = stick_template_f(number_, type_);
    if (!tmpl)
        return nullptr;
    if (!profile.reset_frees_tiles) {
        // A clone shares its template's pixmap, so the pixmap tells which template it came from.
        const qint64 key = tmpl->picture().cacheKey();
        for (auto& pic : images) {
            if (!pic || pic->bool_in_use || pic->picture().cacheKey() != key)
                continue;
            pic->bool_in_use = true;
            pic->setSize(tmpl->width(), tmpl->height());
            pic->setRotateAngle(0);
            if (profile.stick_hint_follows_option)
                pic->setShowHint(mj.bool_hint_on);
            return pic.get();
        }
    }
    auto owned = get_stick_f(number_, type_);
    if (!owned)
        return nullptr;
    owned->bool_in_use = true;
    images.push_back(std::move(owned));
    return images.back().get();
}

namespace {
// The next object of a store: a released one taken again when `reuse` (a released shell owns no
// picture, body or hook, so it starts again as new in the same place), else a new one appended.
template <class Object>
Object* take_object(std::vector<std::unique_ptr<Object>>& store, std::size_t& taken, bool reuse)
{
    if (reuse && taken < store.size()) {
        Object* o = store[taken++].get();
        std::destroy_at(o);
        std::construct_at(o);
        return o;
    }
    store.push_back(std::make_unique<Object>());
    taken = store.size();
    return store.back().get();
}
} // namespace

TTileObject* TTiles136Logic::take_tile_object_p(TileStore& store, std::size_t& taken)
{
    return take_object(store, taken, !profile.reset_frees_tiles);
}

TStickObject* TTiles136Logic::take_stick_object_p()
{
    return take_object(stick_2d_physics, taken_since_clear.sticks, !profile.reset_frees_tiles);
}

void TTiles136Logic::release_kept_objects_p()
{
    quietly(lcScene, QStringLiteral("release_kept_objects_p"), [this] {
        // Sticks the table lists name were hidden by the clear already; this catches any other.
        for (auto& stick : stick_2d_physics)
            if (stick)
                stick->hide_p();
        for (auto& pic : images)
            if (pic)
                pic->bool_in_use = false;
    });
    taken_since_clear = {};
}

vg::TvgImage* TTiles136Logic::lay_stick_p(TStickObject& s, vg::TvgImage* pic, int number_, double x_, double y_)
{
    pic->setParentObject(img_table);
    s.image_2d = pic;
    s.stick_number = number_;
    s.active = true;
    pic->setPosition(x_, y_);
    return pic;
}

TStickObject* TTiles136Logic::drawTenbou_f(int number_, int type_, double x_, double y_)
{
    vg::TvgImage* pic = take_stick_picture_p(number_, type_);
    if (!pic)
        return nullptr;
    TStickObject* s = take_stick_object_p();
    try {
        lay_stick_p(*s, pic, number_, x_, y_);
        s->stick_type = type_;
        pic->setVisible(true);
    } catch (...) {
        log_failure(lcScene, QStringLiteral("drawTenbou_f"));
        debug_p(QStringLiteral("error drawTenbou_f"));
        // A stick that could not be laid is released, never handed out half-built.
        s->hide_p();
        return nullptr;
    }
    return s;
}

} // namespace velmor
