#pragma once
// SIGTERM, SIGINT and SIGHUP end the message loop as closing the window does, so that the
// main block saves the settings and removes the internal font on its normal path. The
// signal handler only writes a byte to a pipe; a socket notifier reads it in the window
// thread and calls QCoreApplication::quit, since no Qt function may run in a handler.

class QCoreApplication;

// Installs the handlers; call once, after the application object exists.
void QuitOnTerminationSignals(QCoreApplication &App);

// Whether the message loop was ended by one of the signals.
bool TerminatedBySignal();
