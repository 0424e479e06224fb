// Swedish: strong, irregular, second-conjugation and deponent verbs, and the sentences of
// verbs with a particle, a reflexive, a predicate or a first letter å, ä or ö.

#include "language_data.h"

namespace LanguageTest {

namespace {

// Every theme word: infinitive, present, preterite, supine, imperative and the s-passive
// of present, preterite, infinitive and supine.
const std::vector<std::string> Themes = {"inf",   "pres",  "pret", "sup", "imp",
                                         "spres", "spret", "sinf", "ssup"};

} // namespace

const Language &Swedish() {
    static const Language language{
        .name = "Swedish",
        .code = "sv",
        .mayStayEmpty = nullptr,
        .trickyVerbs =
            {
                // vara and ha have no passive: their passive templates keep the active forms.
                {"vara", InThemes(Themes, {"vara", "är", "var", "varit", "var", "är", "var", "vara",
                                           "varit"})},
                {"ha", InThemes(Themes,
                                {"ha", "har", "hade", "haft", "ha", "har", "hade", "ha", "haft"})},
                {"gå", InThemes(Themes, {"gå", "går", "gick", "gått", "gå", "gås", "gicks", "gås",
                                         "gåtts"})},
                {"komma", InThemes(Themes, {"komma", "kommer", "kom", "kommit", "kom", "komms",
                                            "koms", "kommas", "kommits"})},
                {"skriva", InThemes(Themes, {"skriva", "skriver", "skrev", "skrivit", "skriv",
                                             "skrivs", "skrevs", "skrivas", "skrivits"})},
                {"ta", InThemes(Themes, {"ta", "tar", "tog", "tagit", "ta", "tas", "togs", "tas",
                                         "tagits"})},
                {"ta_upp", InThemes(Themes, {"ta_upp", "tar_upp", "tog_upp", "tagit_upp", "ta_upp",
                                             "tas_upp", "togs_upp", "tas_upp", "tagits_upp"})},
                {"förstå", InThemes(Themes, {"förstå", "förstår", "förstod", "förstått", "förstå",
                                             "förstås", "förstods", "förstås", "förståtts"})},
                {"göra", InThemes(Themes, {"göra", "gör", "gjorde", "gjort", "gör", "görs",
                                           "gjordes", "göras", "gjorts"})},
                {"tala", InThemes(Themes, {"tala", "talar", "talade", "talat", "tala", "talas",
                                           "talades", "talas", "talats"})},
                {"bo", InThemes(Themes, {"bo", "bor", "bodde", "bott", "bo", "bos", "boddes", "bos",
                                         "botts"})},
                {"köpa<2>",
                 InThemes(Themes, {"köpa", "köper", "köpte", "köpt", "köp", "köps", "köptes",
                                   "köpas", "köpts"})},
                {"höra<2>",
                 InThemes(Themes, {"höra", "hör", "hörde", "hört", "hör", "hörs", "hördes",
                                   "höras", "hörts"})},
                {"använda<2>",
                 InThemes(Themes, {"använda", "använder", "använde", "använt", "använd", "används",
                                   "användes", "användas", "använts"})},
                {"glömma<2>", InThemes(Themes,
                                       {"glömma", "glömmer", "glömde",
                                        "glömt", "glöm", "glöms", "glömdes", "glömmas", "glömts"})},
                {"möta<2>",
                 InThemes(Themes, {"möta", "möter", "mötte", "mött", "möt", "möts", "möttes",
                                   "mötas", "mötts"})},
                {"läsa<2>",
                 InThemes(Themes, {"läsa", "läser", "läste", "läst", "läs", "läses", "lästes",
                                   "läsas", "lästs"})},
                {"hoppas", InThemes(Themes, {"hoppas", "hoppas", "hoppades", "hoppats", "hoppas",
                                             "hoppas", "hoppades", "hoppas", "hoppats"})},
                {"förklaras", InThemes(Themes, {"förklaras", "förklaras", "förklarades",
                                                "förklarats", "förklaras", "förklaras",
                                                "förklarades", "förklaras", "förklarats"})},
                {"tvätta_sig",
                 InThemes(Themes,
                          {"tvätta_sig", "tvättar_sig", "tvättade_sig", "tvättat_sig", "tvätta_sig",
                           "tvättas_sig", "tvättades_sig", "tvättas_sig", "tvättats_sig"})},
            },
        // The word order of particles and objects ("tar inte ut något"), reflexives ("klär mig
        // inte"),
        // predicates that agree ("är de inte rädda"), capitals the program cannot make (Äter,
        // Ät) and "får inte" for a negated must.
        .sentences =
            {
                {"yazmak", Finite(Past), 1, "Jag skrev."},
                {"gelmek", Finite(Past), 1, "Jag kom."},
                {"korkmak", Finite(Aorist, 0, 1, true), 6, "Är de inte rädda?|Fruktar de inte?"},
                {"korkmak", Finite(Aorist), 4, "Vi är rädda.|Vi fruktar."},
                {"giyinmek", Finite(Aorist, 0, 1), 1, "Jag klär inte på mig.|Jag klär mig inte."},
                {"giyinmek", Finite(Past, 0, 0, true), 2, "Klädde du på dig?|Klädde du dig?"},
                {"yıkanmak", Finite(Aorist, 0, 0, false, true), 1, "Jag tvättas.|Jag tvättas."},
                {"yemek", Finite(Aorist, 0, 0, true), 2, "Äter du?"},
                {"yemek", Finite(Imp), 2, "Ät!"},
                {"yemek", Finite(Imp, 0, 1), 5, "Ät inte!"},
                {"gitmek", Finite(Imp), 2, "Gå!|Åk!|Ge dig av!"},
                {"olmak", Finite(Cond), 1,
                 "Ifall jag var ...|Ifall jag blev ...|Ifall jag hände ..."},
                {"anlamak", Finite(Past, 0, 1), 3, "Han förstod inte."},
                {"gelmek", Finite(Nec, 0, 1), 6, "De får inte komma."},
                {"gelmek", Finite(Nec, 1), 1, "Jag borde ha kommit."},
                {"kalkmak", Finite(PastIndef), 3,
                 "Han har tydligen stigit upp.|"
                 "Han har tydligen stått upp.|Han har tydligen avgått."},
                {"almak", Finite(Past, 0, 1, true), 1,
                 "Tog jag inte något?|Fick jag inte något?|Köpte jag inte något?"},
                {"çıkarmak", Finite(Aorist, 0, 1), 3,
                 "Han tar inte ut något.|Han tar inte bort något.|Han tar inte av något."},
                // The object an entry names leaves the passive, whose subject it is; a
                // predicate of it agrees with that subject only there.
                {"çıkarmak", Finite(Past, 0, 0, false, true), 3,
                 "Det togs ut.|Det togs bort.|Det togs av."},
                {"sevindirmek", Finite(Past), 4, "Vi gladde någon.|Vi gjorde någon glad."},
                {"sevindirmek", Finite(Past, 0, 0, false, true), 4,
                 "Vi gladdes.|Vi gjordes glada."},
                {"ummak", Finite(Past), 1, "Jag hoppades."},
                {"ayağa kalkmak", Finite(Pres, 0, 1, true), 2,
                 "Står du inte upp just nu?|Reser du dig inte just nu?"},
                // The program writes the capital Å itself; the passive still loses its "sig".
                {"fikrini değiştirmek", Finite(Past, 0, 0, true, true), 1,
                 "Ändrades jag?|Ångrades jag?"},
                // The passive of a causative is that of the caused act: få and låta have none.
                {"ağlatmak", Finite(Past, 0, 0, true, true), 2, "Förmåddes du att gråta?"},
                {"bekletmek", Finite(Past, 0, 1, false, true), 1, "Jag fick inte vänta."},
                {"öldürtmek", Finite(Past, 0, 0, false, true), 6, "De dödades på någons order."},
                // An object inside the entry: the passive leaves it out there too.
                {"hastaneye kaldırmak", Finite(Past, 0, 0, true, true), 1,
                 "Fördes jag till sjukhus?"},
                // A thing aches (det gör ont); one treats a person (han behandlades).
                {"ağrımak", Finite(Aorist), 3, "Det värker.|Det gör ont."},
                {"tedavi etmek", Finite(Past, 0, 0, false, true), 3,
                 "Han behandlades.|Han botades."},
                // The future is kommer att; the must of an ability is borde inte kunna.
                {"sağır olmak", Finite(Future, 0, 1), 2, "Du kommer inte att bli döv."},
                {"gelmek", Finite(Future, 0, 3), 3, "Han kommer inte att kunna komma."},
                {"gelmek", Finite(Nec, 0, 3, true), 1, "Borde jag inte kunna komma?"},
                // The passive of a verb whose object is only a thing has det as subject.
                {"çalkalanmak", Finite(Past, 0, 3), 3,
                 "Det kunde inte skakas.|Det kunde inte sköljas."},
                // A wish to be able is a hope; aklına gelmek is komma på (no second komma att).
                {"yıkamak", Finite(Opt, 0, 2), 3, "Jag hoppas att han kan tvätta något."},
                {"aklına gelmek", Finite(Past, 0, 1), 1, "Jag kom inte på något."},
            },
        .modelValue = "skriva",
        .modelPiece = "kr",
        .templateMarks = "_{}|",
    };
    return language;
}

} // namespace LanguageTest
