#include "tubiromain.h"

#include "atomicfile.h"
#include "engine/text.h"
#include "markuptext.h"
#include "messages.h"
#include "resourcedata.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <memory>
#include <stdexcept>
#include <vector>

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

// What a code conversion overflow means for the person who wrote the language's files.
std::string CodeTableProblem(const Util::ResourceError &E) {
    if (E.Message().ends_with("(1)"))
        return "an 8-bit text uses a code above 0x7F that a Unicode text of this language "
               "already gave to another character; save the file as UTF-16";
    return "the texts of this language use more than 128 different characters outside "
           "code page 1254";
}

// Text decoded into Table; a code table overflow names Source and says what it means.
std::string Decoded(const std::string &Source, std::string Bytes, Util::CodeTable &Table) {
    try {
        return Util::ReadAnsiText(std::move(Bytes), Table);
    } catch (const Util::ResourceError &E) {
        throw std::runtime_error(Source + ": " + CodeTableProblem(E) + " (" + E.what() + ")");
    }
}

} // namespace

std::string TMainForm::LanguageSource(const TInterfaceLanguage &L, const QString &File,
                                      int Resource) const {
    return L.FromFiles ? QDir::toNativeSeparators(LanguageFilePath(L, File)).toStdString()
                       : "Resource " + std::to_string(Resource);
}

std::string TMainForm::ReadLanguageBytes(const TInterfaceLanguage &L, const QString &File,
                                         int Resource) {
    return L.FromFiles ? ReadFileBytes(LanguageFilePath(L, File)) : ResourceText(Resource);
}

std::string TMainForm::ReadLanguageText(const TInterfaceLanguage &L, const QString &File,
                                        int Resource) {
    return Decoded(LanguageSource(L, File, Resource), ReadLanguageBytes(L, File, Resource),
                   FLanguages[FLanguageIndex].CodeTable);
}

void TMainForm::LoadLanguageData(std::uint8_t Index) {
    using Present::DataResource;
    const TInterfaceLanguage &L = FLanguages[Index];
    // Read everything first, so that a failure leaves the current data whole.
    const int Translations = DataResource(300, Index), Dictionary = DataResource(400, Index);
    std::string TranslationBytes = ReadLanguageBytes(L, L.TranslationsFile, Translations);
    std::string DictionaryBytes = ReadLanguageBytes(L, L.DictionaryFile, Dictionary);
    std::string BaseBytes = Index >= 2 ? ResourceText(400) : std::string();
    Present::TLanguageData Data;
    try {
        Data = Present::TLanguageData(TranslationBytes, DictionaryBytes, BaseBytes,
                                      FLanguages[FLanguageIndex].CodeTable);
    } catch (const Util::ResourceError &) {
        // Decode the texts again in the same order to name the one that overflowed.
        Util::CodeTable Probe = FLanguages[FLanguageIndex].CodeTable;
        Decoded(LanguageSource(L, L.TranslationsFile, Translations), TranslationBytes, Probe);
        Decoded(LanguageSource(L, L.DictionaryFile, Dictionary), DictionaryBytes, Probe);
        Decoded("Resource 400", BaseBytes, Probe);
        throw;
    }
    // The explanations are read (a missing file is an error) but kept only for the tense
    // label's own display mode.
    Util::CodeTable Table = Data.CodeTable();
    const int Explanations = DataResource(600, Index);
    Decoded(LanguageSource(L, L.ExplFile, Explanations),
            ReadLanguageBytes(L, L.ExplFile, Explanations), Table);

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
    if (!FArguments.contains(QStringLiteral("-export"), Qt::CaseInsensitive))
        return;
    const std::uint8_t Current = FLanguageIndex;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // All files are written under temporary names first and put in place only when
        // every one of them is complete: a failure leaves the files of the last export.
        std::vector<std::unique_ptr<TAtomicFile>> Files;
        for (std::size_t i = 0; i < FLanguages.size(); ++i) {
            if (i == 1)
                continue; // Turkish shares the data of English
            const auto Index = static_cast<std::uint8_t>(i);
            FLanguageIndex = Index;
            LoadLanguageData(Index);
            const TInterfaceLanguage &L = FLanguages[i];
            const QString Name = u'$' + AnsiToWide(L.Code) + QStringLiteral("_Translations.txt");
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
            auto File = std::make_unique<TAtomicFile>(QDir::current().filePath(Name));
            if (!File->Write(QByteArrayView(Text.data(), static_cast<qsizetype>(Text.size()))))
                throw std::runtime_error(File->Error().toStdString());
            Files.push_back(std::move(File));
        }
        for (const auto &File : Files)
            if (!File->Commit())
                throw std::runtime_error(File->Error().toStdString());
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
