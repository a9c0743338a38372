#include "scene/template_store.h"

#include "media/country_list.h"
#include "media/picture_store.h"
#include "vg/vg_image.h"

namespace velmor {

namespace {
constexpr int kStickValues[4] = {100, 1000, 5000, 10000};

QString stick_name(int value, int type)
{
    return QStringLiteral("img_stick%1_").arg(value) + (type == 0 ? u'h' : u'v');
}
} // namespace

TemplateStore::TemplateStore(const PictureStore& pictures)
{
    for (int set = 0; set < kPictureSetCount; ++set)
        for (int code = 0; code < kPictureCodeCount; ++code)
            add(tile_template_name(code, set), pictures);
    for (const int value : kStickValues)
        for (const int type : {0, 1})
            add(stick_name(value, type), pictures);
    for (int colour = 0; colour < kDigitColourCount; ++colour)
        for (int glyph = 0; glyph < kDigitGlyphCount; ++glyph)
            add(digit_template_name(glyph, colour), pictures);
    // The seat panels' flags: the scenes clone one per seat and country.
    for (int id = 0; id < kFlagCount; ++id)
        add(QStringLiteral("flag_%1").arg(id), pictures);
}

TemplateStore::~TemplateStore() = default;

void TemplateStore::add(const QString& name, const PictureStore& pictures)
{
    // Two picture codes share one tile face: its template is made once.
    if (templates_.contains(name) || !pictures.contains(name))
        return;
    auto tmpl = std::make_shared<vg::TvgImage>(pictures.picture(name));
    tmpl->setVisible(false);
    templates_.insert(name, std::move(tmpl));
}

const vg::TvgImage* TemplateStore::find(const QString& name) const
{
    const auto it = templates_.constFind(name);
    return it == templates_.constEnd() ? nullptr : it->get();
}

const vg::TvgImage* TemplateStore::tile(int code, int set) const
{
    const QString name = tile_template_name(code, set);
    return name.isEmpty() ? nullptr : find(name);
}

const vg::TvgImage* TemplateStore::stick(int value, int type) const
{
    for (const int v : kStickValues)
        if (v == value)
            return find(stick_name(value, type));
    return nullptr;
}

const vg::TvgImage* TemplateStore::digit(int glyph, int colour) const
{
    const QString name = digit_template_name(glyph, colour);
    return name.isEmpty() ? nullptr : find(name);
}

TemplateLookup TemplateStore::lookup() const
{
    return [this](const QString& name) { return find(name); };
}

} // namespace velmor
