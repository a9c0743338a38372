#pragma once

#include <QString>

namespace velmor {

// The fixed country list of the settings window. An entry's index is the country id that the
// client sends at login and that the server sends back for every player, so the order and the
// count never change: entries are only ever renamed, never inserted, moved or removed.
// Id 0 is "Afghanistan", 102 "Japan" and the last entry, 229, "Other". Ids 230 and 231 have
// flag pictures but no entry.
constexpr int kCountryCount = 230;
constexpr int kFlagCount = 232;
constexpr int kCountryJapan = 102;
constexpr int kCountryOther = 229;

struct Country {
    const char* iso;  // ISO 3166-1 alpha-2, lower case; empty for "Other"
    const char* name; // English name, UTF-8
};

// The entry of a country id, or nullptr outside 0-229.
const Country* country(int id);
// The ISO code of a country id ("jp"), or an empty text outside the list and for "Other".
QString country_iso(int id);
// The English name of a country id, or an empty text outside the list.
QString country_name(int id);
// Every name in id order, for the settings window's list.
QStringList country_names();

} // namespace velmor
