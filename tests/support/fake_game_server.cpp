#include "fake_game_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

namespace velmor::test {

FakeGameServer::FakeGameServer()
{
    connect(&server_, &QTcpServer::newConnection, this, &FakeGameServer::onNewConnection);
    server_.listen(QHostAddress::LocalHost, 0);
}

FakeGameServer::~FakeGameServer()
{
    if (client_)
        client_->abort();
}

void FakeGameServer::on(const QString& line, QStringList replies, bool repeat)
{
    rules_.push_back({line, false, std::move(replies), repeat});
}

void FakeGameServer::onPrefix(const QString& prefix, QStringList replies, bool repeat)
{
    rules_.push_back({prefix, true, std::move(replies), repeat});
}

void FakeGameServer::send(const QString& line) { sendRaw(line.toUtf8() + "\r\n"); }

void FakeGameServer::sendRaw(const QByteArray& bytes)
{
    if (!client_)
        return;
    client_->write(bytes);
    client_->flush();
}

void FakeGameServer::dropClient()
{
    if (client_) {
        client_->disconnectFromHost();
        client_->close();
    }
}

bool FakeGameServer::waitUntil(const std::function<bool()>& pred, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

bool FakeGameServer::waitForClient(int timeoutMs)
{
    return waitUntil([this] { return hasClient(); }, timeoutMs);
}

bool FakeGameServer::waitForLine(const QString& line, int timeoutMs, int from)
{
    return waitUntil([&] { return received_.indexOf(line, from) >= 0; }, timeoutMs);
}

bool FakeGameServer::waitForLineCount(int count, int timeoutMs)
{
    return waitUntil([&] { return received_.size() >= count; }, timeoutMs);
}

void FakeGameServer::onNewConnection()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        if (client_)
            client_->deleteLater();
        client_ = socket;
        buffer_.clear();
        connect(socket, &QTcpSocket::readyRead, this, &FakeGameServer::onReadyRead);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void FakeGameServer::onReadyRead()
{
    if (!client_)
        return;
    buffer_ += client_->readAll();
    for (;;) {
        const qsizetype end = buffer_.indexOf("\r\n");
        if (end < 0)
            break;
        const QString line = QString::fromUtf8(buffer_.left(end));
        buffer_.remove(0, end + 2);
        received_ << line;
        emit lineReceived(line);
        for (Rule& rule : rules_) {
            if (rule.spent)
                continue;
            const bool match = rule.prefix ? line.startsWith(rule.text) : line == rule.text;
            if (!match)
                continue;
            for (const QString& reply : rule.replies)
                send(reply);
            if (!rule.repeat)
                rule.spent = true;
        }
    }
}

} // namespace velmor::test
