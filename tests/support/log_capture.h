#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

namespace velmor::test {

// While it lives: the logging rules given (as QT_LOGGING_RULES would set them) and every message
// kept as "<category> <text>" instead of printed. One at a time.
class LogCapture {
public:
    explicit LogCapture(const QString& rules = QStringLiteral("velmor.*=true"))
    {
        QLoggingCategory::setFilterRules(rules);
        current_ = this;
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            // Picture drawing runs on other threads and may log too.
            const QMutexLocker lock(&mutex_);
            if (current_)
                current_->lines << QString::fromLatin1(context.category) + u' ' + text;
        });
    }
    ~LogCapture()
    {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
        const QMutexLocker lock(&mutex_);
        current_ = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether a kept line contains the text.
    bool has(const QString& text) const
    {
        const QMutexLocker lock(&mutex_);
        for (const QString& line : lines)
            if (line.contains(text))
                return true;
        return false;
    }

    // Read them once the work that logs has ended.
    QStringList lines;

private:
    static inline LogCapture* current_ = nullptr;
    static inline QMutex mutex_;
    QtMessageHandler previous_ = nullptr;
};

} // namespace velmor::test
