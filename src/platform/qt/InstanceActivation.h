#pragma once
// The channel through which a second start of the editor hands over to the running
// one: the running editor listens on the local socket "<runtime folder>TFormNoxMain"
// (InstanceRuntimeFolder) once its main window exists; a second start that finds
// the instance lock held connects there, asks for activation and ends. A start
// that finds the lock held but nobody listening (the running editor is still
// creating its windows) ends without asking.
#include <QLocalServer>
#include <QObject>

#include <functional>
#include <string>

class QWidget;

namespace zev {

inline constexpr const char* kActivationChannelName = "TFormNoxMain";

class TActivationServer : public QObject {
public:
    // Listens on Folder + "TFormNoxMain" and calls OnActivate for every request.
    // The caller holds the instance lock, so a socket file found there was left by
    // an editor that died and is removed first. Raises Exception when it cannot
    // listen.
    TActivationServer(const std::string& folder, std::function<void()> onActivate, QObject* parent = nullptr);

    QString FullServerName() const { return FServer.fullServerName(); }

private:
    void Accept();

    QLocalServer FServer;
    std::function<void()> FOnActivate;
};

// Asks the editor listening in Folder to come to the front; false when nobody
// listens there. Waits at most TimeoutMs for the connection and for the request
// to be sent.
bool RequestActivation(const std::string& folder, int timeoutMs = 2000);

// Brings a main window to the front: restored when minimised, raised, activated.
void ActivateWindow(QWidget& window);

} // namespace zev
