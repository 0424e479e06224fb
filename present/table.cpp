#include "present/table.h"

#include "engine/turkish.h"
#include "present/cell.h"
#include "present/pronunciation.h"
#include "util/utf8.h"

#include <algorithm>
#include <string_view>

namespace Present {

namespace {

constexpr char LF = '\n';

// -(y)ken attaches to these tenses only: past indefinite, aorist, present, future, optative
// and necessitative, one line each.
constexpr std::array<std::uint8_t, 6> KenTenses{2, 3, 4, 5, 7, 8};

struct TPronounLine {
    std::size_t Slot;
    const char *Pronoun;
    std::uint8_t Person;
};
// Line 4 stays empty: it separates singular from plural.
constexpr std::array<TPronounLine, 6> PronounLines{{
    {0, "ben", 1},
    {1, "sen", 2},
    {2, "o", 3},
    {4, "biz", 4},
    {5, "siz", 5},
    {6, "onlar", 6},
}};

bool IsBlankOrControl(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b <= 0x20 || b == 0x7F;
}

std::string Shown(std::string Text) {
    std::replace(Text.begin(), Text.end(), '_', ' ');
    return Text;
}

// Whether the hit was found with the request of the table, in the fields that request uses.
bool ShowsHit(const TConjugationRequest &Table, const TConjugationRequest &Hit) {
    if (Hit.Passive != Table.Passive || Hit.Voice != Table.Voice ||
        Hit.Question != Table.Question || Hit.Category != Table.Category)
        return false;
    switch (Table.Category) {
    case 0:
        return Hit.Tense == Table.Tense && Hit.Modifier == Table.Modifier;
    case 1:
        return Hit.ParticipleKind == Table.ParticipleKind;
    case 3:
        return Hit.GerundKind == Table.GerundKind;
    default:
        return false;
    }
}

// The form of one line as the display modes show it, in UTF-8.
std::string FormText(std::string Form, const TDisplayModes &Modes) {
    if (!Modes.Dashes)
        std::erase(Form, '-');
    if (!Modes.Colours)
        std::erase_if(Form, Markup::IsColourCode);
    return Util::AnsiToUtf8(Shown(std::move(Form)));
}

// The participles that have only a singular and a plural, no persons: gelmiş, gelen,
// gelecek (gelmişler, gelenler, gelecekler).
bool NumberOnly(const TConjugationRequest &Request) {
    return Request.Category == Category::Participle &&
           (Request.ParticipleKind == Participle::Mis ||
            Request.ParticipleKind == Participle::Present ||
            Request.ParticipleKind == Participle::Future);
}

// The heading of a hit: the infinitive as the engine writes it (colour and dash whatever the
// display modes say), the person within its number, or the number alone for a participle
// without persons, nothing for a form without either; then the note, if any.
std::string Banner(const TLookupHit &Hit, const std::string &Note, const TTableTexts &Texts) {
    std::string Text = Texts.VerbformFound + ':' + LF +
                       Util::AnsiToUtf8(Shown(InfinitiveMarkup(Hit.Stem))) + ' ' +
                       Markup::EndOfForm;
    if (NumberOnly(Hit.Request)) {
        if (Hit.Person == 6)
            Text += Texts.Plural;
    } else if (TTurkish::TakesPersons(Hit.Request) && Hit.Person >= 1 && Hit.Person <= 6) {
        Text += Hit.Person <= 3 ? Texts.Singular : Texts.Plural;
        Text += ' ';
        Text += static_cast<char>('0' + (Hit.Person - 1) % 3 + 1);
    }
    Text += Markup::EndOfForm;
    if (!Note.empty())
        Text += LF + Note;
    return Text + LF + LF;
}

// The verb of the untranslated footnote: the infinitive the user meant, in quotes.
std::string QuotedInfinitive(const std::string &Verb) {
    std::string v = Shown(Verb);
    if (!v.ends_with("mek") && !v.ends_with("mak"))
        v += std::string("m") + TTurkish::HarmonyVowel2(v) + 'k';
    return '"' + Util::AnsiToUtf8(v) + '"';
}

bool IsKenTable(const TConjugationRequest &Request) {
    return Request.Category == 3 && TTurkish::GerundTakesTenses(Request.GerundKind);
}

// The lines of a verb the engine accepts.
void FillLines(TTable &Table, const TTableInput &Input, const std::string &Verb) {
    const TConjugationRequest &Request = Input.Request;
    const bool HitShown = Input.Hit && ShowsHit(Request, Input.Hit->Request);
    const TVerbUse *Use = TVerbUses::BuiltIn().Find(Verb);
    auto Line = [&](std::size_t Slot, const char *Pronoun, const TConjugationRequest &R,
                    std::uint8_t Person, std::uint8_t SentencePerson, bool Highlight) {
        const std::string PersonWord = Pronoun ? Pronoun : "";
        TCell Cell = BuildCell({Verb, Use, R, Person, SentencePerson, PersonWord, Highlight,
                                Input.Modes.Sentences ? Input.Language : nullptr});
        TTableLine &L = Table.Lines[Slot];
        L = {{}, {}, true, R, SentencePerson, {}};
        if (Cell.Use != TCellUse::Form) {
            // Shown as a person without a form, marked for the footnote that says why.
            Table.Unused = Cell.Use;
            L.Form =
                FormText(Markup::NoForm + PersonWord + Markup::EndOfForm + "   " + Markup::Note3,
                         Input.Modes);
            return;
        }
        L.Form = FormText(std::move(Cell.Form), Input.Modes);
        L.Syllables = CellSyllables(Verb, Use, R, Person);
        Table.NotTranslated |= Cell.Sentences.NotTranslated;
        if (Input.Language)
            L.Sentences = SentenceTexts(Cell.Sentences.Text, Input.Language->CodeTable());
    };
    if (IsKenTable(Request)) {
        TConjugationRequest R = Request;
        for (std::size_t n = 0; n < KenTenses.size(); ++n) {
            R.Tense = KenTenses[n];
            Line(n, nullptr, R, 0, 0, HitShown && Input.Hit->Request.Tense == R.Tense);
        }
    } else if (TTurkish::TakesPersons(Request)) {
        for (const TPronounLine &P : PronounLines)
            Line(P.Slot, P.Pronoun, Request, P.Person, P.Person,
                 HitShown && Input.Hit->Person == P.Person);
    } else {
        Line(0, nullptr, Request, 1, 0, HitShown);
    }
}

} // namespace

std::string NormaliseVerb(std::string_view Typed) {
    while (!Typed.empty() && IsBlankOrControl(Typed.front()))
        Typed.remove_prefix(1);
    while (!Typed.empty() && IsBlankOrControl(Typed.back()))
        Typed.remove_suffix(1);
    std::string Verb;
    Verb.reserve(Typed.size());
    for (char c : Typed) {
        if (IsBlankOrControl(c))
            c = '_';
        if (c == '_' && !Verb.empty() && Verb.back() == '_')
            continue;
        Verb += c;
    }
    return TTurkish::TurkishLowerCase(std::move(Verb));
}

std::vector<std::string> SentenceTexts(const std::string &Sentences, const Util::CodeTable &Table) {
    std::vector<std::string> Parts;
    std::size_t Start = 0;
    while (Start < Sentences.size()) {
        const std::size_t Bar = std::min(Sentences.find('|', Start), Sentences.size());
        Parts.push_back(Util::AnsiToUtf8(Shown(Sentences.substr(Start, Bar - Start)), Table));
        Start = Bar + 1;
    }
    return Parts;
}

std::string InfinitiveMarkup(const std::string &Stem) {
    return TTurkish().Conjugate({}, Stem, TConjugationRequest{}, 0, false);
}

std::string Infinitive(const std::string &Stem) {
    std::string I = InfinitiveMarkup(Stem);
    T_Language::PlainForm(I);
    T_Language::RemoveDashes(I);
    return Shown(std::move(I));
}

std::string NoteText(std::string Text, const std::string &Form) {
    const std::string Utf8Form = Util::AnsiToUtf8(Shown(Form));
    // A form's own "!" or "?" gives way to the note's punctuation: "of geliniz: the plural",
    // not "of geliniz!: the plural".
    std::string Bare = Utf8Form;
    while (!Bare.empty() && (Bare.back() == '!' || Bare.back() == '?'))
        Bare.pop_back();
    for (std::size_t At = 0; (At = Text.find("%1", At)) != std::string::npos;) {
        const std::size_t Next = Text.find_first_not_of(' ', At + 2);
        const bool Punctuated =
            Next != std::string::npos && !Bare.empty() &&
            std::string_view(":;,.?!").find(Text[Next]) != std::string_view::npos;
        const std::string &Put = Punctuated ? Bare : Utf8Form;
        Text.replace(At, 2, Put);
        At += Put.size();
    }
    return Text;
}

std::string TableGloss(TConjugationRequest Request) {
    // The label of the -(y)ken table names the tense of its last line.
    if (IsKenTable(Request))
        Request.Tense = KenTenses.back();
    Request.Passive = 0;
    Request.Voice = 0;
    Request.Question = 0;
    return TTurkish::Gloss(Request);
}

namespace {

// Why the table shows some persons without a form.
const std::string &UnusedText(TCellUse Unused, const TTableTexts &Texts) {
    switch (Unused) {
    case TCellUse::Impersonal:
        return Texts.Impersonal;
    case TCellUse::Thing:
        return Texts.ThingPassive;
    case TCellUse::Weather:
        return Texts.Weather;
    case TCellUse::NoPassive:
    case TCellUse::Form:
        break;
    }
    return Texts.IdiomPassive;
}

} // namespace

std::vector<TFootnote> Footnotes(const std::string &Verb, bool NotTranslated, bool NotRecommended,
                                 TCellUse Unused, const TTableTexts &Texts) {
    std::vector<TFootnote> Notes;
    if (NotTranslated)
        Notes.push_back({Markup::Note1, QuotedInfinitive(Verb) + ' ' + Texts.NotTranslated + ". " +
                                            Texts.UseToWrite + '.'});
    if (NotRecommended)
        Notes.push_back({Markup::NotRecommended, Texts.NotRecommended + '.'});
    if (Unused != TCellUse::Form)
        Notes.push_back({Markup::Note3, UnusedText(Unused, Texts) + '.'});
    return Notes;
}

TTableTexts TableTexts(const std::function<std::string(std::string_view Key)> &Text) {
    return {Text("txtNoHarmony"),      Text("txtNotTranslated"),     Text("txtUseToWrite"),
            Text("txtNotRecommended"), Text("txtVerbformFound"),     Text("txtSingular"),
            Text("txtPlural"),         Text("txtImpersonalPassive"), Text("txtIdiomPassive"),
            Text("txtThingPassive"),   Text("txtWeatherVerb")};
}

TTable BuildTable(const TTableInput &Input, const TTableTexts &Texts) {
    TTable Table;
    const std::string Verb = NormaliseVerb(Input.Verb);
    std::string Message;
    // The engine's message ends with the text it is given and EndOfForm: the text is put in
    // afterwards, so that it keeps every character of the interface language.
    if (TTurkish().CheckVerb(Verb, {}, Message)) {
        FillLines(Table, Input, Verb);
    } else if (!Message.empty()) {
        std::string Warning = Util::AnsiToUtf8(Shown(Message.substr(0, Message.size() - 1))) +
                              Texts.NoHarmony + Markup::EndOfForm;
        if (!Input.Modes.Dashes)
            std::erase(Warning, '-');
        if (!Input.Modes.Colours)
            std::erase_if(Warning, Markup::IsColourCode);
        Table.Lines[0].Form = std::move(Warning);
    }

    Table.Gloss = TableGloss(Input.Request);
    Table.Notes =
        Footnotes(Verb, Table.NotTranslated,
                  std::any_of(Table.Lines.begin(), Table.Lines.end(),
                              [](const TTableLine &L) {
                                  return L.Form.find(Markup::NotRecommended) != std::string::npos;
                              }),
                  Table.Unused, Texts);

    std::string &Text = Table.Markup;
    Text += Markup::BoldOff;
    Text += Shown(Input.Explanation);
    Text += Markup::BoldOn;
    Text += LF;
    Text += Input.Hit ? Banner(*Input.Hit, Input.HitNote, Texts) : std::string(1, LF);
    for (std::size_t n = 0; n < Table.Lines.size(); ++n) {
        if (n > 0)
            Text += LF;
        Text += Table.Lines[n].Form;
        for (const std::string &Sentence : Table.Lines[n].Sentences) {
            Text += LF;
            if (Input.Modes.Colours)
                Text += Markup::Example;
            Text += '\t';
            Text += Sentence;
        }
        Text += Markup::EndOfForm;
    }
    for (const TFootnote &Note : Table.Notes)
        Text += std::string{LF, LF, Markup::BoldOff, Note.Mark} + " ) " + Note.Text;
    return Table;
}

} // namespace Present
