#pragma once
// Small guards that undo what they did when the scope ends, by any way out.

#include <QGuiApplication>

// The hourglass for as long as the object lives, so that every way out of the search,
// an exception too, gives the normal cursor back.
class TWaitCursor {
public:
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor &) = delete;
    TWaitCursor &operator=(const TWaitCursor &) = delete;
};

// Sets a flag for the life of the object; the option controls' change events test it.
class TBusyGuard {
public:
    explicit TBusyGuard(bool &Flag) : FFlag(Flag) { FFlag = true; }
    ~TBusyGuard() { FFlag = false; }
    TBusyGuard(const TBusyGuard &) = delete;
    TBusyGuard &operator=(const TBusyGuard &) = delete;

private:
    bool &FFlag;
};
