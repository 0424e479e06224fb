/*
 * Finds the syllables and stress of a typed form by analysing it. Only readings whose table form
 * equals the typed form after Bare are kept, and each one gives the syllables of its cell through
 * CellSyllables. If those agree, that stress is used; if any two differ, or no reading matches,
 * the plain syllables of the typed form are returned with no stress. SyllableHtml turns such words
 * into HTML.
 */
#include "present/pronunciation.h"

#include "engine/turkish.h"
#include "present/analysis.h"
#include "util/utf8.h"

#include <algorithm>
#include <optional>

namespace Present {

namespace {

// The letters and word breaks of a form: the marks of a question or an order left out.
std::string Bare(std::string Form) {
    // Blanks and "_" compare the same after this, and dropping the marks can leave a trailing "_".
    // Both "geliyor musun?" and "geliyor_musun" give "geliyor_musun".
    std::replace(Form.begin(), Form.end(), ' ', '_');
    std::erase_if(Form, [](char c) { return c == '?' || c == '!'; });
    while (!Form.empty() && Form.back() == '_')
        Form.pop_back();
    return Form;
}

} // namespace

std::vector<Speech::TWord> FormSyllables(const std::string &Form, const TLookupDictionary &Stems,
                                         const TVerbUses &Uses) {
    const std::string Typed = Bare(Form);
    std::optional<std::vector<Speech::TWord>> Agreed;
    // The first disagreement settles the result, so the remaining readings are not conjugated.
    for (const TReading &Reading : AnalyseForm(Form, Stems, Uses)) {
        if (Bare(Reading.Form) != Typed)
            continue;
        const TLookupHit &Hit = Reading.Hit;
        const std::vector<Speech::TWord> Words =
            CellSyllables(Hit.Stem, Uses.Find(Hit.Stem), Hit.Request, Hit.Person);
        if (!Agreed)
            Agreed = Words;
        else if (*Agreed != Words)
            return Speech::Syllables(Typed);
    }
    return Agreed ? *Agreed : Speech::Syllables(Typed);
}

std::vector<Speech::TWord> CellSyllables(const std::string &Verb, const TVerbUse *Use,
                                         const TConjugationRequest &Request, std::uint8_t Person) {
    // EngineCall supplies the stem and person the engine takes for this dictionary entry.
    const TEngineCall Call = EngineCall(Use, {}, Verb, Request, Person);
    return Speech::StressedSyllables(
        TTurkish().Conjugate({}, Call.Verb, Request, Call.Person, false), Request);
}

std::string SyllableHtml(const std::vector<Speech::TWord> &Words) {
    std::string Out;
    for (const Speech::TWord &Word : Words) {
        if (!Out.empty())
            Out += ' ';
        for (std::size_t s = 0; s < Word.size(); ++s) {
            if (s > 0)
                Out += "\xC2\xB7"; // a middle dot
            // Syllables are letters only: nothing to escape.
            const std::string Text = Util::AnsiToUtf8(Word[s].Text);
            Out += Word[s].Stressed ? "<b><u>" + Text + "</u></b>" : Text;
        }
    }
    return Out;
}

} // namespace Present
