#include "present/drillverbs.h"

#include "engine/text.h"
#include "lookup/folding.h"
#include "present/table.h"
#include "resources/resources.h"
#include "util/textresources.h"

#include <algorithm>
#include <stdexcept>

namespace Present {

namespace {

// The resource number of the useful verbs.
constexpr int UsefulVerbsResource = 701;

std::string StemOf(std::string Verb) {
    if (Text::EndsInInfinitive(Verb))
        Verb.resize(Verb.size() - 3);
    return Verb;
}

// The dictionary stem Word (one entry, normalised) names, or the empty text. The exact
// spelling wins over a folded one.
std::string DictionaryStem(const std::string &Word, const std::vector<std::string> &All) {
    if (Word.empty())
        return {};
    for (const std::string &Candidate : {Word, StemOf(Word)})
        if (std::find(All.begin(), All.end(), Candidate) != All.end())
            return Candidate;
    const std::string Folded = Folding::Folded(Word), FoldedStem = Folding::Folded(StemOf(Word));
    for (const std::string &Stem : All)
        if (const std::string Candidate = Folding::Folded(Stem);
            Candidate == Folded || Candidate == FoldedStem)
            return Stem;
    return {};
}

} // namespace

std::vector<std::string> UsefulVerbStems(std::string_view Text) {
    std::vector<std::string> Stems;
    std::size_t Start = 0;
    while (Start < Text.size()) {
        std::size_t End = Text.find('\n', Start);
        if (End == std::string_view::npos)
            End = Text.size();
        const std::string_view Line = Text.substr(Start, End - Start);
        Start = End + 1;
        const std::string Stem = StemOf(NormaliseVerb(Line));
        if (!Stem.empty() && Stem.front() != ';')
            Stems.push_back(Stem);
    }
    return Stems;
}

const std::vector<std::string> &UsefulVerbs() {
    static const std::vector<std::string> Stems = [] {
        std::string Bytes = Resources::Data(UsefulVerbsResource);
        if (Bytes.empty())
            throw std::runtime_error("Resource 701 (the useful verbs) not found");
        Util::CodeTable Codes;
        return UsefulVerbStems(Util::ReadAnsiText(std::move(Bytes), Codes));
    }();
    return Stems;
}

TTypedVerbs TypedVerbs(std::string_view Text, const std::vector<std::string> &All) {
    TTypedVerbs Result;
    const auto Add = [&Result](const std::string &Stem) {
        if (std::find(Result.Stems.begin(), Result.Stems.end(), Stem) == Result.Stems.end())
            Result.Stems.push_back(Stem);
    };
    std::size_t Start = 0;
    while (Start <= Text.size()) {
        std::size_t End = Text.find_first_of(",;\r\n", Start);
        if (End == std::string_view::npos)
            End = Text.size();
        const std::string Entry = NormaliseVerb(Text.substr(Start, End - Start));
        Start = End + 1;
        if (Entry.empty())
            continue;
        if (const std::string Stem = DictionaryStem(Entry, All); !Stem.empty()) {
            Add(Stem);
            continue;
        }
        std::size_t From = 0;
        while (From <= Entry.size()) {
            std::size_t To = Entry.find('_', From);
            if (To == std::string::npos)
                To = Entry.size();
            const std::string Word = Entry.substr(From, To - From);
            From = To + 1;
            if (Word.empty())
                continue;
            if (const std::string Stem = DictionaryStem(Word, All); !Stem.empty())
                Add(Stem);
            else if (std::find(Result.Unknown.begin(), Result.Unknown.end(), Word) ==
                     Result.Unknown.end())
                Result.Unknown.push_back(Word);
        }
    }
    return Result;
}

} // namespace Present
