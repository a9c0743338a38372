#include "base/screen_fit.h"

#include <algorithm>

namespace velmor {

namespace {

// The start of a span of `length` moved inside [low, low + room) as far as it must.
int fit_span(int start, int length, int low, int room)
{
    return std::clamp(start, low, low + room - length);
}

} // namespace

QRect fit_to_screen(const QRect& wanted, const QRect& available, const QMargins& frame)
{
    if (available.isEmpty())
        return wanted;
    const QRect outer = wanted.marginsAdded(frame);
    const int width = std::min(outer.width(), available.width());
    const int height = std::min(outer.height(), available.height());
    const QRect fitted(fit_span(outer.left(), width, available.left(), available.width()),
                       fit_span(outer.top(), height, available.top(), available.height()), width, height);
    return fitted.marginsRemoved(frame);
}

} // namespace velmor
