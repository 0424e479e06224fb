// Compares the engine with one golden paradigm file. Usage: tubiro_paradigm_test FILE.
// The file's own first line describes its format. Every mismatch is printed as
// "cell: expected X, got Y"; the exit code is the number of mismatches (capped).

#include "requests.h"

#include "engine/turkish.h"

#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

std::vector<std::string> SplitTabs(const std::string &line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// Every cell of the request walk for the eight passive/voice pairs, keyed by
// gloss + tab + person gloss, with the plain form in UTF-8.
std::map<std::string, std::string> EngineCells(const std::string &verb) {
    const TTurkish engine;
    std::map<std::string, std::string> cells;
    for (int passive = 0; passive <= 1; ++passive)
        for (int voice = 0; voice <= 3; ++voice) {
            TConjugationRequest R;
            R.Passive = static_cast<std::uint8_t>(passive);
            R.Voice = static_cast<std::uint8_t>(voice);
            std::uint8_t person = 0;
            do {
                std::string S = engine.Conjugate("", verb, R, person, false);
                T_Language::PlainForm(S);
                T_Language::RemoveDashes(S);
                cells[ToTags(TTurkish::Gloss(R)) + "\t" + TTurkish::PersonGloss(person)] =
                    ToTags(S);
            } while (TTurkish::NextRequest(R, person));
        }
    return cells;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: tubiro_paradigm_test FILE\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot open\n";
        return 2;
    }
    std::map<std::string, std::string> cells;
    std::string line;
    int lineNo = 0, checked = 0, failures = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line.starts_with('#'))
            continue;
        auto fields = SplitTabs(line);
        if (fields.size() == 2 && fields[0] == "verb") {
            cells = EngineCells(FromTags(fields[1]));
            continue;
        }
        if (fields.size() != 3 || cells.empty()) {
            std::cerr << argv[1] << ":" << lineNo << ": malformed line\n";
            ++failures;
            continue;
        }
        const std::string key = fields[0] + "\t" + fields[1];
        auto it = cells.find(key);
        ++checked;
        if (it == cells.end()) {
            std::cerr << fields[0] << " " << fields[1] << ": no such cell in the request walk\n";
            ++failures;
        } else if (it->second != fields[2]) {
            std::cerr << fields[0] << " " << fields[1] << ": expected " << fields[2] << ", got "
                      << it->second << "\n";
            ++failures;
        }
    }
    std::cout << argv[1] << ": " << checked << " cells, " << failures << " failures\n";
    if (checked == 0)
        return 2;
    return failures > 100 ? 100 : failures;
}
