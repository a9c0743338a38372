#include "base/split.h"

namespace velmor {

QStringList split_fields(const QString& line, QChar separator)
{
    return line.split(separator, Qt::SkipEmptyParts);
}

QStringList split_fields_keep_empty(const QString& line, QChar separator)
{
    return line.split(separator, Qt::KeepEmptyParts);
}

} // namespace velmor
