// The window's rebuild of the conjugation table: VChange to the view holding the new
// document, for requests of every line layout. The start-up time to a shown window is
// measured from outside: TUBIRO_QUIT_AFTER_SHOW=1 tubiro -nosplash, timed by farm-bench.

#include "info.h"
#include "tubiromain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The window of the run. main() owns it, and the application, so that both are gone
// before the exit handlers run: Qt must not be torn down by them.
TMainForm *TheWindow = nullptr;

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
    TMainForm &Main = *TheWindow;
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
    TMainForm &Main = *TheWindow;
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

// A development help file of N "{{ a }} b" pieces: the font markers cut the text into 2N
// runs of alternating fonts. The time per piece must stay flat as N grows.
void LoadHelpWithMarkers(benchmark::State &State) {
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("help.rtf"));
    std::string Rtf = "{\\rtf1 ";
    for (std::int64_t i = 0; i < State.range(0); ++i)
        Rtf += "\\{\\{ a \\}\\} b ";
    Rtf += "}";
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly) ||
        File.write(Rtf.data(), static_cast<qint64>(Rtf.size())) !=
            static_cast<qint64>(Rtf.size())) {
        State.SkipWithError("cannot write the help file");
        return;
    }
    File.close();
    TInfoForm Info;
    for (auto _ : State)
        Info.LoadHelp(0, QStringLiteral("Arial"), {}, Path);
    State.SetComplexityN(State.range(0));
}
BENCHMARK(LoadHelpWithMarkers)
    ->RangeMultiplier(4)
    ->Range(1024, 65536)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    QTemporaryDir Dir;
    TMainForm Main(QStringList{}, Dir.filePath(QStringLiteral("b.ini")));
    Main.show();
    TheWindow = &Main;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TheWindow = nullptr;
    return 0;
}
