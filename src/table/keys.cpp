// Keys, menus and the action-button handlers of the table window. The arrow keys move the
// keyboard cursor through the own hand; their steps come with the keyboard play.

#include "table/form_table.h"

namespace velmor {

void Tform_table::rightMClick() {}
void Tform_table::leftMClick() {}
void Tform_table::upMClick() {}
void Tform_table::downMClick() {}

} // namespace velmor
