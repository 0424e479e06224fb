#pragma once
// Error messages of the windows: a warning box, or the sink the tests install so that no
// modal box waits for a click.

#include <QString>

#include <functional>

class QWidget;

void ShowErrorMessage(QWidget *Parent, const QString &Text);

// Replaces the message box by Sink (an empty function restores the box).
void SetMessageSink(std::function<void(const QString &)> Sink);

// The open-file dialog; returns the chosen path, empty when cancelled.
QString ChooseOpenFile(QWidget *Parent, const QString &Title, const QString &Filter);

// Replaces the dialog by Chooser (an empty function restores the dialog).
void SetFileChooser(std::function<QString()> Chooser);
