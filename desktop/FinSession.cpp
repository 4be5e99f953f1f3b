/*
 * Turns termination signals into a Qt signal through a socket pair: the handler writes one byte to
 * one end, and a QSocketNotifier on the other end wakes the event loop, which drains the bytes and
 * emits finDemandee. The pair is global and made once, so later objects reuse it. If socketpair
 * fails, the constructor returns with no notifier and no handlers installed.
 */
#include "desktop/FinSession.h"

#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorvel {

namespace {

const int kSignaux[3] = {SIGTERM, SIGHUP, SIGINT};
int g_paire[2] = {-1, -1};

// Only async-signal-safe work here: one byte down the pipe.
void Gestionnaire(int numero) {
    int erreur = errno;
    char octet = static_cast<char>(numero);
    [[maybe_unused]] ssize_t n = write(g_paire[0], &octet, 1);
    errno = erreur;
}

} // namespace

CFinSession::CFinSession(QObject* parent) : QObject(parent) {
    if (g_paire[0] < 0) {
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_paire) != 0)
            return;
        // The writing end is non-blocking, so when its buffer is full the handler drops the byte
        // and does not block.
        fcntl(g_paire[0], F_SETFL, O_NONBLOCK);
    }
    notifieur_ = new QSocketNotifier(g_paire[1], QSocketNotifier::Read, this);
    connect(notifieur_, &QSocketNotifier::activated, this, [this] {
        char tampon[16];
        // Several pending signals can be drained by one read and give a single finDemandee.
        [[maybe_unused]] ssize_t n = read(g_paire[1], tampon, sizeof tampon);
        emit finDemandee();
    });
    struct sigaction action = {};
    action.sa_handler = Gestionnaire;
    sigemptyset(&action.sa_mask);
    // Calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i)
        remplaces_[i] = sigaction(kSignaux[i], &action, &anciens_[i]) == 0;
}

CFinSession::~CFinSession() {
    for (int i = 0; i < 3; ++i)
        if (remplaces_[i])
            sigaction(kSignaux[i], &anciens_[i], nullptr);
}

} // namespace quorvel
