#include "vg/vg_controls.h"

#include "vg/vg_handler.h"

#include <QFontMetricsF>
#include <algorithm>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace velmor::vg {

namespace {

QFont withPointSize(QFont font, qreal size)
{
    if (size > 0)
        font.setPointSizeF(size);
    return font;
}

// Runs a base event handler, then repaints the object (its hover or pressed look) unless a
// handler deleted it meanwhile.
template <class Forward>
void repaintAfter(TvgObject* self, Forward&& forward)
{
    const QPointer<TvgObject> alive(self);
    forward();
    if (alive)
        self->update();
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

void TvgLabel::setElideMode(Qt::TextElideMode mode)
{
    elide_ = mode;
    contentChanged();
}

QString TvgLabel::shownText() const
{
    if (elide_ == Qt::ElideNone || wordWrap_)
        return text_;
    if (!cut_ || cut_->first != contentVersion())
        cut_.emplace(contentVersion(), QFontMetricsF(font_).elidedText(text_, elide_, localRect().width()));
    return cut_->second;
}

void TvgLabel::paintContent(QPainter* painter)
{
    if (text_.isEmpty())
        return;
    painter->save();
    painter->setFont(font_);
    painter->setPen(color_);
    // Drawn as drawText draws it, which never interprets markup: the text is shown as it is.
    shaped_.draw(*painter, localRect(), int(alignment_) | (wordWrap_ ? Qt::TextWordWrap : 0), shownText(),
                 contentVersion());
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
    if (maxLines_ > 0 && lines_.size() > maxLines_)
        lines_.remove(0, lines_.size() - maxLines_);
    contentChanged();
}

void TvgMemo::setMaximumLineCount(int lines)
{
    maxLines_ = std::max(0, lines);
    if (maxLines_ > 0 && lines_.size() > maxLines_) {
        lines_.remove(0, lines_.size() - maxLines_);
        contentChanged();
    }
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

void TvgMemo::setFitsText(bool on)
{
    fit_ = on;
    contentChanged();
}

namespace {
// The font at `scale` of the memo's size, in pixels or points as the memo's font is given.
QFont scaled_font(const QFont& font, qreal scale)
{
    QFont f = font;
    if (font.pixelSize() > 0)
        f.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
    else
        f.setPointSizeF(std::max(1.0, font.pointSizeF() * scale));
    return f;
}
} // namespace

const TvgMemo::Layout& TvgMemo::layout() const
{
    if (!laidOut_ || laidOutVersion_ != contentVersion()) {
        laidOut_ = measure();
        laidOutVersion_ = contentVersion();
    }
    return *laidOut_;
}

TvgMemo::Layout TvgMemo::measure() const
{
    const QRectF area = localRect().adjusted(3, 2, -3, -2);
    const auto heights = [&](const QFont& font) {
        const QFontMetricsF metrics(font);
        std::vector<qreal> out;
        for (const QString& line : lines_) {
            const QRectF needed =
                metrics.boundingRect(QRectF(area.left(), 0, area.width(), 1e6), Qt::TextWordWrap, line);
            out.push_back(std::max(needed.height(), metrics.height()));
        }
        return out;
    };
    Layout out{font_, {}};
    if (fit_) {
        // Narrower first, then smaller in steps down to a little over half the size, where the
        // text stays readable.
        for (int step = 0; step < 30; ++step) {
            const qreal scale = 1.0 - 0.05 * (step / 3);
            if (scale < 0.54)
                break;
            QFont f = scaled_font(font_, scale);
            f.setStretch(100 - 15 * (step % 3));
            const std::vector<qreal> h = heights(f);
            qreal total = 0;
            for (qreal v : h)
                total += v;
            out.font = f;
            if (total <= area.height() + 0.5) {
                qreal top = area.top();
                for (std::size_t i = 0; i < h.size(); ++i) {
                    out.lines.emplace_back(static_cast<qsizetype>(i), QRectF(area.left(), top, area.width(), h[i]));
                    top += h[i];
                }
                return out;
            }
        }
    }
    // Laid out from the bottom so that the newest lines stay in view.
    const std::vector<qreal> h = heights(out.font);
    qreal bottom = area.bottom();
    for (qsizetype i = lines_.size() - 1; i >= 0 && bottom > area.top(); --i) {
        const qreal height = h[static_cast<std::size_t>(i)];
        if (bottom - height < area.top() - 0.5 && i != lines_.size() - 1)
            break; // only whole lines, except a newest line taller than the memo
        out.lines.emplace(out.lines.begin(), i, QRectF(area.left(), bottom - height, area.width(), height));
        bottom -= height;
    }
    return out;
}

void TvgMemo::paintContent(QPainter* painter)
{
    painter->save();
    painter->fillRect(localRect(), background_);
    painter->setClipRect(localRect());
    painter->setPen(color_);
    const Layout& laid = layout();
    painter->setFont(laid.font);
    shapedLines_.resize(laid.lines.size());
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        const auto& [index, rect] = laid.lines[i];
        shapedLines_[i].draw(*painter, rect, Qt::TextWordWrap, lines_[index], contentVersion());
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
        shaped_.draw(*painter, r, Qt::AlignCenter, text_, contentVersion());
    }
    painter->restore();
}

void TvgButton::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    repaintAfter(this, [&] { TvgObject::hoverEnterEvent(event); });
}

void TvgButton::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    repaintAfter(this, [&] { TvgObject::hoverLeaveEvent(event); });
}

void TvgButton::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    repaintAfter(this, [&] { TvgObject::mousePressEvent(event); });
}

void TvgButton::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    repaintAfter(this, [&] { TvgObject::mouseReleaseEvent(event); });
}

// ---- TvgCheckable

TvgCheckable::TvgCheckable(const QString& caption, TvgObject* parent) : TvgObject(parent), text_(caption) {}

void TvgCheckable::setText(const QString& caption)
{
    text_ = caption;
    contentChanged();
}

void TvgCheckable::setFont(const QFont& font)
{
    font_ = font;
    contentChanged();
}

void TvgCheckable::setFontSize(qreal pointSize)
{
    setFont(withPointSize(font_, pointSize));
}

void TvgCheckable::setFontColor(const QColor& c)
{
    color_ = c;
    contentChanged();
}

void TvgCheckable::setCheckedState(bool on)
{
    checked_ = on;
    contentChanged();
    if (runHandler(this, onChange_))
        emit changed(checked_);
}

void TvgCheckable::paintContent(QPainter* painter)
{
    const qreal side = std::min<qreal>(14, std::max<qreal>(0, height() - 2));
    const QRectF square(1, (height() - side) / 2, side, side);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(0xFF, 0xFF, 0xFF, isEnabled() ? 0xD0 : 0x60), 1));
    painter->setBrush(QColor(0x18, 0x1C, 0x22, 0xD0));
    paintMark(painter, square);
    if (!text_.isEmpty()) {
        painter->setFont(font_);
        painter->setPen(captionColor());
        shaped_.draw(*painter,
                     QRectF(square.right() + 5, 0, std::max<qreal>(0, width() - square.right() - 5), height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text_, contentVersion());
    }
    painter->restore();
}

// ---- TvgCheckBox

TvgCheckBox::TvgCheckBox(TvgObject* parent) : TvgCheckable(QString(), parent) {}

TvgCheckBox::TvgCheckBox(const QString& caption, TvgObject* parent) : TvgCheckable(caption, parent) {}

void TvgCheckBox::setChecked(bool on)
{
    if (on != isChecked())
        setCheckedState(on);
}

void TvgCheckBox::paintMark(QPainter* painter, const QRectF& square)
{
    const qreal box = square.width();
    painter->drawRoundedRect(square, 2, 2);
    if (!isChecked())
        return;
    QPainterPath tick;
    tick.moveTo(square.left() + box * 0.22, square.top() + box * 0.52);
    tick.lineTo(square.left() + box * 0.43, square.top() + box * 0.74);
    tick.lineTo(square.left() + box * 0.80, square.top() + box * 0.28);
    painter->setPen(QPen(QColor(0x7C, 0xE0, 0x7C), std::max<qreal>(1.5, box / 7), Qt::SolidLine, Qt::RoundCap,
                         Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(tick);
}

void TvgCheckBox::leftClicked(QPointF)
{
    setChecked(!isChecked());
}

// ---- TvgRadioButton

TvgRadioButton::TvgRadioButton(TvgObject* parent) : TvgCheckable(QString(), parent) {}

TvgRadioButton::TvgRadioButton(const QString& caption, const QString& groupName, TvgObject* parent)
    : TvgCheckable(caption, parent), group_(groupName)
{
}

void TvgRadioButton::setChecked(bool on)
{
    if (on == isChecked())
        return;
    if (on) {
        QList<QGraphicsItem*> others;
        if (scene())
            others = scene()->items();
        else if (parentItem())
            others = parentItem()->childItems();
        for (QGraphicsItem* item : others) {
            auto* radio = dynamic_cast<TvgRadioButton*>(item);
            if (radio && radio != this && radio->isChecked() && radio->group_ == group_)
                radio->setCheckedState(false);
        }
    }
    setCheckedState(on);
}

void TvgRadioButton::paintMark(QPainter* painter, const QRectF& circle)
{
    const qreal d = circle.width();
    painter->drawEllipse(circle);
    if (!isChecked())
        return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(isEnabled() ? QColor(0x7C, 0xE0, 0x7C) : QColor(0x70, 0x80, 0x70));
    painter->drawEllipse(circle.adjusted(d * 0.27, d * 0.27, -d * 0.27, -d * 0.27));
}

QColor TvgRadioButton::captionColor() const
{
    return isEnabled() ? fontColor() : QColor(0x90, 0x90, 0x90);
}

void TvgRadioButton::leftClicked(QPointF)
{
    setChecked(true);
}

// ---- TvgTrackBar

namespace {
constexpr qreal kThumb = 12;
}

TvgTrackBar::TvgTrackBar(TvgObject* parent) : TvgObject(parent) {}

void TvgTrackBar::setRange(qreal min, qreal max)
{
    min_ = min;
    max_ = std::max(min, max);
    setValue(value_);
    contentChanged();
}

void TvgTrackBar::setValue(qreal v)
{
    moveTo(v, true);
}

void TvgTrackBar::moveTo(qreal v, bool reportChange)
{
    v = std::clamp(v, min_, max_);
    if (frequency_ > 0)
        v = std::clamp(min_ + std::round((v - min_) / frequency_) * frequency_, min_, max_);
    if (v == value_)
        return;
    value_ = v;
    contentChanged();
    if (reportChange)
        report();
    else
        movedWhileDragging_ = true;
}

void TvgTrackBar::report()
{
    if (runHandler(this, onChange_))
        emit valueChanged(value_);
}

qreal TvgTrackBar::valueAt(qreal x) const
{
    const qreal span = std::max<qreal>(1, width() - kThumb);
    return min_ + (max_ - min_) * std::clamp((x - kThumb / 2) / span, 0.0, 1.0);
}

void TvgTrackBar::paintContent(QPainter* painter)
{
    const qreal cy = height() / 2;
    const qreal span = std::max<qreal>(0, width() - kThumb);
    const qreal fraction = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    const qreal thumbX = kThumb / 2 + span * fraction;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0xFF, 0xFF, 0xFF, 0x40));
    painter->drawRoundedRect(QRectF(kThumb / 2, cy - 2, span, 4), 2, 2);
    painter->setBrush(QColor(0x7C, 0xC0, 0xE0));
    painter->drawRoundedRect(QRectF(kThumb / 2, cy - 2, thumbX - kThumb / 2, 4), 2, 2);
    painter->setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    painter->setBrush(isEnabled() ? QColor(0xF0, 0xF0, 0xF0) : QColor(0x90, 0x90, 0x90));
    painter->drawEllipse(QPointF(thumbX, cy), kThumb / 2 - 1, std::min(kThumb / 2, cy) - 1);
    painter->restore();
}

void TvgTrackBar::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointer<TvgTrackBar> alive(this);
    TvgObject::mousePressEvent(event);
    if (!alive || event->button() != Qt::LeftButton || !isPressed())
        return;
    movedWhileDragging_ = false;
    moveTo(valueAt(event->pos().x()), tracking_);
}

void TvgTrackBar::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (isPressed())
        moveTo(valueAt(event->pos().x()), tracking_);
    event->accept();
}

void TvgTrackBar::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const bool dragged = movedWhileDragging_;
    movedWhileDragging_ = false;
    const QPointer<TvgTrackBar> alive(this);
    TvgObject::mouseReleaseEvent(event);
    if (alive && dragged && !tracking_)
        report();
}

// ---- TvgSpinBox

TvgSpinBox::TvgSpinBox(TvgObject* parent) : TvgObject(parent) {}

void TvgSpinBox::setRange(qreal min, qreal max)
{
    min_ = min;
    max_ = std::max(min, max);
    setValue(value_);
    contentChanged();
}

void TvgSpinBox::setDecimals(int d)
{
    decimals_ = std::max(0, d);
    contentChanged();
}

void TvgSpinBox::setValue(qreal v)
{
    v = std::clamp(v, min_, max_);
    if (decimals_ == 0)
        v = std::round(v);
    if (v == value_)
        return;
    value_ = v;
    contentChanged();
    if (runHandler(this, onChange_))
        emit valueChanged(value_);
}

QString TvgSpinBox::text() const
{
    return QString::number(value_, 'f', decimals_);
}

void TvgSpinBox::setFont(const QFont& font)
{
    font_ = font;
    contentChanged();
}

void TvgSpinBox::paintContent(QPainter* painter)
{
    const QRectF r = localRect().adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal end = std::min(height(), width() / 3);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 0x70), 1));
    painter->setBrush(QColor(0x18, 0x1C, 0x22, 0xD0));
    painter->drawRoundedRect(r, 3, 3);
    painter->setFont(font_);
    painter->setPen(isEnabled() ? QColor(Qt::white) : QColor(0x90, 0x90, 0x90));
    painter->drawText(QRectF(end, 0, width() - 2 * end, height()), Qt::AlignCenter, text());
    painter->drawText(QRectF(0, 0, end, height()), Qt::AlignCenter, QStringLiteral("−"));
    painter->drawText(QRectF(width() - end, 0, end, height()), Qt::AlignCenter, QStringLiteral("+"));
    painter->restore();
}

void TvgSpinBox::leftClicked(QPointF at)
{
    const qreal x = at.x();
    const qreal end = std::min(height(), width() / 3);
    if (x < end)
        setValue(value_ - increment_);
    else if (x > width() - end)
        setValue(value_ + increment_);
}

} // namespace velmor::vg
