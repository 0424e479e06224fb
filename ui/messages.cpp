#include "messages.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {
std::function<void(const QString &)> &Sink() {
    static std::function<void(const QString &)> S;
    return S;
}
} // namespace

void ShowErrorMessage(QWidget *Parent, const QString &Text) {
    if (Sink()) {
        Sink()(Text);
        return;
    }
    QMessageBox::warning(Parent, QCoreApplication::applicationName(), Text);
}

void SetMessageSink(std::function<void(const QString &)> S) {
    Sink() = std::move(S);
}

namespace {
std::function<QString()> &Chooser() {
    static std::function<QString()> C;
    return C;
}
} // namespace

QString ChooseOpenFile(QWidget *Parent, const QString &Title, const QString &Filter) {
    if (Chooser())
        return Chooser()();
    return QFileDialog::getOpenFileName(Parent, Title, QString(), Filter);
}

void SetFileChooser(std::function<QString()> C) {
    Chooser() = std::move(C);
}
