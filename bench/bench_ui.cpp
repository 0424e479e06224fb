// The window's rebuild of the conjugation table: VChange to the view holding the new
// document, for requests of every line layout. The start-up time to a shown window is
// measured from outside: TUBIRO_QUIT_AFTER_SHOW=1 tubiro -nosplash, timed by farm-bench.

#include "tubiromain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

TMainForm &Window() {
    static int Argc = 1;
    static char Name[] = "bench-ui";
    static char *Argv[] = {Name, nullptr};
    static std::unique_ptr<QApplication> App;
    static std::unique_ptr<QTemporaryDir> Dir;
    static std::unique_ptr<TMainForm> Main;
    if (!Main) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        App = std::make_unique<QApplication>(Argc, Argv);
        Dir = std::make_unique<QTemporaryDir>();
        Main = std::make_unique<TMainForm>(QStringList{}, Dir->filePath(QStringLiteral("b.ini")));
        Main->show();
    }
    return *Main;
}

struct Case {
    const char *Sheet;
    const char *Radio;
    const char *Verb;
};

// Six persons, six persons with a modifier, one line, the six tense lines of -ken.
constexpr Case Cases[] = {
    {"shtVerb", "rbaPresent", "gelmek"},
    {"shtVerb", "rba_RumourCondition", "yardım etmek"},
    {"shtParticiple", "rbaAoristParticiple", "okumak"},
    {"shtGerund", "rbaKen", "gitmek"},
};

void Rebuild(benchmark::State &State) {
    TMainForm &Main = Window();
    const Case &C = Cases[State.range(0)];
    Main.findChild<QTabWidget *>(QStringLiteral("PageControl"))
        ->setCurrentWidget(Main.findChild<QWidget *>(QLatin1String(C.Sheet)));
    Main.findChild<QAbstractButton *>(QLatin1String(C.Radio))->setChecked(true);
    Main.findChild<QLineEdit *>(QStringLiteral("VerbEdit"))->setText(QString::fromUtf8(C.Verb));
    for (auto _ : State) {
        Main.VChange();
        benchmark::DoNotOptimize(Main.LastMarkup().data());
    }
    State.SetLabel(std::string(C.Radio) + " " + C.Verb);
}
BENCHMARK(Rebuild)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The same, with the window painted afterwards: the new document laid out and drawn.
void RebuildAndPaint(benchmark::State &State) {
    TMainForm &Main = Window();
    const Case &C = Cases[State.range(0)];
    Main.findChild<QTabWidget *>(QStringLiteral("PageControl"))
        ->setCurrentWidget(Main.findChild<QWidget *>(QLatin1String(C.Sheet)));
    Main.findChild<QAbstractButton *>(QLatin1String(C.Radio))->setChecked(true);
    Main.findChild<QLineEdit *>(QStringLiteral("VerbEdit"))->setText(QString::fromUtf8(C.Verb));
    for (auto _ : State) {
        Main.VChange();
        Main.repaint();
    }
    State.SetLabel(std::string(C.Radio) + " " + C.Verb);
}
BENCHMARK(RebuildAndPaint)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
