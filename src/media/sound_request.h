#pragma once

#include <QString>

#include <optional>

namespace velmor {

// The sound requests in the player's XML invoke form, exactly as the table windows send them:
//   <invoke name="play_pon" returntype="null"></invoke>
//   <invoke name="play_tehai_open" returntype="null"><arguments><number>13</number></arguments></invoke>
//   <invoke name="set_volume" returntype="null"><arguments><string>0.5</string></arguments></invoke>
QString sound_request(const QString& name);
QString sound_request(const QString& name, int number);
QString volume_request(const QString& volumeText);

// Whether a request name is made of letters, digits and underscores only (at most 64): the only
// names a request may carry, and the only ones that may become file names.
bool is_plain_sound_name(const QString& name);

struct SoundRequest {
    QString name;
    std::optional<int> number;
    std::optional<QString> text;
};

// The name and argument of a request; nothing for text that is not one invoke element with a
// name, or whose name is not made of letters, digits and underscores.
std::optional<SoundRequest> parse_sound_request(const QString& xml);

} // namespace velmor
