#!/usr/bin/env python3
"""Conjugates every dictionary verb in the common cells and spell-checks every form.

For every key of the "Dictionary" section of each dictionary file (UTF-8 sources under
resources/lang/*/dictionary.txt) the tool runs `tubiro-cli paradigm KEY --format tsv`
and keeps the rows of the cells below: nine tenses and moods, the -dik and -(y)ecek
participles and three gerunds, each plain, negative, abilitative and passive. Every form
is checked with hunspell and the Turkish dictionary (in a compound only the last word,
the one that carries the endings; the "!" of the imperative is not part of the word).

The spelling dictionary lacks many valid forms, so a rejected word is a question, not a
verdict: every rejected word that was reviewed and found to be standard Turkish stands in
the allow-list (word TAB verb TAB cell TAB reason). A rejected word missing from it makes
the tool fail.

Usage:
  check_conjugations.py --cli build/cli/tubiro-cli [--dictionary FILE ...]
                        [--allow tests/data/conjugation_allow.tsv] [--rejected OUT.tsv]
                        [--golden tests/data/dictionary_forms.tsv] [--suggest OUT.tsv]

--rejected writes every rejected word with the first verb and cell that made it.
--golden writes the forms of every verb and cell (the file the dictionary-forms test
compares with the engine); write it only after the review.
--suggest writes an allow-list line for every rejected word the allow-list lacks, with
the evidence that helps the review as its reason, or an empty reason (which the tool
refuses) when there is none. The evidence is a form the spelling dictionary knows with
the same endings after a stem of the same shape (same harmony, same kind of last letter,
one syllable or more, on the -ir/-ur aorist list or not): first in the same cell and
person after the verb's own stem, then in any cell after the stem the voice made (the
passive, abilitative or negative stem). It shows that the endings are regular; whether
the verb's own choices (softened t, aorist vowel, narrowing of de and ye, the passive
stem) are right stays the reviewer's part.

Exit status 1 when a rejected word is not in the allow-list.
"""
import argparse
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

VOICES = ["", "Neg+", "Potential+", "Passive+"]
TENSES = [
    "Pres", "Past", "PastIndef", "Future", "Aorist", "Nec", "Cond", "Opt", "Imp",
    "Dik_Pers_Part", "Future_Pres", "Future_Pers_Part",
    "Ip_Gerund", "Erek_Gerund", "Ince_Gerund",
]
CELLS = [voice + tense for voice in VOICES for tense in TENSES]
PERSONS = ["sg1", "sg2", "sg3", "pl1", "pl2", "pl3"]

GOLDEN_HEADER = (
    "# key<TAB>cell<TAB>forms: one line per dictionary verb and cell, the forms for "
    "sg1 sg2 sg3 pl1 pl2 pl3 tab-separated (empty where Turkish has none; a gerund has "
    "one form); written by tools/check_conjugations.py after review, UTF-8\n"
)


def dictionary_keys(path):
    """Keys of the "Dictionary" section, in file order, without repeats."""
    keys, inside = [], False
    for raw in path.read_text(encoding="utf-8").splitlines():
        line = raw.split(";", 1)[0].strip()
        if line.startswith("["):
            inside = line == "[Dictionary]"
            continue
        if inside and "=" in line:
            key = line.split("=", 1)[0].strip()
            if key and key not in keys:
                keys.append(key)
    return keys


def paradigm_cells(cli, key):
    """{cell: [forms by person]} of one verb; a gerund's list holds one form."""
    out = subprocess.run([cli, "paradigm", key, "--format", "tsv"], check=True,
                         capture_output=True, text=True, encoding="utf-8").stdout
    wanted = set(CELLS)
    cells = {}
    for row in out.splitlines()[1:]:
        gloss, person, form = row.split("\t")[:3]
        if gloss not in wanted:
            continue
        forms = cells.setdefault(gloss, [])
        if gloss.endswith("_Gerund"):
            if not forms:
                forms.append(form)
        elif len(forms) < len(PERSONS):
            forms.append(form)
    return cells


def checked_word(form):
    """The word that carries the endings: the last one, without the imperative's "!"."""
    return form.rstrip("!").split(" ")[-1]


def rejected_words(words):
    result = subprocess.run(["hunspell", "-d", "tr_TR", "-i", "utf-8", "-l"],
                            input="\n".join(sorted(words)) + "\n", check=True,
                            capture_output=True, text=True, encoding="utf-8").stdout
    return set(result.split())


VOWELS = "aeıioöuü"
FOUR_WAY = dict(zip("aıoueiöü", "ııuuiiüü"))
AORIST_IR = set("al bil bul gel kal ol öl dur gör var ver vur san kon".split())


def stem_shape(stem):
    vowels = [c for c in stem if c in VOWELS]
    last = stem[-1]
    kind = last if last in VOWELS else "l" if last == "l" else (
        "voiceless" if last in "çfhkpsşt" else "voiced")
    return (FOUR_WAY[vowels[-1]] if vowels else "", kind, len(vowels) == 1, stem in AORIST_IR)


def after_stem(stem, word):
    """The letters of stem the form changed or dropped, and the endings after the rest."""
    n = 0
    while n < min(len(stem), len(word)) and stem[n] == word[n]:
        n += 1
    return stem[n:], word[n:]


def voice_of(cell):
    return next((v for v in VOICES[1:] if cell.startswith(v)), "")


def evidence(all_cells, rejected, wanted):
    """{wanted word: reason} for the words whose endings are known, worded as in the
    allow-list; only words the spelling dictionary accepts count as known."""
    own, voiced, pending, pending_use = {}, {}, {}, {}
    for key, cells in all_cells.items():
        last = key.split("_")[-1]
        stems = {v: checked_word(cells[v + "Past"][2])[:-2] for v in VOICES}
        for cell in CELLS:
            for i, form in enumerate(cells[cell]):
                if not form:
                    continue
                word = checked_word(form)
                stem = stems[voice_of(cell)]
                s1 = stem_shape(last) + after_stem(last, word) + (cell, i)
                s2 = stem_shape(stem) + after_stem(stem, word)
                if word in wanted:
                    pending.setdefault(word, (s1, s2))
                    pending_use.setdefault(word, (key, cell))
                elif word not in rejected:
                    own.setdefault(s1, word)
                    voiced.setdefault(s2, word)
    found = {}
    for word, (s1, s2) in pending.items():
        if s1 in own:
            found[word] = f"as {own[s1]}"
        elif s2 in voiced:
            key, cell = pending_use[word]
            name = {"Neg+": "negative", "Potential+": "abilitative", "Passive+": "passive"}
            found[word] = f"as {voiced[s2]} after the {name.get(voice_of(cell), 'plain')} stem"
    return found


def read_allow(path):
    allowed = {}
    if path and path.exists():
        for line in path.read_text(encoding="utf-8").splitlines():
            if line and not line.startswith("#"):
                fields = line.split("\t")
                if len(fields) < 4 or not fields[3].strip():
                    sys.exit(f"{path}: a line without a reason: {line!r}")
                allowed[fields[0]] = fields
    return allowed


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cli", required=True, help="the built tubiro-cli")
    parser.add_argument("--dictionary", action="append", type=Path,
                        help="dictionary source (default: every resources/lang/*/dictionary.txt)")
    parser.add_argument("--allow", type=Path, default=ROOT / "tests/data/conjugation_allow.tsv")
    parser.add_argument("--rejected", type=Path, help="write the rejected words here")
    parser.add_argument("--golden", type=Path, help="write the golden forms file here")
    parser.add_argument("--suggest", type=Path,
                        help="write evidence for the rejected words the allow-list lacks")
    args = parser.parse_args()

    files = args.dictionary or sorted((ROOT / "resources/lang").glob("*/dictionary.txt"))
    keys = []
    for path in files:
        keys += [k for k in dictionary_keys(path) if k not in keys]

    first_use = {}  # word -> (key, cell, person)
    all_cells = {}
    forms_checked = 0
    golden = [GOLDEN_HEADER]
    for n, key in enumerate(keys, 1):
        cells = paradigm_cells(args.cli, key)
        if args.suggest:
            all_cells[key] = cells
        for cell in CELLS:
            forms = cells.get(cell)
            if forms is None:
                sys.exit(f"{key}: the paradigm has no cell {cell}")
            golden.append("\t".join([key, cell] + forms) + "\n")
            for i, form in enumerate(forms):
                if form:
                    forms_checked += 1
                    person = "" if cell.endswith("_Gerund") else PERSONS[i]
                    first_use.setdefault(checked_word(form), (key, cell, person))
        if n % 200 == 0:
            print(f"{n} verbs conjugated", file=sys.stderr)

    rejected = rejected_words(first_use)
    allowed = read_allow(args.allow)
    missing = sorted(w for w in rejected if w not in allowed)
    stale = sorted(w for w in allowed if w not in rejected)

    if args.golden:
        args.golden.write_text("".join(golden), encoding="utf-8")
    if args.rejected:
        with args.rejected.open("w", encoding="utf-8") as out:
            for word in sorted(rejected):
                out.write("\t".join((word,) + first_use[word]) + "\n")

    if args.suggest:
        found = evidence(all_cells, rejected, set(missing))
        with args.suggest.open("w", encoding="utf-8") as out:
            for word in missing:
                key, cell, person = first_use[word]
                reason = found.get(word, "")
                out.write(f"{word}\t{key}\t{cell} {person}".rstrip() + f"\t{reason}\n")

    print(f"verbs checked: {len(keys)}")
    print(f"forms checked: {forms_checked} ({len(first_use)} distinct words)")
    print(f"words rejected by hunspell: {len(rejected)}")
    print(f"  in the allow-list: {len(rejected) - len(missing)}")
    print(f"  not reviewed: {len(missing)}")
    if stale:
        print(f"allow-list lines hunspell no longer rejects or no verb makes: {len(stale)}")
    for word in missing[:50]:
        key, cell, person = first_use[word]
        print(f"  {word}\t{key}\t{cell}\t{person}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
