#include "net/server_connection.h"

#include "base/cp932.h"
#include "base/line_burst.h"
#include "base/log_categories.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>

namespace velmor {

ServerConnection::ServerConnection(QObject* parent)
    : QObject(parent),
      pingTimer(kPingIntervalMs, [this] { pingTimerTimer(); }, Timer::RestartPolicy::KeepRunning),
      nextTimer(kNextTickMs, [this] { nextTimerTimer(); }, Timer::RestartPolicy::KeepRunning)
{
    connect(&clsock, &QTcpSocket::readyRead, this, &ServerConnection::clsockDataAvailable);
    connect(&clsock, &QTcpSocket::connected, this, [this] {
        clsock.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        emit sessionConnected();
    });
    connect(&clsock, &QTcpSocket::disconnected, this, &ServerConnection::onDisconnected);
    connect(&clsock, &QTcpSocket::errorOccurred, this, &ServerConnection::onError);
    pingTimer.start();
}

ServerConnection::~ServerConnection()
{
    // The owner says "59" through disconnect_p before it goes; no event may reach it afterwards.
    clsock.disconnect(this);
    clsock.abort();
}

void ServerConnection::setServer(const QString& host, quint16 port)
{
    host_ = host;
    port_ = port;
}

void ServerConnection::connect_p()
{
    try {
        close_p();
        // Bytes of a line cut short by an earlier connection must not prefix the first line of this one.
        framer_.clear();
        clsock.connectToHost(host_, port_);
    } catch (...) {
        log_failure(lcConnection, QStringLiteral("connect_p"));
    }
}

void ServerConnection::disconnect_p()
{
    try {
        if (socketConnected())
            sendText_p(QStringLiteral("59"));
    } catch (...) {
        log_failure(lcConnection, QStringLiteral("disconnect_p 59"));
    }
    try {
        close_p();
    } catch (...) {
        log_failure(lcConnection, QStringLiteral("disconnect_p close_p"));
    }
    connected = false;
}

void ServerConnection::close_p()
{
    if (clsock.state() == QAbstractSocket::UnconnectedState)
        return;
    closing_ = true;
    clsock.abort();
    closing_ = false;
}

bool ServerConnection::socketConnected() const
{
    return clsock.state() == QAbstractSocket::ConnectedState;
}

QByteArray ServerConnection::encode_line(const QString& s)
{
    QString text = s;
    text.remove(u'\r');
    text.remove(u'\n');
    return reduce_to_shift_jis(text).toUtf8() + "\r\n";
}

void ServerConnection::sendText_p(const QString& s)
{
    try {
        if (!socketConnected())
            return;
        clsock.write(encode_line(s));
        // Flush, letting the program run meanwhile; a stalled peer holds us at most kFlushLimitMs.
        const QDeadlineTimer deadline(kFlushLimitMs);
        clsock.flush();
        while (clsock.bytesToWrite() > 0 && socketConnected() && !deadline.hasExpired()) {
            clsock.waitForBytesWritten(10);
            QCoreApplication::processEvents();
        }
    } catch (...) {
        log_failure(lcConnection, QStringLiteral("sendText_p"));
    }
}

void ServerConnection::clsockDataAvailable()
{
    if (OnHold)
        return; // the handler further up the stack reads these bytes when its line is done
    // A line may close the socket; what it held before is gone with it.
    while (clsock.isOpen()) {
        const QByteArray bytes = clsock.read(64 * 1024);
        if (bytes.isEmpty())
            return;
        receive_p(bytes);
    }
}

void ServerConnection::receive_p(const QByteArray& bytes)
{
    framer_.append(bytes);
    if (OnHold)
        return;
    cutLines();
}

QString ServerConnection::line_code(const QByteArray& line)
{
    const qsizetype end = line.indexOf('%');
    QByteArray code = line.left(std::min<qsizetype>(end < 0 ? line.size() : end, kLoggedCodeBytes));
    // A code is digits; anything else that is not plain ASCII (a terminal's escape among them)
    // is not written to the log as it came.
    for (char& c : code)
        if (c < 0x20 || c > 0x7e)
            c = '?';
    return QString::fromLatin1(code);
}

void ServerConnection::cutLines()
{
    const LineBurst burst;
    while (auto line = framer_.takeLine()) {
        OnHold = true;
        try {
            if (lineHandler_ && (!lineCheck_ || lineCheck_(*line)))
                lineHandler_(QString::fromUtf8(*line));
        } catch (...) {
            // The next line is handled all the same. Only the line's code is named: the rest of
            // a line may carry an account's details.
            log_failure(lcConnection, QStringLiteral("handling line ") + line_code(*line));
        }
        OnHold = false;
    }
    if (framer_.overflowed()) {
        // A server that never ends its line would make the buffer grow without bound.
        framer_.clear();
        disconnect_p();
    }
}

void ServerConnection::pingTimerTimer()
{
    if (socketConnected())
        sendText_p(QStringLiteral("a"));
}

void ServerConnection::start_next_timer_p()
{
    nextTimeoutTick = 0;
    nextTimer.start();
}

void ServerConnection::stop_next_timer_p()
{
    nextTimeoutTick = 0;
    nextTimer.stop();
}

void ServerConnection::nextTimerTimer()
{
    if (!playingMJ)
        return;
    ++nextTimeoutTick;
    if (nextTimeoutTick > kBeepAfterTicks && beep_)
        beep_();
    if (nextTimeoutTick > kQuitAfterTicks) {
        nextTimer.stop();
        if (quit_)
            quit_();
    }
}

void ServerConnection::onDisconnected()
{
    emit sessionClosed();
}

void ServerConnection::onError(QAbstractSocket::SocketError error)
{
    // A connected socket that drops reports both an error and the disconnection; report it once.
    if (error == QAbstractSocket::RemoteHostClosedError)
        return;
    if (clsock.state() == QAbstractSocket::ConnectedState)
        return;
    if (!closing_)
        emit sessionClosed();
}

} // namespace velmor
