// Country flags: the flag picture of each seat, cloned from the window's flag pictures into the
// seat's cache and shown in its name panel.

#include "scene/tiles136_logic.h"

#include "base/log_categories.h"
#include "scene/table_state.h"
#include "vg/vg_image.h"

namespace velmor {

namespace {
constexpr int kFlagIds = 232; // flag_0 .. flag_231
}

std::unique_ptr<vg::TvgImage> TTiles136Logic::get_flag2_f(int id_) const
{
    if (!in_range(id_, kFlagIds) || !tile_templates)
        return nullptr;
    const vg::TvgImage* tmpl = tile_templates(QStringLiteral("flag_%1").arg(id_));
    if (!tmpl)
        return nullptr;
    auto copy = tmpl->clone();
    copy->country_id = id_;
    copy->bool_in_use = false;
    return copy;
}

vg::TvgImage* TTiles136Logic::get_flag_f(int pos_, int id_)
{
    vg::TvgImage* result = nullptr;
    quietly(lcScene, QStringLiteral("get_flag_f"), [&] {
        if (!in_range(pos_, 4))
            return;
        auto& cache = cache_flag_of[pos_];
        for (auto& flag : cache)
            if (flag && flag->country_id == id_) {
                result = flag.get();
                return;
            }
        auto fresh = get_flag2_f(id_);
        if (!fresh)
            return;
        cache.push_back(std::move(fresh));
        result = cache.back().get();
    });
    return result;
}

void TTiles136Logic::show_flag_p(int pos_)
{
    try {
        if (!in_range(pos_, 4))
            return;
        vg::TvgImage* flag = get_flag_f(pos_, mj.country_of(pos_));
        img_flag_of[pos_] = flag;
        if (!flag) {
            qCDebug(lcScene) << "show_flag_p: no flag for country" << mj.country_of(pos_) << "at seat" << pos_;
            return;
        }
        flag->setParentObject(items.panel_seat[pos_]);
        const FlagPlacement& place = profile.flag;
        flag->setPosition(place.at);
        if (place.size)
            flag->setSize(place.size->width(), place.size->height());
        flag->setVisible(true);
        if (place.to_front)
            flag->bringToFront();
    } catch (...) {
        log_failure(lcScene, QStringLiteral("show_flag_p"));
        if (!profile.flag.report_failure)
            return;
        debug_p(QStringLiteral("show_flag_p Exception class name = "));
        debug_p(QStringLiteral("Exception message = ") + current_failure_text());
    }
}

void TTiles136Logic::hide_flag_p(int pos_)
{
    quietly(lcScene, QStringLiteral("hide_flag_p"), [&] {
        if (in_range(pos_, 4) && img_flag_of[pos_])
            img_flag_of[pos_]->setVisible(false);
    });
}

void TTiles136Logic::setup_flag_p()
{
    quietly(lcScene, QStringLiteral("setup_flag_p"), [this] {
        for (auto& cache : cache_flag_of)
            if (auto flag = get_flag2_f(102))
                cache.push_back(std::move(flag));
    });
}

} // namespace velmor
