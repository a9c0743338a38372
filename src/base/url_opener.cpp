#include "base/url_opener.h"

#include <QDesktopServices>

namespace velmor {

namespace {

class DesktopOpener final : public UrlOpener {
public:
    bool open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

UrlOpener* g_opener = nullptr;

} // namespace

UrlOpener& UrlOpener::current()
{
    if (g_opener)
        return *g_opener;
    static DesktopOpener desktop;
    return desktop;
}

void UrlOpener::setCurrent(UrlOpener* opener) { g_opener = opener; }

} // namespace velmor
