#pragma once

#include "scene/tile_pictures.h"
#include "vg/vg_image.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace velmor {

class PresentationHost;
struct TableRefs;
struct TableState;

// What the live and the replay score rows do differently.
struct DigitRowProfile {
    // Which six characters a row longer than six keeps: the rightmost (live) or the first (replay).
    enum class Overflow { KeepRightmost, KeepFirst } overflow;
    // The diagnostic line for a glyph or colour without a template; empty for none.
    QString missing_template_text;
};

const DigitRowProfile& live_digit_profile();
const DigitRowProfile& replay_digit_profile();

// One glyph of a score row: glyph 0-11 (10 plus, 11 minus) at X in the seat's digit panel.
struct DigitPlace {
    int glyph;
    int x;
    bool operator==(const DigitPlace&) const = default;
};

// The glyphs a row shows for point_, left to right: leading zeros up to six places, the plus sign
// when asked, the characters; a row of more than six keeps six as the profile says.
std::vector<DigitPlace> digit_row_f(int point_, bool bool_plus_, const DigitRowProfile& profile);

// The score rows of the table's centre: each seat's points as six glyph pictures cloned from the
// digit templates, in the panel turned to face the seat.
class ScoreDigits {
public:
    ScoreDigits(TableState& mj, TableRefs& refs, PresentationHost& host, const TemplateLookup& templates,
                const DigitRowProfile& profile)
        : mj(mj), refs(refs), host(host), templates(templates), profile(profile)
    {
    }
    TableState& mj;
    TableRefs& refs;
    PresentationHost& host;
    const TemplateLookup& templates;
    const DigitRowProfile& profile;

    // The glyph pictures of each seat's row (array_digit_me .. _kami).
    std::array<std::vector<std::unique_ptr<vg::TvgImage>>, 4> rows{};

    // A hidden clone of glyph 0-12 (10 plus, 11 minus, 12 point) in colour 0-5; nullptr otherwise.
    std::unique_ptr<vg::TvgImage> get_digit_f(int number_, int type_);
    void init_digit_p(int pos_, int type_);
    void set_digit_p(int pos_, int point_, int type_, bool bool_plus_);
    // Every seated row again in the table's colour now.
    void update_digit_p();
    // Rows of the starting points in colour type_.
    void reset_digit_p(int type_);
    // Moves the digit panels onto the centre over the text panels and shows rows of zeros.
    void setup_digit_p();
    void clear_p();

private:
    // One glyph of a row as set_digit_p built it: the template it was cloned from, in the version it
    // had, and the glyph's place.
    struct BuiltGlyph {
        const vg::TvgImage* source;
        quint64 sourceVersion;
        int number;
        int x;
        bool operator==(const BuiltGlyph&) const = default;
    };
    // The template of glyph number_ in colour type_, or nullptr with the profile's diagnostic.
    const vg::TvgImage* digitTemplate(int number_, int type_);
    // What set_digit_p last built for each row, rightmost first; empty after any other change.
    std::array<std::vector<BuiltGlyph>, 4> built_{};
};

} // namespace velmor
