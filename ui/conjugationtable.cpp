#include "tubiromain.h"

#include "engine/text.h"
#include "markuptext.h"
#include "richview.h"
#include "util/rtf.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <array>

namespace {

constexpr char LF = '\n';

// Radio buttons of each request field, in the order of their values.
constexpr const char *TenseRadios[] = {"rbaInfinitive",  "rbaPast",     "rbaPastIndefinite",
                                       "rbaAorist",      "rbaPresent",  "rbaFuture",
                                       "rbaConditional", "rbaOptative", "rbaNecessitative",
                                       "rbaImperative",  "rbaSene",     "rbaMekte"};
constexpr const char *ModifierRadios[] = {"rba_Simple",        "rba_Told",
                                          "rba_Rumour",        "rba_Conditional",
                                          "rba_ToldCondition", "rba_RumourCondition"};
constexpr const char *ParticipleRadios[] = {
    "rbaMisPastParticiple", "rbaAoristParticiple",      "rbaPresentParticiple",
    "rbaFutureParticiple",  "rbaDikPersonalParticiple", "rbaFuturePersonalParticiple"};
constexpr const char *GerundRadios[] = {"rbaErek",   "rbaIp",    "rbaInce",     "rbaMeden",
                                        "rbaMezden", "rbaDikce", "rbaMektense", "rbaMeksizin",
                                        "rbaKen",    "rbaMekle", "rbaEsiye"};

// The -ken gerund's lines: past indefinite, aorist, present, future, optative, necessitative.
constexpr std::uint8_t KenTenses[] = {2, 3, 4, 5, 7, 8};

struct PersonLine {
    const char *Pronoun;
    std::uint8_t Person;
};
// Line 4 stays empty: it separates singular from plural.
constexpr PersonLine PersonLines[7] = {{"ben", 1}, {"sen", 2}, {"o", 3},    {nullptr, 0},
                                       {"biz", 4}, {"siz", 5}, {"onlar", 6}};

bool IsBlankOrControl(QChar c) {
    return c.unicode() <= 0x20;
}

// Typed verb to the engine's form: trimmed, 8-bit, lower case, words joined by one "_"
// (control characters count as blanks).
std::string NormaliseVerb(const QString &Typed) {
    qsizetype b = 0;
    qsizetype e = Typed.size();
    while (b < e && IsBlankOrControl(Typed[b]))
        ++b;
    while (e > b && IsBlankOrControl(Typed[e - 1]))
        --e;
    std::string Verb = TTurkish::TurkishLowerCase(UserTextToAnsi(Typed.mid(b, e - b)));
    std::string Result;
    Result.reserve(Verb.size());
    for (char c : Verb) {
        if (c == ' ')
            c = '_';
        if (c == '_' && !Result.empty() && Result.back() == '_')
            continue;
        Result += c;
    }
    return Result;
}

} // namespace

TConjugationRequest TMainForm::ReadRequest() const {
    auto FirstChecked = [this](const auto &Names) -> std::uint8_t {
        std::uint8_t Value = 0;
        for (const char *N : Names) {
            if (Radio(N)->isChecked())
                return Value;
            ++Value;
        }
        return 0;
    };
    TConjugationRequest R;
    R.Passive = cbaPassive->isChecked() ? 1 : 0;
    R.Voice = (cbaNegative->isChecked() ? 1 : 0) + (cbaAbilitative->isChecked() ? 2 : 0);
    QWidget *Sheet = PageControl->currentWidget();
    if (Sheet == shtVerb) {
        R.Category = 0;
        R.Question = cbaQuestion->isChecked() ? 1 : 0;
        R.Tense = FirstChecked(TenseRadios);
        R.Modifier = FirstChecked(ModifierRadios);
    } else if (Sheet == shtParticiple) {
        R.Category = 1;
        R.ParticipleKind = FirstChecked(ParticipleRadios);
    } else if (Sheet == shtVerbalNoun) {
        R.Category = 2;
    } else {
        R.Category = 3;
        R.GerundKind = FirstChecked(GerundRadios);
    }
    return R;
}

void TMainForm::VChange() {
    if (FBusy)
        return;
    FHits.clear();
    btnNext->hide();
    Next1->setVisible(false);
    FLookupBanner.clear();
    ShowConjugation();
}

void TMainForm::ShowConjugation() {
    FNotTranslated = false;
    TConjugationRequest Request = ReadRequest();

    std::uint8_t HitPerson = 0;
    std::uint8_t HitTense = 0;
    bool HitMatched = false;
    if (!FHits.empty() && FHitIndex >= 0 && FHitIndex < static_cast<int>(FHits.size())) {
        const TConjugationRequest &H = FHits[FHitIndex].Request;
        bool Match = H.Passive == Request.Passive && H.Voice == Request.Voice &&
                     H.Question == Request.Question && H.Category == Request.Category;
        if (Match) {
            switch (Request.Category) {
            case 0:
                Match = H.Tense == Request.Tense && H.Modifier == Request.Modifier;
                break;
            case 1:
                Match = H.ParticipleKind == Request.ParticipleKind;
                break;
            case 3:
                Match = H.GerundKind == Request.GerundKind;
                break;
            default:
                Match = false;
            }
        }
        if (Match) {
            HitMatched = true;
            HitPerson = FHits[FHitIndex].Person;
            HitTense = H.Tense;
        }
    }

    const std::string Verb = NormaliseVerb(VerbEdit->text());
    std::array<std::string, 7> Lines;
    std::string Message;
    if (!FTurkish.CheckVerb(Verb, WideToAnsi(TextValue(FTexts, QStringLiteral("txtNoHarmony"))),
                            Message)) {
        Lines[0] = Util::EscapeRtfText(Message);
    } else {
        auto Forms = [&](const char *Pronoun, std::uint8_t ExamplePerson, std::uint8_t Person,
                         bool Highlight) {
            // The engine writes no backslash or brace itself: any in its forms were typed.
            return Util::EscapeRtfText(FTurkish.Conjugate(Pronoun ? Pronoun : "", Verb, Request,
                                                          Person, Highlight)) +
                   ExampleLines(Verb, Request, ExamplePerson);
        };
        if (Request.Category == 3 && TTurkish::GerundTakesTenses(Request.GerundKind)) {
            for (std::size_t n = 0; n < std::size(KenTenses); ++n) {
                Request.Tense = KenTenses[n];
                Lines[n] = Forms(nullptr, 0, 0, HitMatched && KenTenses[n] == HitTense);
            }
        } else if (TTurkish::TakesPersons(Request)) {
            for (std::size_t n = 0; n < 7; ++n) {
                const PersonLine &P = PersonLines[n];
                if (P.Pronoun)
                    Lines[n] =
                        Forms(P.Pronoun, P.Person, P.Person, HitMatched && P.Person == HitPerson);
            }
        } else {
            Lines[0] = Forms(nullptr, 0, 1, HitMatched);
        }
    }

    for (std::string &L : Lines) {
        if (!Dash1->isChecked())
            StripDashes(L);
        if (!Colourcode1->isChecked())
            StripColourCodes(L);
    }
    if (FLookupBanner.empty())
        FLookupBanner = std::string(1, LF);

    TConjugationRequest Plain = Request;
    Plain.Passive = 0;
    Plain.Voice = 0;
    Plain.Question = 0;
    ShowTenseLabel(AnsiToWide(TTurkish::Gloss(Plain)));

    std::string Text;
    Text.reserve(1024);
    Text += Markup::BoldOff;
    Text += FExplanation;
    Text += "\\b1 ";
    Text += LF;
    Text += FLookupBanner;
    for (std::size_t n = 0; n < Lines.size(); ++n) {
        if (n > 0)
            Text += LF;
        Text += Lines[n];
        Text += Markup::EndOfForm;
    }
    std::replace(Text.begin(), Text.end(), '_', ' ');

    if (FNotTranslated) {
        const std::string v(
            Text::Trim(TTurkish::TurkishLowerCase(UserTextToAnsi(VerbEdit->text()))));
        std::string Quoted;
        if (v.size() >= 3 && (v.ends_with("mek") || v.ends_with("mak")))
            Quoted = '"' + v + '"';
        else
            Quoted = '"' + v + 'm' + TTurkish::HarmonyVowel2(v) + "k\"";
        Text +=
            std::string{LF, LF, Markup::BoldOff, Markup::Note1} + " ) " +
            Util::EscapeRtfText(Quoted) + " " +
            Util::WideToRtf(
                TextValue(FTexts, QStringLiteral("txtNotTranslated")).toStdU16String()) +
            ". " +
            Util::WideToRtf(TextValue(FTexts, QStringLiteral("txtUseToWrite")).toStdU16String()) +
            ".";
    }
    if (Text.find(Markup::NotRecommended) != std::string::npos) {
        Text += std::string{LF, LF, Markup::BoldOff, Markup::NotRecommended} + " ) " +
                Util::WideToRtf(
                    TextValue(FTexts, QStringLiteral("txtNotRecommended")).toStdU16String()) +
                ".";
    }
    ShowMarkup(Text);
    FLookupBanner.clear();
}

void TMainForm::ShowMarkup(const std::string &Markup) {
    FLastMarkup = Markup;
    re->LoadRtf(Util::MarkupToRtf(Markup, Util::ConjugationCodes, Util::ConjugationColours,
                                  WideToAnsi(FFontName), FFontCharset));
}

std::string TMainForm::ExampleLines(const std::string &Verb, const TConjugationRequest &Request,
                                    std::uint8_t Person) {
    std::string Result;
    if (!EquivalentExample1->isChecked())
        return Result;
    const auto [Sentences, NotTranslated] = FLanguageData.Sentences(Verb, Request, Person);
    FNotTranslated |= NotTranslated;
    const Util::CodeTable &Table = FLanguages[FLanguageIndex].CodeTable;
    std::size_t Start = 0;
    while (Start < Sentences.size()) {
        const std::size_t Bar = Sentences.find('|', Start);
        const std::size_t End = Bar == std::string::npos ? Sentences.size() : Bar;
        Result += LF;
        Result += Markup::Example;
        Result += "\\tab ";
        Result += Util::AnsiToRtf(std::string_view(Sentences).substr(Start, End - Start), Table);
        Start = End + 1;
    }
    return Result;
}

void TMainForm::ShowTenseLabel(const QString &Gloss) {
    const std::string GlossAnsi = WideToAnsi(Gloss);
    const std::string Key = '[' + GlossAnsi + ']';
    std::string Title;
    std::string Body;
    if (const std::size_t At = FExplanations.find(Key);
        !GlossAnsi.empty() && At != std::string::npos) {
        // Looked at in place: the explanations of a language can be tens of megabytes.
        std::string_view Rest = std::string_view(FExplanations).substr(At);
        const std::size_t Close = Rest.find(']');
        Rest.remove_prefix(std::min(Rest.size(), Close + 3));
        if (const std::size_t Next = Rest.find("\r\n["); Next != std::string_view::npos)
            Rest = Rest.substr(0, Next);
        if (const std::size_t Eol = Rest.find("\r\n"); Eol != std::string_view::npos) {
            Title = Rest.substr(0, Eol);
            Body = Rest.substr(Eol + 2);
        }
    }
    std::erase(Body, '\r');
    const bool HasBody = Body.find_first_not_of(" \t\n") != std::string::npos;
    if (!Title.empty() && HasBody) {
        const QString Caption = AnsiToWide(Title);
        TenseLabel->setText(Caption);
        TenseBtn->setToolTip(QStringLiteral("Explain ") + Caption);
        if (GlossAnsi != FLastGloss)
            TenseBtn->setChecked(false);
        TenseLabel->show();
        TenseBtn->show();
    } else {
        TenseLabel->hide();
        TenseBtn->hide();
        TenseBtn->setChecked(false);
    }
    FExplanation = TenseBtn->isChecked() ? Body : std::string();
    FLastGloss = GlossAnsi;
}
