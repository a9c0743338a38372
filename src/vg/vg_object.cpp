#include "vg/vg_object.h"

#include "vg/vg_effects.h"
#include "vg/vg_handler.h"
#include "vg/vg_stage.h"

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace velmor::vg {

FloatProperty floatPropertyFromName(QStringView name)
{
    struct Entry {
        const char* name;
        FloatProperty property;
    };
    static constexpr Entry kNames[] = {
        {"Position.x", FloatProperty::PositionX}, {"Position.y", FloatProperty::PositionY},
        {"Width", FloatProperty::Width},          {"Height", FloatProperty::Height},
        {"RotateAngle", FloatProperty::RotateAngle}, {"Opacity", FloatProperty::Opacity},
        {"Scale.x", FloatProperty::ScaleX},       {"Scale.y", FloatProperty::ScaleY},
    };
    for (const Entry& e : kNames) {
        if (name.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0)
            return e.property;
    }
    return FloatProperty::None;
}

TvgObject::TvgObject(TvgObject* parent) : QGraphicsObject(parent), ownedByParent_(parent != nullptr)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    // The base constructor attached us before our itemChange existed.
    if (parent)
        takeTopZ();
}

TvgObject::~TvgObject()
{
    for (TvgEffect* e : effects_)
        e->parent_ = nullptr;
    effects_.clear();
    // Children that someone else owns leave instead of being deleted with us.
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (auto* object = dynamic_cast<TvgObject*>(child); object && !object->ownedByParent_)
            object->detachFromScene();
    }
}

void TvgObject::setSize(qreal w, qreal h)
{
    w = std::max<qreal>(0, w);
    h = std::max<qreal>(0, h);
    if (w == width_ && h == height_)
        return;
    prepareGeometryChange();
    width_ = w;
    height_ = h;
    updateTransform();
    contentChanged();
}

void TvgObject::setRotateAngle(qreal degrees)
{
    if (degrees == rotateAngle_)
        return;
    rotateAngle_ = degrees;
    updateTransform();
}

void TvgObject::setScale(qreal sx, qreal sy)
{
    if (sx == scaleX_ && sy == scaleY_)
        return;
    scaleX_ = sx;
    scaleY_ = sy;
    updateTransform();
}

void TvgObject::updateTransform()
{
    QTransform t;
    if (rotateAngle_ != 0) {
        // Points are scaled first, then turned about the centre of the scaled rectangle.
        const qreal cx = width_ * scaleX_ / 2;
        const qreal cy = height_ * scaleY_ / 2;
        t.translate(cx, cy);
        t.rotate(rotateAngle_);
        t.translate(-cx, -cy);
    }
    if (scaleX_ != 1 || scaleY_ != 1)
        t.scale(scaleX_, scaleY_);
    setTransform(t);
}

TvgObject* TvgObject::parentObject() const
{
    return dynamic_cast<TvgObject*>(parentItem());
}

void TvgObject::setParentObject(TvgObject* parent)
{
    if (parent == nullptr) {
        detachFromScene();
        return;
    }
    if (parent == parentItem())
        return;
    setParentItem(parent);
}

void TvgObject::detachFromScene()
{
    if (QGraphicsScene* s = scene())
        s->removeItem(this); // also leaves the parent
    else if (parentItem())
        setParentItem(nullptr);
}

void TvgObject::bringToFront()
{
    takeTopZ();
}

void TvgObject::takeTopZ()
{
    if (auto* p = parentObject()) {
        setZValue(++p->childTopZ_);
    } else if (QGraphicsItem* item = parentItem()) {
        qreal top = zValue();
        for (const QGraphicsItem* sibling : item->childItems())
            top = std::max(top, sibling->zValue());
        setZValue(top + 1);
    } else if (auto* stage = qobject_cast<TvgStage*>(scene())) {
        setZValue(stage->nextTopZ());
    }
}

QVariant TvgObject::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemParentHasChanged && parentItem())
        takeTopZ();
    else if (change == ItemSceneHasChanged && !parentItem() && scene())
        takeTopZ();
    return QGraphicsObject::itemChange(change, value);
}

void TvgObject::setHitTest(bool on)
{
    hitTest_ = on;
    setAcceptHoverEvents(on);
    setAcceptedMouseButtons(on ? Qt::AllButtons : Qt::NoButton);
    if (!on) {
        hovered_ = false;
        pressed_ = false;
    }
}

void TvgObject::setHint(const QString& text)
{
    hint_ = text;
    applyHint();
}

void TvgObject::setShowHint(bool on)
{
    showHint_ = on;
    applyHint();
}

void TvgObject::applyHint()
{
    // A hint is plain text (it can hold a player's name): the tool tip must never read it as markup.
    setToolTip(showHint_ && !hint_.isEmpty() ? Qt::convertFromPlainText(hint_, Qt::WhiteSpacePre) : QString());
}

void TvgObject::clearMouseHandlers()
{
    onMouseEnter_ = nullptr;
    onMouseLeave_ = nullptr;
    onMouseDown_ = nullptr;
    onClick_ = nullptr;
    onDoubleClick_ = nullptr;
}

qreal TvgObject::floatProperty(FloatProperty p) const
{
    switch (p) {
    case FloatProperty::PositionX: return pos().x();
    case FloatProperty::PositionY: return pos().y();
    case FloatProperty::Width: return width_;
    case FloatProperty::Height: return height_;
    case FloatProperty::RotateAngle: return rotateAngle_;
    case FloatProperty::Opacity: return opacity();
    case FloatProperty::ScaleX: return scaleX_;
    case FloatProperty::ScaleY: return scaleY_;
    case FloatProperty::None: break;
    }
    return 0;
}

void TvgObject::setFloatProperty(FloatProperty p, qreal value)
{
    switch (p) {
    case FloatProperty::PositionX: setX(value); break;
    case FloatProperty::PositionY: setY(value); break;
    case FloatProperty::Width: setWidth(value); break;
    case FloatProperty::Height: setHeight(value); break;
    case FloatProperty::RotateAngle: setRotateAngle(value); break;
    case FloatProperty::Opacity: setOpacity(value); break;
    case FloatProperty::ScaleX: setScale(value, scaleY_); break;
    case FloatProperty::ScaleY: setScale(scaleX_, value); break;
    case FloatProperty::None: break;
    }
}

void TvgObject::copyBaseInto(TvgObject& target) const
{
    target.setSize(width_, height_);
    target.setRotateAngle(rotateAngle_);
    target.setScale(scaleX_, scaleY_);
    target.setOpacity(opacity());
    target.setVisible(isVisible());
    target.setPos(pos());
    target.setHitTest(hitTest_);
    target.hint_ = hint_;
    target.setShowHint(showHint_);
}

// ---- effects

void TvgObject::attachEffect(TvgEffect* effect)
{
    effects_.push_back(effect);
    effectsChanged();
}

void TvgObject::adoptEffect(std::unique_ptr<TvgEffect> effect)
{
    effect->setParent(this);
    ownedEffects_.push_back(std::move(effect));
}

void TvgObject::detachEffect(TvgEffect* effect)
{
    effects_.erase(std::remove(effects_.begin(), effects_.end(), effect), effects_.end());
    // An owned effect that is moved elsewhere or detached stays owned by us.
    effectsChanged();
}

void TvgObject::effectsChanged()
{
    qreal margin = 0;
    for (const TvgEffect* e : effects_) {
        if (e->enabled())
            margin = std::max(margin, e->outerMargin());
    }
    if (margin != margin_) {
        prepareGeometryChange();
        margin_ = margin;
    }
    update();
}

void TvgObject::contentChanged()
{
    ++contentVersion_;
    decorationsValid_ = false;
    update();
}

QRectF TvgObject::boundingRect() const
{
    return localRect().adjusted(-margin_, -margin_, margin_, margin_);
}

QPainterPath TvgObject::shape() const
{
    QPainterPath path;
    path.addRect(localRect());
    return path;
}

bool TvgObject::contains(const QPointF& point) const
{
    return localRect().contains(point);
}

QImage TvgObject::renderContentMask() const
{
    const int w = int(std::ceil(width_));
    const int h = int(std::ceil(height_));
    QImage mask(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    if (w > 0 && h > 0) {
        QPainter p(&mask);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        const_cast<TvgObject*>(this)->paintContent(&p);
    }
    return mask;
}

void TvgObject::ensureDecorations()
{
    bool valid = decorationsValid_ && decorations_.size() == effects_.size();
    for (std::size_t i = 0; valid && i < effects_.size(); ++i)
        valid = decorations_[i].effect == effects_[i] && decorations_[i].effectVersion == effects_[i]->version();
    if (valid)
        return;

    std::vector<Decoration> rebuilt;
    rebuilt.reserve(effects_.size());
    QImage mask;
    const QString sharedKey = contentCacheKey();
    for (const TvgEffect* e : effects_) {
        Decoration d;
        d.effect = e;
        d.effectVersion = e->version();
        d.inner = e->paintsOverContent();
        d.offset = e->decorationOffset();
        const auto old = std::find_if(decorations_.begin(), decorations_.end(), [&](const Decoration& o) {
            return decorationsValid_ && o.effect == e && o.effectVersion == e->version();
        });
        if (old != decorations_.end()) {
            d.pixmap = old->pixmap;
        } else if (width_ > 0 && height_ > 0) {
            QString key;
            if (!sharedKey.isEmpty()) {
                key = QStringLiteral("vg|%1|%2x%3|%4").arg(sharedKey).arg(width_).arg(height_).arg(e->settingsKey());
                QPixmapCache::find(key, &d.pixmap);
            }
            if (d.pixmap.isNull()) {
                if (mask.isNull())
                    mask = renderContentMask();
                d.pixmap = QPixmap::fromImage(e->renderDecoration(mask));
                if (!key.isEmpty())
                    QPixmapCache::insert(key, d.pixmap);
            }
        }
        rebuilt.push_back(std::move(d));
    }
    decorations_ = std::move(rebuilt);
    decorationsValid_ = true;
}

void TvgObject::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (effects_.empty()) {
        paintContent(painter);
        return;
    }
    ensureDecorations();
    const qreal base = painter->opacity();
    auto drawDecorations = [&](bool inner) {
        for (const Decoration& d : decorations_) {
            if (d.inner != inner || !d.effect->enabled() || d.pixmap.isNull())
                continue;
            painter->setOpacity(base * d.effect->opacity());
            painter->drawPixmap(d.offset, d.pixmap);
        }
        painter->setOpacity(base);
    };
    drawDecorations(false);
    paintContent(painter);
    drawDecorations(true);
}

void TvgObject::paintContent(QPainter*) {}

// ---- mouse

// Handlers may release, re-parent or even delete the object they were called for: each one runs
// on a copy, and nothing touches the object after it is gone.

void TvgObject::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    event->accept();
    hovered_ = true;
    if (runHandler(this, onMouseEnter_))
        emit mouseEntered();
}

void TvgObject::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    event->accept();
    hovered_ = false;
    if (runHandler(this, onMouseLeave_))
        emit mouseLeft();
}

void TvgObject::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!hitTest_) {
        event->ignore();
        return;
    }
    event->accept();
    pressed_ = true;
    const Qt::MouseButton button = event->button();
    const Qt::KeyboardModifiers shift = event->modifiers();
    const QPointF at = event->pos();
    if (runHandler(this, onMouseDown_, button, shift, at))
        emit mousePressed(button, shift, at);
}

void TvgObject::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    const bool wasPressed = pressed_;
    pressed_ = false;
    const QPointF at = event->pos();
    if (!wasPressed || event->button() != Qt::LeftButton || !contains(at))
        return;
    if (!runHandler(this, onClick_))
        return;
    const QPointer<TvgObject> alive(this);
    emit clicked();
    if (alive)
        leftClicked(at);
}

void TvgObject::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // The second press of a double click is a press too.
    mousePressEvent(event);
    if (event->isAccepted() && event->button() == Qt::LeftButton && contains(event->pos()))
        (void)runHandler(this, onDoubleClick_);
}

} // namespace velmor::vg
