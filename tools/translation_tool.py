"""The frame of every translation generator (tools/gen_translations_*.py): its command line,
the translations file, sample sentences and the end of a run.

Every form the engine builds for the model verb "yazmak" gets one section of the
translations file, named by its gloss, in the order of the request walk and its eight
(Passive, Voice) variants. Inside a section each person has two lines: "sg1=yazarım" (the
Turkish form, from

    tubiro-cli paradigm yazmak --format tsv

so a generator needs a built command-line program: --cli PATH, or the first
build*/cli/tubiro-cli of the source tree) and the template below it, written for the
language's model verb; forms without persons have "=" and the form.

Every sentence a generator checks is built by the program's own sentence machinery, through
`tubiro-cli rules` (rule_model.Rules).
"""
import argparse
import random
import sys

from rule_model import PERSONS, ROOT, Rules, find_cli, paradigm, parse_gloss, read_table


def language_files(language):
    """The translations and dictionary files of a language ("de")."""
    folder = ROOT / "resources/lang" / language
    return folder / "translations.txt", folder / "dictionary.txt"


def arguments(files):
    """The options every generator takes; a generator may add its own before parsing."""
    ap = argparse.ArgumentParser()
    ap.add_argument("--cli", help="the tubiro-cli to use")
    ap.add_argument("--check-only", action="store_true", help="only the checks; write nothing")
    ap.add_argument("--verify", action="store_true",
                    help=f"fail when {files} is not what the tool writes; change nothing")
    ap.add_argument("--sample", type=int, default=0,
                    help="print N sentences of random dictionary verbs (seeded) and stop")
    ap.add_argument("--entry", action="append", default=[],
                    help="print every sentence of this dictionary entry and stop")
    return ap


def start(args, ken_optative=True):
    """The paradigm's sections and a Rules process with no dictionary yet."""
    cli = args.cli or find_cli()
    return paradigm(cli, ken_optative), Rules(cli, "")


def translations_text(sections, template, impersonal, header=()):
    """The translations file: the header lines, then one section a gloss with the template
    (template(gloss, person)) below each form, then the section "Impersonal": the pairs
    (old, new) of whole words that turn the third person singular of an active sentence
    into the generic subject of an impersonal passive ("He came." -> "One came."), tried in
    order at each place of the sentence."""
    lines = list(header)
    for gloss, forms in sections:
        lines.append(f"[{gloss}]")
        for person, form in forms:
            lines.append(f"{PERSONS[person - 1] if person else ''}={form}")
            lines.append("  " + template(gloss, person))
        lines.append("")
    lines.append("[Impersonal]")
    lines.extend(f"{old}={new}" for old, new in impersonal)
    lines.append("")
    return "\n".join(lines)


def show_sentences(args, sections, data, template, entries):
    """With --sample or --entry, prints sentences as the program builds them from the
    templates (template(gloss, person)) and the dictionary that data holds: random forms of
    random (key, entry) pairs, or every form of the entries asked for. False when neither
    was asked for."""
    places = [(gloss, person) for gloss, persons in sections for person, _ in persons]
    if args.entry:
        picks = [(gloss, person, ("", entry)) for entry in args.entry
                 for gloss, person in places]
    elif args.sample:
        rnd = random.Random(args.sample)
        picks = [(gloss, person, rnd.choice(entries))
                 for gloss, person in rnd.sample(places, args.sample)]
    else:
        return False
    built = data.examples([(template(gloss, person), entry, gloss, person)
                           for gloss, person, (_, entry) in picks])
    for (gloss, person, (key, entry)), sentence in zip(picks, built):
        print(f"{key:14} {entry:18} {gloss:34} {PERSONS[person - 1] if person else '-':4} "
              f"{sentence}")
    return True


def finish(args, problems, outputs):
    """The end of a run: the problems found, else each file of outputs ({path: text})
    compared (--verify) or written (unless --check-only). Returns the exit code."""
    for problem in problems[:60]:
        print(problem)
    if problems:
        print(f"{len(problems)} problems", file=sys.stderr)
        return 1
    if args.verify:
        stale = [path for path, text in outputs.items()
                 if path.read_text(encoding="utf-8") != text]
        for path in stale:
            print(f"{path} is not what the tool writes: run it again", file=sys.stderr)
        return 1 if stale else 0
    if not args.check_only:
        for path, text in outputs.items():
            path.write_text(text, encoding="utf-8")
    return 0


def template_of(grammar):
    """The template function of a grammar that takes the parsed gloss and the person."""
    return lambda gloss, person: grammar(parse_gloss(gloss), person)


def modifier_frames(tense, now, past, wrappers):
    """The rows of a finite tense whose modifiers take the usual frames, as the grammars'
    FINITE tables hold them: (tense, modifier) -> ((statement wrapper, aspect), (question
    wrapper, aspect)), with the aspect now for the tense itself and past for the past
    modifiers. wrappers names the frames plain, apparently, if and if-true."""
    plain, apparently, if_, if_true = wrappers
    if tense == "Past":  # -di has no reported forms
        rows = {0: (plain, now), 1: (plain, past), 3: (if_, now), 4: (if_, past)}
    elif tense == "PastIndef":  # -miş itself is the reported past
        rows = {0: (apparently, now), 1: (plain, past), 2: (apparently, past), 3: (if_, now),
                4: (if_, past), 5: (if_true, now)}
    else:
        rows = {0: (plain, now), 1: (plain, past), 2: (apparently, now), 3: (if_, now),
                4: (if_, past), 5: (if_true, now)}
    return {(tense, m): (row, row) for m, row in rows.items()}


def finite_frames(path):
    """A grammar's FINITE table from its data file: a line "wrappers plain apparently if
    if-true" names the language's frames of the modifiers; a line "tense now past" gives a
    tense whose modifiers take the usual frames (modifier_frames); a line "tense modifier
    statement-wrapper aspect question-wrapper aspect" gives one row."""
    table, wrappers = {}, None
    for line in read_table(path):
        words = line.split()
        if words[0] == "wrappers":
            wrappers = words[1:]
        elif len(words) == 3:
            table.update(modifier_frames(*words, wrappers))
        else:
            table[(words[0], int(words[1]))] = (tuple(words[2:4]), tuple(words[4:6]))
    return table
