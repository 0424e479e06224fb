#include "languagefiles.h"

#include "resourcedata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>

#include <stdexcept>

namespace {

// The resources of built-in language i are these numbers plus i.
constexpr int WindowTextsResource = 200;
constexpr int TranslationsResource = 300;
constexpr int DictionaryResource = 400;
constexpr int FlagResource = 500;
constexpr int ExplanationsResource = 600;

// The languages after Turkish look verbs up in the English dictionary too.
constexpr std::uint8_t FirstWithBaseDictionary = 2;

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

// The file of a development language, or the resource of a built-in one, for messages.
std::string LanguageSource(const TInterfaceLanguage &L, const QString &File, int Resource) {
    return L.FromFiles ? QDir::toNativeSeparators(LanguageFilePath(L, File)).toStdString()
                       : "Resource " + std::to_string(Resource);
}

std::string ReadLanguageBytes(const TInterfaceLanguage &L, const QString &File, int Resource) {
    return L.FromFiles ? ReadFileBytes(LanguageFilePath(L, File)) : ResourceText(Resource);
}

// A development language's window texts: UTF-16 with its byte-order mark, UTF-8 with its
// mark, or 8-bit code page 1254 text; not scrambled.
QStringList ReadInterfaceFile(const QString &Path) {
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open file " + Path.toStdString() + ": " +
                                 File.errorString().toStdString());
    const QByteArray Bytes = File.readAll();
    QString Text;
    if (Bytes.startsWith("\xFF\xFE"))
        Text = QString::fromUtf16(reinterpret_cast<const char16_t *>(Bytes.constData() + 2),
                                  (Bytes.size() - 2) / 2);
    else if (Bytes.startsWith("\xEF\xBB\xBF"))
        Text = QString::fromUtf8(Bytes.mid(3));
    else
        Text = QString::fromStdU16String(
            Util::TextToWide(std::string_view(Bytes.constData(), Bytes.size())));
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text.replace(u'\r', u'\n');
    QStringList Lines = Text.split(u'\n');
    if (!Lines.isEmpty() && Lines.back().isEmpty())
        Lines.removeLast();
    return Lines;
}

QStringList BuiltInTexts(int Resource) {
    QStringList Lines;
    for (const std::u16string &L : Util::LoadWideStrings(ResourceText(Resource)))
        Lines << QString::fromStdU16String(L);
    return Lines;
}

} // namespace

QString LanguageFilePath(const TInterfaceLanguage &L, const QString &Name) {
    if (L.FlagFile.isEmpty())
        return Name;
    return QFileInfo(L.FlagFile).dir().filePath(Name);
}

QStringList ReadWindowTexts(const TInterfaceLanguage &L, std::uint8_t Index) {
    return L.FromFiles ? ReadInterfaceFile(LanguageFilePath(L, L.InterfaceFile))
                       : BuiltInTexts(WindowTextsResource + Index);
}

TLanguageContent ReadLanguageContent(const TInterfaceLanguage &L, std::uint8_t Index,
                                     Util::CodeTable Table) {
    using Present::DataResource;
    const int Translations = DataResource(TranslationsResource, Index);
    const int Dictionary = DataResource(DictionaryResource, Index);
    std::string TranslationBytes = ReadLanguageBytes(L, L.TranslationsFile, Translations);
    std::string DictionaryBytes = ReadLanguageBytes(L, L.DictionaryFile, Dictionary);
    std::string BaseBytes =
        Index >= FirstWithBaseDictionary ? ResourceText(DictionaryResource) : std::string();
    TLanguageContent Content;
    try {
        Content.Data = Present::TLanguageData(TranslationBytes, DictionaryBytes, BaseBytes, Table);
    } catch (const Util::ResourceError &) {
        // Decode the texts again in the same order to name the one that overflowed.
        Decoded(LanguageSource(L, L.TranslationsFile, Translations), TranslationBytes, Table);
        Decoded(LanguageSource(L, L.DictionaryFile, Dictionary), DictionaryBytes, Table);
        Decoded("Resource " + std::to_string(DictionaryResource), BaseBytes, Table);
        throw;
    }
    // The explanations are read (a missing file is an error) but kept only for the tense
    // label's own display mode.
    Content.CodeTable = Content.Data.CodeTable();
    const int Explanations = DataResource(ExplanationsResource, Index);
    Decoded(LanguageSource(L, L.ExplFile, Explanations),
            ReadLanguageBytes(L, L.ExplFile, Explanations), Content.CodeTable);
    return Content;
}

std::string ReadExplanations(const TInterfaceLanguage &L, std::uint8_t Index,
                             Util::CodeTable &Table) {
    // Each built-in language shows its own explanations (Turkish too), falling back to the
    // data it shares.
    int Resource = ExplanationsResource + Index;
    if (!L.FromFiles && ResourceBytes(Resource).isEmpty())
        Resource = Present::DataResource(ExplanationsResource, Index);
    return Decoded(LanguageSource(L, L.ExplFile, Resource),
                   ReadLanguageBytes(L, L.ExplFile, Resource), Table);
}

QIcon BuiltInFlag(std::uint8_t Index) {
    QPixmap Flag;
    Flag.loadFromData(ResourceBytes(FlagResource + Index));
    return QIcon(Flag);
}
