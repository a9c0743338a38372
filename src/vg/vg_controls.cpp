#include "vg/vg_controls.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QTextLayout>

namespace velmor::vg {

namespace {

QFont withPointSize(QFont font, qreal size)
{
    if (size > 0)
        font.setPointSizeF(size);
    return font;
}

} // namespace

// ---- TvgRectangle

TvgRectangle::TvgRectangle(TvgObject* parent) : TvgObject(parent) {}

void TvgRectangle::setFillColor(const QColor& c)
{
    fill_ = c;
    contentChanged();
}

void TvgRectangle::setStrokeColor(const QColor& c)
{
    stroke_ = c;
    contentChanged();
}

void TvgRectangle::setStrokeThickness(qreal t)
{
    strokeThickness_ = t;
    contentChanged();
}

void TvgRectangle::setCornerRadius(qreal r)
{
    radius_ = r;
    contentChanged();
}

void TvgRectangle::paintContent(QPainter* painter)
{
    const bool outline = stroke_.alpha() > 0 && strokeThickness_ > 0;
    const qreal inset = outline ? strokeThickness_ / 2 : 0;
    const QRectF r = localRect().adjusted(inset, inset, -inset, -inset);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, radius_ > 0);
    painter->setPen(outline ? QPen(stroke_, strokeThickness_) : QPen(Qt::NoPen));
    painter->setBrush(fill_);
    if (radius_ > 0)
        painter->drawRoundedRect(r, radius_, radius_);
    else
        painter->drawRect(r);
    painter->restore();
}

// ---- TvgPanel

TvgPanel::TvgPanel(TvgObject* parent) : TvgRectangle(parent)
{
    setFillColor(QColor(0x10, 0x14, 0x18, 0xB0));
    setStrokeColor(QColor(0xFF, 0xFF, 0xFF, 0x50));
    setCornerRadius(4);
}

// ---- TvgLabel

TvgLabel::TvgLabel(TvgObject* parent) : TvgObject(parent) {}

TvgLabel::TvgLabel(const QString& text, TvgObject* parent) : TvgObject(parent), text_(text) {}

void TvgLabel::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    contentChanged();
}

void TvgLabel::setFont(const QFont& font)
{
    font_ = font;
    contentChanged();
}

void TvgLabel::setFontSize(qreal pointSize)
{
    setFont(withPointSize(font_, pointSize));
}

void TvgLabel::setFontColor(const QColor& c)
{
    color_ = c;
    contentChanged();
}

void TvgLabel::setAlignment(Qt::Alignment a)
{
    alignment_ = a;
    contentChanged();
}

void TvgLabel::setWordWrap(bool on)
{
    wordWrap_ = on;
    contentChanged();
}

void TvgLabel::paintContent(QPainter* painter)
{
    if (text_.isEmpty())
        return;
    painter->save();
    painter->setFont(font_);
    painter->setPen(color_);
    // drawText never interprets markup: the text is shown as it is.
    painter->drawText(localRect(), int(alignment_) | (wordWrap_ ? Qt::TextWordWrap : 0), text_);
    painter->restore();
}

// ---- TvgMemo

TvgMemo::TvgMemo(TvgObject* parent) : TvgObject(parent) {}

void TvgMemo::setText(const QString& text)
{
    lines_ = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    contentChanged();
}

void TvgMemo::appendLine(const QString& line)
{
    lines_.append(line);
    contentChanged();
}

void TvgMemo::clear()
{
    lines_.clear();
    contentChanged();
}

void TvgMemo::setFont(const QFont& font)
{
    font_ = font;
    contentChanged();
}

void TvgMemo::setFontColor(const QColor& c)
{
    color_ = c;
    contentChanged();
}

void TvgMemo::setBackgroundColor(const QColor& c)
{
    background_ = c;
    contentChanged();
}

void TvgMemo::paintContent(QPainter* painter)
{
    painter->save();
    painter->fillRect(localRect(), background_);
    painter->setClipRect(localRect());
    painter->setFont(font_);
    painter->setPen(color_);
    const QRectF area = localRect().adjusted(3, 2, -3, -2);
    // Lay the lines out from the bottom so that the newest stay in view.
    const QFontMetricsF metrics(font_);
    qreal bottom = area.bottom();
    for (qsizetype i = lines_.size() - 1; i >= 0 && bottom > area.top(); --i) {
        const QRectF needed = metrics.boundingRect(QRectF(area.left(), 0, area.width(), 1e6),
                                                   Qt::TextWordWrap, lines_[i]);
        const qreal h = std::max(needed.height(), metrics.height());
        painter->drawText(QRectF(area.left(), bottom - h, area.width(), h), Qt::TextWordWrap, lines_[i]);
        bottom -= h;
    }
    painter->restore();
}

// ---- TvgButton

TvgButton::TvgButton(TvgObject* parent) : TvgObject(parent) {}

TvgButton::TvgButton(const QString& caption, TvgObject* parent) : TvgObject(parent), text_(caption) {}

void TvgButton::setText(const QString& caption)
{
    if (caption == text_)
        return;
    text_ = caption;
    contentChanged();
}

void TvgButton::setFont(const QFont& font)
{
    font_ = font;
    contentChanged();
}

void TvgButton::setFontSize(qreal pointSize)
{
    setFont(withPointSize(font_, pointSize));
}

void TvgButton::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    contentChanged();
}

void TvgButton::paintContent(QPainter* painter)
{
    const QRectF r = localRect().adjusted(0.5, 0.5, -0.5, -0.5);
    const bool enabled = isEnabled();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (!text_.isEmpty() || picture_.isNull()) {
        QLinearGradient face(r.topLeft(), r.bottomLeft());
        QColor top(0x4A, 0x55, 0x63), bottom(0x1E, 0x24, 0x2C);
        if (enabled && isPressed()) {
            std::swap(top, bottom);
        } else if (enabled && isHovered()) {
            top = top.lighter(135);
            bottom = bottom.lighter(135);
        }
        face.setColorAt(0, top);
        face.setColorAt(1, bottom);
        painter->setPen(QPen(QColor(0xFF, 0xFF, 0xFF, enabled ? 0x80 : 0x30), 1));
        painter->setBrush(face);
        painter->drawRoundedRect(r, 4, 4);
    } else if (enabled && (isHovered() || isPressed())) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0xFF, 0xFF, 0xFF, isPressed() ? 0x50 : 0x30));
        painter->drawRoundedRect(r, 4, 4);
    }
    if (!picture_.isNull()) {
        QSizeF size = picture_.deviceIndependentSize();
        size.scale(r.size(), Qt::KeepAspectRatio);
        if (size.width() > picture_.deviceIndependentSize().width())
            size = picture_.deviceIndependentSize();
        const QRectF target(r.center() - QPointF(size.width() / 2, size.height() / 2), size);
        painter->setOpacity(painter->opacity() * (enabled ? 1.0 : 0.4));
        painter->drawPixmap(target, picture_, QRectF(picture_.rect()));
    }
    if (!text_.isEmpty()) {
        painter->setFont(font_);
        painter->setPen(enabled ? QColor(Qt::white) : QColor(0xA0, 0xA0, 0xA0));
        painter->drawText(r, Qt::AlignCenter, text_);
    }
    painter->restore();
}

void TvgButton::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    TvgObject::hoverEnterEvent(event);
    update();
}

void TvgButton::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    TvgObject::hoverLeaveEvent(event);
    update();
}

void TvgButton::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    TvgObject::mousePressEvent(event);
    update();
}

void TvgButton::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    TvgObject::mouseReleaseEvent(event);
    update();
}

// ---- TvgCheckBox

TvgCheckBox::TvgCheckBox(TvgObject* parent) : TvgObject(parent) {}

TvgCheckBox::TvgCheckBox(const QString& caption, TvgObject* parent) : TvgObject(parent), text_(caption) {}

void TvgCheckBox::setText(const QString& caption)
{
    text_ = caption;
    contentChanged();
}

void TvgCheckBox::setFont(const QFont& font)
{
    font_ = font;
    contentChanged();
}

void TvgCheckBox::setFontSize(qreal pointSize)
{
    setFont(withPointSize(font_, pointSize));
}

void TvgCheckBox::setFontColor(const QColor& c)
{
    color_ = c;
    contentChanged();
}

void TvgCheckBox::setChecked(bool on)
{
    if (on == checked_)
        return;
    checked_ = on;
    contentChanged();
    if (onChange_) {
        const auto handler = onChange_;
        handler();
    }
    emit changed(checked_);
}

void TvgCheckBox::paintContent(QPainter* painter)
{
    const qreal box = std::min<qreal>(14, std::max<qreal>(0, height() - 2));
    const QRectF square(1, (height() - box) / 2, box, box);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(0xFF, 0xFF, 0xFF, isEnabled() ? 0xD0 : 0x60), 1));
    painter->setBrush(QColor(0x18, 0x1C, 0x22, 0xD0));
    painter->drawRoundedRect(square, 2, 2);
    if (checked_) {
        QPainterPath tick;
        tick.moveTo(square.left() + box * 0.22, square.top() + box * 0.52);
        tick.lineTo(square.left() + box * 0.43, square.top() + box * 0.74);
        tick.lineTo(square.left() + box * 0.80, square.top() + box * 0.28);
        painter->setPen(QPen(QColor(0x7C, 0xE0, 0x7C), std::max<qreal>(1.5, box / 7), Qt::SolidLine, Qt::RoundCap,
                             Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
    }
    if (!text_.isEmpty()) {
        painter->setFont(font_);
        painter->setPen(color_);
        painter->drawText(QRectF(square.right() + 5, 0, std::max<qreal>(0, width() - square.right() - 5), height()),
                          Qt::AlignLeft | Qt::AlignVCenter, text_);
    }
    painter->restore();
}

void TvgCheckBox::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const bool toggle = isPressed() && event->button() == Qt::LeftButton && contains(event->pos());
    TvgObject::mouseReleaseEvent(event);
    if (toggle)
        setChecked(!checked_);
}

} // namespace velmor::vg
