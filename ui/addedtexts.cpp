/*
 * Returns two interface texts that the language files lack. Each is chosen by matching the
 * interface language code against a small built-in table, and any code not in the table gets the
 * English text. The non-English texts are UTF-8 literals read with QString::fromUtf8, so this
 * source must stay in that encoding.
 */
#include "addedtexts.h"

#include <utility>

QString StartHint(const std::string &Code) {
    // The table is static and is built on the first call.
    static const std::pair<const char *, const char *> Hints[] = {
        {"TR", "Çekimini görmek istediğiniz fiili aşağıdaki kutuya yazın, örneğin gelmek.\n\n"
               "F3: bir fiil biçiminden fiili bulun."},
        {"SE", "Skriv ett verb i rutan nedan, till exempel gelmek, för att se dess böjning.\n\n"
               "F3: hitta verbet bakom en böjd form."},
        {"NL", "Typ een werkwoord in het vak hieronder, bijvoorbeeld gelmek, om de vervoeging te "
               "zien.\n\nF3: zoek het werkwoord bij een vervoegde vorm."},
        {"DE", "Geben Sie unten ein Verb ein, zum Beispiel gelmek, um seine Konjugation zu "
               "sehen.\n\nF3: das Verb zu einer gebeugten Form finden."},
        {"FR", "Tapez un verbe dans la case ci-dessous, par exemple gelmek, pour voir sa "
               "conjugaison.\n\nF3 : retrouver le verbe d'une forme conjuguée."},
    };
    // The comparison is exact and case-sensitive, so "tr" or "TR " falls through to English.
    for (const auto &[Language, Hint] : Hints)
        if (Code == Language)
            return QString::fromUtf8(Hint);
    return QStringLiteral("Type a verb in the box below, for example gelmek, to see its "
                          "conjugation.\n\nF3: find the verb of an inflected form.");
}

// Same lookup as StartHint, applied to the caption of the Quit item.
QString QuitCaption(const std::string &Code) {
    static const std::pair<const char *, const char *> Captions[] = {
        {"TR", "Çıkış"},   {"SE", "Avsluta"}, {"NL", "Afsluiten"},
        {"DE", "Beenden"}, {"FR", "Quitter"},
    };
    for (const auto &[Language, Caption] : Captions)
        if (Code == Language)
            return QString::fromUtf8(Caption);
    return QStringLiteral("Quit");
}
