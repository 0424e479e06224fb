#!/usr/bin/env python3
"""Writes the Dutch model sentences (resources/lang/nl/translations.txt) and the generated
sections of the Dutch dictionary ([Rules], [Substitute] and [Irregular] of
resources/lang/nl/dictionary.txt).

The sections follow the request walk of the engine and its eight (Passive, Voice)
variants; the Turkish forms come from

    tubiro-cli paradigm yazmak --format tsv

(--cli PATH, or the first build*/cli/tubiro-cli of the source tree).

Dutch puts the finite verb second in a main clause, first in a question and last in a
subordinate clause, splits separable verbs (ik bel op, opbellen, opgebeld, op te bellen)
and chooses hebben or zijn for the perfect. A template cannot move words, so the
dictionary's theme words give a verb in every position it can take:

- the core forms (stem, second and third person, past singular and plural, participle),
  with the particle still marked (op#bel), from the rules or from an [Irregular] line;
- "n" forms for the finite verb of a main clause or a question (bel);
- "s" forms for the end of a subordinate clause (opbel, de_tafel_dek);
- slots glued to the word before them with "{}", whose forms bring their own blank, so
  that an empty slot leaves none: {zich} for the reflexive pronoun after the subject,
  {prt} for the particle or complement at the end of a main clause (ik bel niet op, ik
  dek de tafel), {cmp} for a complement before the verbs that close a clause (ik zal de
  tafel dekken);
- the infinitive, te-infinitive and participle with and without their complement, and
  the citation form (zich wassen);
- the perfect auxiliary (heb ... or ben ...), chosen by the tag <z>;
- the participle and complement of the passive apart from those of the perfect, since an
  entry without a personal passive (zich afvragen, ervan houden) has a wording of its own
  there (PASSIVE_SENSE in lang_nl/dictionary.py: ik werd met spanning afgewacht).

Dictionary words mark a particle written together with the verb with "#" (op#bellen), a
complement written apart with "%" and "~" for its blanks (de~tafel%dekken, boos%worden),
and a verb followed by an infinitive with "@" (gaan@zitten, laten@zien: ik ben gaan
zitten). Their tags are letters: z (perfect with zijn), r (reflexive: zich wassen), w
(reciprocal: elkaar zien), i (a prefix that looks separable but is not: voorspellen, no
ge-), n (no inseparable prefix although one seems to be there: bedelen, gebedeld), e (a
stressed -eren/-elen: studeren, studeer).

The tool checks that every dictionary entry has its forms, that a table of verbs expands
right and that no template leaves a stray blank or brace (run on every write; with
--check-only nothing is written). With --sample N it prints N random sentences of random
dictionary verbs built as the program builds them, with --entry E every sentence of one
entry.

Usage: gen_translations_nl.py [--cli PATH] [--check-only | --verify] [--sample N] [--entry E]
                              [--entry ENTRY]
"""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from lang_nl.dictionary import (  # noqa: E402  (the generators run as scripts)
    CHECK_FORMS, THEME_NAMES, dictionary_words, write_dictionary)
from lang_nl.grammar import dutch, tidy  # noqa: E402
from rule_model import parse_gloss  # noqa: E402
from translation_tool import (  # noqa: E402
    arguments, finish, language_files, show_sentences, start, template_of, translations_text)

OUT, DICTIONARY = language_files("nl")

# The impersonal passive reads as the active with "men" for "hij" (eve gelindi: "Men kwam
# thuis."), and "iedereen" where the third person is an object ("Laat iedereen komen!").
IMPERSONAL = [("Laat hem niet", "Laat niemand"), ("Laat hem zich niet", "Laat niemand zich"),
              ("Laat hem", "Laat iedereen"), ("hij", "men"), ("Hij", "Men")]


def check(data, sections, dictionary):
    """Differences from the table of verbs, templates that leave a brace or a stray blank,
    and (when dictionary is given) entries without a form for a theme word."""
    problems = []
    words = list(dictionary_words(dictionary)) if dictionary else []
    for (key, entry), forms in zip(words, data.expand_entries([e for _, e in words])):
        for theme, form in zip(data.themes, forms):
            if not form and theme not in ("zich", "prt", "cmp", "vcmp"):
                problems.append(f"{key}={entry}: no form for {theme}")
    for (entry, want), forms in zip(CHECK_FORMS.items(), data.expand_entries(list(CHECK_FORMS))):
        got = " ".join(forms[1:6] + [forms[THEME_NAMES.index("pp")]])
        if got != want:
            problems.append(f"{entry}: {got} != {want}")
        for theme, form in zip(data.themes, forms):
            if not form and theme not in ("zich", "prt", "cmp", "vcmp"):
                problems.append(f"{entry}: no form for {theme}")
    places = [(gloss, person) for gloss, persons in sections for person, _ in persons]
    built = data.examples([(dutch(parse_gloss(gloss), person), "schrijven", gloss, person)
                           for gloss, person in places])
    for (gloss, person), got in zip(places, built):
        if "{" in got or "  " in got or re.search(r" [.?!](?!\.)", got) or got != got.strip():
            problems.append(f"{gloss} {person}: {got!r}")
    return problems


def main():
    args = arguments("translations.txt or dictionary.txt").parse_args()
    sections, data = start(args)
    text = DICTIONARY.read_text(encoding="utf-8")
    data.load(write_dictionary(text))
    dictionary = write_dictionary(text, data)
    data.load(dictionary)
    template = template_of(lambda r, person: tidy(dutch(r, person)))
    if show_sentences(args, sections, data, template, list(dictionary_words(dictionary))):
        return 0
    # Every entry through the rules takes most of the time; the data tests expand them all
    # with the program's own code, so a verification run leaves them out.
    problems = check(data, sections, None if args.verify else dictionary)
    return finish(args, problems,
                  {OUT: translations_text(sections, template, IMPERSONAL), DICTIONARY: dictionary})


if __name__ == "__main__":
    sys.exit(main())
