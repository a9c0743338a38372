#pragma once

// The URL opener of tests: it opens nothing and keeps what it was asked to open.

#include "base/url_opener.h"

#include <QList>
#include <QUrl>

namespace velmor::test {

class RecordingOpener : public UrlOpener {
public:
    RecordingOpener() { UrlOpener::setCurrent(this); }
    ~RecordingOpener() override { UrlOpener::setCurrent(nullptr); }
    bool open(const QUrl& url) override
    {
        opened << url;
        return true;
    }
    QList<QUrl> opened;
};

} // namespace velmor::test
