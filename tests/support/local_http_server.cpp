#include "local_http_server.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace velmor::test {

LocalHttpServer::LocalHttpServer()
{
    connect(&server_, &QTcpServer::newConnection, this, &LocalHttpServer::onNewConnection);
    server_.listen(QHostAddress::LocalHost, 0);
}

QString LocalHttpServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

void LocalHttpServer::route(const QByteArray& path, Response response) { routes_[path] = std::move(response); }

namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

void LocalHttpServer::onNewConnection()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer]() {
            *buffer += socket->readAll();
            const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            Request request;
            const QList<QByteArray> lines = buffer->left(headEnd).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.path = first.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
            }
            const qsizetype length = request.headers.value("content-length", "0").toLongLong();
            if (buffer->size() < headEnd + 4 + length)
                return;
            request.body = buffer->mid(headEnd + 4, length);
            buffer->clear();
            requests_ << request;

            QByteArray path = request.path;
            if (const qsizetype q = path.indexOf('?'); q >= 0)
                path.truncate(q);
            Response response;
            if (routes_.contains(path))
                response = routes_.value(path);
            else
                response.status = 404;
            if (response.refuse) {
                socket->abort();
                return;
            }
            QPointer<QTcpSocket> guard(socket);
            auto answer = [guard, response]() {
                if (!guard)
                    return;
                QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
                for (const auto& [name, value] : response.headers)
                    out += name + ": " + value + "\r\n";
                if (response.chunked) {
                    out += "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
                    constexpr qsizetype kChunk = 64 * 1024;
                    for (qsizetype at = 0; at < response.body.size(); at += kChunk) {
                        const QByteArray part = response.body.mid(at, kChunk);
                        out += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
                    }
                    out += "0\r\n\r\n";
                } else {
                    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
                    out += "Connection: close\r\n\r\n";
                    out += response.cutAfter >= 0 ? response.body.left(response.cutAfter) : response.body;
                }
                guard->write(out);
                guard->disconnectFromHost();
            };
            if (response.delayMs > 0)
                QTimer::singleShot(response.delayMs, socket, answer);
            else
                answer();
        });
    }
}

} // namespace velmor::test
