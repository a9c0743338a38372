#pragma once

#include "scene/tile_pictures.h"

namespace velmor {

class TI18n;

// What the live table asks of the replay window: the picture templates it holds (tiles, digits,
// mats), its two sound cues and its controller's text lookup. The replay window does not exist
// yet; NullReplayWindow stands in until it does.
class ReplayWindowLink {
public:
    virtual ~ReplayWindowLink() = default;
    // The template of that name ("img_m1_me", "img_digit_0_yellow", "img_mat_blue", ...), or nullptr.
    virtual const vg::TvgImage* template_picture(const QString& name) const { return nullptr; }
    virtual void messageSoundPlay_p(int number) {}
    virtual void uradoraSoundPlay_p(int pos_) {}
    // The replay controller's text lookup := none (the live controller's destruction asks for it).
    virtual void clear_controller_i18n_p() {}
};

class NullReplayWindow final : public ReplayWindowLink {};

} // namespace velmor
