#include "cli/sheetfile.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <array>
#include <memory>

namespace Cli {

namespace {

// Text layout needs the fonts of a Qt application. The tool has none of its own: it runs
// one for the while, on the offscreen platform, so that no display is needed.
class TGuiScope {
public:
    TGuiScope() {
        if (QCoreApplication::instance())
            return;
        // Qt's notes on its environment (no runtime folder, ...) are none of the user's
        // business: the tool says itself what went wrong.
        FHandler =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        FApp = std::make_unique<QGuiApplication>(FArgc, FArgv.data());
    }
    ~TGuiScope() {
        if (FApp) {
            FApp.reset();
            qInstallMessageHandler(FHandler);
        }
    }
    TGuiScope(const TGuiScope &) = delete;
    TGuiScope &operator=(const TGuiScope &) = delete;

private:
    // The application takes the arguments it knows out of the list, and keeps the list: each
    // one gets its own, which lives as long as it.
    char FName[11] = "tubiro-cli", FOption[10] = "-platform", FPlatform[10] = "offscreen";
    int FArgc = 3;
    std::array<char *, 4> FArgv{FName, FOption, FPlatform, nullptr};
    QtMessageHandler FHandler = nullptr;
    std::unique_ptr<QGuiApplication> FApp;
};

QString Name(const std::string &Path) {
    return QString::fromStdString(Path);
}

std::string Failure(const QSaveFile &File) {
    return "cannot write \"" + File.fileName().toStdString() +
           "\": " + File.errorString().toStdString();
}

} // namespace

std::string SaveFile(const std::string &Path, const std::string &Data) {
    QSaveFile File(Name(Path));
    if (!File.open(QIODevice::WriteOnly))
        return Failure(File);
    if (File.write(Data.data(), static_cast<qint64>(Data.size())) !=
            static_cast<qint64>(Data.size()) ||
        !File.commit())
        return Failure(File);
    return {};
}

std::string SavePdf(const std::string &Path, const std::string &Html, const std::string &Title) {
    const TGuiScope Gui;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return "the PDF needs the Qt GUI library, which cannot start here";
    QSaveFile File(Name(Path));
    if (!File.open(QIODevice::WriteOnly))
        return Failure(File);
    {
        QTextDocument Document;
        Document.setHtml(QString::fromStdString(Html));
        QPdfWriter Writer(&File);
        Writer.setTitle(QString::fromStdString(Title));
        Writer.setCreator(QStringLiteral("tubiro-cli"));
        Writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        Document.print(&Writer);
    }
    if (File.error() != QFileDevice::NoError || !File.commit())
        return Failure(File);
    return {};
}

std::string PdfText(const std::string &Html) {
    const TGuiScope Gui;
    QTextDocument Document;
    Document.setHtml(QString::fromStdString(Html));
    return Document.toPlainText().toStdString();
}

} // namespace Cli
