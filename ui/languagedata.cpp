#include "tubiromain.h"

#include "engine/text.h"
#include "markuptext.h"
#include "messages.h"
#include "resourcedata.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <stdexcept>

namespace {

std::string ReadFileBytes(const QString &Path) {
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open file " +
                                 QDir::toNativeSeparators(Path).toStdString() + ": " +
                                 File.errorString().toStdString());
    const QByteArray Bytes = File.readAll();
    return Bytes.toStdString();
}

std::string ResourceText(int Resource) {
    const QByteArray Bytes = ResourceBytes(Resource);
    if (Bytes.isEmpty())
        throw std::runtime_error("Resource " + std::to_string(Resource) + " not found");
    return Bytes.toStdString();
}

} // namespace

std::string TMainForm::ReadLanguageBytes(const TInterfaceLanguage &L, const QString &File,
                                         int Resource) {
    return L.FromFiles ? ReadFileBytes(LanguageFilePath(L, File)) : ResourceText(Resource);
}

std::string TMainForm::ReadLanguageText(const TInterfaceLanguage &L, const QString &File,
                                        int Resource) {
    return Util::ReadAnsiText(ReadLanguageBytes(L, File, Resource),
                              FLanguages[FLanguageIndex].CodeTable);
}

void TMainForm::LoadLanguageData(std::uint8_t Index) {
    using Present::DataResource;
    const TInterfaceLanguage &L = FLanguages[Index];
    // Read everything first, so that a failure leaves the current data whole.
    Present::TLanguageData Data(ReadLanguageBytes(L, L.TranslationsFile, DataResource(300, Index)),
                                ReadLanguageBytes(L, L.DictionaryFile, DataResource(400, Index)),
                                Index >= 2 ? ResourceText(400) : std::string(),
                                FLanguages[FLanguageIndex].CodeTable);
    // The explanations are read (a missing file is an error) but kept only for the tense
    // label's own display mode.
    Util::CodeTable Table = Data.CodeTable();
    Util::ReadAnsiText(ReadLanguageBytes(L, L.ExplFile, DataResource(600, Index)), Table);

    FLanguages[FLanguageIndex].CodeTable = Table;
    FLanguageData = std::move(Data);
    LoadExplanations();
}

void TMainForm::LoadExplanations() {
    FExplanations.clear();
    if (!TenseExplanation1->isChecked())
        return;
    const TInterfaceLanguage &L = FLanguages[FLanguageIndex];
    // Each built-in language shows its own explanations (Turkish too, in 601), falling back
    // to the data it shares.
    int Resource = 600 + FLanguageIndex;
    if (!L.FromFiles && ResourceBytes(Resource).isEmpty())
        Resource = Present::DataResource(600, FLanguageIndex);
    try {
        FExplanations = ReadLanguageText(L, L.ExplFile, Resource);
    } catch (const std::exception &E) {
        ShowErrorMessage(this, QString::fromStdString(E.what()));
    }
}

void TMainForm::ExportTranslations() {
    if (FArguments.isEmpty() || FArguments.front().toLower() != u"-export")
        return;
    const std::uint8_t Current = FLanguageIndex;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        for (std::size_t i = 0; i < FLanguages.size(); ++i) {
            if (i == 1)
                continue; // Turkish shares the data of English
            const auto Index = static_cast<std::uint8_t>(i);
            FLanguageIndex = Index;
            LoadLanguageData(Index);
            const TInterfaceLanguage &L = FLanguages[i];
            const QString Name = u'$' + AnsiToWide(L.Code) + QStringLiteral("_Translations.txt");
            QSaveFile File(QDir::current().filePath(Name));
            if (!File.open(QIODevice::WriteOnly))
                throw std::runtime_error("Cannot create " + Name.toStdString() + ": " +
                                         File.errorString().toStdString());
            std::string Text = L.Code + ' ' + WideToAnsi(L.DisplayName) + "\r\n" +
                               WideToAnsi(L.ExportNote) + "\r\n";
            TConjugationRequest r;
            std::uint8_t person = 0;
            TTurkish::ResetRequest(r, person, false);
            do {
                do {
                    Text += FLanguageData.TranslationBlock(r);
                    person = 6; // NextRequest then steps to the next request
                    r.Passive ^= 1;
                    if (r.Passive == 0 && ++r.Voice > 3)
                        r.Voice = 0;
                } while (r.Passive != 0 || r.Voice != 0);
            } while (TTurkish::NextRequest(r, person));
            if (File.write(Text.data(), static_cast<qint64>(Text.size())) !=
                    static_cast<qint64>(Text.size()) ||
                !File.commit())
                throw std::runtime_error("Cannot write " + Name.toStdString() + ": " +
                                         File.errorString().toStdString());
        }
    } catch (const std::exception &E) {
        ShowErrorMessage(this, QString::fromStdString(E.what()));
    }
    QGuiApplication::restoreOverrideCursor();
    FLanguageIndex = Current;
    try {
        LoadLanguageData(Current);
    } catch (const std::exception &E) {
        ShowErrorMessage(this, QString::fromStdString(E.what()));
    }
}
