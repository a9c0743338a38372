#pragma once

#include <QUrl>

namespace velmor {

// Opens pages in the browser and folders in the file browser. The program uses the desktop's
// handler; tests install a recorder so that nothing is opened.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const QUrl& url) = 0;

    static UrlOpener& current();
    // Installs an opener (nullptr restores the desktop one). The caller keeps ownership.
    static void setCurrent(UrlOpener* opener);
};

} // namespace velmor
