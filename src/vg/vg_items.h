#pragma once

#include <QPixmap>
#include <QRectF>
#include <QString>

namespace velmor::vg {

class TvgButton;
class TvgImage;
class TvgLabel;
class TvgObject;
class TvgPanel;

// Scene items as a window's form makes them: children their parent owns, placed and named.
TvgImage* make_picture(TvgObject* parent, const QPixmap& pix, qreal x, qreal y, const QString& name);
TvgLabel* make_label(TvgObject* parent, const QString& text, QRectF at, qreal size, const QString& name);
TvgPanel* make_panel(TvgObject* parent, QRectF at, const QString& name);
TvgButton* make_button(TvgObject* parent, const QString& caption, QRectF at, qreal font_size, const QString& name);

} // namespace velmor::vg
