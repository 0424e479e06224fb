// German: verbs with a changing stem, a separable particle, "sich" or the perfect with sein.

#include "language_data.h"

namespace LanguageTest {

const Language &German() {
    static const Language language{
        .name = "German",
        .code = "de",
        .mayStayEmpty = nullptr,
        // A form of each kind the templates use, by theme word: the finite forms of a main
        // clause (particle apart, marked with ° until the substitution lines have put it in
        // place), of a subordinate clause (particle joined), the participle, the
        // zu-infinitive and the perfect auxiliary.
        .trickyVerbs =
            {
                {"sein+",
                 {{"M1", "bin"},
                  {"M2", "bist"},
                  {"M3", "ist"},
                  {"M4", "sind"},
                  {"M5", "seid"},
                  {"N1", "war"},
                  {"N4", "waren"},
                  {"S4", "sind"},
                  {"Imperativ", "sei"},
                  {"Partizip", "gewesen"},
                  {"Zu", "zu_sein"},
                  {"A1", "bin"},
                  {"B1", "war"},
                  {"C4", "wären"}}},
                {"haben",
                 {{"M2", "hast"},
                  {"M3", "hat"},
                  {"N1", "hatte"},
                  {"N5", "hattet"},
                  {"Partizip", "gehabt"},
                  {"A3", "hat"},
                  {"C1", "hätte"}}},
                {"werden+",
                 {{"M2", "wirst"},
                  {"M3", "wird"},
                  {"N2", "wurdest"},
                  {"Partizip", "geworden"},
                  {"A3", "ist"}}},
                {"gehen+",
                 {{"M1", "gehe"},
                  {"N4", "gingen"},
                  {"Partizip", "gegangen"},
                  {"Imperativ", "geh"},
                  {"A1", "bin"},
                  {"B2", "warst"}}},
                {"fahren+",
                 {{"M2", "fährst"},
                  {"M3", "fährt"},
                  {"M5", "fahrt"},
                  {"N1", "fuhr"},
                  {"Partizip", "gefahren"},
                  {"A4", "sind"}}},
                {"an|fangen",
                 {{"Infinitiv", "anfangen"},
                  {"M1", "fange_an°"},
                  {"M3", "fängt_an°"},
                  {"S3", "anfängt"},
                  {"N1", "fing_an°"},
                  {"SN4", "anfingen"},
                  {"Partizip", "angefangen"},
                  {"Zu", "anzufangen"},
                  {"Imperativ", "fang_an°"},
                  {"A1", "habe"}}},
                {"verstehen",
                 {{"M2", "verstehst"},
                  {"N1", "verstand"},
                  {"N2", "verstandest"},
                  {"Partizip", "verstanden"},
                  {"Zu", "zu_verstehen"}}},
                {"sich-an|ziehen",
                 {{"M1", "ziehe_sich_an°"},
                  {"S1", "sich_anziehe"},
                  {"Partizip", "sich_angezogen"},
                  {"Zu", "sich_anzuziehen"}}},
                {"an|kommen+", {{"M3", "kommt_an°"}, {"Partizip", "angekommen"}, {"A3", "ist"}}},
                {"arbeiten",
                 {{"M2", "arbeitest"},
                  {"M3", "arbeitet"},
                  {"N1", "arbeitete"},
                  {"Partizip", "gearbeitet"}}},
                {"sammeln", {{"M1", "sammle"}, {"M2", "sammelst"}, {"Partizip", "gesammelt"}}},
                {"öffnen", {{"M2", "öffnest"}, {"N1", "öffnete"}, {"Partizip", "geöffnet"}}},
                {"studieren", {{"Partizip", "studiert"}}},
                {"erklären", {{"Partizip", "erklärt"}, {"N4", "erklärten"}}},
                {"erklärt-werden^",
                 {{"M2", "wirst_erklärt°"},
                  {"S2", "erklärt_wirst"},
                  {"Partizip", "erklärt_worden°"},
                  {"A1", "bin"}}},
                {"müde-werden+",
                 {{"M1", "werde_müde°"},
                  {"Infinitiv", "müde_werden"},
                  {"Partizip", "müde_geworden"}}},
            },
        .sentences =
            {
                {"yazmak", Finite(Past), 1, "Ich habe geschrieben."},
                {"gitmek", Finite(Past), 1,
                 "Ich bin gegangen.|Ich bin gefahren.|Ich bin weggegangen."},
                {"başlamak", Finite(Pres, 0, 0, true), 2,
                 "Fängst du gerade an?|Beginnst du gerade?"},
                {"başlamak", Finite(Aorist, 3, 1), 1,
                 "Wenn ich nicht anfange ...|Wenn ich nicht beginne ..."},
                {"giyinmek", Finite(Aorist, 0, 1, true), 2,
                 "Ziehst du dich nicht an?|Kleidest du dich nicht?"},
                {"giyinmek", Finite(Past), 4, "Wir haben uns angezogen.|Wir haben uns gekleidet."},
                {"yıkanmak", Finite(Aorist, 0, 0, false, true), 1,
                 "Ich werde gewaschen.|Ich werde gewaschen."},
                {"olmak", Finite(Cond), 1,
                 "Wenn ich wäre ...|Wenn ich werden würde ...|"
                 "Wenn ich geschehen würde ..."},
                {"anlamak", Finite(Past, 0, 1), 3, "Er hat nicht verstanden."},
                {"yorulmak", Finite(Aorist, 0, 1), 1, "Ich werde nicht müde.|Ich ermüde nicht."},
                // A thing that is done is "es", a person "er" (verspottet).
                {"açıklanmak", Finite(Past), 3,
                 "Es ist erklärt worden.|Es ist bekanntgegeben worden."},
                {"gelmek", Finite(Nec, 1), 1, "Ich hätte kommen sollen."},
                {"gelmek", Finite(Nec, 0, 1), 6, "Sie dürfen nicht kommen."},
                {"spor yapmak", Finite(Aorist, 0, 0, true), 2, "Treibst du Sport?|Trainierst du?"},
                {"sürmek", Finite(Aorist), 5, "Ihr fahrt.|Ihr dauert.|Ihr streicht etwas."},
                {"sürmek", Finite(Aorist), 3, "Er fährt.|Er dauert.|Er streicht etwas."},
                {"gitmek", Finite(Imp), 2, "Geh!|Fahr!|Geh weg!"},
                {"kalkmak", Finite(PastIndef), 3,
                 "Anscheinend ist er aufgestanden.|"
                 "Anscheinend ist er abgefahren."},
                // The lines that move "erklärt" of "erklärt werden" or "schreiben" of "schreiben
                // lassen" leave the verbs erklären and schreiben alone.
                {"açıklamak", Finite(Aorist, 0, 1), 3,
                 "Er erklärt nichts.|Er gibt nichts bekannt."},
                {"yazmak", Finite(Aorist, 0, 1, true), 4, "Schreiben wir nicht?"},
                {"açıklanmak", Finite(Aorist, 0, 1, true), 2,
                 "Wirst du nicht erklärt?|Wirst du nicht bekanntgegeben?"},
                // Ability under a future puts wird before the verbs that close the clause,
                // behind the object; a person is "er" in the passive; a verb of a state has
                // no progressive.
                {"tamir etmek", Finite(Future, 2, 2, true), 3,
                 "Stimmt es, dass er etwas wird reparieren können?|"
                 "Stimmt es, dass er etwas wird flicken können?"},
                {"alay etmek", Finite(Past, 0, 0, false, true), 3, "Er ist verspottet worden."},
                {"bilmek", Finite(Mekte), 1, "Ich weiß.|Ich kenne etwas."},
                // The future of a werden group in a wenn-clause is its present; a wished
                // ability is a permission; what one should have been able to do takes "in
                // der Lage"; recht geben needs its person.
                {"açıklanmak", Finite(Future, 3), 5,
                 "Wenn ihr erklärt werdet ...|Wenn ihr bekanntgegeben werdet ..."},
                {"yazmak", Finite(Opt, 0, 2, true), 4, "Dürfen wir schreiben?"},
                {"hesaplamak", Finite(Nec, 1, 2), 3,
                 "Er hätte in der Lage sein sollen, etwas zu berechnen.|"
                 "Er hätte in der Lage sein sollen, etwas auszurechnen."},
                {"hak vermek", Finite(Aorist), 1, "Ich gebe jemandem recht.|Ich stimme zu."},
            },
        .modelValue = "schreiben",
        .modelPiece = "chr",
        .templateMarks = "_{}|°",
    };
    return language;
}

} // namespace LanguageTest
