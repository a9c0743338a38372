#pragma once

#include <QWidget>

#include <initializer_list>

class QHBoxLayout;

namespace velmor {

// Centres a window over another: left := owner's left + (owner's width - width) div 2, top likewise;
// then fits it into the screen (fit_on_screen). Nothing happens without an owner.
void centre_over(QWidget* window, const QWidget* owner);
// Centres a window on the primary screen's free area, fitted into it.
void centre_on_screen(QWidget* window);
// Moves a top-level window, and shrinks it where it must, so that it lies with its frame inside
// the free area of its screen; a window that fits keeps its size.
void fit_on_screen(QWidget* window);

// The buttons of a dialog's foot, aligned right in the order given.
QHBoxLayout* button_row(std::initializer_list<QWidget*> buttons);

} // namespace velmor
