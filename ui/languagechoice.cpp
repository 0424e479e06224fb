#include "languagechoice.h"

#include "atomicfile.h"
#include "engine/turkish.h"
#include "languagetext.h"
#include "markuptext.h"
#include "resourcedata.h"
#include "util/utf8.h"

#include <QFile>
#include <QFileInfo>
#include <QPixmap>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

// Turkish reads the data of English, so it has no translations of its own to export.
constexpr std::uint8_t Turkish = 1;

// The export text of one language: its code and name, a line left for a note, then the
// translation block of every request.
std::string ExportText(const TInterfaceLanguage &L, const Present::TLanguageData &Data) {
    std::string Text = L.Code + ' ' + WideToAnsi(L.DisplayName) + "\r\n\r\n";
    TConjugationRequest r;
    std::uint8_t person = 0;
    TTurkish::ResetRequest(r, person, false);
    do {
        do {
            Text += Data.TranslationBlock(r);
            person = 6; // NextRequest then steps to the next request
            r.Passive ^= 1;
            if (r.Passive == 0 && ++r.Voice > 3)
                r.Voice = 0;
        } while (r.Passive != 0 || r.Voice != 0);
    } while (TTurkish::NextRequest(r, person));
    return Text;
}

} // namespace

TInterfaceLanguages::TInterfaceLanguages() {
    for (int i = 0;; ++i) {
        QString Entry = StringTableEntry(i);
        if (Entry.isEmpty())
            break;
        TInterfaceLanguage L;
        if (Entry.endsWith(u'*')) {
            Entry.chop(1);
            L.FromFiles = true;
        }
        L.DisplayName = Entry.mid(3);
        L.Code = WideToAnsi(Entry.left(2));
        L.Flag = BuiltInFlag(static_cast<std::uint8_t>(i));
        FList.push_back(std::move(L));
    }
    if (FList.empty()) {
        // Without a string table the program still runs, in English captions.
        TInterfaceLanguage L;
        L.DisplayName = QStringLiteral("English");
        L.Code = "UK";
        FList.push_back(std::move(L));
    }
}

bool TInterfaceLanguages::HasDevelopmentLanguage() const {
    for (const TInterfaceLanguage &L : FList)
        if (L.FromFiles)
            return true;
    return false;
}

QString TInterfaceLanguages::HelpPath() const {
    const TInterfaceLanguage &L = Current();
    return L.FromFiles ? LanguageFilePath(L, L.InfoFile) : QString();
}

QString TInterfaceLanguages::Select(std::uint8_t Index, bool Explanations) {
    TInterfaceLanguage &L = FList.at(Index);
    // Everything is read before anything is replaced: a damaged file leaves the language
    // that was current.
    QStringList Texts;
    TLanguageContent Content;
    try {
        Texts = ReadWindowTexts(L, Index);
        Content = ReadLanguageContent(L, Index, {});
    } catch (...) {
        if (L.FromFiles)
            L.FlagFile.clear();
        throw;
    }
    FIndex = Index;
    FTexts = std::move(Texts);
    FData = std::move(Content.Data);
    L.CodeTable = Content.CodeTable;
    return LoadExplanations(Explanations);
}

QString TInterfaceLanguages::LoadExplanations(bool Wanted) {
    FExplanations.clear();
    if (!Wanted)
        return {};
    try {
        FExplanations = ReadExplanations(Current(), FIndex, FList[FIndex].CodeTable);
    } catch (const std::exception &E) {
        return QString::fromStdString(E.what());
    }
    return {};
}

QString TInterfaceLanguages::LoadExplanationFile(const QString &Path) {
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        return QStringLiteral("Can't load ") + Path + QStringLiteral(" - ") + File.errorString();
    try {
        FExplanations = Util::ReadAnsiText(File.readAll().toStdString(), FList[FIndex].CodeTable);
    } catch (const std::exception &E) {
        return QStringLiteral("Can't load ") + Path + QStringLiteral(" - ") +
               QString::fromStdString(E.what());
    }
    return {};
}

QString TInterfaceLanguages::ChooseFlag(std::uint8_t Index, const QString &Path) {
    TInterfaceLanguage &L = FList.at(Index);
    if (QPixmap Flag; Flag.load(Path))
        L.Flag = QIcon(Flag);
    L.FlagFile = Path;
    const QString Code = QFileInfo(Path).fileName().mid(1, 2);
    FExternalCode = WideToAnsi(Code);
    L.InfoFile = u'_' + Code + QStringLiteral("_Info.rtf");
    L.InterfaceFile = u'_' + Code + QStringLiteral("_Interface.txt");
    L.TranslationsFile = u'_' + Code + QStringLiteral("_Translations.txt");
    L.DictionaryFile = u'_' + Code + QStringLiteral("_Dictionary.txt");
    L.ExplFile = u'_' + Code + QStringLiteral("_Expl.txt");
    return Code;
}

QString TInterfaceLanguages::ExportTranslations(const QDir &Folder) const {
    try {
        // All files are written under temporary names first and put in place only when
        // every one of them is complete: a failure leaves the files of the last export.
        std::vector<std::unique_ptr<TAtomicFile>> Files;
        for (std::size_t i = 0; i < FList.size(); ++i) {
            const TInterfaceLanguage &L = FList[i];
            if (i == Turkish || L.FromFiles)
                continue;
            const auto Index = static_cast<std::uint8_t>(i);
            const std::string Text = ExportText(L, ReadLanguageContent(L, Index, L.CodeTable).Data);
            auto File = std::make_unique<TAtomicFile>(
                Folder.filePath(u'$' + AnsiToWide(L.Code) + QStringLiteral("_Translations.txt")));
            if (!File->Write(QByteArrayView(Text.data(), static_cast<qsizetype>(Text.size()))))
                throw std::runtime_error(File->Error().toStdString());
            Files.push_back(std::move(File));
        }
        for (const auto &File : Files)
            if (!File->Commit())
                throw std::runtime_error(File->Error().toStdString());
    } catch (const std::exception &E) {
        return QString::fromStdString(E.what());
    }
    return {};
}

TInterfaceLanguages::TExplanation TInterfaceLanguages::Explanation(const std::string &Gloss) const {
    const std::string Key = '[' + Gloss + ']';
    const std::size_t At = FExplanations.find(Key);
    if (Gloss.empty() || At == std::string::npos)
        return {};
    // Looked at in place: the explanations of a language can be tens of megabytes.
    std::string_view Rest = std::string_view(FExplanations).substr(At);
    Rest.remove_prefix(std::min(Rest.size(), Rest.find(']') + 3));
    if (const std::size_t Next = Rest.find("\r\n["); Next != std::string_view::npos)
        Rest = Rest.substr(0, Next);
    const std::size_t Eol = Rest.find("\r\n");
    if (Eol == std::string_view::npos)
        return {};
    std::string Body(Rest.substr(Eol + 2));
    std::erase(Body, '\r');
    const std::string Title(Rest.substr(0, Eol));
    if (Title.empty() || Body.find_first_not_of(" \t\n") == std::string::npos)
        return {};
    const Util::CodeTable &Table = Current().CodeTable;
    return {LanguageTextToWide(Title, Table), Util::AnsiToUtf8(Body, Table)};
}
