#!/usr/bin/env python3
"""Checks the [Dictionary] section of a dictionary file (UTF-8 source).

For every line "stem=entry,entry,...":
  - the key is a Turkish verb stem in lower case; compounds join words with "_";
  - the key is not repeated (the program finds only the first line of a key);
  - the value holds one to three entries without blanks, ";", "[" or "=";
  - the infinitive (stem + -mek/-mak by the last vowel) is known to the Turkish
    spelling dictionary; in a compound every word but the last is checked as it
    stands and the last one as an infinitive.

Usage: check_verbs.py [dictionary.txt] [--no-hunspell]
Exit status 1 when a line breaks a rule or a word is unknown to hunspell.
"""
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


def infinitive(stem):
    vowels = [c for c in stem if c in VOWELS]
    return stem + ("mek" if vowels and vowels[-1] in FRONT else "mak")


def dictionary_lines(text):
    start = text.index("[Dictionary]")
    body = text[start + len("[Dictionary]"):]
    end = body.find("[")
    if end >= 0:
        body = body[:end]
    for number, line in enumerate(body.split("\n"), 1):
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
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    path = Path(args[0]) if args else Path(__file__).resolve().parent.parent / \
        "resources/lang/en/dictionary.txt"
    problems = []
    seen = set()
    keys = []
    for line in dictionary_lines(path.read_text(encoding="utf-8")):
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
