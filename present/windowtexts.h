#pragma once
// The keys of the window texts that an interface language's file gives: the captions of the
// main window's controls, by their object names, and the texts of the table and the dialogs.

#include <array>
#include <string_view>

namespace Present {

// The captions, in the order the main window applies them. Controls not listed keep their
// captions (suffix labels, "mi", Font, Interface Language, the development tools).
inline constexpr std::array<std::string_view, 62> CaptionKeys{{
    "cbaPassive",
    "cbaAbilitative",
    "cbaNegative",
    "shtVerb",
    "grbTense",
    "lblInfinitive",
    "lblPast",
    "lblPastIndefinite",
    "lblAorist",
    "lblPresent",
    "lblFuture",
    "lblConditional",
    "lblOptative",
    "lblNecessitative",
    "lblImperative",
    "lblSene",
    "lblMekte",
    "grbModifier",
    "lbl_Simple",
    "lbl_Told",
    "lbl_Rumour",
    "lbl_Condition",
    "lbl_ToldCondition",
    "lbl_RumourCondition",
    "cbaQuestion",
    "shtParticiple",
    "lblMisPastParticiple",
    "lblAoristParticiple",
    "lblPresentParticiple",
    "lblFutureParticiple",
    "lblDikPersonalParticiple",
    "lblFuturePersonalParticiple",
    "shtVerbalNoun",
    "grbVerbalNoun",
    "lblMeVerbalNoun",
    "shtGerund",
    "grbGerund",
    "lblErekGerund",
    "lblipGerund",
    "lblinceGerund",
    "lblMedenGerund",
    "lblMezdenGerund",
    "lblDikceGerund",
    "lblMektenseGerund",
    "lblMeksizinGerund",
    "lblKenGerund",
    "lblMekleGerund",
    "lblEsiyeGerund",
    "DisplayMode1",
    "EquivalentExample1",
    "ExtendedMode1",
    "Colourcode1",
    "Dash1",
    "TenseExplanation1",
    "Tools1",
    "ReverseLookup1",
    "Next1",
    "Help1",
    "Info1",
    "About1",
    "lblEnterVerb",
    "btnNext",
}};

// The footnotes and messages of the table and the lookup, the notes that name the variant
// or the slip behind a reading the lookup found (%1 stands for the table's form), and the
// dialogs' captions.
inline constexpr std::array<std::string_view, 26> OtherTextKeys{{
    "txtNoHarmony",
    "txtNotTranslated",
    "txtUseToWrite",
    "txtNotRecommended",
    "txtImpersonalPassive",
    "txtIdiomPassive",
    "txtNoVerbformFound",
    "txtVerbformFound",
    "txtSingular",
    "txtPlural",
    "btnOk",
    "btnCancel",
    "lblPrompt",
    "txtHitCount",
    "txtVerbsTranslating",
    "txtVariantPluralCopula",
    "txtVariantPluralQuestion",
    "txtVariantNarrowedStem",
    "txtVariantImperativeIn",
    "txtSpellingLetters",
    "txtSpellingQuestion",
    "txtSpellingHarmony",
    "txtSpellingVoiceless",
    "txtSpellingSoftening",
    "txtSpellingStemT",
    "txtSpellingBuffer",
}};

} // namespace Present
