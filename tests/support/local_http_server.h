#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QTcpServer>

namespace velmor::test {

// A small HTTP/1.1 server on 127.0.0.1 for downloads, update information and API calls.
// Each path gets a canned response; requests are recorded.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers{};
        QByteArray body{};
        int delayMs = 0;     // real milliseconds before answering
        bool refuse = false; // close the connection without answering
        int cutAfter = -1;   // announce the whole body, send only this many bytes of it, close
        bool chunked = false; // no Content-Length: the body goes in chunks of 64 KiB
    };
    struct Request {
        QByteArray method;
        QByteArray path; // with the query
        QMap<QByteArray, QByteArray> headers; // names lower-case
        QByteArray body;
    };

    LocalHttpServer();
    quint16 port() const { return server_.serverPort(); }
    QString baseUrl() const; // "http://127.0.0.1:<port>"

    // The response for a path without its query; unknown paths get 404.
    void route(const QByteArray& path, Response response);
    const QList<Request>& requests() const { return requests_; }

private:
    void onNewConnection();

    QTcpServer server_;
    QMap<QByteArray, Response> routes_;
    QList<Request> requests_;
};

} // namespace velmor::test
