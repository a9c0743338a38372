#pragma once

#include <QGraphicsObject>
#include <QPixmap>

namespace velmor {

// A picture of the table scene: top-left position in its parent's coordinates, stretched width
// and height, rotation in degrees about its centre, visibility, parent and child order, bring to
// front, clone, mouse enter / leave / press, and the three sprite fields.
class Sprite : public QGraphicsObject {
    Q_OBJECT
public:
    explicit Sprite(QPixmap pixmap = {}, QGraphicsItem* parent = nullptr);

    int pai_number = 0;
    bool bool_in_use = false;
    int country_id = 0;

    double x_pos() const { return pos().x(); }
    double y_pos() const { return pos().y(); }
    void set_position(double x, double y) { setPos(x, y); }
    void set_x(double x) { setPos(x, pos().y()); }
    void set_y(double y) { setPos(pos().x(), y); }

    double width() const { return w_; }
    double height() const { return h_; }
    void set_size(double w, double h);

    double rotate_angle() const { return rotation(); }
    void set_rotate_angle(double degrees) { setRotation(degrees); }

    Sprite* parent_sprite() const;
    // Attaches to parent (last among its children, so drawn on top), or detaches for nullptr.
    void set_parent_sprite(QGraphicsItem* parent);
    void bring_to_front();

    const QPixmap& pixmap() const { return pixmap_; }
    void set_pixmap(const QPixmap& p) { pixmap_ = p; update(); }
    // A copy without a parent: same picture, size and fields, visible as the original.
    Sprite* clone() const;

    QRectF boundingRect() const override { return {0, 0, w_, h_}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void mouse_entered();
    void mouse_left();
    void mouse_pressed(Qt::MouseButton button);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QPixmap pixmap_;
    double w_ = 0, h_ = 0;
};

} // namespace velmor
