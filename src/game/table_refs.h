#pragma once

#include "scene/sprite.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <array>

namespace velmor {

using SceneItem = QPointer<QGraphicsObject>;

// The table window's scene items and widgets that the controller shows, hides and places. The
// window fills it before the controller is created; an item left empty is skipped.
struct TableRefs {
    QPointer<Sprite> img_table;
    std::array<QPointer<Sprite>, 4> img_stick_h{}; // 100, 1000, 5000, 10000
    std::array<QPointer<Sprite>, 4> img_stick_v{};

    SceneItem img_center_front, img_center_back, img_monitor_init, img_monitor_black, img_monitor_green;
    std::array<SceneItem, 4> img_turn{};                       // me, simo, toi, kami
    std::array<std::array<SceneItem, 4>, 4> img_seat{};        // [seat][ton, nan, sya, pei]
    std::array<std::array<SceneItem, 2>, 4> img_lamp_off{}, img_lamp_on{}; // [seat][1, 2]
    std::array<std::array<SceneItem, 2>, 4> img_round{};       // [seat][ton, nan]
    std::array<SceneItem, 4> img_tedasi{}, img_chat_ng{}, panel_seat{}, label_point{};
    SceneItem img_cover_for_sanma, tehai_back, panel_message;

    // Action buttons by their buttonArray index (empty where no button has that index).
    std::array<SceneItem, 23> action_button{};
    SceneItem button_naki_on, button_naki_off, button_ron_on, button_ron_off, button_getout2;
    SceneItem UseRed5CB, UseRed3CB;

    // Round information, final result.
    SceneItem img_stick_1000_mini, img_stick_100_mini, img_tile_mini, label_stick_100_mini,
        label_stick_1000_mini, label_round_info, label_tile_info;
    SceneItem label_name_final, label_point_final, label_url_log, label_url_user;
    std::array<SceneItem, 3> panel_dif{}; // simo, toi, kami
};

// Null-safe steps over scene items.
inline void set_shown(QGraphicsObject* item, bool on)
{
    if (item)
        item->setVisible(on);
}
inline void set_item_text(QGraphicsObject* item, const QString& text)
{
    if (item)
        item->setProperty("text", text);
}

} // namespace velmor

namespace velmor {

// Above every sibling (children are drawn in order; later ones on top).
inline void bring_item_to_front(QGraphicsItem* item)
{
    if (!item)
        return;
    qreal top = item->zValue();
    const auto siblings = item->parentItem() ? item->parentItem()->childItems()
                                             : (item->scene() ? item->scene()->items() : QList<QGraphicsItem*>{});
    for (const QGraphicsItem* s : siblings)
        if (s != item && s->parentItem() == item->parentItem())
            top = std::max(top, s->zValue() + 1);
    item->setZValue(top);
}

inline qreal item_width(const QGraphicsItem* item) { return item ? item->boundingRect().width() : 0; }

// Stretches a picture item to a new width (buttons and panels are sprites).
inline void set_item_width(QGraphicsObject* item, double w)
{
    if (auto* sprite = dynamic_cast<Sprite*>(item))
        sprite->set_size(w, sprite->height());
}

} // namespace velmor
