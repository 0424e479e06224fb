#include "run.h"

#include "cli/sheetfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

std::string ReadFile(const std::filesystem::path &Path) {
    std::ifstream In(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

std::filesystem::path TempFile(const std::string &Name) {
    return std::filesystem::path(testing::TempDir()) / Name;
}

// The fields of CSV text, quotes undone; lines end with CR LF.
std::vector<std::vector<std::string>> CsvRows(const std::string &Text) {
    std::vector<std::vector<std::string>> Rows(1);
    std::string Field;
    bool Quoted = false;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if (Quoted) {
            if (c == '"' && i + 1 < Text.size() && Text[i + 1] == '"')
                Field += Text[++i];
            else if (c == '"')
                Quoted = false;
            else
                Field += c;
        } else if (c == '"') {
            Quoted = true;
        } else if (c == ',') {
            Rows.back().push_back(std::move(Field));
            Field.clear();
        } else if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') {
            Rows.back().push_back(std::move(Field));
            Field.clear();
            Rows.emplace_back();
            ++i;
        } else {
            Field += c;
        }
    }
    Rows.pop_back(); // after the last line end
    return Rows;
}

TEST(Sheet, PdfHoldsTheFormsOfEveryPart) {
    const auto Path = TempFile("gelmek.pdf");
    std::filesystem::remove(Path);
    const TRun Run = RunTool({"sheet", "gelmek", "--format", "pdf", "-o", Path.string()});
    ASSERT_EQ(Run.Code, 0) << Run.Err;
    EXPECT_EQ(Run.Out, "");
    const std::string Pdf = ReadFile(Path);
    EXPECT_TRUE(Pdf.starts_with("%PDF-"));
    EXPECT_NE(Pdf.rfind("%%EOF"), std::string::npos);
    // The text the PDF lays out is the document of the HTML page.
    const TRun Html = RunTool({"sheet", "gelmek", "--format", "html"});
    ASSERT_EQ(Html.Code, 0) << Html.Err;
    const std::string Text = Cli::PdfText(Html.Out);
    for (const char *Word : {"geliyorum", "gelmiyorum", "geliyor muyum", "gelebilirim", "gelince"})
        EXPECT_NE(Text.find(Word), std::string::npos) << Word;
}

TEST(Sheet, PdfNeedsAFile) {
    const TRun Run = RunTool({"sheet", "gelmek", "--format", "pdf"});
    EXPECT_EQ(Run.Code, Cli::ExitUsage);
    EXPECT_NE(Run.Err.find("-o FILE"), std::string::npos);
    EXPECT_EQ(Run.Out, "");
}

TEST(Sheet, CsvHasARowForEveryFormOfTheParadigm) {
    const TRun Csv = RunTool({"sheet", "gelmek", "--format", "csv", "--language", "en"});
    ASSERT_EQ(Csv.Code, 0) << Csv.Err;
    const TRun Paradigm = RunTool({"paradigm", "gelmek"});
    ASSERT_EQ(Paradigm.Code, 0);

    std::vector<std::string> FromSheet;
    const auto Rows = CsvRows(Csv.Out);
    ASSERT_FALSE(Rows.empty());
    EXPECT_EQ(Rows[0], (std::vector<std::string>{"gloss", "person", "form", "use", "sentence"}));
    for (std::size_t i = 1; i < Rows.size(); ++i) {
        ASSERT_EQ(Rows[i].size(), 5u) << "row " << i;
        FromSheet.push_back(Rows[i][0] + ' ' + Rows[i][2]);
    }
    std::vector<std::string> FromParadigm;
    std::istringstream In(Paradigm.Out);
    std::string Line;
    std::getline(In, Line); // header
    while (std::getline(In, Line)) {
        std::istringstream Fields(Line);
        std::string Gloss, Person, Form;
        std::getline(Fields, Gloss, '\t');
        std::getline(Fields, Person, '\t');
        std::getline(Fields, Form, '\t');
        if (!Form.empty())
            FromParadigm.push_back(Gloss + ' ' + Form);
    }
    std::sort(FromSheet.begin(), FromSheet.end());
    std::sort(FromParadigm.begin(), FromParadigm.end());
    EXPECT_EQ(FromSheet, FromParadigm);
    EXPECT_NE(Csv.Out.find("Pres,sg1,geliyorum,,I am coming.\r\n"), std::string::npos);
    EXPECT_NE(Csv.Out.find("Passive+Pres,sg1,geliniyorum,impersonal,\r\n"), std::string::npos);
}

TEST(Sheet, AnkiFileStartsWithItsHeaderLines) {
    const auto Path = TempFile("gelmek-anki.txt");
    const TRun Run =
        RunTool({"sheet", "gelmek", "--format", "anki", "--language", "de", "-o", Path.string()});
    ASSERT_EQ(Run.Code, 0) << Run.Err;
    std::istringstream In(ReadFile(Path));
    std::string Line;
    for (const char *Header : {"#separator:tab", "#html:true", "#columns:Front\tBack"}) {
        std::getline(In, Line);
        EXPECT_EQ(Line, Header);
    }
    std::size_t Notes = 0;
    bool German = false;
    while (std::getline(In, Line)) {
        ++Notes;
        ASSERT_EQ(std::count(Line.begin(), Line.end(), '\t'), 1) << Line;
        // Headings and sentences in the language asked for.
        German |= Line.find(" · Bejaht · ben\t") != std::string::npos &&
                  Line.find("Ich bin gekommen.") != std::string::npos;
    }
    EXPECT_GT(Notes, 1000u);
    EXPECT_TRUE(German);
}

TEST(Sheet, RefusedVerbOrUnwritableFileWritesNothing) {
    const auto Missing = TempFile("no-such-folder") / "sheet.html";
    struct TCase {
        std::vector<std::string> Args;
        int Code;
        const char *Says;
    } const Cases[] = {
        {{"sheet", "brrr"}, Cli::ExitRefused, "brrr"},
        {{"sheet", "gel1"}, Cli::ExitRefused, "character"},
        {{"sheet", "gelmek", "--format", "doc"}, Cli::ExitUsage, "doc"},
        {{"sheet", "gelmek", "-o", Missing.string()}, Cli::ExitRefused, "cannot write"},
        {{"sheet", "gelmek", "--format", "pdf", "-o", Missing.string()},
         Cli::ExitRefused,
         "cannot write"},
    };
    for (const TCase &c : Cases) {
        SCOPED_TRACE(c.Args.back());
        const TRun Run = RunTool(c.Args);
        EXPECT_EQ(Run.Code, c.Code);
        EXPECT_NE(Run.Err.find(c.Says), std::string::npos) << Run.Err;
        EXPECT_EQ(Run.Out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(Missing.parent_path()));
}

TEST(Sheet, FileIsReplacedWhole) {
    const auto Path = TempFile("gelmek.csv");
    {
        std::ofstream Old(Path);
        Old << "an old and much longer text than the header of the new file will be";
    }
    ASSERT_EQ(RunTool({"sheet", "gel", "--format", "csv", "-o", Path.string()}).Code, 0);
    const std::string Csv = ReadFile(Path);
    EXPECT_TRUE(Csv.starts_with("gloss,person,form,use,sentence\r\n"));
    EXPECT_EQ(Csv, RunTool({"sheet", "gel", "--format", "csv"}).Out);
}

} // namespace
