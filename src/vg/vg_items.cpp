#include "vg/vg_items.h"

#include "vg/vg_controls.h"
#include "vg/vg_image.h"

namespace velmor::vg {

TvgImage* make_picture(TvgObject* parent, const QPixmap& pix, qreal x, qreal y, const QString& name)
{
    auto* img = new TvgImage(pix, parent);
    img->setOwnedByParent(true);
    img->setPosition(x, y);
    img->setObjectName(name);
    return img;
}

TvgLabel* make_label(TvgObject* parent, const QString& text, QRectF at, qreal size, const QString& name)
{
    auto* label = new TvgLabel(text, parent);
    label->setOwnedByParent(true);
    label->setPosition(at.topLeft());
    label->setSize(at.width(), at.height());
    label->setFontSize(size);
    label->setObjectName(name);
    return label;
}

TvgPanel* make_panel(TvgObject* parent, QRectF at, const QString& name)
{
    auto* panel = new TvgPanel(parent);
    panel->setOwnedByParent(true);
    panel->setPosition(at.topLeft());
    panel->setSize(at.width(), at.height());
    panel->setObjectName(name);
    return panel;
}

TvgButton* make_button(TvgObject* parent, const QString& caption, QRectF at, qreal font_size, const QString& name)
{
    auto* button = new TvgButton(caption, parent);
    button->setOwnedByParent(true);
    button->setPosition(at.topLeft());
    button->setSize(at.width(), at.height());
    button->setFontSize(font_size);
    button->setObjectName(name);
    return button;
}

} // namespace velmor::vg
