#include "scene/tiles136_logic.h"

#include "base/random.h"
#include "base/tile_code.h"
#include "scene/scene_host.h"
#include "scene/table_state.h"
#include "vg/vg_effects.h"
#include "vg/vg_image.h"

#include <QCoreApplication>

namespace velmor {

namespace {
void let_events_run()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
}

QString seat_timer_name(const char* family, int seat)
{
    return QString::fromLatin1(family) + QLatin1Char('_') + seat_suffix(seat);
}
} // namespace

TTiles136Logic::TTiles136Logic(TableState& state, SceneHost& host_) : mj(state), host(host_) {}

TTiles136Logic::~TTiles136Logic() { on_destroy_p(); }

void TTiles136Logic::debug_p(const QString& t) const
{
    if (output)
        output(t);
}

void TTiles136Logic::set_step_p(Timer& t, std::function<void()> step)
{
    t.setOnTimer([&t, step = std::move(step)] {
        t.stop();
        if (step)
            step();
    });
}

// ---------------------------------------------------------------- life of the scene

void TTiles136Logic::on_create_p()
{
    // Creation abandons the rest silently.
    quietly([this] {
        prepare_box2d_p();
        create_timers_p();
        matihai_list.clear();
        init_p();
    });
}

void TTiles136Logic::create_timers_p()
{
    timers_.clear();
    auto add = [this](Timer& t, int interval, QString name, bool one_shot = true) {
        t.stop();
        t.setInterval(interval);
        if (one_shot)
            set_step_p(t, {});
        timers_.emplace_back(std::move(name), &t);
    };
    for (int s = 0; s < 4; ++s)
        add(timer_sutehai_move[s], 50, seat_timer_name("timer_sutehai_move", s));
    add(timer_physics, 40, QStringLiteral("timer_physics"), false);
    timer_physics.setOnTimer([this] { on_timer_physics(); });
    for (int s = 0; s < 4; ++s)
        add(timer_tehai_open[s], 200, seat_timer_name("timer_tehai_open", s));
    for (int s = 0; s < 4; ++s)
        add(timer_tehai_open_tumo[s], 200, seat_timer_name("timer_tehai_open_tumo", s));
    for (int s = 0; s < 4; ++s)
        add(timer2_tehai_open_tumo[s], 200, seat_timer_name("timer2_tehai_open_tumo", s));
    for (int s = 0; s < 4; ++s)
        add(timer_tehai_ryukyoku[s], 200, seat_timer_name("timer_tehai_ryukyoku", s));
    add(timer_riti_oku, 1200, QStringLiteral("timer_riti_oku"));
    add(timer_open_dora, 800, QStringLiteral("timer_open_dora"));
    for (int i = 0; i < 5; ++i)
        add(timer_uradora[i], 100 + 200 * i, QStringLiteral("timer_uradora%1").arg(i + 1));
    for (int s = 0; s < 4; ++s)
        add(timer_freeze[s], 500, seat_timer_name("timer_freeze", s));
    // The countdown and the display tick repeat until their own steps stop them.
    add(timer_time_out, 1000, QStringLiteral("timer_time_out"));
    add(timer_limit_start, 3000, QStringLiteral("timer_limit_start"));
    add(timer_led, 50, QStringLiteral("timer_led"));
    add(timer_select_ankan, 1000, QStringLiteral("timer_select_ankan"));
    add(timer_select_kakan, 1000, QStringLiteral("timer_select_kakan"));
    add(timer_naki_ron, 1000, QStringLiteral("timer_naki_ron"));
    add(timer_sute, 1000, QStringLiteral("timer_sute"));
}

void TTiles136Logic::init_p()
{
    guarded(output, QStringLiteral("init_p"), [this] {
        setup_pool_p();
        bou100_count = 10;
        bou1000_count = 4;
        bou5000_count = 2;
        bou10000_count = 1;
        for (int s = 0; s < 4; ++s) {
            tile_sutehai_of[s] = {};
            tile_tehai_of[s] = {};
            naki_list_of[s] = {};
        }
        sute_base_of = {TPointD{332, 450}, TPointD{502, 406}, TPointD{461, 230}, TPointD{279, 287}};
        sute_of = sute_base_of;
        haipai_of = {TPointD{31, 703}, TPointD{771, 610}, TPointD{686, 30}, TPointD{30, 30}};
        tehai_open = {31, 670};
        tehaiS_open = {749, 610};
        tehaiK_open = {30, 30};
        naki1_of = {TPointD{762.0 - (3 * W + H), 738.0 - H}, TPointD{755, 30}, TPointD{H + 10.0, 30},
                    TPointD{31, 525}};
        yama_of = {TPointD{688, 609}, TPointD{680, 79}, TPointD{105, 84}, TPointD{107, 616}};
        yama_ue_of = {TPointD{685, 606}, TPointD{677, 82}, TPointD{108, 87}, TPointD{110, 613}};
        yama_kubomi_of = {TPointD{135, 601}, TPointD{698, 83}, TPointD{137, 83}, TPointD{89, 83}};
        riti_loc_of = {QPoint(376, static_cast<int>(sute_base_of[0].Y) - 18),
                       QPoint(static_cast<int>(sute_base_of[1].X) - 18, 327),
                       QPoint(376, static_cast<int>(sute_base_of[2].Y) + 55),
                       QPoint(static_cast<int>(sute_base_of[3].X) + 55, 324)};
    });
}

void TTiles136Logic::initKyoku_p()
{
    guarded(output, QStringLiteral("initKyoku_p"), [this] {
        timer_physics.stop();
        point_matihai_loc = 0;
        matihai_list.clear();
        bool_sound_off = false;
        tedasi_index_of = {-1, -1, -1, -1};
        open_pos = -1;
        bool_first_tumo_done = false;
        for (int s = 0; s < 4; ++s) {
            tile_sutehai_of[s] = {};
            tile_tehai_of[s] = {};
            naki_list_of[s] = {};
            pon_of[s].fill(kNoTile);
            usedRed5_of[s].fill(false);
            usedRed3_of[s].fill(false);
            sutehaiArray_of[s].fill(-1);
            sutehaiArrayD_of[s].fill(false);
            nakiArray_of[s].fill(-1);
        }
        sute_of = sute_base_of;
        nakiCt_of = {};
        kanAll = 0;
        ritiSengen_of = {};
        index_sutehaiArray_of = {};
        bool_adjust_naki_simo = false;
        bool_adjust_naki_toi = false;
    });
    quietly([this] {
        for (vg::TvgEffect* glow : detach_on_hand_start)
            if (glow)
                glow->setParent(nullptr);
    });
}

void TTiles136Logic::release_list_p(TileList& list, const QString& name)
{
    guarded(output, name, [&list] {
        for (TTileObject* t : list)
            if (t)
                t->hide_p();
    });
    list.clear();
}

void TTiles136Logic::clear_references_p()
{
    // The reset frees every sprite object: nothing may keep naming them.
    for (int s = 0; s < 4; ++s) {
        tile_sutehai_of[s].clear();
        naki_list_of[s].clear();
        haipai_physics_of[s].clear();
        array_tenbou_of[s].clear();
    }
    tile_tumo.clear();
    tile_wanpai.clear();
    tile_rinsyan = {};
    tile_current_tumo_of = {};
    tile_current_sute_of = {};
    tile_current_sutehai_table = nullptr;
    ritibou_of = {};
}

void TTiles136Logic::clear_all_p()
{
    const bool done = guarded(output, QStringLiteral("at clear_all_p"), [this] {
        init_pool_p();
        bou100_count_shown = bou1000_count_shown = bou5000_count_shown = bou10000_count_shown = 0;
        if (physics_)
            physics_->clear_forces();
        for (auto* refs : {&tile_dora, &tile_uradora})
            for (TTileObject*& t : *refs) {
                if (t)
                    t->hide_p();
                t = nullptr;
            }
        static const char* const suffix[4] = {"", "S", "T", "K"};
        for (int s = 0; s < 4; ++s)
            release_list_p(tile_yama_of[s], QStringLiteral("clear tile_yama") + QLatin1String(suffix[s]));
        for (int s = 0; s < 4; ++s)
            release_list_p(tile_tehai_of[s], QStringLiteral("clear tehai") + QLatin1String(suffix[s]));
        guarded(output, QStringLiteral("at clear_all_p 4"), [this] {
            for (std::size_t i = 0; i < paiset_2d.size(); ++i) {
                try {
                    if (paiset_2d[i])
                        paiset_2d[i]->hide_p();
                } catch (...) {
                    debug_p(QStringLiteral("error at clear_all_p [4] +") + QString::number(i));
                }
            }
            paiset_2d.clear();
        });
        guarded(output, QStringLiteral("at clear_all_p 5"), [this] {
            for (auto& t : paiset_2d_physics)
                if (t)
                    t->hide_p();
            paiset_2d_physics.clear();
        });
        // The point sticks in front of the seats and the riichi sticks.
        for (auto& stick : stick_2d_physics)
            if (stick)
                stick->hide_p();
        clear_references_p();
        free_all_p();
    });
    if (!done)
        clear_references_p();
}

void TTiles136Logic::free_all_p()
{
    guarded(output, QStringLiteral("at free_all_p"), [this] {
        guarded(output, QStringLiteral("at free_all_p 4"), [this] { paiset_2d.clear(); });
        guarded(output, QStringLiteral("at free_all_p 5"), [this] { paiset_2d_physics.clear(); });
        guarded(output, QStringLiteral("at free_all_p 6"), [this] {
            for (auto& stick : stick_2d_physics)
                if (stick)
                    stick->hide_p();
            stick_2d_physics.clear();
        });
        quietly([this] { images.clear(); });
    });
}

void TTiles136Logic::time_all_off_p()
{
    quietly([this] {
        for (auto& [name, t] : timers_)
            t->stop();
    });
}

void TTiles136Logic::on_destroy_p()
{
    if (!physics_ && timers_.empty())
        return;
    // Timers first: no step may run on a half-destroyed scene.
    for (auto& [name, t] : timers_) {
        t->stop();
        t->setOnTimer({});
    }
    timers_.clear();
    quietly([this] { clear_all_p(); });
    quietly([this] { free_all_p(); });
    quietly([this] { clear_pool_p(); });
    quietly([this] {
        for (auto& flag : img_flag_of) {
            if (flag)
                flag->setVisible(false);
            flag = nullptr;
        }
    });
    quietly([this] {
        for (int s = 0; s < 4; ++s) {
            tile_yama_of[s].clear();
            tile_tehai_of[s].clear();
        }
        clear_references_p();
        matihai_list.clear();
    });
    physics_.reset();
}

// ---------------------------------------------------------------- pool and factories

QSizeF TTiles136Logic::template_size_p(int pai_number_, int pai_type_, const vg::TvgImage* pic) const
{
    // A reused picture may carry an earlier caller's size: "kept" means the template's own size.
    const vg::TvgImage* tmpl = tile_templates ? tile_templates(tile_template_name(pai_number_, pai_type_)) : nullptr;
    if (tmpl)
        return {tmpl->width(), tmpl->height()};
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
    quietly([this] {
        for (int set = 0; set < kPictureSetCount; ++set) {
            for (int code = 0; code < kPictureCodeCount; ++code) {
                auto& list = array_of_pool[set][code];
                quietly([&] {
                    for (int n = 0; n < 2; ++n) {
                        auto pic = get_tile2_f(code, set);
                        if (!pic)
                            break;
                        pic->setVisible(false);
                        list.push_back(std::move(pic));
                        let_events_run();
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
    try {
        if (!valid_picture_code(pai_number_) || !valid_picture_set(pai_type_))
            return nullptr;
        auto& list = array_of_pool[pai_type_][pai_number_];
        for (auto& pic : list) {
            if (pic && !pic->bool_in_use && pic->pai_number == pai_number_) {
                pic->bool_in_use = true;
                return pic.get();
            }
        }
        auto pic = get_tile2_f(pai_number_, pai_type_);
        if (!pic)
            return nullptr;
        pic->bool_in_use = true;
        list.push_back(std::move(pic));
        return list.back().get();
    } catch (...) {
        return nullptr;
    }
}

void TTiles136Logic::init_pool_p()
{
    guarded(output, QStringLiteral("init_pool_p"), [this] {
        for (auto& pool : array_of_pool)
            for (auto& list : pool)
                quietly([&list] {
                    for (auto& pic : list)
                        if (pic) {
                            pic->bool_in_use = false;
                            pic->setRotateAngle(0);
                        }
                });
        let_events_run();
    });
}

void TTiles136Logic::clear_pool_p()
{
    for (auto& pool : array_of_pool)
        for (auto& list : pool)
            quietly([&list] { list.clear(); });
}

void TTiles136Logic::bind_tile_p(TTileObject& t, vg::TvgImage* pic, int pai_number_, int pai_type_, int where_)
{
    t.state = &mj;
    t.host = &host;
    t.table = img_table;
    t.pai_Integer = pai_number_;
    t.pai_image_2d = pic;
    t.where = where_;
    t.active = true;
    t.pai_type = pai_type_;
}

QSizeF TTiles136Logic::size_tile_p(vg::TvgImage* pic, int pai_number_, int pai_type_, int pai_size_)
{
    const QSizeF size = tile_factory_size(pai_number_, pai_type_, pai_size_, template_size_p(pai_number_, pai_type_, pic));
    pic->setSize(size.width(), size.height());
    return size;
}

TTileObject* TTiles136Logic::draw_tile_p(int pai_number_, int pai_type_, int where_, double x_, double y_,
                                         int pai_size_, bool visible_)
{
    vg::TvgImage* pic = get_tile_f(pai_number_, pai_type_);
    if (!pic) {
        debug_p(QStringLiteral("img_ nil"));
        return nullptr;
    }
    auto tile = std::make_unique<TTileObject>();
    TTileObject* t = tile.get();
    size_tile_p(pic, pai_number_, pai_type_, pai_size_);
    try {
        pic->setParentObject(img_table);
        bind_tile_p(*t, pic, pai_number_, pai_type_, where_);
        t->on_create_p();
        pic->setPosition(x_, y_);
        pic->setVisible(visible_);
        if (visible_)
            pic->bringToFront();
    } catch (...) {
        if (visible_) {
            debug_p(QStringLiteral("error at draw pai_number_=") + QString::number(pai_number_));
        } else {
            // A hidden tile that could not be made is given back rather than kept half-built.
            debug_p(QStringLiteral("error drawPai_invisible_f  pai_number_=") + QString::number(pai_number_));
            t->hide_p();
            return nullptr;
        }
    }
    paiset_2d.push_back(std::move(tile));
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

std::unique_ptr<vg::TvgImage> TTiles136Logic::get_stick_f(int number_, int type_)
{
    const bool h = type_ == 0;
    vg::TvgImage* tmpl = nullptr;
    switch (number_) {
    case 100: tmpl = h ? img_stick100_h : img_stick100_v; break;
    case 1000: tmpl = h ? img_stick1000_h : img_stick1000_v; break;
    case 5000: tmpl = h ? img_stick5000_h : img_stick5000_v; break;
    case 10000: tmpl = h ? img_stick10000_h : img_stick10000_v; break;
    default: return nullptr;
    }
    return tmpl ? tmpl->clone() : nullptr;
}

vg::TvgImage* TTiles136Logic::lay_stick_p(TStickObject& s, std::unique_ptr<vg::TvgImage> owned, int number_,
                                          double x_, double y_)
{
    vg::TvgImage* pic = owned.get();
    pic->setParentObject(img_table);
    images.push_back(std::move(owned));
    s.table = img_table;
    s.image_2d = pic;
    s.stick_number = number_;
    s.active = true;
    pic->setPosition(x_, y_);
    return pic;
}

TStickObject* TTiles136Logic::drawTenbou_f(int number_, int type_, double x_, double y_)
{
    auto owned = get_stick_f(number_, type_);
    if (!owned)
        return nullptr;
    auto stick = std::make_unique<TStickObject>();
    TStickObject* s = stick.get();
    try {
        vg::TvgImage* pic = lay_stick_p(*s, std::move(owned), number_, x_, y_);
        s->stick_type = type_;
        pic->setVisible(true);
        stick_2d_physics.push_back(std::move(stick));
    } catch (...) {
        debug_p(QStringLiteral("error drawTenbou_f"));
        // A stick that did not reach its store is freed here: never hand out a pointer to it.
        if (stick)
            return nullptr;
    }
    return s;
}

// ---------------------------------------------------------------- physics

void TTiles136Logic::prepare_box2d_p()
{
    quietly([this] { physics_ = std::make_unique<PhysicsWorld>(); });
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
    auto tile = std::make_unique<TTileObject>();
    TTileObject* t = tile.get();
    quietly([&] {
        const QSizeF size = size_tile_p(pic, pai_number_, pai_type_, pai_size_);
        pic->setParentObject(img_table);
        pic->bringToFront();
        bind_tile_p(*t, pic, pai_number_, pai_type_, where_);
        t->b_glow_on = false;
        pic->setPosition(x_, y_);
        PhysicsWorld::BodyDesc desc = body_;
        desc.half_w = size.width() / 2 + pad_x_;
        desc.half_h = size.height() / 2 + pad_y_;
        give_body(*t, physics_.get(), desc);
        pic->setVisible(true);
    });
    paiset_2d_physics.push_back(std::move(tile));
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

namespace {
// The small random offset, angle and drift every laid tile and stick gets.
struct Jitter {
    double dx, dy, a, vx, vy;
};
Jitter random_jitter(double offset, double angle, double speed)
{
    Jitter j{offset * random_unit(), offset * random_unit(), angle * random_unit(), 0, 0};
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

TTileObject* TTiles136Logic::add_tile_with_physics_random(int pai_number_, int pai_type_, int where_, double x_,
                                                          double y_, double pad_x_, double pad_y_,
                                                          int pai_size_, bool b_cut_)
{
    const Jitter j = random_jitter(0.5, 0.1, 1e-5);
    return add_tile_with_physics(pai_number_, pai_type_, where_, x_ + j.dx, y_ + j.dy, pad_x_, pad_y_, pai_size_,
                                 j.vx, j.vy, 0, j.a, b_cut_);
}

TTileObject* TTiles136Logic::add_tile_with_physics_random(int pai_number_, int pai_type_, int where_, double x_,
                                                          double y_, int pai_size_)
{
    const Jitter j = random_jitter(0.5, 0.1, 1e-5);
    return add_tile_with_physics(pai_number_, pai_type_, where_, x_ + j.dx, y_ + j.dy, pai_size_, j.vx, j.vy, 0, j.a);
}

TStickObject* TTiles136Logic::add_stick_with_physics(int number_, int type_, double x_, double y_, double vx,
                                                     double vy, double angular_velocity_, double rotation_)
{
    if (!timer_physics.enabled())
        timer_physics.start();
    auto owned = get_stick_f(number_, type_);
    if (!owned)
        return nullptr;
    auto stick = std::make_unique<TStickObject>();
    TStickObject* s = stick.get();
    quietly([&] {
        vg::TvgImage* pic = lay_stick_p(*s, std::move(owned), number_, x_, y_);
        const PhysicsWorld::BodyDesc desc =
            moving({.x = x_, .y = y_, .half_w = pic->width() / 2, .half_h = pic->height() / 2, .density = 0.1,
                    .friction = 1e11},
                   vx, vy, angular_velocity_, rotation_);
        give_body(*s, physics_.get(), desc);
        pic->setVisible(true);
    });
    stick_2d_physics.push_back(std::move(stick));
    return s;
}

TStickObject* TTiles136Logic::add_stick_with_physics_random(int number_, int type_, double x_, double y_)
{
    const Jitter j = random_jitter(2.0, 0.05, 1e-6);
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
    let_events_run();
    update_box2d_p();
    let_events_run();
}

// ---------------------------------------------------------------- helpers

void TTiles136Logic::hide_flag_p(int pos_)
{
    quietly([&] {
        if (in_range(pos_, 4) && img_flag_of[pos_])
            img_flag_of[pos_]->setVisible(false);
    });
}

int TTiles136Logic::getWaremePos_f(int me1, int me2, int oya) const
{
    const int s = me1 + me2;
    if (s < 2 || s > 12)
        return 1;
    if (mj.sanma_c)
        return in_range(oya, 3) ? (oya + s - 1) % 3 : 1;
    return in_range(oya, 4) ? (oya + s - 1) % 4 : 1;
}

int TTiles136Logic::get_random_number(int I) { return velmor::get_random_number(I); }
int TTiles136Logic::to_white_pai_number(int code) { return velmor::to_white_pai_number(code); }

} // namespace velmor
