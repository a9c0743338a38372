#pragma once

#include "vg/vg_animation.h"
#include "vg/vg_image.h"
#include "vg/vg_object.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>

namespace velmor::vg {

// The scene of a table window: design size 830 × 768 units by default, a background layer
// `root()` (the parent of the table picture and of every panel, label and button), the table
// picture `img_table()` (the parent of every sprite; its Scale and Position make the zoom), and
// the animation heartbeat shared by everything on it.
class TvgStage : public QGraphicsScene {
    Q_OBJECT
public:
    static constexpr qreal kTableWidth = 830;
    static constexpr qreal kTableHeight = 768;

    explicit TvgStage(qreal width = kTableWidth, qreal height = kTableHeight, QObject* parent = nullptr);
    ~TvgStage() override;

    // The background layer (covers the design size, draws nothing, catches no mouse).
    TvgObject* root() const { return root_; }
    // The table picture: the design size, on the root layer, no picture until one is set.
    TvgImage* img_table() const { return table_; }
    AnimationHeartbeat& heartbeat() { return heartbeat_; }

    // Draws the design area into an image of the given size (tests, screenshots).
    QImage renderToImage(QSize size = {});

    // Z value for a parentless object put on top.
    qreal nextTopZ() { return ++topZ_; }

private:
    TvgObject* root_ = nullptr;
    TvgImage* table_ = nullptr;
    AnimationHeartbeat heartbeat_;
    qreal topZ_ = 0;
};

// The widget that shows a stage: its design area at a scale (the size presets' 0.5 .. 1.43),
// never scrolled; what lies outside the design area is cut off.
class TvgSceneView : public QGraphicsView {
    Q_OBJECT
public:
    explicit TvgSceneView(TvgStage* stage, QWidget* parent = nullptr);

    TvgStage* stage() const { return stage_; }
    qreal rootScale() const { return scale_; }
    // Scales the whole design area (Root1's scale) and sizes the widget to fit it.
    void setRootScale(qreal s);
    // The same with the widget size given (the size presets name both).
    void setRootScale(qreal s, QSize viewSize);

protected:
    // The table never scrolls: a preset's widget size can be a pixel short of the scaled area.
    void wheelEvent(QWheelEvent* event) override;

private:
    TvgStage* stage_;
    qreal scale_ = 1;
};

} // namespace velmor::vg
