#include "game/field_reader.h"

#include "base/log_categories.h"

namespace velmor {

void FieldReader::fail(const char* handling, int i, const char* why)
{
    ++missing_;
    qCDebug(lcGame).noquote() << QLatin1String(handling) << "field" << i << why;
    throw MessageFieldError(std::string(handling) + ": field " + std::to_string(i) + ' ' + why);
}

QString FieldReader::text(const QStringList& sl, int i, const char* handling)
{
    if (i < 0 || i >= sl.size())
        fail(handling, i, "missing");
    return sl[i];
}

int FieldReader::number(const QStringList& sl, int i, const char* handling)
{
    const QString t = text(sl, i, handling);
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok)
        fail(handling, i, "is no number");
    return n;
}

} // namespace velmor
