// The replay's sound gate and volume; the cues themselves are the shared table cues with the
// replay's profile (the message cue waits for the gate, no fallback game-over sound).

#include "replay/form_table_replay.h"

#include "scene/interpreter_state.h"
#include "scene/table_state.h"

namespace velmor {

bool Tform_table_replay::sound_ok_f() const
{
    if (!table_state || !interpreter_state)
        return false;
    return sound_gate_f(interpreter_state->recovering, table_state->audience, interpreter_state->sync);
}

void Tform_table_replay::set_volume_p(const QString& text) { cues.set_volume_p(text); }

} // namespace velmor
