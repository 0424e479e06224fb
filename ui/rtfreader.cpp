#include "rtfreader.h"

#include "engine/turkish.h"

#include <QColor>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

namespace Rtf {
namespace {

enum class Destination { Text, FontTable, ColourTable, Skip };

// Character formatting and destination: everything a group saves and restores.
struct GroupState {
    int Font = -1;
    int HalfPoints = 24;
    int Colour = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int FallbackCount = 1; // \ucN
    Destination Dest = Destination::Text;
};

struct FontEntry {
    int Number = 0;
    int Charset = 0;
    QString Name;
};

// Groups whose text is not document text, even without the \* mark.
bool IsSkippedDestination(std::string_view Word) {
    static constexpr std::string_view Skipped[] = {"info",
                                                   "stylesheet",
                                                   "pict",
                                                   "header",
                                                   "footer",
                                                   "headerl",
                                                   "headerr",
                                                   "footerl",
                                                   "footerr",
                                                   "footnote",
                                                   "object",
                                                   "listtable",
                                                   "fldinst",
                                                   "themedata",
                                                   "datastore",
                                                   "xmlnstbl",
                                                   "latentstyles",
                                                   "revtbl",
                                                   "filetbl",
                                                   "rsidtbl",
                                                   "generator",
                                                   "listoverridetable",
                                                   "colorschememapping"};
    for (auto S : Skipped)
        if (S == Word)
            return true;
    return false;
}

// Windows code page of a font charset; 0 and 162 both mean the Turkish one here.
const char *CodePageName(int Charset) {
    switch (Charset) {
    case 238:
        return "windows-1250";
    case 204:
        return "windows-1251";
    case 161:
        return "windows-1253";
    case 177:
        return "windows-1255";
    case 178:
        return "windows-1256";
    case 186:
        return "windows-1257";
    case 163:
        return "windows-1258";
    case 222:
        return "windows-874";
    default:
        return nullptr;
    }
}

class Reader {
public:
    Reader(QTextDocument &Doc, std::string_view Text) : FDoc(Doc), FText(Text), FCursor(&Doc) {}

    void Run() {
        FDoc.clear();
        FCursor = QTextCursor(&FDoc);
        FCursor.beginEditBlock();
        while (FPos < FText.size()) {
            const char c = FText[FPos++];
            switch (c) {
            case '{':
                Flush();
                FStack.push_back(FState);
                FGroupStart = true;
                FSkipCount = 0;
                continue;
            case '}':
                Flush();
                if (FState.Dest == Destination::FontTable)
                    EndFontName();
                if (!FStack.empty()) {
                    FState = FStack.back();
                    FStack.pop_back();
                }
                FSkipCount = 0;
                break;
            case '\\':
                ControlWord();
                break;
            case '\r':
            case '\n':
                break;
            default:
                Byte(static_cast<unsigned char>(c));
            }
            FGroupStart = false;
        }
        Flush();
        // The \par that closes a document ends its last paragraph; it does not open another.
        if (FDoc.blockCount() > 1 && FCursor.block().length() == 1)
            FCursor.deletePreviousChar();
        FCursor.endEditBlock();
    }

private:
    void ControlWord() {
        if (FPos >= FText.size())
            return;
        const char c = FText[FPos];
        if (!IsLetter(c)) {
            ++FPos;
            ControlSymbol(c);
            return;
        }
        const std::size_t Start = FPos;
        while (FPos < FText.size() && IsLetter(FText[FPos]))
            ++FPos;
        const std::string_view Word = FText.substr(Start, FPos - Start);
        bool HasParam = false;
        bool Negative = false;
        long Param = 0;
        if (FPos < FText.size() && FText[FPos] == '-') {
            Negative = true;
            ++FPos;
        }
        while (FPos < FText.size() && FText[FPos] >= '0' && FText[FPos] <= '9') {
            HasParam = true;
            if (Param < 10000000)
                Param = Param * 10 + (FText[FPos] - '0');
            ++FPos;
        }
        if (Negative)
            Param = -Param;
        if (FPos < FText.size() && FText[FPos] == ' ')
            ++FPos; // the delimiter belongs to the word
        Apply(Word, HasParam, static_cast<int>(Param));
    }

    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    void ControlSymbol(char c) {
        switch (c) {
        case '\'': {
            int Value = 0;
            for (int k = 0; k < 2; ++k) {
                const int d = FPos < FText.size() ? HexDigit(FText[FPos]) : -1;
                if (d < 0)
                    return;
                Value = Value * 16 + d;
                ++FPos;
            }
            Byte(static_cast<unsigned char>(Value), true);
            break;
        }
        case '{':
        case '}':
        case '\\':
            Byte(static_cast<unsigned char>(c));
            break;
        case '*':
            FState.Dest = Destination::Skip;
            break;
        case '~':
            Char(QChar(0x00A0));
            break;
        case '_':
            Char(QChar(0x2011));
            break;
        case '\r':
        case '\n':
            Paragraph();
            break;
        default:
            break; // \- optional hyphen and unknown symbols
        }
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    void Apply(std::string_view W, bool HasParam, int N) {
        if (FState.Dest == Destination::Skip)
            return;
        if (FGroupStart && IsSkippedDestination(W)) {
            FState.Dest = Destination::Skip;
            return;
        }
        if (W == "fonttbl") {
            FState.Dest = Destination::FontTable;
            return;
        }
        if (W == "colortbl") {
            FState.Dest = Destination::ColourTable;
            return;
        }
        if (FState.Dest == Destination::FontTable) {
            if (W == "f") {
                EndFontName();
                // A number defined twice keeps its first entry.
                FFontIndex.try_emplace(N, FFonts.size());
                FFonts.push_back({N, 0, {}});
                FNaming = true;
            } else if (W == "fcharset" && !FFonts.empty()) {
                FFonts.back().Charset = N;
            }
            return;
        }
        if (FState.Dest == Destination::ColourTable) {
            if (W == "red")
                FRed = N;
            else if (W == "green")
                FGreen = N;
            else if (W == "blue")
                FBlue = N;
            return;
        }
        const bool On = !HasParam || N != 0;
        if (W == "u") {
            Char(QChar(static_cast<char16_t>(N < 0 ? N + 65536 : N)));
            FSkipCount = FState.FallbackCount;
            return;
        }
        if (FSkipCount > 0) {
            --FSkipCount; // a control word stands for one fallback character too
            return;
        }
        if (W == "par") {
            Paragraph();
        } else if (W == "line") {
            Char(QChar(QChar::LineSeparator));
        } else if (W == "tab") {
            Char(QChar(u'\t'));
        } else if (W == "pard") {
            Flush();
            FBlock = QTextBlockFormat();
            FCursor.setBlockFormat(FBlock);
        } else if (W == "qc" || W == "ql" || W == "qr" || W == "qj") {
            Flush();
            FBlock.setAlignment(W == "qc"   ? Qt::AlignHCenter
                                : W == "qr" ? Qt::AlignRight
                                : W == "qj" ? Qt::AlignJustify
                                            : Qt::AlignLeft);
            FCursor.setBlockFormat(FBlock);
        } else if (W == "uc") {
            FState.FallbackCount = std::max(0, N);
        } else if (W == "f") {
            SetChar(FState.Font, N);
        } else if (W == "deff") {
            FDefaultFont = N;
        } else if (W == "fs") {
            SetChar(FState.HalfPoints, HasParam && N > 0 ? N : 24);
        } else if (W == "cf") {
            SetChar(FState.Colour, N);
        } else if (W == "b") {
            SetChar(FState.Bold, On);
        } else if (W == "i") {
            SetChar(FState.Italic, On);
        } else if (W == "ul") {
            SetChar(FState.Underline, On);
        } else if (W == "ulnone") {
            SetChar(FState.Underline, false);
        } else if (W == "plain") {
            Flush();
            const GroupState Keep = FState;
            FState = GroupState();
            FState.Dest = Keep.Dest;
            FState.FallbackCount = Keep.FallbackCount;
        }
    }

    template <typename T> void SetChar(T &Field, T Value) {
        if (Field == Value)
            return;
        Flush();
        Field = Value;
    }

    void Paragraph() {
        if (FState.Dest != Destination::Text)
            return;
        Flush();
        FCursor.insertBlock(FBlock, Format());
    }

    // One byte of text, literal or escaped. Escaped is true for \'hh, whose control bytes
    // are markup that reached the document (LF is a line break, the rest shows nothing).
    void Byte(unsigned char b, bool Escaped = false) {
        switch (FState.Dest) {
        case Destination::Skip:
            return;
        case Destination::ColourTable:
            if (b == ';') {
                FColours.push_back(FRed < 0 && FGreen < 0 && FBlue < 0
                                       ? QColor()
                                       : QColor(std::clamp(FRed, 0, 255),
                                                std::clamp(FGreen, 0, 255),
                                                std::clamp(FBlue, 0, 255)));
                FRed = FGreen = FBlue = -1;
            }
            return;
        case Destination::FontTable:
            if (b == ';')
                EndFontName();
            else if (FNaming && !FFonts.empty() && b >= 0x20)
                FFonts.back().Name += Decode(b, FFonts.back().Charset);
            return;
        case Destination::Text:
            break;
        }
        if (FSkipCount > 0) {
            --FSkipCount;
            return;
        }
        if (b < 0x20) {
            if (Escaped && b == 0x0A)
                Char(QChar(QChar::LineSeparator));
            else if (b == 0x09)
                Char(QChar(u'\t'));
            return;
        }
        Char(Decode(b, CurrentCharset()));
    }

    void EndFontName() {
        if (FNaming && !FFonts.empty())
            FFonts.back().Name = FFonts.back().Name.trimmed();
        FNaming = false;
    }

    const FontEntry *CurrentFont() const {
        const int Number = FState.Font >= 0 ? FState.Font : FDefaultFont;
        const auto It = FFontIndex.find(Number);
        return It == FFontIndex.end() ? nullptr : &FFonts[It->second];
    }

    int CurrentCharset() const {
        const FontEntry *F = CurrentFont();
        return F ? F->Charset : 0;
    }

    QChar Decode(unsigned char b, int Charset) {
        if (b < 0x80)
            return QChar(char16_t(b));
        const char *Name = CodePageName(Charset);
        if (!Name)
            return QChar(TTurkish::AnsiCharToWide(b));
        auto It = FDecoders.try_emplace(Charset, Name).first;
        if (!It->second.isValid())
            return QChar(char16_t(b));
        const char Byte = static_cast<char>(b);
        const QString S = It->second.decode(QByteArrayView(&Byte, 1));
        return S.isEmpty() ? QChar(char16_t(b)) : S.front();
    }

    void Char(QChar c) {
        if (FState.Dest != Destination::Text)
            return;
        FPending += c;
    }

    QTextCharFormat Format() const {
        QTextCharFormat F;
        if (const FontEntry *Font = CurrentFont(); Font && !Font->Name.isEmpty())
            F.setFontFamilies(QStringList{Font->Name});
        F.setFontPointSize(FState.HalfPoints / 2.0);
        F.setFontWeight(FState.Bold ? QFont::Bold : QFont::Normal);
        F.setFontItalic(FState.Italic);
        F.setFontUnderline(FState.Underline);
        if (FState.Colour > 0 && FState.Colour < static_cast<int>(FColours.size()) &&
            FColours[FState.Colour].isValid())
            F.setForeground(FColours[FState.Colour]);
        return F;
    }

    void Flush() {
        if (FPending.isEmpty())
            return;
        FCursor.insertText(FPending, Format());
        FPending.clear();
    }

    QTextDocument &FDoc;
    std::string_view FText;
    std::size_t FPos = 0;
    QTextCursor FCursor;
    GroupState FState;
    std::vector<GroupState> FStack;
    bool FGroupStart = false;
    int FSkipCount = 0;
    std::vector<FontEntry> FFonts;
    std::unordered_map<int, std::size_t> FFontIndex; // font number to its entry in FFonts
    bool FNaming = false;
    int FDefaultFont = 0;
    std::vector<QColor> FColours;
    int FRed = -1, FGreen = -1, FBlue = -1;
    QTextBlockFormat FBlock;
    QString FPending;
    std::map<int, QStringDecoder> FDecoders;
};

} // namespace

void Read(QTextDocument &Doc, std::string_view Rtf) {
    Reader(Doc, Rtf).Run();
}

} // namespace Rtf
