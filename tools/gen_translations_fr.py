#!/usr/bin/env python3
"""Writes the French model sentences (resources/lang/fr/translations.txt) and the generated
sections of the French dictionary (resources/lang/fr/dictionary.txt).

The sections, one a form of yazmak, are laid out as tools/translation_tool.py says; each
holds the French template written for "écrire".

The French side is a small grammar of the French verb group: a finite verb (the verb itself,
or pouvoir, devoir, aller, être, avoir), "ne ... pas" around it, the infinitive or the
participle after it, questions with "est-ce que", and the frames that carry the Turkish
modifiers ("apparemment" for -miş, "si" for -se, "s'il est vrai que" for the reported
conditional).

The program replaces whole words only, and French glues the little words before a verb to
it: j'écris but je lave, n'écris but ne lave, d'écrire but de laver, je m'habille but je me
lave. So the templates hold, for every place, one theme word that covers the verb form
together with the clitics before it ("j'écris", "n'écrivons", "d'écrire"), and the rules of
each theme word add those clitics with elision before a vowel or a mute h. The dictionary
tags a verb when its forms differ beyond its spelling: venir<ê> takes être in the compound
tenses (je suis venu, nous sommes venus), laver<se> is reflexive (je me lave, je me suis
lavé, lave-toi), hurler<h> begins with an aspirated h (je hurle). This tool writes:

  [Rules]      the core forms of regular verbs (-er, -ir of the second group, -re) and, for
               every tag, the rules of the theme words that the templates hold;
  [Substitute] the possessive and reflexive words of multi-word entries by person;
  [Irregular]  the core forms of every irregular verb the dictionary uses, and of every
               reflexive verb (its imperative "lave-toi" needs a hyphen, which the pattern
               language cannot insert).

The [Dictionary] section itself is written by hand and kept as it is.

Usage: gen_translations_fr.py [--cli PATH] [--check-only | --verify] [--sample N] [--entry E]
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from lang_fr.dictionary import (  # noqa: E402  (the generators run as scripts)
    dictionary_text, dictionary_words, entries_of, expand_core_forms, thing_lines)
from lang_fr.grammar import build_templates  # noqa: E402
from translation_tool import (  # noqa: E402
    arguments, finish, language_files, show_sentences, start, translations_text)

OUT, DICTIONARY = language_files("fr")

# The impersonal passive reads as the active with « on » for « il » (eve gelindi : « On est
# rentré. »); the impersonal « il » of « Est-il vrai » and « s'il est vrai » stays.
IMPERSONAL = [("S'il est vrai", "S'il est vrai"), ("s'il est vrai", "s'il est vrai"),
              ("Est-il", "Est-il"), ("S'il", "Si on"), ("s'il", "si on"), ("Qu'il", "Qu'on"),
              ("qu'il", "qu'on"), ("Il", "On"), ("il", "on")]


# Sentences that the dictionary's data must give, as a teacher reads them.
EXPECTED = [
    ("Past", 1, "venir<ê>", "Je suis venu."),
    ("Past", 4, "venir<ê>", "Nous sommes venus."),
    ("Neg+Past", 1, "laver<se>", "Je ne me suis pas lavé."),
    ("Past", 6, "laver<se>", "Ils se sont lavés."),
    ("Past", 1, "habiller<se>", "Je me suis habillé."),
    ("Pres", 1, "aimer", "J'aime."),
    ("Neg+Pres", 2, "aimer", "Tu n'aimes pas."),
    ("Pres", 1, "hurler<h>", "Je hurle."),
    ("Pres", 4, "manger", "Nous mangeons."),
    ("Pres+Past", 4, "manger", "Nous mangions."),
    ("Future", 1, "aller<ê>", "J'irai."),
    ("Future", 3, "faire", "Il fera."),
    ("Imp", 2, "laver<se>", "Lave-toi !"),
    ("Neg+Imp", 2, "laver<se>", "Ne te lave pas !"),
    ("Imp", 2, "aller<ê>", "Va !"),
    ("Imp", 5, "faire", "Faites !"),
    ("Imp", 3, "prendre", "Qu'il prenne !"),
    ("Opt", 4, "aller<ê>", "Allons !"),
    ("Nec", 1, "habiller<se>", "Je dois m'habiller."),
    ("Mekte", 1, "écrire", "Je suis en train d'écrire."),
    ("Mekte", 2, "laver<se>", "Tu es en train de te laver."),
    ("Erek_Gerund", 0, "laver<se>", "en se lavant"),
    ("Erek_Gerund", 0, "avoir", "en ayant"),
    ("Ip_Gerund", 0, "venir<ê>", "étant venu, ..."),
    ("Pres+Interrog", 1, "être", "Est-ce que je suis ?"),
    ("Pres", 3, "être", "Il est."),
    ("Aorist", 1, "finir", "Je finis (d'habitude)."),
    ("Passive+Past", 6, "prendre", "Ils ont été pris."),
    ("Opt", 1, "être", "Que je sois !"),
    ("Pres", 1, "acheter", "J'achète."),
    ("Future", 1, "appeler", "J'appellerai."),
    ("Pres", 6, "essayer", "Ils essaient."),
    ("Pres", 1, "faire_de_son_mieux", "Je fais de mon mieux."),
    ("Pres", 4, "comprendre", "Nous comprenons."),
    ("Neg+Pres", 1, "faire_attention", "Je ne fais pas attention."),
    ("Neg+Past", 1, "faire_attention", "Je n'ai pas fait attention."),
    ("Pres", 4, "expliquer<p>", "Nous sommes expliqués."),
    ("Neg+Pres", 1, "expliquer<p>", "Je ne suis pas expliqué."),
    ("Past", 6, "expliquer<p>", "Ils ont été expliqués."),
    ("Neg+Imp", 5, "expliquer<p>", "Ne soyez pas expliqués !"),
    ("Opt", 4, "être", "Soyons !"),
    ("Neg+Future", 4, "content<a>", "Nous ne serons pas contents."),
    ("Pres", 1, "aller<ê>_se_promener", "Je vais me promener."),
    ("Neg+Past", 5, "aller<ê>_se_promener", "Vous n'êtes pas allés vous promener."),
    ("Past", 1, "content<a>", "J'ai été content."),
    ("Neg+Pres", 6, "heureux<a>", "Ils ne sont pas heureux."),
    ("Neg+Aorist", 3, "moquer<se>_de", "Il ne se moque pas de (d'habitude)."),
    ("Past", 3, "devenir<ê>", "Il est devenu."),
    ("Pres", 1, "asseoir<se>", "Je m'assieds."),
    ("Imp", 2, "asseoir<se>", "Assieds-toi !"),
    ("Neg+Meden_Gerund", 0, "écrire", "sans manquer d'écrire"),
    ("Impotential+Meden_Gerund", 0, "écrire", "sans jamais cesser de pouvoir écrire"),
    ("Neg+Past", 1, "prendre_quelque_chose", "Je n'ai rien pris."),
    ("Neg+Nec", 1, "inviter_quelqu'un", "Je ne dois inviter personne."),
    ("Passive+Past", 1, "prendre_quelqu'un_au_sérieux", "J'ai été pris au sérieux."),
    ("Passive+Past", 1, "pardonner_à_quelqu'un", "J'ai été pardonné."),
    ("Neg+Past", 1, "visiter_un_lieu", "Je n'ai visité aucun lieu."),
    ("Passive+Past", 3, "visiter_un_lieu", "Il a été visité."),
    ("Potential+Mekte", 3, "écrire", "Il peut écrire."),
]


def check(templates, data):
    problems = []
    for gloss, person, entry, want in EXPECTED:
        got = data.example(templates[(gloss, person)], entry, gloss, person)
        if got != want:
            problems.append(f"{entry} {gloss} {person}: {got!r} != {want!r}")
    return problems


def main():
    args = arguments("translations.txt or dictionary.txt").parse_args()
    sections, data = start(args)
    old_dictionary = DICTIONARY.read_text(encoding="utf-8")
    expand_core_forms(sorted({base for base, _ in dictionary_words(old_dictionary)} |
                             {"écrire", "être"}), data)
    templates = build_templates(sections, data)
    dictionary = dictionary_text(old_dictionary)
    data.load(dictionary)
    head, tail = dictionary.split("\n[Irregular]\n", 1)
    dictionary = head + thing_lines(templates, data) + "\n[Irregular]\n" + tail
    data.load(dictionary)

    def template(gloss, person):
        return templates[(gloss, person)]

    if show_sentences(args, sections, data, template,
                      entries_of(dictionary.split("\n[Dictionary]")[1])):
        return 0
    return finish(args, check(templates, data),
                  {OUT: translations_text(sections, template, IMPERSONAL),
                   DICTIONARY: dictionary})


if __name__ == "__main__":
    sys.exit(main())
