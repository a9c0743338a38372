#pragma once

#include "base/timer.h"
#include "net/line_framer.h"
#include "net/line_sender.h"

#include <QObject>
#include <QString>
#include <QTcpSocket>

#include <functional>

namespace velmor {

// The one connection to the game server: framing, sending, keep-alive and the next-hand
// watchdog. It has no widgets; the lobby window owns it and keeps the operation names as
// forwarders, and reacts to its signals.
class ServerConnection : public QObject, public LineSender {
    Q_OBJECT
public:
    static constexpr int kPingIntervalMs = 25000;
    static constexpr int kNextTickMs = 1000;
    static constexpr int kBeepAfterTicks = 30;
    static constexpr int kQuitAfterTicks = 60;
    static constexpr int kFlushLimitMs = 10000;
    // How much of a line's code a diagnostic names.
    static constexpr qsizetype kLoggedCodeBytes = 16;

    explicit ServerConnection(QObject* parent = nullptr);
    ~ServerConnection() override;

    void setServer(const QString& host, quint16 port);
    const QString& host() const { return host_; }
    quint16 port() const { return port_; }

    // Receives each decoded line (without CR LF).
    void setLineHandler(std::function<void(const QString&)> handler) { lineHandler_ = std::move(handler); }
    // Sees each line's bytes before they are decoded: a line it refuses (false) is neither
    // decoded nor handed on, and the check says why.
    void setLineCheck(std::function<bool(const QByteArray&)> check) { lineCheck_ = std::move(check); }
    // What the watchdog does: the beep from its 31st tick, the orderly quit at its 61st.
    void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }
    void setQuit(std::function<void()> quit) { quit_ = std::move(quit); }

    // Closes whatever is open, empties the receive buffer and starts a connection attempt; the
    // outcome arrives as sessionConnected or sessionClosed.
    void connect_p();
    // "59" while the socket is connected, then closes; clears `connected`.
    void disconnect_p();
    // Closes the socket without a word.
    void close_p();
    bool socketConnected() const;

    // One protocol line, dropped unless the socket is connected.
    void sendText_p(const QString& s) override;
    // The bytes one line becomes: CR and LF removed, reduced to the CP932 repertoire, UTF-8, CR LF.
    static QByteArray encode_line(const QString& s);
    // What a diagnostic names of a received line: its code (the bytes before the first "%"),
    // at most kLoggedCodeBytes of it, each byte that is no printable ASCII as "?".
    static QString line_code(const QByteArray& line);

    // The data-available handler: drains the socket, one line at a time.
    void clsockDataAvailable();
    // Received bytes, as the handler hands them on: cut into lines and dispatched in order. Bytes
    // offered while a line is being handled wait until that line is done.
    void receive_p(const QByteArray& bytes);

    void pingTimerTimer();
    void nextTimerTimer();
    // The interpreter's switches of the watchdog (the count starts again either way).
    void start_next_timer_p();
    void stop_next_timer_p();

    QByteArray PartialLine_utf8() const { return framer_.pending(); }
    QTcpSocket& socket() { return clsock; }

    // Signed in (not the socket's state).
    bool connected = false;
    bool tyakuseki = false;
    bool clientStarting = false;
    bool playingMJ = false;
    // True while one received line is being handled.
    bool OnHold = false;
    int nextTimeoutTick = 0;

    Timer pingTimer;
    Timer nextTimer;

signals:
    void sessionConnected();
    // The connection closed or failed.
    void sessionClosed();

private:
    void onDisconnected();
    void onError(QAbstractSocket::SocketError error);
    void cutLines();

    QTcpSocket clsock;
    LineFramer framer_;
    QString host_ = QStringLiteral("127.0.0.1");
    quint16 port_ = 9990;
    std::function<void(const QString&)> lineHandler_;
    std::function<bool(const QByteArray&)> lineCheck_;
    std::function<void()> beep_;
    std::function<void()> quit_;
    bool closing_ = false;
};

} // namespace velmor
