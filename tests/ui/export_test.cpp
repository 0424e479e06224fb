// The translations export: "-export" anywhere among the arguments, all five files or none.

#include "uitest.h"

#include "messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <iterator>

#include <sys/resource.h>

namespace {

const char *const Codes[] = {"UK", "SE", "NL", "DE", "FR"};

QString ExportFile(const QDir &Dir, const char *Code) {
    return Dir.filePath(u'$' + QLatin1String(Code) + QStringLiteral("_Translations.txt"));
}

QByteArray Content(const QString &Path) {
    QFile F(Path);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportArgument_inAnyPlace_data();
    void exportArgument_inAnyPlace();
    void failedWrite_keepsAllOldFilesAndNamesFileAndReason();

private:
    QTemporaryDir FDir;
    QString FStartFolder;
    QStringList FMessages;
};

void TestExport::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    SetMessageSink([this](const QString &M) { FMessages << M; });
    FStartFolder = QDir::currentPath();
}

void TestExport::init() {
    FMessages.clear();
    QDir(FDir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(FDir.path()));
    QVERIFY(QDir::setCurrent(FDir.path()));
}

void TestExport::cleanup() {
    QDir::setCurrent(FStartFolder);
}

void TestExport::exportArgument_inAnyPlace_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("exported");
    QTest::newRow("alone") << QStringList{QStringLiteral("-export")} << true;
    QTest::newRow("after -nosplash")
        << QStringList{QStringLiteral("-nosplash"), QStringLiteral("-EXPORT")} << true;
    QTest::newRow("before -nosplash")
        << QStringList{QStringLiteral("-export"), QStringLiteral("-nosplash")} << true;
    QTest::newRow("not asked") << QStringList{QStringLiteral("-nosplash")} << false;
}

void TestExport::exportArgument_inAnyPlace() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, exported);
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")), arguments);
    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join(u'\n')));
    const QDir Dir(FDir.path());
    for (const char *Code : Codes) {
        const QByteArray Text = Content(ExportFile(Dir, Code));
        QCOMPARE(!Text.isEmpty(), exported);
        if (exported)
            QVERIFY2(Text.startsWith(QByteArray(Code) + ' '), Code);
    }
    // No temporary files are left beside them.
    QCOMPARE(Dir.entryList(QDir::Files).filter(QStringLiteral("_Translations.txt.")),
             QStringList{});
}

void TestExport::failedWrite_keepsAllOldFilesAndNamesFileAndReason() {
    const QDir Dir(FDir.path());
    // The sizes of a complete export, and the files of an earlier one.
    qint64 Sizes[5] = {};
    { TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")), {QStringLiteral("-export")}); }
    for (int i = 0; i < 5; ++i) {
        Sizes[i] = QFileInfo(ExportFile(Dir, Codes[i])).size();
        QFile F(ExportFile(Dir, Codes[i]));
        QVERIFY(F.open(QIODevice::WriteOnly));
        F.write("old");
    }
    // A disk that fills up at the largest file, after the others have been written: the
    // process may write no file larger than the second largest.
    qint64 Sorted[5];
    std::copy(std::begin(Sizes), std::end(Sizes), std::begin(Sorted));
    std::sort(std::begin(Sorted), std::end(Sorted));
    QVERIFY(Sorted[3] < Sorted[4]);
    const int Largest = int(std::max_element(std::begin(Sizes), std::end(Sizes)) - Sizes);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit Saved{};
    getrlimit(RLIMIT_FSIZE, &Saved);
    rlimit Limit = Saved;
    Limit.rlim_cur = static_cast<rlim_t>(Sorted[3]);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &Limit), 0);
    { TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")), {QStringLiteral("-export")}); }
    setrlimit(RLIMIT_FSIZE, &Saved);

    QCOMPARE(FMessages.size(), 1);
    const QString Expected = QStringLiteral("Cannot write ") +
                             QDir::toNativeSeparators(ExportFile(Dir, Codes[Largest])) +
                             QStringLiteral(": ");
    QVERIFY2(FMessages[0].startsWith(Expected), qPrintable(FMessages[0]));
    // The system's reason: the file grew past the size limit.
    QVERIFY2(FMessages[0].contains(QStringLiteral("large"), Qt::CaseInsensitive),
             qPrintable(FMessages[0]));
    for (const char *Code : Codes)
        QCOMPARE(Content(ExportFile(Dir, Code)), QByteArray("old"));
    QCOMPARE(Dir.entryList(QDir::Files).filter(QStringLiteral("_Translations.txt.")),
             QStringList{});
}

QTEST_MAIN(TestExport)
#include "export_test.moc"
