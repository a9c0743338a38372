#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <vector>

namespace velmor::test {

// A scripted game server on 127.0.0.1 (port chosen by the system). It takes one client at a
// time, records the lines it receives (CR LF removed, UTF-8) and answers by script or by hand.
class FakeGameServer : public QObject {
    Q_OBJECT
public:
    FakeGameServer();
    ~FakeGameServer() override;

    quint16 port() const { return server_.serverPort(); }
    bool hasClient() const { return client_ && client_->state() == QAbstractSocket::ConnectedState; }

    // Every line received so far, in order.
    const QStringList& received() const { return received_; }
    void clearReceived() { received_.clear(); }

    // When a received line equals `line`, send each of `replies` (one-off unless `repeat`).
    void on(const QString& line, QStringList replies, bool repeat = false);
    // Same for lines starting with `prefix`.
    void onPrefix(const QString& prefix, QStringList replies, bool repeat = false);

    // Sends one line (CR LF appended) or raw bytes.
    void send(const QString& line);
    void sendRaw(const QByteArray& bytes);
    // Closes the client connection from the server's side.
    void dropClient();

    // Runs the event loop until pred is true or the (real) time limit passes; for socket traffic only.
    static bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 3000);
    bool waitForClient(int timeoutMs = 3000);
    // Waits until a line equal to `line` has been received (counting from index `from`).
    bool waitForLine(const QString& line, int timeoutMs = 3000, int from = 0);
    bool waitForLineCount(int count, int timeoutMs = 3000);

signals:
    void lineReceived(const QString& line);

private:
    struct Rule {
        QString text;
        bool prefix;
        QStringList replies;
        bool repeat;
        bool spent = false;
    };
    void onNewConnection();
    void onReadyRead();

    QTcpServer server_;
    QPointer<QTcpSocket> client_;
    QByteArray buffer_;
    QStringList received_;
    std::vector<Rule> rules_;
};

} // namespace velmor::test
