#include "tubiromain.h"

#include "atomicfile.h"
#include "markuptext.h"
#include "messages.h"
#include "resourcedata.h"
#include "util/sections.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Built-in data of language Index: Turkish (1) shares the data of English (0).
int DataResource(int Base, std::uint8_t Index) {
    return Base + (Index == 1 ? 0 : Index);
}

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

} // namespace

std::string TMainForm::ReadLanguageText(const TInterfaceLanguage &L, const QString &File,
                                        int Resource) {
    const QString Path = L.FromFiles ? LanguageFilePath(L, File) : QString();
    std::string Bytes = L.FromFiles ? ReadFileBytes(Path) : ResourceText(Resource);
    try {
        return Util::ReadAnsiText(std::move(Bytes), FLanguages[FLanguageIndex].CodeTable);
    } catch (const Util::ResourceError &E) {
        const std::string Source = L.FromFiles
                                       ? QDir::toNativeSeparators(Path).toStdString()
                                       : "Resource " + std::to_string(Resource);
        throw std::runtime_error(Source + ": " + CodeTableProblem(E) + " (" + E.what() + ")");
    }
}

void TMainForm::LoadLanguageData(std::uint8_t Index) {
    const TInterfaceLanguage &L = FLanguages[Index];
    // Read everything first, so that a failure leaves the current data whole.
    std::string Translations = ReadLanguageText(L, L.TranslationsFile, DataResource(300, Index));
    Util::RuleData Rules =
        Util::ReadRuleData(ReadLanguageText(L, L.DictionaryFile, DataResource(400, Index)));
    // The explanations are read (a missing file is an error) but kept only for the tense
    // label's own display mode.
    ReadLanguageText(L, L.ExplFile, DataResource(600, Index));
    std::string Lookup = Rules.Dictionary;
    if (Index >= 2)
        Lookup = Util::GetSection(
                     Util::ReadAnsiText(ResourceText(400), FLanguages[FLanguageIndex].CodeTable),
                     "Dictionary") +
                 Rules.Dictionary;

    FTranslations = std::move(Translations);
    FRuleData = std::move(Rules);
    FLookupDictionary = std::move(Lookup);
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
        Resource = DataResource(600, FLanguageIndex);
    try {
        FExplanations = ReadLanguageText(L, L.ExplFile, Resource);
    } catch (const std::exception &E) {
        ShowErrorMessage(this, QString::fromStdString(E.what()));
    }
}

std::string TMainForm::TranslateForm(const std::string &Verb, const TConjugationRequest &Request,
                                     std::uint8_t Person) {
    const std::string Key = '[' + TTurkish::Gloss(Request) + ']';
    const std::size_t At = FTranslations.find(Key);
    if (At == std::string::npos)
        return {};
    const std::size_t SectionEnd = FTranslations.find('[', At + 1);
    const std::string_view Section =
        std::string_view(FTranslations)
            .substr(At, SectionEnd == std::string::npos ? std::string::npos : SectionEnd - At);
    const std::size_t Match = Section.find(TTurkish::PersonGloss(Person) + '=');
    if (Match == std::string_view::npos)
        return {};
    std::string_view Rest = Section.substr(Match + 1);
    const std::size_t Eol = Rest.find("\r\n");
    if (Eol == std::string_view::npos)
        return {};
    Rest.remove_prefix(Eol + 2);
    std::string_view Line = Rest.substr(0, Rest.find("\r\n"));
    if (Line.find('=') != std::string_view::npos)
        return {};
    while (!Line.empty() && static_cast<unsigned char>(Line.front()) <= ' ')
        Line.remove_prefix(1);
    while (!Line.empty() && static_cast<unsigned char>(Line.back()) <= ' ')
        Line.remove_suffix(1);
    if (Line.empty())
        return {};
    const Util::Examples E = Util::BuildExamples(Line, Verb, Request, Person, FRuleData);
    FNotTranslated = E.Value.empty() && Verb != "yaz";
    return E.Sentences;
}

std::string TMainForm::TranslationBlock(const TConjugationRequest &R) {
    std::string Body;
    const bool Persons = TTurkish::TakesPersons(R);
    for (std::uint8_t p = Persons ? 1 : 0; p <= (Persons ? 6 : 0); ++p) {
        std::string f = FTurkish.Conjugate("", "yaz", R, p, false);
        StripColourCodes(f);
        StripDashes(f);
        if (f.empty())
            continue;
        Body += TTurkish::PersonGloss(p) + '=' + f + "\r\n";
        const std::string t = TranslateForm("yazmak", R, p);
        if (!t.empty())
            Body += "  " + t + "\r\n";
    }
    if (Body.empty())
        return {};
    return '[' + TTurkish::Gloss(R) + "]\r\n" + Body + "\r\n";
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
                    Text += TranslationBlock(r);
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
