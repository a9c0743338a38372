#pragma once

// What a player can read on a table scene, measured without painting: the shown text items
// (labels with a visible text, memos with lines, buttons, digit rows and score panels) with the
// scene rectangle each covers, the pairs of them that meet, and the shown items that lie over a
// given item.

#include "vg/vg_controls.h"
#include "vg/vg_image.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace velmor::test {

struct ShownText {
    const QGraphicsItem* item = nullptr;
    QString name;
    QRectF at; // scene coordinates
};

namespace view_detail {

inline QString item_name(const QGraphicsItem* item)
{
    const QObject* o = item->toGraphicsObject();
    QString name = o ? o->objectName() : QString();
    for (const QGraphicsItem* p = item->parentItem(); name.isEmpty() && p; p = p->parentItem())
        if (const QObject* po = p->toGraphicsObject(); po && !po->objectName().isEmpty())
            name = po->objectName() + QStringLiteral("/child");
    return name.isEmpty() ? QStringLiteral("(unnamed)") : name;
}

inline bool shown(const QGraphicsItem* item) { return item->isVisible() && item->effectiveOpacity() > 0.02; }

inline bool related(const QGraphicsItem* a, const QGraphicsItem* b)
{
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

// Where a label's text is drawn: the text's own extent, which may reach past the label.
inline QRectF label_text_rect(const vg::TvgLabel& label)
{
    const QFontMetricsF metrics(label.font());
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    return label.mapRectToScene(metrics.boundingRect(label.localRect(), flags, label.text()));
}

// The rectangle of what the item paints in the scene, or an empty one when it paints nothing.
inline QRectF painted_rect(const QGraphicsItem* item)
{
    if (const auto* label = dynamic_cast<const vg::TvgLabel*>(item))
        return label->text().isEmpty() || label->fontColor().alpha() == 0 ? QRectF() : label_text_rect(*label);
    if (const auto* rect = dynamic_cast<const vg::TvgRectangle*>(item)) {
        if (rect->fillColor().alpha() == 0 && rect->strokeColor().alpha() == 0)
            return {};
        return rect->mapRectToScene(rect->localRect());
    }
    if (const auto* image = dynamic_cast<const vg::TvgImage*>(item))
        return image->picture().isNull() ? QRectF() : image->mapRectToScene(image->localRect());
    if (const auto* object = dynamic_cast<const vg::TvgObject*>(item))
        return object->mapRectToScene(object->localRect());
    return item->sceneBoundingRect();
}

inline bool meets(const QRectF& a, const QRectF& b)
{
    const QRectF i = a.intersected(b);
    return i.width() > 0.5 && i.height() > 0.5;
}

// A fully opaque picture drawn over the whole rectangle hides whatever lies under it.
inline bool opaque_over(const vg::TvgImage& image, const QRectF& scene_rect)
{
    if (image.effectiveOpacity() < 0.99 || image.picture().isNull())
        return false;
    const QRectF local = image.mapRectFromScene(scene_rect);
    if (!image.localRect().contains(local))
        return false;
    const QImage pixels = image.picture().toImage();
    const qreal sx = pixels.width() / image.width(), sy = pixels.height() / image.height();
    for (qreal fx : {0.05, 0.5, 0.95})
        for (qreal fy : {0.05, 0.5, 0.95}) {
            const QPoint p(static_cast<int>((local.left() + fx * local.width()) * sx),
                           static_cast<int>((local.top() + fy * local.height()) * sy));
            if (!pixels.rect().contains(p) || qAlpha(pixels.pixel(p)) < 255)
                return false;
        }
    return true;
}

// Every item of the scene in the order it is painted, lowest first: a parent before its children,
// children by their stacking order (z value, then insertion).
inline QList<QGraphicsItem*> paint_order(QGraphicsScene& scene)
{
    QList<QGraphicsItem*> tops;
    for (QGraphicsItem* item : scene.items())
        if (!item->parentItem())
            tops << item;
    std::stable_sort(tops.begin(), tops.end(),
                     [](const QGraphicsItem* a, const QGraphicsItem* b) { return a->zValue() < b->zValue(); });
    QList<QGraphicsItem*> out;
    const auto add = [&](auto&& self, QGraphicsItem* item) -> void {
        const QList<QGraphicsItem*> children = item->childItems();
        for (QGraphicsItem* child : children)
            if (child->flags() & QGraphicsItem::ItemStacksBehindParent)
                self(self, child);
        out << item;
        for (QGraphicsItem* child : children)
            if (!(child->flags() & QGraphicsItem::ItemStacksBehindParent))
                self(self, child);
    };
    for (QGraphicsItem* item : tops)
        add(add, item);
    return out;
}

} // namespace view_detail

// Every text item under `root` that a player sees: shown, painting a text, and not lying wholly
// under an opaque picture drawn above it. Digit rows and score panels count as one text each.
inline std::vector<ShownText> shown_texts(const QGraphicsItem& root)
{
    using namespace view_detail;
    std::vector<ShownText> texts;
    QGraphicsScene* scene = root.scene();
    const QList<QGraphicsItem*> order = scene ? paint_order(*scene) : QList<QGraphicsItem*>();
    QHash<const QGraphicsItem*, qsizetype> rank;
    for (qsizetype i = 0; i < order.size(); ++i)
        rank.insert(order[i], i);
    const auto hidden_under_picture = [&](const QGraphicsItem* item, const QRectF& at) {
        for (qsizetype i = rank.value(item, -1) + 1; i < order.size(); ++i)
            if (const auto* image = dynamic_cast<const vg::TvgImage*>(order[i]);
                image && shown(image) && !related(image, item) && opaque_over(*image, at))
                return true;
        return false;
    };
    const auto visit = [&](auto&& self, const QGraphicsItem* item) -> void {
        if (!shown(item))
            return;
        const QString name = item_name(item);
        QRectF at;
        bool whole = false; // the item stands for its children
        if (name.startsWith(QStringLiteral("panel_digit_")) || name.startsWith(QStringLiteral("panel_score_"))) {
            for (const QGraphicsItem* child : item->childItems())
                if (shown(child))
                    at |= painted_rect(child);
            whole = true;
        } else if (const auto* label = dynamic_cast<const vg::TvgLabel*>(item)) {
            at = painted_rect(label);
        } else if (const auto* memo = dynamic_cast<const vg::TvgMemo*>(item)) {
            if (!memo->lines().isEmpty())
                at = memo->mapRectToScene(memo->localRect());
        } else if (const auto* button = dynamic_cast<const vg::TvgButton*>(item)) {
            if (!button->text().isEmpty())
                at = button->mapRectToScene(button->localRect());
        }
        if (!at.isEmpty() && !hidden_under_picture(item, at))
            texts.push_back({item, name, at});
        if (!whole)
            for (const QGraphicsItem* child : item->childItems())
                self(self, child);
    };
    visit(visit, &root);
    return texts;
}

// "a meets b" for every two shown texts (neither inside the other) whose rectangles overlap.
inline QStringList meeting_texts(const std::vector<ShownText>& texts)
{
    QStringList out;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (!view_detail::related(texts[i].item, texts[j].item) && view_detail::meets(texts[i].at, texts[j].at))
                out << texts[i].name + QStringLiteral(" meets ") + texts[j].name;
    return out;
}

// The names of the shown items drawn above `item` that paint over part of it.
inline QStringList items_over(const QGraphicsItem& item)
{
    using namespace view_detail;
    QStringList out;
    QGraphicsScene* scene = item.scene();
    if (!scene)
        return {QStringLiteral("(not in a scene)")};
    const QRectF at = item.sceneBoundingRect();
    const QList<QGraphicsItem*> order = paint_order(*scene);
    const qsizetype self = order.indexOf(const_cast<QGraphicsItem*>(&item));
    for (qsizetype i = self + 1; i < order.size(); ++i) {
        const QGraphicsItem* other = order[i];
        if (!shown(other) || item.isAncestorOf(other))
            continue;
        if (meets(painted_rect(other), at))
            out << item_name(other);
    }
    return out;
}

} // namespace velmor::test
