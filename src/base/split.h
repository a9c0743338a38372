#pragma once

#include <QString>
#include <QStringList>

namespace velmor {

// Cuts a line at every separator. Empty pieces are dropped, so the fields after them move up:
// "a%%b%" gives {"a", "b"} and a line of separators only gives nothing.
QStringList split_fields(const QString& line, QChar separator = u'%');

// The same cut keeping empty pieces, for the lists whose positions carry meaning:
// "a,,b," gives {"a", "", "b", ""}; an empty line gives {""}.
QStringList split_fields_keep_empty(const QString& line, QChar separator);

} // namespace velmor
