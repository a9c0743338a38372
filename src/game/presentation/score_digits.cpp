// The score rows of the table's centre: each seat's points as six coloured glyph pictures.

#include "game/presentation/score_digits.h"

#include "base/log_categories.h"
#include "game/presentation/presentation.h"
#include "game/table_refs.h"
#include "media/picture_store.h"
#include "scene/table_state.h"

namespace velmor {

namespace {
constexpr int kGlyphWidth = 12;
constexpr int kRowLength = 6;
constexpr int kPlusGlyph = 10;
constexpr int kMinusGlyph = 11;

std::unique_ptr<vg::TvgImage> hiddenGlyph(const vg::TvgImage& tmpl, int number)
{
    auto glyph = tmpl.clone();
    glyph->pai_number = number;
    glyph->setVisible(false);
    return glyph;
}
} // namespace

const DigitRowProfile& live_digit_profile()
{
    static const DigitRowProfile p{DigitRowProfile::Overflow::KeepRightmost, QString()};
    return p;
}

const DigitRowProfile& replay_digit_profile()
{
    static const DigitRowProfile p{DigitRowProfile::Overflow::KeepFirst, QStringLiteral("tmp_ nil")};
    return p;
}

std::vector<DigitPlace> digit_row_f(int point_, bool bool_plus_, const DigitRowProfile& profile)
{
    const QString s = QString::number(point_);
    const int length = static_cast<int>(s.size()) + (bool_plus_ ? 1 : 0);
    std::vector<int> glyphs;
    if (length < kRowLength)
        glyphs.assign(kRowLength - length, 0);
    if (bool_plus_)
        glyphs.push_back(kPlusGlyph);
    for (const QChar c : s)
        glyphs.push_back(c == u'-' ? kMinusGlyph : c.digitValue());
    // Places keep their index in the whole row: a longer live row shows its rightmost six at
    // 12 .. 72, a replay row its first six at 0 .. 60.
    const int n = static_cast<int>(glyphs.size());
    const int first = profile.overflow == DigitRowProfile::Overflow::KeepRightmost ? std::max(0, n - kRowLength) : 0;
    std::vector<DigitPlace> row;
    for (int q = first; q < std::min(n, first + kRowLength); ++q)
        row.push_back({glyphs[q], kGlyphWidth * q});
    return row;
}

const vg::TvgImage* ScoreDigits::digitTemplate(int number_, int type_)
{
    const vg::TvgImage* tmpl = nullptr;
    if (in_range(number_, kDigitGlyphCount) && in_range(type_, kDigitColourCount) && templates)
        tmpl = templates(digit_template_name(number_, type_));
    if (!tmpl && !profile.missing_template_text.isEmpty())
        host.diagnostic_p(profile.missing_template_text);
    return tmpl;
}

std::unique_ptr<vg::TvgImage> ScoreDigits::get_digit_f(int number_, int type_)
{
    const vg::TvgImage* tmpl = digitTemplate(number_, type_);
    return tmpl ? hiddenGlyph(*tmpl, number_) : nullptr;
}

void ScoreDigits::init_digit_p(int pos_, int type_)
{
    quietly(lcGame, QStringLiteral("init_digit_p"), [&] {
        if (!in_range(pos_, kSeats))
            return;
        auto& row = rows[static_cast<std::size_t>(pos_)];
        row.clear();
        built_[static_cast<std::size_t>(pos_)].clear();
        for (int i = 0; i < kRowLength; ++i) {
            auto glyph = get_digit_f(0, type_);
            if (!glyph)
                continue;
            glyph->setParentObject(refs.panel_digit[pos_]);
            glyph->setPosition(kGlyphWidth * i, 0);
            row.push_back(std::move(glyph));
        }
        for (auto& glyph : row)
            glyph->setVisible(true);
    });
}

void ScoreDigits::set_digit_p(int pos_, int point_, int type_, bool bool_plus_)
{
    quietly(lcGame, QStringLiteral("set_digit_p"), [&] {
        if (point_ == 0) {
            init_digit_p(pos_, type_);
            return;
        }
        if (!in_range(pos_, kSeats))
            return;
        auto& row = rows[static_cast<std::size_t>(pos_)];
        auto& built = built_[static_cast<std::size_t>(pos_)];
        const std::vector<DigitPlace> places = digit_row_f(point_, bool_plus_, profile);
        // Rightmost glyph first, as the row has always been kept.
        std::vector<BuiltGlyph> wanted;
        wanted.reserve(places.size());
        for (auto it = places.rbegin(); it != places.rend(); ++it)
            if (const vg::TvgImage* tmpl = digitTemplate(it->glyph, type_))
                wanted.push_back({tmpl, tmpl->contentVersion(), it->glyph, it->x});
        // A row that already shows these glyphs, cloned from these templates as they are now, in
        // this panel, stays: the points of most seats are the same at every refresh, and cloning
        // six glyphs again cost more than the rest of a deal's panels.
        const bool same = wanted == built && row.size() == wanted.size() &&
                          (row.empty() || row.front()->parentObject() == refs.panel_digit[pos_]);
        if (!same) {
            row.clear();
            for (const BuiltGlyph& g : wanted) {
                auto glyph = hiddenGlyph(*g.source, g.number);
                glyph->setParentObject(refs.panel_digit[pos_]);
                glyph->setPosition(g.x, 0);
                row.push_back(std::move(glyph));
            }
            built = std::move(wanted);
        }
        for (auto& glyph : row) {
            glyph->bringToFront();
            glyph->setVisible(true);
        }
        if (refs.panel_digit[pos_])
            refs.panel_digit[pos_]->repaint();
    });
}

void ScoreDigits::update_digit_p()
{
    quietly(lcGame, QStringLiteral("update_digit_p"), [this] {
        const int points[4] = {mj.pointME, mj.pointSIMO, mj.pointTOI, mj.pointKAMI};
        const int seats = mj.sanma_c ? 3 : 4;
        for (int s = 0; s < seats; ++s)
            set_digit_p(s, points[s], host.digit_colour_f(), false);
        set_shown(refs.panel_digit[kKami], !mj.sanma_c);
    });
}

void ScoreDigits::reset_digit_p(int type_)
{
    quietly(lcGame, QStringLiteral("reset_digit_p"), [&] {
        const int seats = mj.sanma_c ? 3 : 4;
        for (int s = 0; s < seats; ++s)
            set_digit_p(s, mj.sanma_c ? 35000 : 25000, type_, false);
        set_shown(refs.panel_digit[kKami], !mj.sanma_c);
    });
}

void ScoreDigits::setup_digit_p()
{
    quietly(lcGame, QStringLiteral("setup_digit_p"), [this] {
        static constexpr qreal angle[4] = {0, -90, 180, 90};
        for (int s = 0; s < kSeats; ++s) {
            vg::TvgObject* panel = refs.panel_digit[s];
            if (!panel)
                continue;
            panel->setParentObject(refs.img_center_front);
            if (refs.panel_point[s])
                panel->setPosition(refs.panel_point[s]->position());
            panel->setRotateAngle(angle[s]);
            panel->bringToFront();
            set_shown(refs.panel_point[s], false);
            panel->setVisible(true);
            init_digit_p(s, 0);
        }
    });
}

void ScoreDigits::clear_p()
{
    for (auto& row : rows)
        row.clear();
    for (auto& built : built_)
        built.clear();
}

} // namespace velmor
