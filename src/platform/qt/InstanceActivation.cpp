/*
 * Carries a one-line request over a local socket from a starting program to the one already
 * running. RequestActivation connects, writes the request and leaves; TActivationServer collects
 * the bytes of each connection and calls its callback once the request is complete. The callback
 * runs from the server's event loop, so nothing happens until that loop turns.
 */
#include "platform/qt/InstanceActivation.h"

#include "platform/Exceptions.h"
#include "platform/qt/QtText.h"

#include <QByteArray>
#include <QLocalSocket>
#include <QWidget>

#include <memory>

namespace zev {

namespace {

// Nine bytes to send; sizeof also counts the closing NUL and gives ten.
constexpr char kRequest[] = "activate\n";

QString ChannelPath(const std::string& folder) { return Utf8(folder + kActivationChannelName); }

} // namespace

TActivationServer::TActivationServer(const std::string& folder, std::function<void()> onActivate, QObject* parent)
    : QObject(parent), FOnActivate(std::move(onActivate)) {
    const QString path = ChannelPath(folder);
    QLocalServer::removeServer(path);
    // Takes effect only when set before listen.
    FServer.setSocketOptions(QLocalServer::UserAccessOption);
    if (!FServer.listen(path))
        throw Exception("Cannot listen on \"" + path.toStdString() + "\": " + FServer.errorString().toStdString());
    connect(&FServer, &QLocalServer::newConnection, this, &TActivationServer::Accept);
}

void TActivationServer::Accept() {
    while (QLocalSocket* socket = FServer.nextPendingConnection()) {
        // The request may arrive in pieces, and the asking program may already have
        // ended when it is read; what was sent stays readable until then.
        auto received = std::make_shared<QByteArray>();
        auto read = [this, socket, received] {
            // Nine request bytes plus the marker below make ten, so an answered connection stops
            // here; so does one whose first ten bytes did not match, since more bytes cannot
            // change its beginning.
            if (received->size() >= int(sizeof kRequest)) return;
            received->append(socket->readAll());
            if (received->startsWith(kRequest)) {
                received->append('\0'); // answered: later bytes change nothing
                if (FOnActivate) FOnActivate();
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        // Takes in the last bytes before the socket goes; deleteLater, because the socket is still
        // emitting this signal.
        connect(socket, &QLocalSocket::disconnected, this, [socket, read] {
            read();
            socket->deleteLater();
        });
        // Bytes that came before the connections above were made raise no new signal, so look once
        // now.
        read();
    }
}

bool RequestActivation(const std::string& folder, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(ChannelPath(folder));
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(kRequest, qint64(sizeof kRequest - 1));
    socket.flush();
    // Each wait has the full timeout: with 2000 the call can last about 4000 ms.
    if (socket.bytesToWrite() > 0) socket.waitForBytesWritten(timeoutMs);
    const bool sent = socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    return sent;
}

void ActivateWindow(QWidget& window) {
    // Only for a minimised window, since showNormal would also undo a maximised one.
    if (window.isMinimized()) window.showNormal();
    window.raise();
    window.activateWindow();
}

} // namespace zev
