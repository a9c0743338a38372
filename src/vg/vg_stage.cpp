#include "vg/vg_stage.h"

#include <QPainter>
#include <QWheelEvent>

namespace velmor::vg {

TvgStage::TvgStage(qreal width, qreal height, QObject* parent) : QGraphicsScene(0, 0, width, height, parent)
{
    // Hundreds of sprites move every physics step: an index costs more than it saves.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    setBackgroundBrush(Qt::black);
    auto root = std::make_unique<TvgObject>();
    root->setSize(width, height);
    root->setHitTest(false);
    root->setOwnedByParent(true); // the scene deletes it
    root_ = root.release();
    addItem(root_);
    table_ = new TvgImage(root_);
    table_->setSize(width, height);
}

TvgStage::~TvgStage()
{
    // Objects that someone else owns leave before the scene deletes what is left.
    const QList<QGraphicsItem*> all = items();
    for (QGraphicsItem* item : all) {
        auto* object = dynamic_cast<TvgObject*>(item);
        if (object && !object->ownedByParent() && object->scene() == this)
            removeItem(object);
    }
}

QImage TvgStage::renderToImage(QSize size)
{
    const QRectF area = sceneRect();
    if (!size.isValid())
        size = area.size().toSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), area);
    return image;
}

TvgSceneView::TvgSceneView(TvgStage* stage, QWidget* parent) : QGraphicsView(stage, parent), stage_(stage)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    setMouseTracking(true);
    // The window's keys (chat, arrow shortcuts) must not be taken by the table.
    setFocusPolicy(Qt::NoFocus);
    setRootScale(1);
}

void TvgSceneView::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void TvgSceneView::setRootScale(qreal s)
{
    const QRectF area = stage_ ? stage_->sceneRect() : QRectF();
    const qreal checked = s > 0 ? s : 1;
    setRootScale(checked, QSize(int(area.width() * checked + 0.5), int(area.height() * checked + 0.5)));
}

void TvgSceneView::setRootScale(qreal s, QSize viewSize)
{
    scale_ = s > 0 ? s : 1;
    setTransform(QTransform::fromScale(scale_, scale_));
    if (stage_)
        setSceneRect(stage_->sceneRect());
    setFixedSize(viewSize);
}

} // namespace velmor::vg
