#pragma once

#include <QString>

namespace velmor {

class TI18n;

// What the live table asks of the replay window: its two sound cues and its controller's text
// lookup. (The templates it holds are the template store, which the live table is given
// directly.) The replay window does not exist yet; NullReplayWindow stands in until it does.
class ReplayWindowLink {
public:
    virtual ~ReplayWindowLink() = default;
    virtual void messageSoundPlay_p(int number) {}
    virtual void uradoraSoundPlay_p(int pos_) {}
    // The replay controller's text lookup := none (the live controller's destruction asks for it).
    virtual void clear_controller_i18n_p() {}
};

class NullReplayWindow final : public ReplayWindowLink {};

} // namespace velmor
