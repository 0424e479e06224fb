/*
 * Drives the recognition drill. RecognitionChoices walks the ending index's cells that fall within
 * the level and collects each distinct value the answer choices need. RecognitionHit turns an
 * answer back into a lookup hit, and the readings functions give the hits that count as right.
 * Features carry an "R:" prefix, which ChosenRecognitionItem strips before handing the rest to
 * ChosenDrillItem.
 */
#include "present/recognition.h"

#include "engine/turkish.h"
#include "lookup/ending_index.h"

#include <algorithm>

namespace Present {

namespace {

constexpr std::string_view RecognitionPrefix = "R:";

// A linear search keeps the first-seen order and drops repeats.
template <typename T> void AddOnce(std::vector<T> &Values, const T &Value) {
    if (std::find(Values.begin(), Values.end(), Value) == Values.end())
        Values.push_back(Value);
}

// A form without persons is named without one, whatever person the walk tried it with.
std::uint8_t PersonOf(const TConjugationRequest &R, std::uint8_t Person) {
    return TTurkish::TakesPersons(R) ? Person : 0;
}

} // namespace

// Only these four fields are kept, so cells that differ in voice, person, modifier or question
// collapse into one form choice.
TConjugationRequest FormOf(const TConjugationRequest &R) {
    TConjugationRequest Form;
    Form.Category = R.Category;
    Form.Tense = R.Tense;
    Form.ParticipleKind = R.ParticipleKind;
    Form.GerundKind = R.GerundKind;
    return Form;
}

TRecognitionChoices RecognitionChoices(TDrillLevel Level, bool CommonOnly) {
    TRecognitionChoices Choices;
    // Put in before the walk so the modifier choice always offers Simple, even when every cell at
    // the level has another modifier.
    Choices.Modifiers.push_back(Modifier::Simple);
    for (const EndingIndex::TWalkForm &Cell : EndingIndex::WalkForms()) {
        const TConjugationRequest &R = Cell.Request;
        if (!InLevel(R, Level, CommonOnly))
            continue;
        AddOnce(Choices.Forms, FormOf(R));
        AddOnce(Choices.Modifiers, R.Modifier);
        AddOnce(Choices.Persons, PersonOf(R, Cell.Person));
        // Bit 0 of Voice is the negative and the question adds 2: a negative question gives 1 + 2
        // = 3.
        AddOnce(Choices.Columns, static_cast<std::uint8_t>((R.Voice & 1) + (R.Question ? 2 : 0)));
        Choices.Passive = Choices.Passive || R.Passive;
        Choices.Abilitative = Choices.Abilitative || R.Voice >= Voice::Abilitative;
    }
    // The six persons in their order, the forms without one after them.
    std::sort(Choices.Persons.begin(), Choices.Persons.end(),
              [](std::uint8_t a, std::uint8_t b) { return (a == 0 ? 7 : a) < (b == 0 ? 7 : b); });
    std::sort(Choices.Modifiers.begin(), Choices.Modifiers.end());
    std::sort(Choices.Columns.begin(), Choices.Columns.end());
    return Choices;
}

TLookupHit RecognitionHit(const TRecognitionChoice &Choice) {
    TLookupHit Hit{Choice.Form, Choice.Person, Choice.Stem};
    Hit.Request.Modifier = Choice.Modifier;
    Hit.Request.Passive = Choice.Passive ? 1 : 0;
    // This reverses the column coding of RecognitionChoices: Column 3 sets bit 0 of Voice and
    // Question 1, on top of the abilitative base when it is chosen.
    Hit.Request.Voice = static_cast<std::uint8_t>((Choice.Abilitative ? Voice::Abilitative : 0) +
                                                  (Choice.Column & 1));
    Hit.Request.Question = Choice.Column >= 2 ? 1 : 0;
    return Hit;
}

std::string RecognitionForm(const TDrillItem &Item, const TVerbUses &Uses) {
    // The learner sees blanks between words, not the table's underscores.
    std::string Form = ShownForm({Item.Request, Item.Person, Item.Stem}, Uses);
    std::replace(Form.begin(), Form.end(), '_', ' ');
    return Form;
}

std::vector<TReading> FormReadings(const std::string &Form, const TLookupDictionary &Stems,
                                   const TVerbUses &Uses) {
    std::vector<TReading> Readings = AnalyseForm(Form, Stems, Uses);
    std::erase_if(Readings, [](const TReading &R) {
        // Only exact and variant matches count as readings of the form.
        return R.Match != TMatch::Exact && R.Match != TMatch::Variant;
    });
    for (TReading &R : Readings)
        R.Hit.Person = PersonOf(R.Hit.Request, R.Hit.Person);
    return Readings;
}

std::vector<TReading> RecognitionReadings(const TDrillItem &Item, const TLookupDictionary &Stems,
                                          const TVerbUses &Uses) {
    std::vector<TReading> Readings = FormReadings(RecognitionForm(Item, Uses), Stems, Uses);
    const TLookupHit Own{Item.Request, PersonOf(Item.Request, Item.Person), Item.Stem};
    // If the lookup misses the item's own reading, it is put first as an exact match, so the
    // item's own answer is always accepted.
    if (!RecognitionRight(Readings, Own))
        Readings.insert(Readings.begin(), {Own, TMatch::Exact, ShownForm(Own, Uses), {}});
    return Readings;
}

std::string RecognitionFeatures(const TDrillItem &Item) {
    return std::string(RecognitionPrefix) + DrillFeatures(Item);
}

std::optional<TDrillItem> ChosenRecognitionItem(const std::string &Stem,
                                                const std::string &Features, TDrillLevel Level,
                                                bool CommonOnly,
                                                const std::vector<std::string> &Verbs) {
    // Production features have no prefix, so they never yield a recognition item.
    if (!Features.starts_with(RecognitionPrefix))
        return std::nullopt;
    return ChosenDrillItem(Stem, Features.substr(RecognitionPrefix.size()), Level, CommonOnly,
                           Verbs);
}

} // namespace Present
