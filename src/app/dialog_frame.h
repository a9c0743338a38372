#pragma once

#include <QWidget>

#include <initializer_list>

class QHBoxLayout;

namespace velmor {

// Centres a window over another: left := owner's left + (owner's width - width) div 2, top likewise.
// Nothing happens without an owner.
void centre_over(QWidget* window, const QWidget* owner);
// Centres a window on the primary screen's free area.
void centre_on_screen(QWidget* window);

// The buttons of a dialog's foot, aligned right in the order given.
QHBoxLayout* button_row(std::initializer_list<QWidget*> buttons);

} // namespace velmor
