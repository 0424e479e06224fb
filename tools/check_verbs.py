#!/usr/bin/env python3
"""Checks the [Dictionary] section of a dictionary file (UTF-8 source).

For every line "stem=entry,entry,...":
  - the key is a Turkish verb stem in lower case; compounds join words with "_";
  - the key is not repeated (the program finds only the first line of a key);
  - the value holds one to three entries without blanks, ";", "[" or "=";
  - the infinitive (stem + -mek/-mak by the last vowel) is known to the Turkish
    spelling dictionary; in a compound every word but the last is checked as it
    stands and the last one as an infinitive.

  - every translation word that English inflects irregularly has its line in
    [Irregular] (the rules would give *taked, *goed).

Usage: check_verbs.py [dictionary.txt] [--no-hunspell] [--sample N [--seed S]]
--sample prints N dictionary lines chosen at random with the seed S (default 1), for a
second reading by hand, and checks nothing.
Exit status 1 when a line breaks a rule or a word is unknown to hunspell.
"""
import random
import re
import subprocess
import sys
from pathlib import Path

FRONT = set("eiöü")
VOWELS = set("aeıioöuü")
KEY_RE = re.compile(r"^[a-zçğıöşü]+(_[a-zçğıöşü]+)*$")
ENTRY_RE = re.compile(r"^[A-Za-z_(){}'<>0-9-]+$")

# Keys whose words hunspell-tr does not know, each looked up by hand in the Turkish
# Language Association's dictionary and kept: real verbs (or, in compounds, real words)
# that the spelling list simply lacks.
CONFIRMED = {
    "arabuluculuk_yap", "çabuklaş", "çamurlan", "çekimle", "çıldırt", "durgunlaş",
    "düğmele", "düzleş", "kalıplaş", "nemlen", "önceden_haber_ver", "pıhtılaş",
    "rastgel", "tatlılaş", "üstesinden_gel",
}


# English verbs whose past or participle no rule derives. Verbs with a regular form in
# use as well (learned, burned, dreamed, spelled) are left out: the rules give those.
IRREGULAR = set("""
arise awake babysit be bear beat become begin bend bet bid bind bite bleed blow break
breed bring broadcast build burst buy cast catch choose cling come cost creep cut deal dig
do draw drink drive dwell eat fall feed feel fight find flee fling fly forbid forecast
foresee forget forgive freeze get give go grind grow hang have hear hide hit hold hurt keep
kneel know lay lead leap leave lend let lie light lose make mean meet mislead mistake
misunderstand mow overcome overdo overhear override oversee oversleep overtake overthrow
pay put quit read rebuild redo reset retell rewrite ride ring rise run say see seek sell
send set sew shake shed shine shoot show shrink shut sing sink sit sleep slide sling slit
sow speak spend spin spit split spread spring stand steal stick sting stink stride strike
string strive swear sweep swell swim swing take teach tear tell think throw thrust tread
undergo understand undertake undo unwind uphold upset wake wear weave weep win wind
withdraw withhold withstand wring write
""".split())


def section(text, name):
    start = text.index("[" + name + "]") + len(name) + 2
    end = text.find("[", start)
    return text[start:end if end >= 0 else len(text)]


def inflected_word(entry):
    """The word of an entry that takes the forms: after leading (...) and {...} groups
    and words holding them, before the first "_", without its <tag>."""
    entry = re.sub(r"^(\{[^}]*\})+", "", entry)
    entry = re.sub(r"^(\([^)]*\))+_*", "", entry)
    while "_" in entry and re.search(r"[({]", entry.split("_")[0]):
        entry = entry.split("_", 1)[1]
    return entry.split("_")[0].split("<")[0]


def infinitive(stem):
    vowels = [c for c in stem if c in VOWELS]
    return stem + ("mek" if vowels and vowels[-1] in FRONT else "mak")


def dictionary_lines(text):
    for line in section(text, "Dictionary").split("\n"):
        line = line.split(";", 1)[0].strip()
        if line:
            yield line


def spelling_words(key):
    parts = key.split("_")
    return parts[:-1] + [infinitive(parts[-1])]


def unknown_to_hunspell(words):
    result = subprocess.run(["hunspell", "-d", "tr_TR", "-l"], input="\n".join(words),
                            capture_output=True, text=True, check=True)
    return set(result.stdout.split())


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--") and not a.isdigit()]
    path = Path(args[0]) if args else Path(__file__).resolve().parent.parent / \
        "resources/lang/en/dictionary.txt"
    text = path.read_text(encoding="utf-8")
    if "--sample" in sys.argv:
        count = int(sys.argv[sys.argv.index("--sample") + 1])
        seed = int(sys.argv[sys.argv.index("--seed") + 1]) if "--seed" in sys.argv else 1
        for line in random.Random(seed).sample(list(dictionary_lines(text)), count):
            print(line)
        return 0
    irregular = {line.split(";")[0].split()[0] for line in section(text, "Irregular").split("\n")
                 if line.split(";")[0].strip()}
    problems = []
    seen = set()
    keys = []
    for line in dictionary_lines(text):
        key, sep, value = line.partition("=")
        if not sep:
            problems.append(f"no '=': {line}")
            continue
        if not KEY_RE.match(key):
            problems.append(f"key is not a lower-case stem: {line}")
        if key in seen:
            problems.append(f"repeated key: {key}")
        seen.add(key)
        keys.append(key)
        entries = value.split(",")
        if not 1 <= len(entries) <= 3:
            problems.append(f"{len(entries)} entries: {line}")
        for entry in entries:
            if not ENTRY_RE.match(entry):
                problems.append(f"bad entry '{entry}': {line}")
            word = inflected_word(entry)
            if word in IRREGULAR and word not in irregular:
                problems.append(f"'{word}' has no [Irregular] line: {line}")
    if "--no-hunspell" not in sys.argv:
        words = sorted({w for key in keys for w in spelling_words(key)})
        unknown = unknown_to_hunspell(words)
        for key in keys:
            bad = [w for w in spelling_words(key) if w in unknown]
            if bad and key not in CONFIRMED:
                problems.append(f"unknown to hunspell ({' '.join(bad)}): {key}")
    for problem in problems:
        print(problem)
    print(f"{len(keys)} verbs, {len(problems)} problems", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
