#include "scene/sprite.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace velmor {

Sprite::Sprite(QPixmap pixmap, QGraphicsItem* parent) : QGraphicsObject(parent), pixmap_(std::move(pixmap))
{
    set_size(pixmap_.width() / pixmap_.devicePixelRatio(), pixmap_.height() / pixmap_.devicePixelRatio());
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
}

void Sprite::set_size(double w, double h)
{
    if (w == w_ && h == h_)
        return;
    prepareGeometryChange();
    w_ = w;
    h_ = h;
    setTransformOriginPoint(w / 2, h / 2);
}

Sprite* Sprite::parent_sprite() const { return dynamic_cast<Sprite*>(parentItem()); }

void Sprite::set_parent_sprite(QGraphicsItem* parent)
{
    if (parentItem() == parent)
        return;
    setParentItem(parent);
    if (parent)
        bring_to_front();
}

void Sprite::bring_to_front()
{
    qreal top = zValue();
    const auto siblings = parentItem() ? parentItem()->childItems() : QList<QGraphicsItem*>{};
    for (const QGraphicsItem* s : siblings)
        if (s != this)
            top = std::max(top, s->zValue() + 1);
    setZValue(top);
}

Sprite* Sprite::clone() const
{
    auto* copy = new Sprite(pixmap_);
    copy->set_size(w_, h_);
    copy->pai_number = pai_number;
    copy->country_id = country_id;
    copy->setVisible(isVisible());
    return copy;
}

void Sprite::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!pixmap_.isNull())
        painter->drawPixmap(QRectF(0, 0, w_, h_), pixmap_, QRectF(pixmap_.rect()));
}

void Sprite::hoverEnterEvent(QGraphicsSceneHoverEvent*) { emit mouse_entered(); }
void Sprite::hoverLeaveEvent(QGraphicsSceneHoverEvent*) { emit mouse_left(); }
void Sprite::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    emit mouse_pressed(event->button());
}

} // namespace velmor
