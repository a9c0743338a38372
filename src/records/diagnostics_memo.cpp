#include "records/diagnostics_memo.h"

namespace velmor {

void DiagnosticsMemo::append(const QString& text)
{
    if (lines_.size() >= kMaxLines)
        lines_.removeFirst();
    lines_.append(text.size() <= kMaxLineChars ? text : text.left(kMaxLineChars) + QStringLiteral("..."));
}

} // namespace velmor
