// The end of the desktop session reaches the program as SIGTERM (logout,
// shutdown), SIGHUP (the terminal went away) or SIGINT (Ctrl+C). Each is
// turned into the signal finDemandee() on the event loop, so the run ends
// the normal way and the settings are saved. One object at a time; the
// previous handlers come back when it is destroyed.
#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;

namespace quorvel {

class CFinSession : public QObject {
    Q_OBJECT
public:
    explicit CFinSession(QObject* parent = nullptr);
    ~CFinSession() override;

signals:
    void finDemandee();

private:
    QSocketNotifier* notifieur_ = nullptr;
    // The handlers in place before ours, for the signals whose handler was
    // replaced; only those are put back.
    struct sigaction anciens_[3] = {};
    bool remplaces_[3] = {false, false, false};
};

} // namespace quorvel
