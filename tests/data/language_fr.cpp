// French: the verbs whose forms change (être, avoir, aller, venir, faire, prendre, se laver)
// and the sentences a teacher expects: elision (j'aime, je hurle), être in the compound
// tenses, reflexive pronouns by person, pas after the verb.

#include "language_data.h"

namespace LanguageTest {

namespace {

// The core forms: infinitive, the six persons of the present, the participle, the stem of
// the future, the first person of the subjonctif and of the imparfait.
const std::vector<std::string> Core = {"inf", "p1", "p2",  "p3", "p4", "p5",
                                       "p6",  "pp", "fst", "s1", "i1"};

// An adjective (content<a>) has no verb forms of its own; only the theme words that the
// templates hold (t0, t1, ...) are built around être.
// A participle request of the given kind.
TConjugationRequest ParticipleOf(std::uint8_t kind) {
    TConjugationRequest r;
    r.Category = Category::Participle;
    r.ParticipleKind = kind;
    return r;
}

bool MayStayEmpty(const std::string &entry, const std::string &theme) {
    return entry.find("<a>") != std::string::npos && theme[0] != 't';
}

} // namespace

const Language &French() {
    static const Language language{
        .name = "French",
        .code = "fr",
        .mayStayEmpty = MayStayEmpty,
        .trickyVerbs =
            {
                {"être", InThemes(Core, {"être", "suis", "es", "est", "sommes", "êtes", "sont",
                                         "été", "ser", "sois", "étais"})},
                {"avoir", InThemes(Core, {"avoir", "ai", "as", "a", "avons", "avez", "ont", "eu",
                                          "aur", "aie", "avais"})},
                {"aller<ê>", InThemes(Core, {"aller", "vais", "vas", "va", "allons", "allez",
                                             "vont", "allé", "ir", "aille", "allais"})},
                {"venir<ê>", InThemes(Core, {"venir", "viens", "viens", "vient", "venons", "venez",
                                             "viennent", "venu", "viendr", "vienne", "venais"})},
                {"faire", InThemes(Core, {"faire", "fais", "fais", "fait", "faisons", "faites",
                                          "font", "fait", "fer", "fasse", "faisais"})},
                {"prendre",
                 InThemes(Core, {"prendre", "prends", "prends", "prend", "prenons", "prenez",
                                 "prennent", "pris", "prendr", "prenne", "prenais"})},
                {"laver<se>", InThemes(Core, {"laver", "lave", "laves", "lave", "lavons", "lavez",
                                              "lavent", "lavé", "laver", "lave", "lavais"})},
                {"manger",
                 InThemes(Core, {"manger", "mange", "manges", "mange", "mangeons", "mangez",
                                 "mangent", "mangé", "manger", "mange", "mangeais"})},
                {"finir",
                 InThemes(Core, {"finir", "finis", "finis", "finit", "finissons", "finissez",
                                 "finissent", "fini", "finir", "finisse", "finissais"})},
                {"vendre", InThemes(Core,
                                    {"vendre", "vends", "vends", "vend", "vendons", "vendez",
                                     "vendent", "vendu", "vendr", "vende", "vendais"})},
                {"acheter",
                 InThemes(Core, {"acheter", "achète", "achètes", "achète", "achetons", "achetez",
                                 "achètent", "acheté", "achèter", "achète", "achetais"})},
                {"comprendre", InThemes(Core, {"comprendre", "comprends", "comprends", "comprend",
                                               "comprenons", "comprenez", "comprennent", "compris",
                                               "comprendr", "comprenne", "comprenais"})},
                {"faire_attention",
                 InThemes(Core, {"faire_attention", "fais_attention", "fais_attention",
                                 "fait_attention", "faisons_attention", "faites_attention",
                                 "font_attention", "fait_attention", "fer_attention",
                                 "fasse_attention", "faisais_attention"})},
            },
        .sentences =
            {
                {"yazmak", Finite(Pres), 1, "J'écris."},
                {"gelmek", Finite(Past), 4, "Nous sommes venus.|Nous sommes arrivés."},
                {"gelmek", Finite(Past, 0, 1), 1, "Je ne suis pas venu.|Je ne suis pas arrivé."},
                {"gitmek", Finite(Future), 1, "J'irai.|Je partirai."},
                {"gitmek", Finite(Imp), 2, "Va !|Pars !"},
                {"yıkanmak", Finite(Past, 0, 0, true), 2,
                 "Est-ce que tu as été lavé ?|Est-ce que tu t'es lavé ?"},
                {"yıkanmak", Finite(Imp, 0, 1), 2, "Ne sois pas lavé !|Ne te lave pas !"},
                {"giyinmek", Finite(Nec), 1, "Je dois m'habiller."},
                {"sevmek", Finite(Pres, 0, 1), 1, "Je n'aime pas."},
                {"bağırmak", Finite(Pres), 1, "Je crie.|Je hurle."},
                {"yemek", Finite(Pres, 1), 4, "Nous mangions."},
                {"yapmak", Finite(Opt), 4, "Faisons quelque chose !"},
                {"dikkat etmek", Finite(Aorist, 0, 1), 3, "Il ne fait pas attention (d'habitude)."},
                {"dikkat etmek", Finite(Past, 0, 1), 6, "Ils n'ont pas fait attention."},
                {"açıklanmak", Finite(Pres), 4, "Nous sommes expliqués.|Nous sommes annoncés."},
                {"mutlu olmak", Finite(Future, 0, 1), 5, "Vous ne serez pas heureux."},
                {"oturmak", Finite(Imp), 2, "Assieds-toi !|Habite !"},
                {"almak", Finite(Past, 0, 0, false, true), 6,
                 "Ils ont été pris.|Ils ont été achetés.|Ils ont été reçus."},
                {"anlamak", Finite(Mekte), 2, "Tu es en train de comprendre."},
                {"hatırlamak", Finite(Past), 3,
                 "Il s'est rappelé quelque chose.|Il s'est souvenu de quelque chose."},
                // An object is negated as rien or personne and has no place in the passive.
                {"almak", Finite(Past, 0, 1), 1,
                 "Je n'ai rien pris.|Je n'ai rien acheté.|Je n'ai rien reçu."},
                {"ciddiye almak", Finite(Pres, 0, 1), 1, "Je ne prends personne au sérieux."},
                {"ciddiye almak", Finite(Past, 0, 0, false, true), 1, "J'ai été pris au sérieux."},
                // The adjective after a verb with être agrees like its participle.
                {"hastalanmak", Finite(Past, 1), 4, "Nous étions tombés malades."},
                // The negated progressive keeps pas: en train de rien nettoyer is no French.
                {"temizlemek", Finite(Mekte, 1, 1), 1,
                 "Je n'étais pas en train de nettoyer quoi que ce soit."},
                {"akla gelmek", Finite(Past, 0, 1), 4,
                 "Nous ne sommes venus à l'esprit de personne."},
                // yazsa mıymış: is it said that one should write?
                {"yazmak", Finite(Cond, 2, 0, true), 1, "Est-il vrai que je devrais écrire ?"},
                // yazamamalı: not supposed to be able to; a negated object after censé is
                // quoi que ce soit, personne stands after the infinitive.
                {"yıkamak", Finite(Nec, 0, 3), 1,
                 "Je ne suis pas censé pouvoir laver quoi que ce soit."},
                {"affetmek", Finite(Nec, 0, 3), 4,
                 "Nous ne sommes censés pouvoir pardonner à personne.|"
                 "Nous ne sommes censés pouvoir excuser personne."},
                // A thing's participle says (ce) qui, (quelque chose) qui.
                {"pıhtılaşmak", ParticipleOf(Participle::Mis), 3, "(ce) qui a coagulé"},
                {"pıhtılaşmak", ParticipleOf(Participle::Aorist), 0, "(quelque chose) qui coagule"},
            },
        .modelValue = "écrire",
        .modelPiece = "cri",
        .templateMarks = "_{}|",
    };
    return language;
}

} // namespace LanguageTest
