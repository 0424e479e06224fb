/*
 * Produces a verb's full paradigm as rows. ParadigmSteps lists every request and person the engine
 * enumerates, with its gloss. WalkParadigm builds a cell per step for one verb, fills a reused
 * TParadigmRow and passes it to Emit. TParadigmWriter prints rows either as TSV with a header
 * written by its constructor or as a JSON array, and Finish must be called last to close that
 * array.
 */
#include "cli/paradigm.h"

#include "cli/codepage.h"
#include "cli/render.h"
#include "cli/sentences.h"
#include "engine/turkish.h"
#include "present/cell.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <ostream>

namespace Cli {

namespace {

// The engine joins the words of a verb with "_"; the user sees blanks.
std::string Shown(std::string Text) {
    std::replace(Text.begin(), Text.end(), '_', ' ');
    return Text;
}

} // namespace

// WalkParadigm takes the list as a parameter, so one list can serve many verbs.
std::vector<TParadigmStep> ParadigmSteps() {
    std::vector<TParadigmStep> Steps;
    TTurkish::ForEachForm([&](const TConjugationRequest &Request, std::uint8_t Person) {
        Steps.push_back({Request, Person, TTurkish::Gloss(Request)});
    });
    return Steps;
}

void WalkParadigm(const std::string &Verb, const std::vector<TParadigmStep> &Steps,
                  const Present::TLanguageData *Language,
                  const std::function<void(const TParadigmRow &)> &Emit) {
    // The lookup result goes to every cell as is, including when the verb has no built-in use.
    const Present::TVerbUse *Use = Present::TVerbUses::BuiltIn().Find(Verb);
    // One row is reused for every step. Without Language, Sentence keeps its default for every
    // row.
    TParadigmRow Row;
    Row.Verb = AnsiToUtf8(Shown(Verb));
    for (const TParadigmStep &Step : Steps) {
        // A form without persons has its sentences under person 0, as in the table.
        const std::uint8_t SentencePerson = TTurkish::TakesPersons(Step.Request) ? Step.Person : 0;
        const Present::TCell Cell = Present::BuildCell(
            {Verb, Use, Step.Request, Step.Person, SentencePerson, {}, false, Language});
        // Line keeps the cell's markup for Markup, and Form is the copy stripped by PlainForm and
        // RemoveDashes.
        const std::string Line = Shown(Cell.Form);
        std::string Form = Line;
        T_Language::PlainForm(Form);
        T_Language::RemoveDashes(Form);
        Row.Gloss = AnsiToUtf8(Step.Gloss);
        Row.Person = TTurkish::PersonGloss(Step.Person);
        Row.Form = AnsiToUtf8(Form);
        Row.Markup = RenderMarkup(AnsiToUtf8(Line), TStyle::Tags);
        Row.Use = Present::CellUseName(Cell.Use);
        if (Language)
            Row.Sentence = SentenceField(Cell.Sentences, Language->CodeTable());
        Emit(Row);
    }
}

TParadigmWriter::TParadigmWriter(std::ostream &Out, bool Json, bool WithVerb, bool WithSentence)
    : FOut(Out), FJson(Json), FWithVerb(WithVerb), FWithSentence(WithSentence) {
    // The header's columns follow the same order and options as the fields in Write.
    if (!FJson)
        FOut << (FWithVerb ? "verb\t" : "") << "gloss\tperson\tform\tmarkup\tuse"
             << (FWithSentence ? "\tsentence\n" : "\n");
}

void TParadigmWriter::Write(const TParadigmRow &Row) {
    if (!FJson) {
        if (FWithVerb)
            FOut << Row.Verb << '\t';
        FOut << Row.Gloss << '\t' << Row.Person << '\t' << Row.Form << '\t' << Row.Markup << '\t'
             << Row.Use;
        if (FWithSentence)
            FOut << '\t' << Row.Sentence;
        FOut << '\n';
        return;
    }
    // One object per line inside the array: still one JSON document, and line tools work.
    // ordered_json keeps the fields in the order of the TSV header.
    nlohmann::ordered_json Object;
    if (FWithVerb)
        Object["verb"] = Row.Verb;
    Object["gloss"] = Row.Gloss;
    Object["person"] = Row.Person;
    Object["form"] = Row.Form;
    Object["markup"] = Row.Markup;
    Object["use"] = Row.Use;
    if (FWithSentence)
        Object["sentence"] = Row.Sentence;
    // The separator written before each object starts with '[' until the first row and is ",\n"
    // after it, which Finish relies on.
    FOut << FSeparator << Object.dump();
    FSeparator = ",\n";
}

void TParadigmWriter::Finish() {
    if (FJson)
        FOut << (FSeparator[0] == '[' ? "[\n]\n" : "\n]\n");
}

} // namespace Cli
