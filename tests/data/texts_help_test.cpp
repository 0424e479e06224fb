// The help documents: written within the RTF subset the program's reader understands,
// with balanced "{{" "}}" font markers, and long enough to be a real guide.

#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "texts_files.h"

namespace {

using TextsTest::ReadSource;

// The control words of the subset: the header (font and colour tables) and the
// formatting the reader applies.
const std::set<std::string> Allowed = {
    "rtf",  "ansi",     "ansicpg", "deff",     "fonttbl", "fswiss", "fmodern", "froman",
    "fnil", "fcharset", "fprq",    "colortbl", "red",     "green",  "blue",    "f",
    "fs",   "cf",       "b",       "i",        "ul",      "ulnone", "u",       "uc",
    "tab",  "par",      "line",    "pard",     "qc",
};

// Filled by ParseRtf and checked by the guide test, which requires every index in FontsUsed to lie
// in 0..Fonts-1 and every index in ColoursUsed to lie in 0..Colours-1.
struct Parsed {
    std::string Error; // empty when the document is well formed
    std::string Text;  // the visible text, non-ASCII as '?'
    int Fonts = 0;     // entries of the font table
    int Colours = 0;   // entries of the colour table
    // Indexes named by \f outside the font table and by \cf anywhere; a word without digits
    // records -1, which the range check then rejects.
    std::set<int> FontsUsed, ColoursUsed;
};

// One pass over the bytes that tracks brace depth and returns at the first problem, with Error set
// through the comma expression. Text, the table counts and the used indexes are valid only when
// Error is empty.
Parsed ParseRtf(const std::string &rtf) {
    Parsed p;
    int depth = 0;
    // Set when a closing brace brings the depth back to 0; after that only whitespace may follow.
    bool closed = false;
    std::string destination; // "fonttbl" or "colortbl" while inside one
    // Depth at which \fonttbl or \colortbl appeared. In "{\rtf1{\fonttbl{\f0 Arial;}}", fonttbl
    // sits at depth 2; the inner "}" leaves depth 2 and keeps the table, and the next "}" drops to
    // 1 and clears it.
    int destinationDepth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (static_cast<unsigned char>(c) >= 0x80)
            return p.Error = "non-ASCII byte at " + std::to_string(i), p;
        if (closed && !std::isspace(static_cast<unsigned char>(c)))
            return p.Error = "text after the document at " + std::to_string(i), p;
        if (c == '{') {
            ++depth;
            continue;
        }
        if (c == '}') {
            if (--depth < 0)
                return p.Error = "unbalanced } at " + std::to_string(i), p;
            if (!destination.empty() && depth < destinationDepth)
                destination.clear();
            closed = depth == 0;
            continue;
        }
        // Line ends are layout of the source, not text, so they add nothing to Text.
        if (c == '\n' || c == '\r')
            continue;
        if (depth == 0)
            return p.Error = "text outside the document group at " + std::to_string(i), p;
        // Plain characters count as visible text only outside the tables. In the colour table each
        // ';' ends an entry: "{\colortbl;\red255\green0\blue0;}" yields 2 entries, the empty
        // default and red, so \cf0 and \cf1 pass.
        if (c != '\\') {
            if (destination.empty())
                p.Text += c;
            else if (destination == "colortbl" && c == ';')
                ++p.Colours;
            continue;
        }
        if (++i >= rtf.size())
            return p.Error = "backslash at the end", p;
        const char e = rtf[i];
        // Escaped braces reach Text as literal braces, which is how the "{{" and "}}" font markers
        // checked later get there.
        if (e == '\\' || e == '{' || e == '}') {
            p.Text += e;
            continue;
        }
        // Each \'hh escape becomes one '?', and both hex digits must be present; i += 2 steps past
        // them.
        if (e == '\'') {
            if (i + 2 >= rtf.size() || !std::isxdigit(static_cast<unsigned char>(rtf[i + 1])) ||
                !std::isxdigit(static_cast<unsigned char>(rtf[i + 2])))
                return p.Error = "bad \\' escape at " + std::to_string(i), p;
            p.Text += '?';
            i += 2;
            continue;
        }
        // The brace that opened this group was already counted, and the loop consumes its matching
        // "}", so depth is lowered here by hand.
        if (e == '*') {
            // An ignorable destination: skip its group.
            int level = 1;
            while (level > 0 && ++i < rtf.size())
                level += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
            --depth;
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(e)))
            return p.Error = std::string("unknown control symbol \\") + e, p;
        std::string word;
        while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i])))
            word += rtf[i++];
        std::string number;
        if (i < rtf.size() && rtf[i] == '-')
            number += rtf[i++];
        while (i < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[i])))
            number += rtf[i++];
        // A space delimiter is consumed by the loop's ++i. Any other delimiter is stepped back
        // onto so that the next pass reads it: in "\par}" the "}" still closes the group.
        if (i >= rtf.size() || rtf[i] != ' ')
            --i; // the delimiter belongs to the text
        if (!Allowed.count(word))
            return p.Error = "control word \\" + word + " outside the subset", p;
        if (word == "fonttbl" || word == "colortbl") {
            destination = word;
            destinationDepth = depth;
        }
        // Set to -1 when there are no digits or only a lone minus sign.
        const int value = number.empty() || number == "-" ? -1 : std::stoi(number);
        if (word == "f" && destination == "fonttbl")
            ++p.Fonts;
        else if (word == "f")
            p.FontsUsed.insert(value);
        if (word == "cf")
            p.ColoursUsed.insert(value);
        if (word == "u") {
            p.Text += '?';
            // \uc1: one fallback character follows, a \'hh escape or a plain character.
            if (i + 1 < rtf.size() && rtf[i + 1] == '\\' && i + 2 < rtf.size() &&
                rtf[i + 2] == '\'')
                i += 4;
            else
                ++i;
        }
        // Keeps the words on either side of a break from running together, which would lower
        // CountWords.
        if (word == "par" || word == "line" || word == "tab")
            p.Text += ' ';
    }
    if (!closed)
        p.Error = "the document group is not closed";
    return p;
}

// A word starts at a letter, a digit or '?', which the parser writes for each non-ASCII character.
// A hyphen or an apostrophe continues a word only once one has started, so "can't well-known"
// counts 2 and "- x" counts 1.
std::size_t CountWords(const std::string &text) {
    std::size_t words = 0;
    bool inWord = false;
    for (char c : text) {
        const bool letter = std::isalnum(static_cast<unsigned char>(c)) || c == '?';
        words += letter && !inWord;
        inWord = letter || (inWord && (c == '-' || c == '\''));
    }
    return words;
}

TEST(Help, ParserRejectsWhatTheReaderCannotShow) {
    const struct {
        const char *description;
        const char *rtf;
        bool ok;
    } cases[] = {
        {"minimal document", "{\\rtf1\\ansi Hello\\par}", true},
        {"escaped braces and unicode", "{\\rtf1 \\{\\{x\\}\\} \\u305\\'fd}", true},
        {"unbalanced group", "{\\rtf1 {\\b x}", false},
        {"extra closing brace", "{\\rtf1 x}}", false},
        {"word outside the subset", "{\\rtf1 \\strike x}", false},
        {"bad hex escape", "{\\rtf1 \\'zz}", false},
        {"raw non-ASCII byte", "{\\rtf1 \xFD}", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        // The second parse only supplies the error text for the failure message.
        EXPECT_EQ(ParseRtf(c.rtf).Error.empty(), c.ok) << ParseRtf(c.rtf).Error;
    }
}

TEST(Help, DocumentsAreGuidesWithinTheRtfSubset) {
    for (const char *path : {"resources/lang/en/help.rtf", "resources/lang/tr/help.rtf",
                             "resources/lang/de/help.rtf", "resources/lang/fr/help.rtf",
                             "resources/lang/nl/help.rtf", "resources/lang/sv/help.rtf"}) {
        SCOPED_TRACE(path);
        const std::string rtf = ReadSource(path);
        ASSERT_FALSE(rtf.empty());
        const Parsed p = ParseRtf(rtf);
        ASSERT_EQ(p.Error, "");
        // A bare \f records -1, and that fails here as well.
        for (int f : p.FontsUsed)
            EXPECT_TRUE(f >= 0 && f < p.Fonts) << "font " << f << " not in the font table";
        for (int c : p.ColoursUsed)
            EXPECT_TRUE(c >= 0 && c < p.Colours) << "colour " << c << " not in the colour table";

        // The help window removes each "{{" and the next "}}"; a pair must not nest, or
        // the text after the inner "}}" would keep the document's font.
        bool open = false;
        int pairs = 0;
        // Skipping the second character of a marker keeps markers from overlapping: "}}}" closes
        // one pair, not two.
        for (std::size_t k = 0; k + 1 < p.Text.size(); ++k) {
            const std::string two = p.Text.substr(k, 2);
            if (two == "{{") {
                EXPECT_FALSE(open) << "nested {{ at " << k;
                open = true;
                ++k;
            } else if (two == "}}") {
                EXPECT_TRUE(open) << "}} without {{ at " << k;
                open = false;
                ++pairs;
                ++k;
            }
        }
        EXPECT_FALSE(open);
        // Fewer than 5 marker pairs means the document lacks its tables.
        EXPECT_GE(pairs, 5) << "tables of the sound rules and endings";
        EXPECT_GE(CountWords(p.Text), 2000u);
    }
}

TEST(Help, GeneratedDocumentsMatchTheirSources) {
    // The RTF is generated by tools/help_rtf.py; a source edited without regenerating
    // leaves the program showing the old text. Every heading of the source must appear.
    for (const char *code : {"en", "tr", "fr", "nl", "sv"}) {
        SCOPED_TRACE(code);
        const std::string source = ReadSource(std::string("tools/help_") + code + ".md");
        const Parsed p = ParseRtf(ReadSource(std::string("resources/lang/") + code + "/help.rtf"));
        ASSERT_FALSE(source.empty());
        for (const std::string &line : TextsTest::SplitLines(source)) {
            // Only lines that begin with "# " or "## " are headings.
            if (line.rfind("# ", 0) != 0 && line.rfind("## ", 0) != 0)
                continue;
            std::string heading = line.substr(line.find(' ') + 1);
            std::string ascii;
            const auto decoded = TestText::CodePoints(heading);
            ASSERT_TRUE(decoded.has_value());
            for (char32_t c : *decoded)
                ascii += c < 0x80 ? static_cast<char>(c) : '?';
            EXPECT_NE(p.Text.find(ascii), std::string::npos) << line;
        }
    }
}

} // namespace
