// Dutch: zijn, hebben, gaan, komen, opbellen and their kin, and the sentences a teacher
// expects: the finite verb second and its particle at the end (ik bel op), zijn or hebben in
// the perfect, reflexive pronouns by person, the verb last in a subordinate clause.

#include "language_data.h"

namespace LanguageTest {

namespace {

// Stem, second and third person, past singular and plural, participle (as shown), the
// finite verb of a main clause, the end of a subordinate clause, the infinitive, the
// te-infinitive, the particle slot and the perfect auxiliary of the third person.
const std::vector<std::string> Shown = {"c1", "c2", "c3",  "cv", "cw",  "pp",
                                        "n1", "s3", "inf", "te", "prt", "h3"};

// Only the slots of the reflexive pronoun, the particle and the complement (of the active and
// of the passive) may stay empty.
bool MayStayEmpty(const std::string &, const std::string &theme) {
    return theme == "zich" || theme == "prt" || theme == "cmp" || theme == "vcmp";
}

} // namespace

const Language &Dutch() {
    static const Language language{
        .name = "Dutch",
        .code = "nl",
        .mayStayEmpty = MayStayEmpty,
        .trickyVerbs =
            {
                {"zijn<z>", InThemes(Shown, {"ben", "bent", "is", "was", "waren", "geweest", "ben",
                                             "is", "zijn", "te_zijn", "", "is"})},
                {"hebben", InThemes(Shown, {"heb", "hebt", "heeft", "had", "hadden", "gehad", "heb",
                                            "heeft", "hebben", "te_hebben", "", "heeft"})},
                {"gaan<z>", InThemes(Shown, {"ga", "gaat", "gaat", "ging", "gingen", "gegaan", "ga",
                                             "gaat", "gaan", "te_gaan", "", "is"})},
                {"komen<z>", InThemes(Shown, {"kom", "komt", "komt", "kwam", "kwamen", "gekomen",
                                              "kom", "komt", "komen", "te_komen", "", "is"})},
                {"op#bellen", InThemes(Shown, {"op#bel", "op#belt", "op#belt", "op#belde",
                                               "op#belden", "opgebeld", "bel", "opbelt", "opbellen",
                                               "op_te_bellen", "_op", "heeft"})},
                {"op#staan<z>", InThemes(Shown, {"op#sta", "op#staat", "op#staat", "op#stond",
                                                 "op#stonden", "opgestaan", "sta", "opstaat",
                                                 "opstaan", "op_te_staan", "_op", "is"})},
                {"terug#komen<z>",
                 InThemes(Shown, {"terug#kom", "terug#komt", "terug#komt", "terug#kwam",
                                  "terug#kwamen", "teruggekomen", "kom", "terugkomt", "terugkomen",
                                  "terug_te_komen", "_terug", "is"})},
                {"maken", InThemes(Shown, {"maak", "maakt", "maakt", "maakte", "maakten", "gemaakt",
                                           "maak", "maakt", "maken", "te_maken", "", "heeft"})},
                {"leven", InThemes(Shown, {"leef", "leeft", "leeft", "leefde",
                                           "leefden", "geleefd", "leef",
                                           "leeft", "leven", "te_leven", "", "heeft"})},
                {"praten", InThemes(Shown,
                                    {"praat", "praat", "praat", "praatte", "praatten", "gepraat",
                                     "praat", "praat", "praten", "te_praten", "", "heeft"})},
                {"wandelen",
                 InThemes(Shown, {"wandel", "wandelt", "wandelt", "wandelde", "wandelden",
                                  "gewandeld", "wandel", "wandelt", "wandelen", "te_wandelen",
                                  "", "heeft"})},
                {"studeren<e>", InThemes(Shown, {"studeer", "studeert", "studeert", "studeerde",
                                                 "studeerden", "gestudeerd", "studeer", "studeert",
                                                 "studeren", "te_studeren", "", "heeft"})},
                {"vertellen",
                 InThemes(Shown,
                          {"vertel", "vertelt", "vertelt", "vertelde", "vertelden", "verteld",
                           "vertel", "vertelt", "vertellen", "te_vertellen", "", "heeft"})},
                {"eindigen<z>", InThemes(Shown, {"eindig", "eindigt", "eindigt", "eindigde",
                                                 "eindigden", "geëindigd", "eindig",
                                                 "eindigt", "eindigen", "te_eindigen", "", "is"})},
                {"voorspellen<i>",
                 InThemes(Shown, {"voorspel", "voorspelt", "voorspelt", "voorspelde", "voorspelden",
                                  "voorspeld", "voorspel", "voorspelt", "voorspellen",
                                  "te_voorspellen", "", "heeft"})},
                {"de~tafel%dekken",
                 InThemes(Shown,
                          {"de~tafel%dek", "de~tafel%dekt", "de~tafel%dekt", "de~tafel%dekte",
                           "de~tafel%dekten", "de_tafel_gedekt", "dek", "de_tafel_dekt",
                           "de_tafel_dekken", "de_tafel_te_dekken", "_de_tafel", "heeft"})},
                {"de~kamer%op#ruimen",
                 InThemes(Shown, {"de~kamer%op#ruim", "de~kamer%op#ruimt", "de~kamer%op#ruimt",
                                  "de~kamer%op#ruimde", "de~kamer%op#ruimden", "de_kamer_opgeruimd",
                                  "ruim", "de_kamer_opruimt", "de_kamer_opruimen",
                                  "de_kamer_op_te_ruimen", "_de_kamer_op", "heeft"})},
                {"gaan@zitten<z>",
                 InThemes(Shown, {"ga@zitten", "gaat@zitten", "gaat@zitten", "ging@zitten",
                                  "gingen@zitten", "gaan_zitten", "ga", "gaat_zitten",
                                  "gaan_zitten", "te_gaan_zitten", "_zitten", "is"})},
            },
        .sentences =
            {
                {"yazmak", Finite(Pres), 1, "Ik schrijf."},
                {"gelmek", Finite(Past), 4, "We kwamen."},
                {"gelmek", Finite(PastIndef, 0, 1), 3, "Blijkbaar is hij niet gekomen."},
                {"gitmek", Finite(Future), 1, "Ik zal gaan.|Ik zal weggaan."},
                {"gitmek", Finite(Imp), 2, "Ga!|Ga weg!"},
                {"yıkanmak", Finite(Past, 0, 0, true), 2,
                 "Werd je gewassen?|Waste je je?|Friste je je op?"},
                {"yıkanmak", Finite(Imp, 0, 1), 2,
                 "Word niet gewassen!|Was je niet!|Fris je niet op!"},
                {"giyinmek", Finite(Nec), 1, "Ik moet me aankleden.|Ik moet me kleden."},
                {"telefon etmek", Finite(Aorist, 0, 0, true), 2,
                 "Bel je gewoonlijk op?|Bel je gewoonlijk?"},
                {"kalkmak", Finite(PastIndef, 1), 6, "Ze waren opgestaan.|Ze waren vertrokken."},
                {"sofra kurmak", Finite(Past), 3, "Hij dekte de tafel."},
                {"odayı toplamak", Finite(Past, 0, 0, true), 2, "Ruimde je de kamer op?"},
                {"odayı toplamak", Finite(Cond), 1, "Als ik de kamer opruimde ..."},
                {"oturmak", Finite(Opt), 4,
                 "Laten we zitten.|Laten we gaan zitten.|Laten we wonen."},
                {"oturmak", Finite(PastIndef), 1,
                 "Blijkbaar heb ik gezeten.|Blijkbaar ben ik gaan zitten.|Blijkbaar heb ik "
                 "gewoond."},
                {"almak", Finite(Past, 0, 0, false, true), 6,
                 "Ze werden genomen.|Ze werden gekregen.|Ze werden gekocht."},
                {"hatırlamak", Finite(Past), 3, "Hij herinnerde zich.|Hij dacht terug."},
                {"geri dönmek", Finite(PastIndef), 5,
                 "Blijkbaar zijn jullie teruggekeerd.|Blijkbaar zijn jullie teruggekomen.|"
                 "Blijkbaar zijn jullie teruggegaan."},
                {"öpüşmek", Finite(Past), 4, "We kusten elkaar.|We zoenden."},
                {"dişlerini fırçalamak", Finite(Future), 1, "Ik zal mijn tanden poetsen."},
                // A person is "hij" in the passive, the future passive is zullen, a verb of a
                // state has no progressive.
                {"alay etmek", Finite(Past, 0, 0, false, true), 3,
                 "Hij werd bespot.|Hij werd voor de gek gehouden."},
                {"yazmak", Finite(Future, 3, 0, false, true), 3,
                 "Als het zal worden geschreven ..."},
                {"bilmek", Finite(Mekte), 1, "Ik weet.|Ik ken iemand."},
                // "niet" follows a definite complement and precedes one of direction.
                {"sofra kurmak", Finite(Pres, 0, 1), 1, "Ik dek de tafel niet."},
                {"sofra kurmak", Finite(PastIndef, 0, 1), 1,
                 "Blijkbaar heb ik de tafel niet gedekt."},
                {"odayı toplamak", Finite(Pres, 0, 1, true), 2, "Ruim je de kamer niet op?"},
                {"odayı toplamak", Finite(Cond, 0, 1), 1, "Als ik de kamer niet opruimde ..."},
                {"dişlerini fırçalamak", Finite(Pres, 0, 1), 2, "Je poetst je tanden niet."},
                {"eve dönmek", Finite(Pres, 0, 1), 1, "Ik ga niet naar huis.|Ik kom niet thuis."},
                // An object is negated as niets or niemand and has no place in the passive.
                {"almak", Finite(Past, 0, 1), 1, "Ik nam niets.|Ik kreeg niets.|Ik kocht niets."},
                {"ciddiye almak", Finite(Pres, 0, 1), 1, "Ik neem niemand serieus."},
                {"ciddiye almak", Finite(Past, 0, 0, false, true), 1, "Ik werd serieus genomen."},
                // An entry without a personal passive reads as a verb of the passive's
                // sense, its words in every place of the clause.
                {"merak etmek", Finite(Past, 0, 0, false, true), 1,
                 "Ik werd met spanning afgewacht.|Ik werd met belangstelling gevolgd.|"
                 "Ik werd met bezorgdheid gevolgd."},
                {"dert etmek", Finite(Past, 3, 0, false, true), 1,
                 "Als ik met bezorgdheid werd gevolgd ..."},
                {"dert etmek", Finite(Future, 0, 0, false, true), 1,
                 "Ik zal met bezorgdheid gevolgd worden."},
                {"sevmek", Finite(Past, 0, 0, false, true), 1,
                 "Ik werd bemind.|Ik werd leuk gevonden."},
                // yazsa mıymış: is it said that one should write?
                {"yazmak", Finite(Cond, 2, 0, true), 1, "Is het waar dat ik zou moeten schrijven?"},
                // yazabilir: an ability, not a habit.
                {"yazmak", Finite(Aorist, 0, 2), 3, "Hij kan schrijven."},
                // A wished ability is a permission; an entry that needs an object has it.
                {"yazmak", Finite(Opt, 0, 2, true), 1, "Mag ik schrijven?"},
                {"parmaklamak", Finite(Aorist), 3, "Hij raakt gewoonlijk iets met de vinger aan."},
            },
        .modelValue = "schrijven",
        .modelPiece = "chr",
        .templateMarks = "_{}|",
    };
    return language;
}

} // namespace LanguageTest
