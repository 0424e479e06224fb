"""What every translation generator takes from the program: the engine's paradigm of yazmak,
gloss parsing, and the sentence machinery of the language data (rule expansion, irregular
and substitution lines, the pattern language), which `tubiro-cli rules` answers, so that
the tools check the data with the program's own code. Imported by the translation
generators (tools/gen_translations_*.py) and their modules.
"""
import glob
import subprocess
import sys
import threading
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

PERSONS = ["sg1", "sg2", "sg3", "pl1", "pl2", "pl3"]
TENSES = ["Inf", "Past", "PastIndef", "Aorist", "Pres", "Future", "Cond", "Opt", "Nec",
          "Imp", "Sene", "Mekte"]
MODIFIERS = {(): 0, ("Past",): 1, ("PastIndef",): 2, ("Cond",): 3, ("Past", "Cond"): 4,
             ("PastIndef", "Cond"): 5}


def parse_gloss(gloss):
    pieces = gloss.split("+")
    r = {"passive": False, "neg": False, "able": False, "question": False}
    if pieces[0] == "Passive":
        r["passive"] = True
        pieces.pop(0)
    if pieces[0] in ("Neg", "Potential", "Impotential"):
        voice = pieces.pop(0)
        r["neg"] = voice in ("Neg", "Impotential")
        r["able"] = voice in ("Potential", "Impotential")
    head = pieces.pop(0)
    if head in TENSES:
        r["category"], r["tense"] = "finite", head
        if pieces and pieces[-1] == "Interrog":
            r["question"] = True
            pieces.pop()
        r["modifier"] = MODIFIERS[tuple(pieces)]
    elif head.endswith("_Part") or head == "Future_Pres":
        r["category"], r["participle"] = "participle", head
    elif head == "Me_VerbalNoun":
        r["category"] = "noun"
    else:
        r["category"], r["gerund"] = "gerund", head
        r["tense"] = pieces[0] if pieces else "Inf"
    return r


def finite_parts(r):
    """What the grammars read of a parsed finite gloss: negation, ability, passive, question,
    tense and modifier."""
    return r["neg"], r["able"], r["passive"], r["question"], r["tense"], r["modifier"]


def read_table(path):
    """The lines of a word table: one entry a line; "#" starts a comment line."""
    return [line for line in Path(path).read_text(encoding="utf-8").splitlines()
            if line.strip() and not line.startswith("#")]


def read_verb_uses():
    """What each dictionary verb takes, from the verb table (resources/verbs.txt): "t" or "s"
    for an accusative object (a person's or only a thing's), "i" for none."""
    uses = {}
    for line in read_table(ROOT / "resources/verbs.txt"):
        key, _, use = line.partition("=")
        if not line.startswith(";") and use.split():
            uses[key.strip()] = use.split()[0]
    return uses


def find_cli():
    found = sorted(glob.glob(str(ROOT / "build*/cli/tubiro-cli")))
    if not found:
        sys.exit("no build*/cli/tubiro-cli: build the command-line program or pass --cli")
    return found[0]


def paradigm(cli, ken_optative=True):
    """The engine's forms of yazmak: [(gloss, [(person number, form)])] in walk order;
    persons 1 to 6 for forms with persons, else person 0 alone. With ken_optative the
    -(y)ken gerund on the optative gets its own line (the German table has none)."""
    out = subprocess.run([cli, "paradigm", "yazmak", "--format", "tsv"], check=True,
                         capture_output=True, text=True).stdout.splitlines()
    rows = [line.split("\t") for line in out[1:]]
    sections, order = {}, []
    for gloss, person, form in (row[:3] for row in rows):
        if gloss not in sections:
            sections[gloss] = []
            order.append(gloss)
        sections[gloss].append((person, form))
    result = []
    for gloss in order:
        rows = sections[gloss]
        personal = {person: form for person, form in rows if person in PERSONS}
        if len(rows) >= 6 and len(personal) == 6:
            # The walk enters the -miş participle with person 0 before stepping through
            # the six persons; that extra row has no form.
            forms = [(PERSONS.index(p) + 1, f) for p, f in personal.items() if f]
        else:
            forms = [(0, rows[0][1])] if rows[0][1] else []
        if forms:
            result.append((gloss, forms))
        if ken_optative and gloss.endswith("Ken_Gerund+Future"):
            # The table shows the -(y)ken gerund on the optative as a line of its own, which
            # the engine leaves without a form; its model sentence stands alone there.
            result.append((gloss.replace("Future", "Opt"), [(0, "")]))
    return result


class Rules:
    """One `tubiro-cli rules` process holding a dictionary text. Each method is one query;
    the plural ones send a whole batch before reading the answers, which saves the wait
    for each answer. Expansions are remembered until the next load."""

    def __init__(self, cli, text):
        self.process = subprocess.Popen([cli, "rules"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, encoding="utf-8")
        self.load(text)

    def ask_many(self, queries, lines=()):
        """The answers' fields, one list for each query (a tuple of fields); lines follow
        the first query."""
        text = []
        for fields in queries:
            if any("\t" in f or "\n" in f for f in fields):
                raise ValueError(f"a query field holds a tab or line break: {fields!r}")
            text.append("\t".join(fields) + "\n")
            text += [line + "\n" for line in lines]
            lines = ()
        # A thread writes, so that a batch larger than the pipe cannot block both sides.
        writer = threading.Thread(target=self._write, args=("".join(text),))
        writer.start()
        answers = [self.process.stdout.readline().rstrip("\n").split("\t") for _ in queries]
        writer.join()
        for fields, answer in zip(queries, answers):
            if answer[0] != "ok":
                raise RuntimeError(f"tubiro-cli rules: {' '.join(fields)}: "
                                   f"{' '.join(answer[1:]) or 'no answer'}")
        return [answer[1:] for answer in answers]

    def _write(self, text):
        self.process.stdin.write(text)
        self.process.stdin.flush()

    def ask(self, *fields, lines=()):
        return self.ask_many([fields], lines)[0]

    def load(self, text):
        lines = text.split("\n")
        self.ask("load", str(len(lines)), lines=lines)
        self.themes = self.ask("themes")
        self.substitutes = self.ask("substitutes")
        self.expanded = {}

    def expand_word(self, word):
        return self.ask("expand", word)

    def expand_entries(self, entries):
        """The forms of each entry for each theme word."""
        new = sorted(set(entries) - self.expanded.keys())
        self.expanded.update(zip(new, self.ask_many([("entry", e) for e in new])))
        return [self.expanded[e] for e in entries]

    def expand_entry(self, entry):
        return self.expand_entries([entry])[0]

    def replace_words(self, texts, pairs):
        """Each text with every whole word old replaced by new, for each (old, new) of pairs
        in turn."""
        pairs = [word for pair in pairs for word in pair]
        return [a[0] for a in self.ask_many([("replace", t, *pairs) for t in texts])]

    def examples(self, queries):
        """The sentence the program builds from a template for each (template, entry, gloss,
        person), entry being the verb's dictionary value."""
        return [a[0] for a in self.ask_many([("example", g, str(p), e, t)
                                             for t, e, g, p in queries])]

    def example(self, template, entry, gloss, person):
        return self.examples([(template, entry, gloss, person)])[0]
