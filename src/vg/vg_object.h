#pragma once

#include <QGraphicsObject>
#include <QPixmap>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace velmor::vg {

class TvgEffect;
class TvgStage;

// Float properties that animations and generic code address by name. Names are matched without
// regard to case: "Position.x", "Position.y", "Width", "Height", "RotateAngle", "Opacity",
// "Scale.x", "Scale.y".
enum class FloatProperty { None, PositionX, PositionY, Width, Height, RotateAngle, Opacity, ScaleX, ScaleY };
FloatProperty floatPropertyFromName(QStringView name);

// The base of every visual object of the table scenes.
//
// Geometry, in the coordinates of the parent object:
// - Position: the top-left corner of the unrotated object (floating point);
// - Width × Height: the size the object is drawn at (a picture is stretched to it);
// - RotateAngle: degrees, clockwise, about the centre of the (scaled) object;
// - Scale: x and y factors about the top-left corner (the table zoom uses it); children scale too.
// Visible and Opacity are inherited by children, as in QGraphicsItem.
//
// Order: a child added later, or brought to the front, is drawn above its siblings.
//
// Ownership: an object created with a parent is owned by it. An object created without one
// (std::make_unique, clones) belongs to whoever holds it: a parent or the stage detaches it
// instead of deleting it. Setting the parent to none takes the object out of the scene
// (it is drawn nowhere until it gets a parent again).
//
// Mouse: while HitTest is on (the default), the object catches mouse presses and hover over its
// Width × Height area (rotation and scale included); OnMouseEnter, OnMouseLeave, OnMouseDown
// (with the button) and OnClick (press and release inside) are single replaceable handlers, and
// the same events are also emitted as signals.
//
// Effects (TvgEffect) whose parent is this object are painted with it: shadows and outer glows
// under the content, inner glows over it.
class TvgObject : public QGraphicsObject {
    Q_OBJECT
public:
    using MouseDownHandler = std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPointF at)>;

    explicit TvgObject(TvgObject* parent = nullptr);
    ~TvgObject() override;

    TvgObject(const TvgObject&) = delete;
    TvgObject& operator=(const TvgObject&) = delete;

    // Position (top-left corner).
    QPointF position() const { return pos(); }
    qreal positionX() const { return pos().x(); }
    qreal positionY() const { return pos().y(); }
    void setPosition(qreal x, qreal y) { setPos(x, y); }
    void setPosition(QPointF p) { setPos(p); }
    void setPositionX(qreal x) { setX(x); }
    void setPositionY(qreal y) { setY(y); }

    // Width and Height.
    qreal width() const { return width_; }
    qreal height() const { return height_; }
    void setWidth(qreal w) { setSize(w, height_); }
    void setHeight(qreal h) { setSize(width_, h); }
    void setSize(qreal w, qreal h);
    QRectF localRect() const { return QRectF(0, 0, width_, height_); }

    // RotateAngle in degrees about the centre. Hides QGraphicsItem's rotation, which is not used.
    qreal rotateAngle() const { return rotateAngle_; }
    void setRotateAngle(qreal degrees);
    void setRotation(qreal degrees) { setRotateAngle(degrees); }

    // Scale about the top-left corner. Hides QGraphicsItem's scale, which is not used.
    qreal scaleX() const { return scaleX_; }
    qreal scaleY() const { return scaleY_; }
    void setScale(qreal sx, qreal sy);
    void setScale(qreal s) { setScale(s, s); }

    // Parent object. Setting it appends this object on top of the new parent's children;
    // none takes the object out of the scene.
    TvgObject* parentObject() const;
    void setParentObject(TvgObject* parent);

    // Draws the object above all its siblings.
    void bringToFront();
    // Asks for the object to be drawn again.
    void repaint() { update(); }

    // HitTest: whether the object catches the mouse.
    bool hitTest() const { return hitTest_; }
    void setHitTest(bool on);

    // Hint text shown as a tool tip while ShowHint is on.
    QString hint() const { return hint_; }
    void setHint(const QString& text);
    bool showHint() const { return showHint_; }
    void setShowHint(bool on);

    // Event handlers (none by default).
    void setOnMouseEnter(std::function<void()> handler) { onMouseEnter_ = std::move(handler); }
    void setOnMouseLeave(std::function<void()> handler) { onMouseLeave_ = std::move(handler); }
    void setOnMouseDown(MouseDownHandler handler) { onMouseDown_ = std::move(handler); }
    void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    // A left double click inside.
    void setOnDoubleClick(std::function<void()> handler) { onDoubleClick_ = std::move(handler); }
    // Removes all the handlers.
    void clearMouseHandlers();

    // Named float properties (see FloatProperty); unknown names read 0 and write nothing.
    qreal floatProperty(FloatProperty p) const;
    void setFloatProperty(FloatProperty p, qreal value);
    qreal floatProperty(QStringView name) const { return floatProperty(floatPropertyFromName(name)); }
    void setFloatProperty(QStringView name, qreal value) { setFloatProperty(floatPropertyFromName(name), value); }

    // Effects shown on this object, in the order they were attached.
    const std::vector<TvgEffect*>& effects() const { return effects_; }
    // Counts the calls of contentChanged(): what was worked out from the content stays good
    // while it is the same.
    quint64 contentVersion() const { return contentVersion_; }

    // Whether this object's parent or the stage deletes it (see Ownership above).
    bool ownedByParent() const { return ownedByParent_; }
    void setOwnedByParent(bool owned) { ownedByParent_ = owned; }

    // QGraphicsItem
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void mouseEntered();
    void mouseLeft();
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPointF at);
    void clicked();

protected:
    // Draws the object itself into localRect(). The base draws nothing (a layout).
    virtual void paintContent(QPainter* painter);
    // A key shared by every object whose content looks the same at the same size (a picture's
    // pixmap key), so that their effect decorations are made once; empty when not shareable.
    virtual QString contentCacheKey() const { return {}; }
    // Call after anything that changes what paintContent draws (drops cached decorations).
    void contentChanged();

    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    // A left press and release inside, after OnClick and clicked(); `at` in local coordinates.
    // For controls that act on a click (check marks, spin steps).
    virtual void leftClicked(QPointF) {}

    // For subclasses that show pressed or hovered states.
    bool isHovered() const { return hovered_; }
    bool isPressed() const { return pressed_; }
    // Copies the geometry, look and flags that clones keep (not handlers, not the parent).
    void copyBaseInto(TvgObject& target) const;
    // Attaches an effect that this object keeps and deletes (the copies a clone brings along).
    void adoptEffect(std::unique_ptr<TvgEffect> effect);

private:
    // The tool tip from the hint, as plain text.
    void applyHint();
    friend class TvgEffect;
    void attachEffect(TvgEffect* effect);
    void detachEffect(TvgEffect* effect);
    void effectsChanged();
    void updateTransform();
    void takeTopZ();
    void detachFromScene();
    QImage renderContentMask() const;
    void ensureDecorations();

    qreal width_ = 0;
    qreal height_ = 0;
    qreal rotateAngle_ = 0;
    qreal scaleX_ = 1;
    qreal scaleY_ = 1;
    bool hitTest_ = true;
    bool showHint_ = false;
    bool hovered_ = false;
    bool pressed_ = false;
    bool ownedByParent_ = false;
    qreal childTopZ_ = 0;
    QString hint_;

    std::function<void()> onMouseEnter_;
    std::function<void()> onMouseLeave_;
    MouseDownHandler onMouseDown_;
    std::function<void()> onClick_;
    std::function<void()> onDoubleClick_;

    std::vector<TvgEffect*> effects_;
    // Effects that came with a clone; they belong to this object.
    std::vector<std::unique_ptr<TvgEffect>> ownedEffects_;

    // Painted decorations, one per effect, kept until the effect, the size or the content changes.
    struct Decoration {
        const TvgEffect* effect = nullptr;
        quint64 effectVersion = 0;
        QPixmap pixmap;
        QPointF offset; // top-left of the pixmap in local coordinates
        bool inner = false;
    };
    std::vector<Decoration> decorations_;
    bool decorationsValid_ = false;
    quint64 contentVersion_ = 0;
    qreal margin_ = 0; // extent of the decorations outside localRect()
};

// A holder that draws nothing (layouts, the digit rows, the background layer).
using TvgLayout = TvgObject;

} // namespace velmor::vg
