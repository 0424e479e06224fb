// The RTF reader on what the markup writer produces and on a hand-written help document.

#include "rtfreader.h"
#include "util/rtf.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <memory>

namespace {

// Converts the writer's TRgb for a markup class code into a QColor, so the colour checks use the
// same table as the RTF writer instead of fixed RGB values.
QColor ClassColour(char Code) {
    const Util::TRgb c = Util::ClassColour(Code);
    return QColor(c.Red, c.Green, c.Blue);
}

} // namespace

namespace {

// Parses the RTF into a new document. The document comes back in a unique_ptr because a
// QTextDocument is a QObject and cannot be copied; the caller owns it while it checks it.
std::unique_ptr<QTextDocument> Read(std::string_view Rtf) {
    auto Doc = std::make_unique<QTextDocument>();
    Rtf::Read(*Doc, Rtf);
    return Doc;
}

// Produces RTF from markup with the conjugation code and colour tables. Font and Charset go into
// the writer's font table, so a data row can change the charset while keeping the same markup.
std::string Conjugation(std::string_view Markup, std::string_view Font = "Arial",
                        std::uint8_t Charset = 162) {
    return Util::MarkupToRtf(Markup, Util::ConjugationCodes, Util::ConjugationColours, Font,
                             Charset);
}

// The character format at the first occurrence of Text.
QTextCharFormat FormatAt(const QTextDocument &Doc, const QString &Text) {
    // find gives a null cursor when Text is absent. The default QTextCharFormat returned then
    // makes the caller's comparison fail instead of crashing.
    const QTextCursor Found = Doc.find(Text);
    if (Found.isNull())
        return {};
    // charFormat reports the format of the character before the cursor, so the cursor is placed
    // one past the start of the match to read the first matched character. The const_cast is
    // needed because QTextCursor takes a non-const document; this cursor only moves and reads.
    QTextCursor C(const_cast<QTextDocument *>(&Doc));
    C.setPosition(Found.selectionStart() + 1);
    return C.charFormat();
}

} // namespace

// Each private slot is a QtTest case. A slot ending in _data supplies the rows that QFETCH reads
// in the slot of the same name without the suffix.
class TestRtfReader : public QObject {
    Q_OBJECT
private slots:
    void markupDocument_showsFormsInTheirColours();
    void markupDocument_footnoteMarksAndLetters_data();
    void markupDocument_footnoteMarksAndLetters();
    void emptyMarkup_givesEmptyDocument();
    void helpDocument_fontsTableEscapesAndCentring();
    void fontTable_largeAndWithRepeatedNumbers();
    void damagedInput_neverFails_data();
    void damagedInput_neverFails();
};

void TestRtfReader::markupDocument_showsFormsInTheirColours() {
    // ben gel-iyor-um, then an example line in italics, then black again.
    const std::string Markup =
        std::string("ben gel\x15-iyor\x18-um\x0E\n\x1B\tI come.\x0E") + "\n\x1Egel\x1F";
    // The markup goes through the writer and then the reader. The plain text shows that the
    // control bytes leave nothing visible, while the dashes, tab and LF stay.
    auto Doc = Read(Conjugation(Markup));
    QCOMPARE(Doc->toPlainText(), QStringLiteral("ben gel-iyor-um\n\tI come.\ngel"));
    QCOMPARE(Doc->blockCount(), 1); // LF is a line break inside the paragraph

    // The text before any class code must keep the default black foreground.
    QCOMPARE(FormatAt(*Doc, QStringLiteral("ben")).foreground().color(), QColor(0, 0, 0));
    QCOMPARE(FormatAt(*Doc, QStringLiteral("-iyor")).foreground().color(),
             ClassColour(Markup::Tense));
    QCOMPARE(FormatAt(*Doc, QStringLiteral("-um")).foreground().color(),
             ClassColour(Markup::Person));
    // The person suffix is also bold and upright, unlike the italic example line that follows it.
    QVERIFY(FormatAt(*Doc, QStringLiteral("-um")).fontWeight() == QFont::Bold);
    QVERIFY(!FormatAt(*Doc, QStringLiteral("-um")).fontItalic());
    const QTextCharFormat Example = FormatAt(*Doc, QStringLiteral("I come"));
    QCOMPARE(Example.foreground().color(), ClassColour(Markup::Example));
    QVERIFY(Example.fontItalic());
    // The writer's Font argument has to reach the character format. A size of 10 points would be
    // \fs20, because RTF sizes are in half-points.
    QCOMPARE(Example.fontPointSize(), 10.0);
    QCOMPARE(Example.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    // FormatAt stops at the first gel, the one inside "gel-iyor-um", and that one must not be
    // underlined.
    QVERIFY(FormatAt(*Doc, QStringLiteral("gel")).fontUnderline() == false);
    // characterCount is 29 here: 28 characters plus the document's closing separator. The search
    // therefore starts at position 24, just before the final gel, and skips the gel in the first
    // line.
    const QTextCursor Last = Doc->find(QStringLiteral("gel"), Doc->characterCount() - 5);
    QTextCursor C(Doc.get());
    C.setPosition(Last.selectionStart() + 1);
    QVERIFY(C.charFormat().fontUnderline());
}

// Each row gives markup bytes, the charset passed to the writer, and the plain text expected after
// the reader.
void TestRtfReader::markupDocument_footnoteMarksAndLetters_data() {
    QTest::addColumn<QByteArray>("markup");
    QTest::addColumn<int>("charset");
    QTest::addColumn<QString>("shown");
    // The footnote rows expect superscript one and two in place of the codes, with the following
    // text unchanged.
    QTest::newRow("footnote 1 then ' ) '")
        << QByteArray("\x03\x01 ) note") << 162 << QStringLiteral("\u00B9) note");
    QTest::newRow("footnote 2") << QByteArray("\x02 ) x") << 162 << QStringLiteral("\u00B2) x");
    QTest::newRow("UTF-8 letters, Turkish charset")
        << QByteArray("şığŞİĞçüö") << 162 << QStringLiteral("şığŞİĞçüö");
    // With charset 0 the expected text still equals the input. Letters that the charset lacks,
    // including a Cyrillic one, must therefore survive the round trip.
    QTest::newRow("UTF-8 letters, ANSI charset (internal font)")
        << QByteArray("şığЖ") << 0 << QStringLiteral("şığЖ");
    // The literal is split because \x takes every hex digit that follows. Written as "a\x0Fb", the
    // b would join the escape.
    QTest::newRow("code outside the table shows nothing") << QByteArray("a\x0F"
                                                                        "b")
                                                          << 162 << QStringLiteral("ab");
    // The writer has to escape RTF's special characters. Otherwise \fs400 would be read as a size
    // and the braces as a group.
    QTest::newRow("backslashes and braces show as themselves")
        << QByteArray("\\fs400 {\\b1 x}\\") << 162 << QStringLiteral("\\fs400 {\\b1 x}\\");
    // The split again stops the hex escape from swallowing the b of "bold".
    QTest::newRow("bold codes") << QByteArray("\x03plain\x04"
                                              "bold")
                                << 162 << QStringLiteral("plainbold");
}

void TestRtfReader::markupDocument_footnoteMarksAndLetters() {
    QFETCH(QByteArray, markup);
    QFETCH(int, charset);
    QFETCH(QString, shown);
    // The int column is narrowed to the uint8_t parameter; every row value fits.
    const std::string Rtf =
        Conjugation(markup.toStdString(), "Arial", static_cast<std::uint8_t>(charset));
    QCOMPARE(Read(Rtf)->toPlainText(), shown);
}

void TestRtfReader::emptyMarkup_givesEmptyDocument() {
    // Empty markup must give an empty document, with no header text or stray paragraph showing.
    auto Doc = Read(Conjugation(""));
    QCOMPARE(Doc->toPlainText(), QString());
}

void TestRtfReader::helpDocument_fontsTableEscapesAndCentring() {
    const char *Help =
        "{\\rtf1\\ansi\\ansicpg1254\\deff0"
        "{\\fonttbl{\\f0\\fswiss\\fcharset162 Arial;}{\\f1\\fmodern\\fcharset0 Courier New;}}"
        "{\\colortbl ;\\red0\\green0\\blue128;}"
        "{\\*\\generator a writer we do not know;}{\\info{\\title not shown}}"
        "\\pard\\qc\\cf1\\b\\fs32 Fiil \\'e7ekimi\\b0\\par"
        "\\pard\\fs20 Harmony \\{e, i\\} and \\\\ back\\par"
        "{\\f1 \\u9484?\\u9472?\\u9472?\\u9488?\\line \\u9474?ev\\u9474?\\par}"
        "Dur\\uc2\\u287\\'3F\\'3Fa ";
    auto Doc = Read(Help);
    QCOMPARE(Doc->toPlainText(), QStringLiteral("Fiil çekimi\nHarmony {e, i} and \\ back\n"
                                                "┌──┐\n│ev│\nDurğa "));

    const QTextBlock Title = Doc->firstBlock();
    // Only the horizontal bits are compared, because the alignment flags may also carry vertical
    // bits.
    QCOMPARE(Title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The second \pard resets the paragraph properties, so the \qc centring ends with the title.
    QCOMPARE(Title.next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    const QTextCharFormat TitleFormat = FormatAt(*Doc, QStringLiteral("Fiil"));
    // \fs32 is in half-points, so 32 / 2 = 16 points.
    QCOMPARE(TitleFormat.fontPointSize(), 16.0);
    // \cf1 selects the second colour-table entry, (0,0,128). Entry 0 is the empty one before the
    // first semicolon.
    QCOMPARE(TitleFormat.foreground().color(), QColor(0, 0, 128));
    QVERIFY(TitleFormat.fontWeight() == QFont::Bold);
    // \pard does not reset character formatting. It is the \b0 before \par that ends the bold.
    QCOMPARE(FormatAt(*Doc, QStringLiteral("Harmony")).fontWeight(), int(QFont::Normal));
    QCOMPARE(FormatAt(*Doc, QStringLiteral("Fiil")).fontFamilies().toStringList(),
             QStringList{QStringLiteral("Arial")});
    // The box-drawing characters sit inside {\f1 ...}, so they use Courier New from the font
    // table.
    QCOMPARE(FormatAt(*Doc, QStringLiteral("──")).fontFamilies().toStringList(),
             QStringList{QStringLiteral("Courier New")});
    // The group ended: back to font 0.
    QCOMPARE(FormatAt(*Doc, QStringLiteral("Dur")).fontFamilies().toStringList(),
             QStringList{QStringLiteral("Arial")});
}

void TestRtfReader::fontTable_largeAndWithRepeatedNumbers() {
    // 20,000 fonts, font 7 defined twice (the first counts), then text in several of them.
    std::string Rtf = "{\\rtf1{\\fonttbl";
    // The loop builds 20,000 table entries. Only the last one, font 19999, gets a different
    // charset, so the byte \'e4 read under that font shows whether each font's own charset is
    // used.
    for (int i = 0; i < 20000; ++i)
        Rtf += "{\\f" + std::to_string(i) + "\\fcharset" + (i == 19999 ? "204" : "162") + " Face" +
               std::to_string(i) + ";}";
    // \f20000 is not in the table. Its text must still appear, as the plain-text check shows.
    Rtf += "{\\f7 Again;}}\\f7 seven {\\f19999 \\'e4}{\\f12345 last}{\\f20000 none}}";
    auto Doc = Read(Rtf);
    // The groups follow one another without spaces, so their text runs together. The byte e4 under
    // font 19999 must become U+0434.
    QCOMPARE(Doc->toPlainText(), QStringLiteral("seven \u0434lastnone"));
    QCOMPARE(FormatAt(*Doc, QStringLiteral("seven")).fontFamilies().toStringList(),
             QStringList{QStringLiteral("Face7")});
    QCOMPARE(FormatAt(*Doc, QStringLiteral("last")).fontFamilies().toStringList(),
             QStringList{QStringLiteral("Face12345")});
    // A font number missing from the table leaves the character format with no family.
    QCOMPARE(FormatAt(*Doc, QStringLiteral("none")).fontFamilies().toStringList(), QStringList{});
}

// Each row is cut, malformed or binary input. The only requirement is that the reader returns a
// document.
void TestRtfReader::damagedInput_neverFails_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::newRow("cut inside \\'") << QByteArray("{\\rtf1 a\\'");
    QTest::newRow("cut inside \\'h") << QByteArray("{\\rtf1 a\\'4");
    QTest::newRow("bad hex") << QByteArray("{\\rtf1 a\\'zz b}");
    QTest::newRow("cut after backslash") << QByteArray("{\\rtf1 a\\");
    QTest::newRow("unicode without fallback") << QByteArray("{\\rtf1 \\u");
    // The parameters are far beyond the int range.
    QTest::newRow("huge parameter")
        << QByteArray("{\\rtf1 \\fs99999999999999999 \\cf99999999999 x}");
    QTest::newRow("negative unicode") << QByteArray("{\\rtf1 \\u-3913?x}");
    QTest::newRow("lone surrogate") << QByteArray("{\\rtf1 \\u55357?}");
    QTest::newRow("too many closing braces") << QByteArray("}}}}a}}");
    QTest::newRow("never closed") << QByteArray("{{{{{{{{{{{{{{{{{{{{{{{{a");
    QTest::newRow("font table without names") << QByteArray("{\\rtf1{\\fonttbl\\f0\\f1;}\\f7 x}");
    QTest::newRow("colour table cut") << QByteArray("{\\rtf1{\\colortbl;\\red300\\green-5");
    // The explicit length of 9 keeps the zero bytes, which the C-string constructor would stop at.
    QTest::newRow("binary") << QByteArray("\x00\xFF\x7B\x5C\x00\x80\x5C\x27\xFF", 9);
}

void TestRtfReader::damagedInput_neverFails() {
    QFETCH(QByteArray, rtf);
    // Building the string_view from data and size passes the embedded zeros to the reader as well.
    auto Doc = Read(std::string_view(rtf.constData(), rtf.size()));
    // An empty QTextDocument still has a characterCount of 1, its final paragraph separator. The
    // check therefore mainly shows that Read returned without crashing.
    QVERIFY(Doc->characterCount() >= 1);
}

QTEST_MAIN(TestRtfReader)
#include "rtfreader_test.moc"
