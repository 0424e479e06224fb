#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/seeds/<target>/ from the real data:
every language's data files and help file, the golden paradigms and the lookup forms. Each
seed is a small slice in the form the target reads (code page 1254 with CR LF, UTF-16, the
scrambled container) and stays under the 4096 bytes that scripts/fuzz.sh lets an input
grow to. Run it again after the data has changed much; the folders are replaced."""

import re
import shutil
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LANG = ROOT / "resources" / "lang"
SEEDS = ROOT / "fuzz" / "seeds"
MAX_SEED = 4096
KEY = sys.argv[1] if len(sys.argv) > 1 else "Tubiro-ogrenci-anahtari"
LANGUAGES = ["en", "tr", "sv", "nl", "de", "fr"]
SEPARATOR = b"\0\0\0\0"  # between the files of fuzz-language

# The colour codes of the markup, as the engine tests name them.
TAGS = {"{pass}": "\x12", "{abil}": "\x13", "{neg}": "\x14", "{tense}": "\x15", "{cop}": "\x16",
        "{q}": "\x17", "{pers}": "\x18", "{none}": "\x19", "{warn}": "\x1a", "{end}": "\x0e",
        "{note2}": "\x02", "{hl}": "\x1e", "{/hl}": "\x1f"}


def ansi(text):
    """Code page 1254 with CR LF line ends, as the program keeps its texts."""
    return text.replace("\r\n", "\n").replace("\n", "\r\n").encode("cp1254", "replace")


def utf16(text):
    return b"\xff\xfe" + text.replace("\r\n", "\n").replace("\n", "\r\n").encode("utf-16-le")


def scramble(payload):
    out = bytearray(payload)
    for i in range(1, len(out) + 1):
        k = i % 23
        out[i - 1] ^= (0 if k == 0 else ord(KEY[k - 1])) ^ (i % 256)
    return b"\xff\xff" + bytes(out)


def head(text, chars):
    """The first whole lines of text within chars characters."""
    if len(text) <= chars:
        return text
    cut = text.rfind("\n", 0, chars)
    return text[: cut + 1 if cut > 0 else chars]


def sections(text):
    """Section name -> its text with the header line, in file order."""
    parts = {}
    for match in re.finditer(r"^\[([^\]\n]*)\]\n(?:(?!^\[).*\n?)*", text, re.M):
        parts.setdefault(match.group(1), match.group(0))
    return parts


def read(code, name):
    path = LANG / code / name
    return path.read_text(encoding="utf-8") if path.exists() else ""


def mini_dictionary(text, chars):
    """Every section of a dictionary file, each cut to its share of chars."""
    parts = sections(text)
    share = chars // max(len(parts), 1)
    return "".join(head(part, share) for part in parts.values())


def markup(tagged):
    for tag, code in TAGS.items():
        tagged = tagged.replace(tag, code)
    return tagged


class Writer:
    def __init__(self):
        self.total = 0
        self.counts = {}

    def seed(self, target, name, data):
        assert len(data) <= MAX_SEED, (target, name, len(data))
        folder = SEEDS / target
        folder.mkdir(parents=True, exist_ok=True)
        (folder / name).write_bytes(data)
        self.total += len(data)
        self.counts[target] = self.counts.get(target, 0) + 1


def paradigm_forms():
    forms = {}
    for path in sorted((ROOT / "tests" / "data" / "paradigms").glob("*.tsv")):
        rows = [line.split("\t") for line in path.read_text(encoding="utf-8").splitlines()
                if line and not line.startswith("#")]
        verb = next(row[1] for row in rows if row[0] == "verb")
        forms[verb] = [row for row in rows if row[0] != "verb" and len(row) == 3 and row[2]]
    return forms


def realise_cases():
    source = (ROOT / "tests" / "engine" / "realise_test.cpp").read_text(encoding="utf-8")
    return re.findall(r'\{"[^"]*", "([^"]*)", "([^"]*)", "[^"]*"\}', source)


def main():
    if SEEDS.exists():
        shutil.rmtree(SEEDS)
    w = Writer()
    forms = paradigm_forms()

    for code in LANGUAGES:
        dictionary = read(code, "dictionary.txt")
        translations = read(code, "translations.txt")
        explanations = read(code, "explanations.txt")
        interface = read(code, "interface.txt")
        help_rtf = (LANG / code / "help.rtf").read_text(encoding="cp1254")

        # Dictionary files: all sections in small, then each of the first three larger.
        if dictionary:
            w.seed("sections", f"{code}-all", ansi(mini_dictionary(dictionary, 3000)))
            for name, part in list(sections(dictionary).items())[:3]:
                w.seed("sections", f"{code}-{name.lower()}", ansi(head(part, 3000)))
            rules = [line.partition("=") for line in sections(dictionary)["Rules"].splitlines()]
            words = [value for key, _, value in rules if key.startswith("default_")][:4]
            for i, (key, _, value) in enumerate(r for r in rules if " : " in r[2] or "*" in r[2]):
                if i >= 8:
                    break
                word = words[i % len(words)] if words else "write"
                w.seed("pattern", f"{code}-{i}", ansi(word + "\n" + value.split(" : ")[0]))
                # fuzz-pattern reads at most 512 characters of a rule
                alternatives = value[:512].rpartition(" : ")[0] or value[:512]
                w.seed("pattern", f"{code}-{i}-all", ansi(word + "\n" + alternatives))

        # Texts in each form a loader meets: 8-bit, UTF-16 and scrambled UTF-16.
        for kind, text in [("interface", interface), ("translations", translations),
                           ("dictionary", dictionary), ("explanations", explanations)]:
            if not text:
                continue
            w.seed("unscramble", f"{code}-{kind}-ansi", ansi(head(text, 1500)))
            w.seed("unscramble", f"{code}-{kind}-utf16", utf16(head(text, 1000)))
            w.seed("unscramble", f"{code}-{kind}-scrambled", scramble(utf16(head(text, 1000))))

        # A development language: translations, dictionary and explanations in one input.
        if dictionary and translations:
            files = [head(translations, 1200), mini_dictionary(dictionary, 1600),
                     head(explanations, 900)]
            w.seed("language", f"{code}-ansi", SEPARATOR.join(ansi(f) for f in files))
            small = [head(translations, 600), mini_dictionary(dictionary, 800),
                     head(explanations, 400)]
            w.seed("language", f"{code}-utf16", SEPARATOR.join(utf16(f) for f in small))
            w.seed("language", f"{code}-scrambled",
                   SEPARATOR.join(scramble(utf16(f)) for f in small))

        # Help files: the header (font and colour tables) with consecutive slices of the body.
        header_end = help_rtf.index("\\uc1")
        header, body = help_rtf[:header_end], help_rtf[header_end:]
        budget = MAX_SEED - len(header) - 2
        for i in range(3):
            piece = body[i * budget:(i + 1) * budget] if i < 2 else body[-budget:]
            w.seed("rtfreader", f"{code}-help-{i}", (header + piece + "}").encode("cp1254"))

    # Conjugation-table markup for the writer-then-reader path of fuzz-rtfreader.
    for i, (tagged, _) in enumerate(realise_cases()[:8]):
        w.seed("rtfreader", f"markup-{i}", ansi(markup(tagged) + "{end}\n"))

    # Engine requests: header bytes then the infinitive.
    headers = [bytes([1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1]), bytes([1, 1, 3, 1, 0, 4, 2, 0, 0, 3, 0]),
               bytes([1, 0, 1, 0, 1, 0, 0, 3, 0, 0, 1]), bytes([1, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0]),
               bytes([0, 9, 9, 9, 9, 99, 9, 9, 99, 9, 1])]
    for verb in forms:
        for i, header in enumerate(headers):
            w.seed("conjugate", f"{verb.replace(' ', '_')}-{i}", header + ansi(verb))

    # Surface realisation: the engine tests' markup with their prefixes.
    for i, (tagged, prefix) in enumerate(realise_cases()):
        data = ansi(prefix + markup(tagged))
        w.seed("realise", f"case-{i}", bytes([len(ansi(prefix)), 0]) + data)

    # Typed forms for the reverse lookup: a slice of the hand-written forms and of every
    # paradigm, blanks and question marks included.
    lookup_lines = (ROOT / "tests" / "data" / "lookup_forms.tsv").read_text(encoding="utf-8")
    typed = [line.split("\t")[0] for line in lookup_lines.splitlines()
             if line and not line.startswith("#")]
    for i, form in enumerate(typed[::12]):
        w.seed("lookup", f"form-{i}", ansi(form))
    for verb, rows in forms.items():
        for i, row in enumerate(rows[::700]):
            w.seed("lookup", f"{verb.replace(' ', '_')}-{i}", ansi(row[2]))
    w.seed("lookup", "typed-upper-dash", ansi("  GEL-iyor MUYUM? "))

    # Settings files as the program writes them, and as a user might edit them.
    settings = {
        "written": "[Dim]\nLeft=120\nTop=80\nWidth=900\nHeight=700\n\n[Options]\n"
                   "InterfaceLanguage=TR\nDisplay=ECT\nFont=Arial\n",
        "crlf-case": "[dim]\r\nleft=0\r\nWIDTH=640\r\n[OPTIONS]\r\nfont=\"Courier New, bold\"\r\n",
        "lists-escapes": "[Options]\nFont=Times, New, Roman\nDisplay=\"E\\tC\"\n"
                         "Interfacelanguage=@Invalid()\n[Dim]\nLeft=-99999999999\n",
        "general-unicode": "Width=1\n[General]\nTop=2\n[Options]\nFont=\u00c7ay \u0130\u015f\n"
                           "Display=X\\x10D\n",
        "comments-damage": "; comment\n[Dim\nWidth=abc\n[Options]\n=value\nKey%20A=1\n"
                           "Display=D;E\n",
    }
    for name, text in settings.items():
        w.seed("settings", name, text.encode("utf-8"))

    for target, count in sorted(w.counts.items()):
        print(f"{target}: {count} seeds")
    print(f"total {w.total} bytes")


if __name__ == "__main__":
    main()
