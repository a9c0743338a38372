#pragma once

#include "scene/tile_pictures.h"

#include <QHash>
#include <QString>

#include <memory>

namespace velmor {

class PictureStore;

// The hidden template pictures that the table scenes and the score rows clone: the 188 tile
// templates img_<face>_<seat>, the eight point sticks img_stick<value>_<h|v> and the 78 score
// digits img_digit_<glyph>_<colour>. All of them are made once, when the store is built from the
// picture store; a lookup never makes one. Whoever owns the replay window holds the store (it is
// made before the live table window), and the live table takes its tile and digit templates from it.
class TemplateStore {
public:
    explicit TemplateStore(const PictureStore& pictures);
    ~TemplateStore();
    TemplateStore(const TemplateStore&) = delete;
    TemplateStore& operator=(const TemplateStore&) = delete;

    // The template of that name, or nullptr.
    const vg::TvgImage* find(const QString& name) const;
    // Picture code 0-47 and set 0-3; value 100, 1000, 5000 or 10000 with type 0 lying, any other
    // standing; glyph 0-12 and colour 0-5. nullptr out of range.
    const vg::TvgImage* tile(int code, int set) const;
    const vg::TvgImage* stick(int value, int type) const;
    const vg::TvgImage* digit(int glyph, int colour) const;
    int count() const { return static_cast<int>(templates_.size()); }

    // The lookup the scenes and controllers are given; valid while the store lives.
    TemplateLookup lookup() const;

private:
    void add(const QString& name, const PictureStore& pictures);
    QHash<QString, std::shared_ptr<const vg::TvgImage>> templates_;
};

} // namespace velmor
