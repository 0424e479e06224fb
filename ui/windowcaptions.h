#pragma once
// The captions an interface language gives the main window's controls, found by their object
// names: menus, menu items, tabs, group boxes, buttons and labels.

#include <QStringList>

class QWidget;

// Puts the caption of every key of Present::CaptionKeys from Texts on the control of that
// name under Window; the group boxes of tense and modifier get a blank on each side, the
// help and about items " ..." after.
void ApplyCaptions(QWidget *Window, const QStringList &Texts);
