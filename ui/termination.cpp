/*
 * Routes termination signals into the Qt event loop through a socket pair. The handler sets
 * Received and writes a byte, and the notifier drains the socket and quits the application.
 */
#include "termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int Pipe[2] = {-1, -1};
volatile std::sig_atomic_t Received = 0;

extern "C" void OnSignal(int) {
    Received = 1;
    const char Byte = 1;
    [[maybe_unused]] const auto Ignored = ::write(Pipe[0], &Byte, 1);
}

} // namespace

void QuitOnTerminationSignals(QCoreApplication &App) {
    // Both ends are nonblocking, so the handler's write never stalls and the drain loop ends once
    // the socket is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, Pipe) != 0)
        return; // the signals keep their default action
    auto *Notifier = new QSocketNotifier(Pipe[1], QSocketNotifier::Read, &App);
    QObject::connect(Notifier, &QSocketNotifier::activated, &App, [] {
        char Byte;
        while (::read(Pipe[1], &Byte, 1) > 0) {
        }
        QCoreApplication::quit();
    });
    struct sigaction Action {};
    Action.sa_handler = OnSignal;
    sigemptyset(&Action.sa_mask);
    // SA_RESTART makes system calls that the signal interrupts resume rather than fail.
    Action.sa_flags = SA_RESTART;
    for (int Signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(Signal, &Action, nullptr);
}

bool TerminatedBySignal() {
    return Received != 0;
}
