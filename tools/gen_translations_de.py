#!/usr/bin/env python3
"""Writes the German model sentences (resources/lang/de/translations.txt) and the generated
sections of the German dictionary (resources/lang/de/dictionary.txt).

The sections, one a form of yazmak, are laid out as tools/translation_tool.py says; each
holds the German template written for "schreiben".

The German side is a small grammar of the German verb group: a finite element (a form of
the verb, of werden, sein, können, müssen, sollen, wollen, or the perfect auxiliary that the
verb chooses), the infinitive chain at the end of the clause (perfect, passive, future,
würde, modals, "in der Lage sein"), verb-second, verb-first and verb-final word order, and
the frames that carry the Turkish modifiers ("anscheinend" for -miş, "wenn" for -se,
"wenn es stimmt, dass" for the reported conditional).

German verbs change more than English ones: a separable particle stands apart from the
finite verb in a main clause (ich fange an) but not at the end of a subordinate clause
(wenn ich anfange) nor in the infinitive (anfangen, anzufangen, angefangen); a reflexive
pronoun follows the person (ich wasche mich); the perfect takes haben or sein. The
dictionary writes such verbs with marks: an|fangen, sich-waschen, sich-an|ziehen, gehen+,
an|kommen+, müde-werden+, erklärt-werden^. The templates therefore hold one theme word
for every place in which these verbs differ: main-clause forms (schreibe), subordinate-
clause forms (schreibe_, the trailing "_" keeps the default words apart and becomes a blank
that the program drops), the infinitive, the zu-infinitive, the participle and the
perfect auxiliary. This tool writes, from the entries of the [Dictionary] section:

  [Rules]      the forms of plain regular verbs in the pattern language;
  [Substitute] the lines that move a split particle, a word written apart or "sich"
               behind the subject and the adverbs, "sich" by person, "würde sein" to
               "wäre", and the modal perfect;
  [Irregular]  every form of each strong, mixed or irregular verb and of each entry with
               marks (the program finds an irregular line by the whole entry).

The [Dictionary] section itself is written by hand and kept as it is.

Usage: gen_translations_de.py [--cli PATH] [--check-only | --verify] [--sample N] [--entry E]
"""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from lang_de.dictionary import dictionary_section, dictionary_text, entries_of  # noqa: E402
from lang_de.grammar import MARK, german  # noqa: E402
from rule_model import parse_gloss  # noqa: E402  (the generators run as scripts)
from translation_tool import (  # noqa: E402
    arguments, finish, language_files, show_sentences, start, template_of, translations_text)

OUT, DICTIONARY = language_files("de")

# The impersonal passive reads as the active with "man" for "er" (eve gelindi: "Man kam
# nach Hause.").
IMPERSONAL = [("er", "man"), ("Er", "Man")]


# Sentences the dictionary's data must build for verbs that need every part of it.
EXPECTED = [
    ("an|fangen", "Pres+Interrog", 2, "Fängst du gerade an?"),
    ("an|fangen", "Neg+Aorist", 1, "Ich fange nicht an."),
    ("an|fangen", "Aorist+Cond", 1, "Wenn ich anfange ..."),
    ("an|fangen", "Past", 4, "Wir haben angefangen."),
    ("an|fangen", "Meden_Gerund", 0, "ohne anzufangen"),
    ("an|fangen", "Imp", 2, "Fang an!"),
    ("sich-waschen", "Aorist+Interrog", 2, "Wäschst du dich?"),
    ("sich-waschen", "Neg+Aorist+Cond", 1, "Wenn ich mich nicht wasche ..."),
    ("sich-waschen", "Future", 4, "Wir werden uns waschen."),
    ("sich-waschen", "Passive+Aorist", 1, "Ich werde gewaschen."),
    ("sich-an|ziehen", "Neg+Pres+Interrog", 2, "Ziehst du dich gerade nicht an?"),
    ("sich-an|ziehen", "Past", 5, "Ihr habt euch angezogen."),
    ("gehen+", "Past", 1, "Ich bin gegangen."),
    ("gehen+", "Cond+Past", 3, "Wenn er gegangen wäre ..."),
    ("gehen+", "Nec+Past", 1, "Ich hätte gehen sollen."),
    ("an|kommen+", "PastIndef", 3, "Anscheinend ist er angekommen."),
    ("fahren+", "Aorist", 3, "Er fährt."),
    ("fahren+", "Aorist", 5, "Ihr fahrt."),
    ("sein+", "Cond", 1, "Wenn ich wäre ..."),
    ("sein+", "Aorist+Cond", 4, "Wenn wir sind ..."),
    ("sein+", "Past", 2, "Du bist gewesen."),
    ("haben", "Cond", 3, "Wenn er hätte ..."),
    ("werden+", "Past", 3, "Er ist geworden."),
    ("verstehen", "Neg+Past", 1, "Ich habe nicht verstanden."),
    ("arbeiten", "Aorist", 3, "Er arbeitet."),
    ("sammeln", "Aorist", 1, "Ich sammle."),
    ("sich-an-etwas-erinnern", "Aorist", 1, "Ich erinnere mich an etwas."),
    ("sich-an-etwas-erinnern", "Neg+Aorist+Interrog", 2, "Erinnerst du dich an nichts?"),
    ("jemanden-verspotten", "Neg+Past", 1, "Ich habe niemanden verspottet."),
    ("jemanden-verspotten", "Passive+Aorist", 1, "Ich werde verspottet."),
    ("jemanden-verspotten", "Dik_Pers_Part", 2, "(der,) den du verspottet hast"),
    ("etwas-erklären", "Neg+Nec+Past+Cond", 1, "Wenn ich nichts hätte erklären sollen ..."),
    ("etwas-erklären", "Dik_Pers_Part", 1, "(das,) was ich erklärt habe"),
    ("etwas-aus|schalten", "Neg+Aorist+Interrog", 2, "Schaltest du nichts aus?"),
    ("jemandem-gehören", "Neg+Aorist", 3, "Er gehört niemandem."),
    ("Opfer-bringen", "Neg+Aorist", 4, "Wir bringen keine Opfer."),
    ("Auto-fahren+", "Neg+Aorist", 1, "Ich fahre nicht Auto."),
    ("den-Mund-öffnen", "Neg+Past", 1, "Ich habe den Mund nicht geöffnet."),
    ("wissen", "Neg+Aorist", 1, "Ich weiß nicht."),
    ("erklären", "Neg+Aorist", 3, "Er erklärt nicht."),
    ("schreiben", "Neg+Aorist+Interrog", 4, "Schreiben wir nicht?"),
    ("kennen", "Aorist+Interrog", 4, "Kennen wir?"),
    ("öffnen", "Past", 2, "Du hast geöffnet."),
    ("studieren", "Past", 1, "Ich habe studiert."),
    ("sich-waschen", "Nec+Past+Cond", 1, "Wenn ich mich hätte waschen sollen ..."),
    ("sich-waschen", "Neg+Nec+Past+Cond", 4, "Wenn wir uns nicht hätten waschen sollen ..."),
    ("die-Wahrheit-sagen", "Nec+Past+Cond", 4, "Wenn wir die Wahrheit hätten sagen sollen ..."),
    ("die-Wahrheit-sagen", "Neg+Nec+Past+Cond", 1,
     "Wenn ich die Wahrheit nicht hätte sagen sollen ..."),
    ("einen-Kredit-auf|nehmen", "Neg+Nec+Past+Cond", 2,
     "Wenn du keinen Kredit hättest aufnehmen sollen ..."),
    ("schaden", "Impotential+Cond+Past", 5, "Wenn ihr nicht hättet schaden können ..."),
    ("sich-an-etwas-erinnern", "Neg+Nec+Past+Cond", 1,
     "Wenn ich mich an nichts hätte erinnern sollen ..."),
    ("jemanden-missverstehen", "Past", 1, "Ich habe jemanden missverstanden."),
    ("erklärt-werden^", "Past", 3, "Er ist erklärt worden."),
    ("erklärt-werden^", "Neg+PastIndef", 5, "Anscheinend seid ihr nicht erklärt worden."),
    ("beeindruckt-werden^", "Past", 1, "Ich bin beeindruckt."),
    ("erklärt-werden^", "Passive+Past", 3, "Es ist erklärt worden."),
    ("erklärt-werden^", "Passive+Pres", 1, "Ich werde gerade erklärt."),
    ("erklärt-werden^", "Aorist+Interrog", 2, "Wirst du erklärt?"),
    ("müde-werden+", "Neg+Aorist+Cond", 1, "Wenn ich nicht müde werde ..."),
    ("müde-werden+", "Neg+Aorist", 1, "Ich werde nicht müde."),
    ("Sport-treiben", "Aorist+Interrog", 2, "Treibst du Sport?"),
    ("einen-Kredit-auf|nehmen", "Neg+Aorist+Interrog", 3, "Nimmt er keinen Kredit auf?"),
    ("einen-Kredit-auf|nehmen", "Neg+Past", 1, "Ich habe keinen Kredit aufgenommen."),
    ("einen-Kredit-auf|nehmen", "Aorist+Interrog", 2, "Nimmst du einen Kredit auf?"),
]


def check(sections, data, dictionary):
    problems = []
    templates = {g: {p: german(parse_gloss(g), p) for p, _ in persons}
                 for g, persons in sections}
    for entry, gloss, person, want in EXPECTED:
        got = data.example(templates[gloss][person], entry, gloss, person)
        if got != want:
            problems.append(f"{entry} {gloss} {person}: {got!r} != {want!r}")
    # A substitution line must never fire on the words of a template itself (a particle
    # such as statt or zu is also a word of the frames), but for one that takes a template's
    # mark away (hätte° schreiben sollen).
    words = "|".join(" " + " ".join(re.sub(r"[,.?!]", " ", t).lower().split()) + " "
                     for g in templates.values() for t in g.values())
    for line in data.substitutes:
        old = line.split('"')[1] if line.count('"') >= 2 and not line.startswith("{") else ""
        if old and " " + old + " " in words and line != f'"{old}" "{old.rstrip(MARK)}"':
            problems.append(f"substitution {line} fires on a template")
    for key, entry in entries_of(dictionary_section(dictionary)):
        forms = data.expand_entry(entry)
        if not all(forms):
            problems.append(f"{key}={entry}: a form is empty: {forms}")
    for gloss, persons in sections:
        for p, _ in persons:
            if "  " in german(parse_gloss(gloss), p) or "=" in german(parse_gloss(gloss), p):
                problems.append(f"{gloss} {p}: bad template")
    return problems


def main():
    args = arguments("translations.txt or dictionary.txt").parse_args()
    sections, data = start(args, ken_optative=False)
    dictionary = dictionary_text(DICTIONARY.read_text(encoding="utf-8"), data)
    template = template_of(german)
    if show_sentences(args, sections, data, template,
                      list(entries_of(dictionary_section(dictionary)))):
        return 0
    header = ["; German model sentences, written by tools/gen_translations_de.py.", ""]
    translations = translations_text(sections, template, IMPERSONAL, header)
    return finish(args, check(sections, data, dictionary),
                  {DICTIONARY: dictionary, OUT: translations})


if __name__ == "__main__":
    sys.exit(main())
