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
- the perfect auxiliary (heb ... or ben ...), chosen by the tag <z>.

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

Usage: gen_translations_nl.py [--cli PATH] [--check-only | --verify] [--sample N]
                              [--entry ENTRY]
"""
import argparse
import random
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from rule_model import (  # noqa: E402  (the generators run as scripts)
    PERSONS, Rules, find_cli, paradigm, parse_gloss)

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "resources/lang/nl/translations.txt"
DICTIONARY = ROOT / "resources/lang/nl/dictionary.txt"


# ---------------------------------------------------------------------------------------
# Theme words: name and the word of "schrijven" that stands for it in the templates. Words
# that are spelt alike get "{}" or "_" inside, which the program removes when it shows the
# sentence; those come before the plain ones, so that a plain word never matches inside a
# marked one that is still waiting for its replacement.
THEMES = [
    ("base", None),           # the dictionary word itself (op#bellen)
    ("c1", None),             # core forms: stem, 2nd, 3rd person, past sg and pl, participle
    ("c2", None),
    ("c3", None),
    ("cv", None),
    ("cw", None),
    ("cpp", None),
    ("pp", "geschreven"),
    ("cit", "s{}{}chrijven"),  # citation form: zich wassen
    ("te", "te_schrijven"),
    ("inf", "_schrijven"),    # infinitive with its complement, also "als we opbellen"
    ("inf0", "__schrijven"),  # infinitive in a cluster, its complement in the slot cmp
    ("pp0", "ge{}schreven"),  # participle in a cluster
    ("s1", "_schrijf"),       # end of a subordinate clause
    ("s2", "_schrijft"),
    ("s3", "__schrijft"),
    ("sv", "_schreef"),
    ("sw", "_schreven"),
    ("n2", "schr{}ijft"),     # finite verb of a main clause; je schrijft
    ("n1", "schrijf"),
    ("n3", "schrijft"),
    ("np", "schrijven"),
    ("nv", "schreef"),
    ("nw", "schreven"),
    ("h1", "heb"),            # perfect auxiliary: heb/ben, hebt/bent, heeft/is, hebben/zijn
    ("h2", "hebt"),
    ("h3", "heeft"),
    ("hp", "hebben"),
    ("hv", "had"),
    ("hw", "hadden"),
    ("zich", "{zich}"),       # reflexive pronoun, glued to the word before it: "_zich"
    ("prt", "{prt}"),         # separable particle at the end of a main clause: "_op"
    ("cmp", "{cmp}"),         # complement before the verbs that close a clause: "_de_tafel"
]
THEME_NAMES = [t for t, _ in THEMES]

# Particles written together with the verb (opbellen, schoonmaken) stand before "#";
# complements written apart (boos worden, de tafel dekken) before "%", with "~" for a
# blank inside them. Both follow the finite verb of a main clause: ik word boos, ik dek de
# tafel, ik bel op.
INSEPARABLE = ["her", "ont", "ver", "be", "ge", "er"]
MAX_BLANKS = 3
VOICELESS = "kfpsx"
VOICED = "bglmnrjw"
PART = "{~~#%*}"


def body(kind):
    """Pattern alternatives that take a stem ending in -en (without prefix) to the stem
    (kind "stem"), the past singular ("past") or the participle without ge- ("pp")."""
    end = {"stem": {"t": "", "vl": "", "d": "", "vd": ""},
           "past": {"t": "+te", "vl": "+te", "d": "+de", "vd": "+de"},
           "pp": {"t": "", "vl": "+t", "d": "", "vd": "+d"}}[kind]
    classes = [("t", "{t}"), ("vl", "{" + VOICELESS + "}"), ("d", "{d}"),
               ("vd", "{" + VOICED + "}")]
    alts = {"double": [], "unstressed": [], "long": [], "vz": [], "ch": [], "rest": []}
    for cls, pat in classes:
        # A doubled consonant is written once: bellen bel, zetten zet, pakken pak.
        alts["double"].append(f"*{{aeiou}}{pat}-$en{end[cls]}")
        # A long vowel in an open syllable is written double: maken maak, horen hoor (not
        # before w or j: sjouwen, waarschuwen).
        pat_long = pat.replace("j", "").replace("w", "")
        alts["long"].append(f"*{{~aeiou}}{{aeou}}+$={pat_long}-en{end[cls]}")
        alts["long"].append(f"{{aeou}}+$={pat_long}-en{end[cls]}")
        alts["rest"].append(f"*{{aeiouy}}*{pat}-en{end[cls]}")
    # An unstressed e before l, r, n, m stays single: wandelen wandel, luisteren luister.
    alts["unstressed"].append(f"*{{aeiou}}*{{~aeiou}}e{{lrnm}}-en{end['vd']}")
    # v and z become f and s at the end of the stem, the ending stays voiced.
    for src, dst in (("v", "f"), ("z", "s")):
        alts["long"].append(f"*{{~aeiou}}{{aeou}}+$-{src}+{dst}-en{end['vd']}")
        alts["vz"].append(f"*{{aeiouy}}*-{src}+{dst}-en{end['vd']}")
    alts["ch"].append(f"*{{aeiouy}}*ch-en{end['vl']}")
    # -iëren: kopiëren kopieer; -iën: ruziën ruzie; a stem ending in a vowel: draaien draai
    alts["long"].insert(0, f"*i-ë+ee=r-en{end['vd']}")
    alts["long"].insert(0, f"*ue+e=r-en{end['vd']}")
    alts["rest"].append(f"*i-ë+e-n{end['vd']}")
    alts["rest"].append(f"*{{aeiou}}{{aeiouy}}-en{end['vd']}")
    return alts


def body_rule(kind, tags, guarded):
    """The stem alternatives in the order they are tried. guarded: after a prefix, where
    the rest must hold a vowel before its last consonant (be+llen is no prefix)."""
    a = body(kind)
    order = ["double"] + ([] if "e" in tags else ["unstressed"]) + ["long", "vz", "ch", "rest"]
    alts = [x for k in order for x in a[k]]
    if not guarded:
        alts.append("*-en" + {"stem": "", "past": "+de", "pp": "+d"}[kind])
    return alts


def particle_kept(k):
    """A complement with k blanks ("~"), copied as it is."""
    return PART + ("~" + PART) * k


def particle_apart(k):
    """The same with every "~" written as "_"."""
    return PART + ("-~+_=" + PART) * k


def apart(rest):
    """Alternatives for a complement before "%" with up to MAX_BLANKS blanks, each
    followed by rest."""
    return [particle_apart(k) + rest for k in range(MAX_BLANKS + 1)]


def core_rule(kind, tags):
    """Rule of a core form from the dictionary word; the particle and its "#" or "%"
    stay as they are (op#bel, de~tafel%dek, opgebeld, de~tafel%gedekt)."""
    if kind in ("stem", "past"):
        alts = ["*{#/%}=" + b for b in body_rule(kind, tags, False)]
        return " : ".join(alts + body_rule(kind, tags, False))
    plain = body_rule("pp", tags, False)
    guarded = body_rule("pp", tags, True)
    if "i" in tags:
        # voorspellen voorspeld: no ge- at all
        return " : ".join(plain)
    insep = "{" + "/".join(INSEPARABLE) + "}"
    alts = []
    # de~kamer%op#ruimen de~kamer%opgeruimd, voor#bereiden voorbereid, op#bellen opgebeld,
    # de~tafel%dekken de~tafel%gedekt
    for head in ("*%" + PART + "-#", "*-#", "*%"):
        if "n" not in tags:
            alts += [head + "=" + insep + b for b in guarded]
        alts += [head + "+ge=" + b for b in plain]
    if "n" not in tags:
        # bestellen besteld; the rest must look like a verb (bellen is no be-llen)
        alts += [insep + b for b in guarded]
    # ge- before e and i is written geë, geï: geëindigd, geïnformeerd
    alts += ["+geë-e=*{~aeiou}e{lrnm}-en+d"]
    alts += ["+geë-e=" + b for b in plain] + ["+geï-i={~j}" + b for b in plain]
    alts += ["+ge=" + b for b in plain]
    return " : ".join(alts)


def strip_particle():
    """n forms: the finite verb without its particle (op#bel: bel, de~kamer%op#ruim: ruim)."""
    alts = ["*-@{~*}"]
    alts += ["-" + particle_kept(k) + "%" + PART + "#=*" for k in range(MAX_BLANKS + 1)]
    alts += ["-" + particle_kept(k) + "{#/%}=*" for k in range(MAX_BLANKS + 1)]
    return " : ".join(alts + ["*"])


def join_particle(te=""):
    """s forms, infinitive and te-infinitive: the particle joined to the verb (opbel,
    op_te_bellen) or before it (de_tafel_dek)."""
    alts = [("+te_=" if te else "") + "*-@+_=*"]
    alts += [PART + "-#" + ("+_te_=" if te else "") + "*"]
    alts += apart("-%+_=" + PART + "-#" + ("+_te_=" if te else "") + "*")
    alts += apart("-%+_" + ("te_" if te else "") + "=*")
    alts.append(("+te_=" if te else "") + "*")
    return " : ".join(alts)


def rules_for(tags):
    """Rule lines of one tag (a string of tag letters, "" for none)."""
    tag = f"<{tags}>" if tags else ""
    aux = (["ben", "bent", "is", "zijn", "was", "waren"] if "z" in tags else
           ["heb", "hebt", "heeft", "hebben", "had", "hadden"])
    pronoun = "zich" if "r" in tags else "elkaar" if "w" in tags else ""
    r = {
        "c1": core_rule("stem", tags),
        "c2": "<c1>*t : *+t",
        "c3": "<c1>*t : *+t",
        "cv": core_rule("past", tags),
        "cw": "<cv>*+n",
        "cpp": core_rule("pp", tags),
        # de~tafel%gedekt: de_tafel_gedekt
        "pp": "<cpp>" + " : ".join(apart("-%+_=*")) + " : *",
        "inf": join_particle(),
        "te": join_particle("te"),
        "inf0": " : ".join(["-" + particle_kept(k) + "%=" + PART + "-#=*"
                            for k in range(MAX_BLANKS + 1)] +
                           ["-" + particle_kept(k) + "%=*" for k in range(MAX_BLANKS + 1)]) +
        " : " + join_particle(),
        "pp0": "<cpp>" + " : ".join(["-" + particle_kept(k) + "%=*"
                                     for k in range(MAX_BLANKS + 1)]) + " : *",
        "cmp": " : ".join("+_=" + particle_apart(k) + "-%{~*}" for k in range(MAX_BLANKS + 1)),
        "cit": "<inf>" + (f"+{pronoun}_=*" if pronoun else "*"),
        "s1": "<c1>" + join_particle(),
        "s2": "<c2>" + join_particle(),
        "s3": "<c3>" + join_particle(),
        "sv": "<cv>" + join_particle(),
        "sw": "<cw>" + join_particle(),
        "n1": "<c1>" + strip_particle(),
        "n2": "<c2>" + strip_particle(),
        "n3": "<c3>" + strip_particle(),
        "np": strip_particle(),
        "nv": "<cv>" + strip_particle(),
        "nw": "<cw>" + strip_particle(),
        "prt": "<c1>" + " : ".join(
            ["-{~@*}@+_=*"] + ["+_=" + particle_apart(k) + "-%+_=" + PART + "-#{~*}" for k in range(MAX_BLANKS + 1)] +
            ["+_=" + particle_apart(k) + "-{#/%}{~*}" for k in range(MAX_BLANKS + 1)]),
    }
    # The auxiliary and the pronoun come from a form without particle (n1), which has no
    # "~" for the negated class to stop at.
    for name, word in zip(["h1", "h2", "h3", "hp", "hv", "hw"], aux):
        r[name] = "<n1>-{~*}+" + word
    if pronoun:
        r["zich"] = "<n1>-{~*}+_" + pronoun
    return [f"{name}{tag}={r[name]}" for name in THEME_NAMES if name in r]


# ---------------------------------------------------------------------------------------
# Strong and irregular verbs: infinitive, stem, 2nd and 3rd person present, past singular
# and plural, participle. Prefixed and separable verbs built on them get their own
# [Irregular] lines (the program looks the whole word up).
STRONG = """
zijn ben bent is was waren geweest
hebben heb hebt heeft had hadden gehad
kunnen kan kunt kan kon konden gekund
mogen mag mag mag mocht mochten gemogen
willen wil wilt wil wilde wilden gewild
moeten moet moet moet moest moesten gemoeten
zullen zal zult zal zou zouden -
gaan ga gaat gaat ging gingen gegaan
staan sta staat staat stond stonden gestaan
slaan sla slaat slaat sloeg sloegen geslagen
doen doe doet doet deed deden gedaan
zien zie ziet ziet zag zagen gezien
komen kom komt komt kwam kwamen gekomen
worden word wordt wordt werd werden geworden
bakken bak bakt bakt bakte bakten gebakken
bederven bederf bederft bederft bedierf bedierven bedorven
bedriegen bedrieg bedriegt bedriegt bedroog bedrogen bedrogen
beginnen begin begint begint begon begonnen begonnen
bergen berg bergt bergt borg borgen geborgen
bevelen beveel beveelt beveelt beval bevalen bevolen
bewegen beweeg beweegt beweegt bewoog bewogen bewogen
bidden bid bidt bidt bad baden gebeden
bieden bied biedt biedt bood boden geboden
bijten bijt bijt bijt beet beten gebeten
binden bind bindt bindt bond bonden gebonden
blazen blaas blaast blaast blies bliezen geblazen
blijken blijk blijkt blijkt bleek bleken gebleken
blijven blijf blijft blijft bleef bleven gebleven
braden braad braadt braadt braadde braadden gebraden
breken breek breekt breekt brak braken gebroken
brengen breng brengt brengt bracht brachten gebracht
brouwen brouw brouwt brouwt brouwde brouwden gebrouwen
buigen buig buigt buigt boog bogen gebogen
delen deel deelt deelt deelde deelden gedeeld
denken denk denkt denkt dacht dachten gedacht
dingen ding dingt dingt dong dongen gedongen
dragen draag draagt draagt droeg droegen gedragen
drijven drijf drijft drijft dreef dreven gedreven
dringen dring dringt dringt drong drongen gedrongen
drinken drink drinkt drinkt dronk dronken gedronken
duiken duik duikt duikt dook doken gedoken
dwingen dwing dwingt dwingt dwong dwongen gedwongen
eren eer eert eert eerde eerden geëerd
eten eet eet eet at aten gegeten
fluiten fluit fluit fluit floot floten gefloten
gelden geld geldt geldt gold golden gegolden
genezen genees geneest geneest genas genazen genezen
genieten geniet geniet geniet genoot genoten genoten
geven geef geeft geeft gaf gaven gegeven
gieten giet giet giet goot goten gegoten
glijden glijd glijdt glijdt gleed gleden gegleden
graven graaf graaft graaft groef groeven gegraven
grijpen grijp grijpt grijpt greep grepen gegrepen
hangen hang hangt hangt hing hingen gehangen
heffen hef heft heft hief hieven geheven
helpen help helpt helpt hielp hielpen geholpen
heten heet heet heet heette heetten geheten
houden houd houdt houdt hield hielden gehouden
jagen jaag jaagt jaagt joeg joegen gejaagd
kiezen kies kiest kiest koos kozen gekozen
kijken kijk kijkt kijkt keek keken gekeken
klimmen klim klimt klimt klom klommen geklommen
klinken klink klinkt klinkt klonk klonken geklonken
knijpen knijp knijpt knijpt kneep knepen geknepen
kopen koop koopt koopt kocht kochten gekocht
krijgen krijg krijgt krijgt kreeg kregen gekregen
krimpen krimp krimpt krimpt kromp krompen gekrompen
kruipen kruip kruipt kruipt kroop kropen gekropen
lachen lach lacht lacht lachte lachten gelachen
laden laad laadt laadt laadde laadden geladen
laten laat laat laat liet lieten gelaten
lezen lees leest leest las lazen gelezen
liegen lieg liegt liegt loog logen gelogen
liggen lig ligt ligt lag lagen gelegen
lijden lijd lijdt lijdt leed leden geleden
lijken lijk lijkt lijkt leek leken geleken
lopen loop loopt loopt liep liepen gelopen
malen maal maalt maalt maalde maalden gemalen
melken melk melkt melkt molk molken gemolken
meten meet meet meet mat maten gemeten
mijden mijd mijdt mijdt meed meden gemeden
nemen neem neemt neemt nam namen genomen
prijzen prijs prijst prijst prees prezen geprezen
raden raad raadt raadt raadde raadden geraden
rijden rijd rijdt rijdt reed reden gereden
rijzen rijs rijst rijst rees rezen gerezen
roepen roep roept roept riep riepen geroepen
ruiken ruik ruikt ruikt rook roken geroken
scheiden scheid scheidt scheidt scheidde scheidden gescheiden
schelden scheld scheldt scheldt schold scholden gescholden
schenken schenk schenkt schenkt schonk schonken geschonken
scheppen schep schept schept schiep schiepen geschapen
scheren scheer scheert scheert schoor schoren geschoren
schieten schiet schiet schiet schoot schoten geschoten
schijnen schijn schijnt schijnt scheen schenen geschenen
schrijven schrijf schrijft schrijft schreef schreven geschreven
schrikken schrik schrikt schrikt schrok schrokken geschrokken
schuiven schuif schuift schuift schoof schoven geschoven
slapen slaap slaapt slaapt sliep sliepen geslapen
slijpen slijp slijpt slijpt sleep slepen geslepen
sluipen sluip sluipt sluipt sloop slopen geslopen
sluiten sluit sluit sluit sloot sloten gesloten
smelten smelt smelt smelt smolt smolten gesmolten
smijten smijt smijt smijt smeet smeten gesmeten
snijden snijd snijdt snijdt sneed sneden gesneden
snuiten snuit snuit snuit snoot snoten gesnoten
spannen span spant spant spande spanden gespannen
spijten spijt spijt spijt speet speten gespeten
spinnen spin spint spint spon sponnen gesponnen
splijten splijt splijt splijt spleet spleten gespleten
spreken spreek spreekt spreekt sprak spraken gesproken
springen spring springt springt sprong sprongen gesprongen
spuiten spuit spuit spuit spoot spoten gespoten
steken steek steekt steekt stak staken gestoken
stelen steel steelt steelt stal stalen gestolen
sterven sterf sterft sterft stierf stierven gestorven
stijgen stijg stijgt stijgt steeg stegen gestegen
stinken stink stinkt stinkt stonk stonken gestonken
stoten stoot stoot stoot stootte stootten gestoten
strijden strijd strijdt strijdt streed streden gestreden
strijken strijk strijkt strijkt streek streken gestreken
treden treed treedt treedt trad traden getreden
treffen tref treft treft trof troffen getroffen
trekken trek trekt trekt trok trokken getrokken
vallen val valt valt viel vielen gevallen
vangen vang vangt vangt ving vingen gevangen
varen vaar vaart vaart voer voeren gevaren
vechten vecht vecht vecht vocht vochten gevochten
verbieden verbied verbiedt verbiedt verbood verboden verboden
verdelen verdeel verdeelt verdeelt verdeelde verdeelden verdeeld
verdwijnen verdwijn verdwijnt verdwijnt verdween verdwenen verdwenen
vergeten vergeet vergeet vergeet vergat vergaten vergeten
verliezen verlies verliest verliest verloor verloren verloren
vermijden vermijd vermijdt vermijdt vermeed vermeden vermeden
verraden verraad verraadt verraadt verraadde verraadden verraden
verslinden verslind verslindt verslindt verslond verslonden verslonden
vinden vind vindt vindt vond vonden gevonden
vlechten vlecht vlecht vlecht vlocht vlochten gevlochten
vliegen vlieg vliegt vliegt vloog vlogen gevlogen
vouwen vouw vouwt vouwt vouwde vouwden gevouwen
vragen vraag vraagt vraagt vroeg vroegen gevraagd
vreten vreet vreet vreet vrat vraten gevreten
vriezen vries vriest vriest vroor vroren gevroren
wassen was wast wast waste wasten gewassen
wegen weeg weegt weegt woog wogen gewogen
werpen werp werpt werpt wierp wierpen geworpen
werven werf werft werft wierf wierven geworven
weten weet weet weet wist wisten geweten
wijken wijk wijkt wijkt week weken geweken
wijzen wijs wijst wijst wees wezen gewezen
winden wind windt windt wond wonden gewonden
winnen win wint wint won wonnen gewonnen
wreken wreek wreekt wreekt wreekte wreekten gewroken
wrijven wrijf wrijft wrijft wreef wreven gewreven
zeggen zeg zegt zegt zei zeiden gezegd
zenden zend zendt zendt zond zonden gezonden
zingen zing zingt zingt zong zongen gezongen
zinken zink zinkt zinkt zonk zonken gezonken
zitten zit zit zit zat zaten gezeten
zoeken zoek zoekt zoekt zocht zochten gezocht
zuigen zuig zuigt zuigt zoog zogen gezogen
zwellen zwel zwelt zwelt zwol zwollen gezwollen
zwemmen zwem zwemt zwemt zwom zwommen gezwommen
zweren zweer zweert zweert zwoer zwoeren gezworen
zwerven zwerf zwerft zwerft zwierf zwierven gezworven
zwijgen zwijg zwijgt zwijgt zweeg zwegen gezwegen
schenden schend schendt schendt schond schonden geschonden
schrijden schrijd schrijdt schrijdt schreed schreden geschreden
zinnen zin zint zint zon zonnen gezonnen
schuilen schuil schuilt schuilt school scholen gescholen
zuipen zuip zuipt zuipt zoop zopen gezopen
snuiven snuif snuift snuift snoof snoven gesnoven
druipen druip druipt druipt droop dropen gedropen
hijsen hijs hijst hijst hees hesen gehesen
zouten zout zout zout zoutte zoutten gezouten
weven weef weeft weeft weefde weefden geweven
barsten barst barst barst barstte barstten gebarsten
bannen ban bant bant bande banden gebannen
vergelijken vergelijk vergelijkt vergelijkt vergeleek vergeleken vergeleken
slijten slijt slijt slijt sleet sleten gesleten
glimmen glim glimt glimt glom glommen geglommen
kwijten kwijt kwijt kwijt kweet kweten gekweten
"""
STRONG_FORMS = {line.split()[0]: line.split() for line in STRONG.strip().splitlines()}

# Verbs whose spelling the rules get wrong although they are weak.
WEAK_EXCEPTIONS = """
creëren creëer creëert creëert creëerde creëerden gecreëerd
ergeren erger ergert ergert ergerde ergerden geërgerd
"""
STRONG_FORMS.update({line.split()[0]: line.split()
                     for line in WEAK_EXCEPTIONS.strip().splitlines()})


# Verbs that take a bare infinitive and stand in the infinitive instead of the
# participle after it: ik heb laten wachten, ik ben gaan zitten.
IPP = {"laten", "doen", "gaan", "blijven", "komen", "leren", "helpen", "horen", "zien"}


def irregular_line(word):
    """Also gaan@zitten: a verb with an infinitive after it, which follows it at the end
    of a clause (ik ben gaan zitten, als ik ga zitten)."""
    if "@" in word:
        verb, _, rest = word.partition("@")
        if verb not in STRONG_FORMS:
            return None
        forms = STRONG_FORMS[verb]
        return " ".join([word] + [f + "@" + rest for f in forms[1:6]] + [verb + "_" + rest])
    return _irregular_line(word)


def _irregular_line(word):
    """The [Irregular] line of a dictionary word built on a strong verb, or None. A
    particle keeps its "#" or "%" in front of the finite forms; an inseparable prefix joins
    every form and takes the place of ge-."""
    cut = max(word.rfind("#"), word.rfind("%"))
    particle, sep, verb = (word[:cut], word[cut], word[cut + 1:]) if cut >= 0 else ("", "", word)
    for split in range(len(verb)):
        prefix, root = verb[:split], verb[split:]
        if root not in STRONG_FORMS:
            continue
        if prefix and prefix not in INSEPARABLE + ["mis", "door", "over", "onder", "achter",
                                                   "voor", "om", "weer", "vol"]:
            continue
        forms = STRONG_FORMS[root]
        pp = forms[6]
        if prefix:
            pp = prefix + (pp[2:] if pp.startswith("ge") else pp)
        finite = [prefix + f for f in forms[1:6]]
        if particle:
            finite = [particle + sep + f for f in finite]
            if sep == "#":
                pp = particle + pp
            elif root in IPP and not prefix and particle.endswith("en") and "~" not in particle:
                pp = verb + "_" + particle
            else:
                pp = particle + "%" + pp
        return " ".join([word] + finite + [pp])
    return None


# ---------------------------------------------------------------------------------------
# A grammar of the Dutch clause.

SUBJECT = {0: "men", 1: "ik", 2: "je", 3: "hij", 4: "we", 5: "jullie", 6: "ze"}
OBJECT = {1: "me", 2: "je", 3: "hem", 4: "ons", 5: "jullie", 6: "ze"}

# Finite forms: present by person (7 is the second person after the verb: "schrijf je"),
# past singular and plural. "h{}eb": the fixed auxiliary of the perfect of a modal
# (heb kunnen schrijven), which must not follow the verb's own choice of hebben or zijn.
FINITE = {
    "zijn": (["ben", "bent", "is", "zijn", "zijn", "zijn", "ben"], ["was", "waren"]),
    "hebben": (["h{}eb", "h{}ebt", "h{}eeft", "h{}ebben", "h{}ebben", "h{}ebben", "h{}eb"],
               ["h{}ad", "h{}adden"]),
    "worden": (["word", "wordt", "wordt", "worden", "worden", "worden", "word"],
               ["werd", "werden"]),
    "zullen": (["zal", "zult", "zal", "zullen", "zullen", "zullen", "zul"], ["zou", "zouden"]),
    "kunnen": (["kan", "kunt", "kan", "kunnen", "kunnen", "kunnen", "kun"], ["kon", "konden"]),
    "moeten": (["moet", "moet", "moet", "moeten", "moeten", "moeten", "moet"],
               ["moest", "moesten"]),
    "mogen": (["mag", "mag", "mag", "mogen", "mogen", "mogen", "mag"], ["mocht", "mochten"]),
    "gaan": (["ga", "gaat", "gaat", "gaan", "gaan", "gaan", "ga"], ["ging", "gingen"]),
    "perf": (["heb", "hebt", "heeft", "hebben", "hebben", "hebben", "heb"], ["had", "hadden"]),
    "main_n": (["schrijf", "schr{}ijft", "schrijft", "schrijven", "schrijven", "schrijven",
                "schrijf"], ["schreef", "schreven"]),
    "main_s": (["_schrijf", "_schrijft", "__schrijft", "_schrijven", "_schrijven", "_schrijven",
                "_schrijf"], ["_schreef", "_schreven"]),
}
NONFINITE = {"zijn": "zijn", "hebben": "h{}ebben", "worden": "worden", "kunnen": "kunnen",
             "moeten": "moeten", "mogen": "mogen", "gaan": "gaan", "perf": "hebben",
             "main": "__schrijven"}
# What each auxiliary takes: "inf", "pp" (participle, placed before it) or "prog"
# (aan het + infinitive) and "busy" (bezig + te-infinitive, after everything).
GOVERNS = {"zijn": "pp", "hebben": "inf", "worden": "pp", "zullen": "inf", "kunnen": "inf",
           "moeten": "inf", "mogen": "inf", "gaan": "inf", "perf": "pp", "prog": "prog",
           "busy": "busy"}


def finite_form(verb, tense, person, inverted):
    """tense "pres" or "past"; the main verb in position "n" or "s"."""
    pres, past = FINITE[verb]
    if tense == "past":
        return past[0 if person in (0, 1, 2, 3) else 1]
    if person == 2 and inverted:
        return pres[6]
    return pres[{0: 2}.get(person, person - 1)]


class Clause:
    """A clause: subject, a chain of verbs (the first one finite) and the words of the
    middle field."""

    def __init__(self, person, tense, chain, neg=False, adverbs=(), passive=False):
        self.person, self.tense, self.chain = person, tense, list(chain)
        self.neg, self.adverbs, self.passive = neg, list(adverbs), passive

    def subject(self):
        return "het" if self.passive and self.person == 3 else SUBJECT[self.person]

    def cluster(self, subordinate=False):
        """The non-finite verbs, in the order they close the clause, and the words that
        go after all of them (the te-infinitive after bezig). A main clause puts the
        participle first (het kan geschreven worden), a subordinate clause puts it last
        after the finite verb (als het kan worden geschreven, als ik heb laten schrijven)."""
        words, tail = [], []
        for k in range(1, len(self.chain)):
            gov, verb = self.chain[k - 1], self.chain[k]
            kind = GOVERNS[gov]
            if kind == "pp":
                if verb in ("kunnen", "moeten", "mogen", "gaan"):
                    words.append(NONFINITE[verb])  # heb kunnen schrijven
                else:
                    # The participle opens the cluster: zal geschreven hebben,
                    # moet geschreven kunnen worden.
                    pp = "ge{}schreven" if verb == "main" else verb
                    if subordinate:
                        words.append(pp)
                    else:
                        words.insert(0, pp)
            elif kind == "prog":
                words.append("aan het _schrijven")
            elif kind == "busy":
                words.append("bezig")
                tail.append("{zich} te_schrijven" if self.reflexive_late else "te_schrijven")
            else:
                words.append(NONFINITE[verb])
        if len(self.chain) > 1 and "main" in self.chain and not tail:
            # A complement written apart comes before the verbs: ik zal de tafel dekken.
            words.insert(0, "{cmp}")
        return words, tail

    @property
    def reflexive_late(self):
        return "busy" in self.chain

    def middle(self):
        return ([] if self.reflexive_late else ["{zich}"]) + self.adverbs + \
            (["niet"] if self.neg else [])

    def finite(self, position, inverted):
        head = self.chain[0]
        if head == "main":
            head = "main_" + position
        elif head in ("prog", "busy"):
            head = "zijn"
        return finite_form(head, self.tense, self.person, inverted)

    def main_order(self, front=None):
        """Statement (front None) or inverted after a fronted word."""
        words, tail = self.cluster()
        fin = self.finite("n", front is not None)
        prt = ["{prt}"] if self.chain[0] == "main" else []
        head = [front, fin, self.subject()] if front else [self.subject(), fin]
        return head + self.middle() + words + prt + tail

    def question(self):
        words, tail = self.cluster()
        prt = ["{prt}"] if self.chain[0] == "main" else []
        return [self.finite("n", True), self.subject()] + self.middle() + words + prt + tail

    def subordinate(self):
        words, tail = self.cluster(True)
        fin = self.finite("s", False)
        cmp = words[:1] if words[:1] == ["{cmp}"] else []
        words = words[len(cmp):]
        if tail:
            verbs = words + [fin]          # bezig ben (te schrijven)
        else:
            # The finite verb opens the cluster: heb geschreven, heb laten schrijven, moet
            # schrijven, zal geschreven hebben.
            verbs = cmp + [fin] + words
        return [self.subject()] + self.middle() + verbs + tail


def join(words):
    """Words with one blank between them; the slots of the reflexive pronoun and the
    particle are glued to the word before them with "{}", so that an empty slot leaves no
    blank (their forms bring their own "_")."""
    out = ""
    for w in " ".join(w for w in words if w).split(" "):
        if w in ("{zich}", "{prt}", "{cmp}") and out:
            out += "{}" + w
        else:
            out += (" " if out else "") + w
    return out


def sentence(words, end):
    text = join(words)
    return text[0].upper() + text[1:] + end


# Aspects: finite tense and the chain of verbs before the main verb.
ASPECT = {
    "pres": ("pres", []), "past": ("past", []),
    "prog": ("pres", []), "past_prog": ("past", []), "habit": ("pres", []),
    "pres_perf": ("pres", ["perf"]), "past_perf": ("past", ["perf"]),
    "will": ("pres", ["zullen"]), "would": ("past", ["zullen"]),
    "going": ("pres", ["gaan"]), "used": ("past", []),
    "must": ("pres", ["moeten"]), "may": ("pres", ["mogen"]),
    "should": ("past", ["zullen", "moeten"]), "should_perf": ("past", ["hebben", "moeten"]),
    "busy": ("pres", ["busy"]), "past_busy": ("past", ["busy"]),
}


def chain_for(aspect, able, passive, neg=False):
    """Tense, chain and adverbs of an aspect with ability, passive and negation. Ability
    is kunnen, which replaces the progressive (yazabiliyorum: ik kan schrijven); the
    passive is worden with the participle, and zijn in the perfect (het is geschreven)."""
    tense, items = ASPECT[aspect]
    items = list(items)
    adverbs = {"used": ["vroeger"], "habit": ["gewoonlijk"], "past_prog": ["toen"]}.get(aspect, [])
    if neg and items == ["moeten"] and not able:
        items = ["mogen"]   # yazmamalı: ik mag niet schrijven
    if able or passive:
        items = [i for i in items if i not in ("prog", "busy")]
    if able:
        if "perf" in items:
            items = ["hebben" if i == "perf" else i for i in items]
        items.append("kunnen")
    if passive:
        if items and items[-1] == "perf":
            items[-1] = "zijn"
        else:
            items.append("worden")
    return tense, items + ["main"], adverbs


def clause_of(aspect, r, person):
    tense, chain, adverbs = chain_for(aspect, r["able"], r["passive"], r["neg"])
    return Clause(person, tense, chain, r["neg"], adverbs, r["passive"])


FINITE_TABLE = {
    ("Past", 0): ("plain", "past"), ("Past", 1): ("plain", "past_perf"),
    ("Past", 3): ("if", "past"), ("Past", 4): ("if", "past_perf"),
    ("PastIndef", 0): ("apparently", "pres_perf"), ("PastIndef", 1): ("plain", "past_perf"),
    ("PastIndef", 2): ("apparently", "past_perf"), ("PastIndef", 3): ("if", "pres_perf"),
    ("PastIndef", 4): ("if", "past_perf"), ("PastIndef", 5): ("if_true", "pres_perf"),
    ("Aorist", 0): ("plain", "habit"), ("Aorist", 1): ("plain", "used"),
    ("Aorist", 2): ("apparently", "habit"), ("Aorist", 3): ("if", "pres"),
    ("Aorist", 4): ("if", "used"), ("Aorist", 5): ("if_true", "pres"),
    ("Pres", 0): ("plain", "prog"), ("Pres", 1): ("plain", "past_prog"),
    ("Pres", 2): ("apparently", "prog"), ("Pres", 3): ("if", "prog"),
    ("Pres", 4): ("if", "past_prog"), ("Pres", 5): ("if_true", "prog"),
    ("Future", 0): ("plain", "will"), ("Future", 1): ("plain", "would"),
    ("Future", 2): ("apparently", "will"), ("Future", 3): ("if", "going"),
    ("Future", 4): ("if", "would"), ("Future", 5): ("if_true", "will"),
    ("Nec", 0): ("plain", "must"), ("Nec", 1): ("plain", "should_perf"),
    ("Nec", 2): ("apparently", "must"), ("Nec", 3): ("if", "must"),
    ("Nec", 4): ("if", "should_perf"), ("Nec", 5): ("if_true", "must"),
    ("Mekte", 0): ("plain", "busy"), ("Mekte", 1): ("plain", "past_busy"),
    ("Mekte", 2): ("apparently", "busy"), ("Mekte", 3): ("if", "busy"),
    ("Mekte", 4): ("if", "past_busy"), ("Mekte", 5): ("if_true", "busy"),
}
# Questions that ask something else than the statement says.
QUESTION_TABLE = {
    ("Cond", 0): ("plain", "would"), ("Cond", 1): ("plain", "should_perf"),
    ("Cond", 2): ("apparently", "should_perf"), ("Opt", 1): ("plain", "should_perf"),
    ("Opt", 2): ("apparently", "should"),
}
STATEMENT_TABLE = {
    ("Cond", 0): ("if", "past"), ("Cond", 1): ("if", "past_perf"),
    ("Cond", 2): ("if_apparently", "past_perf"), ("Opt", 1): ("if_only", "past_perf"),
    ("Opt", 2): ("apparently", "should"),
}


def wrap(wrapper, question, c):
    if question:
        if wrapper in ("apparently", "if_apparently"):
            return sentence(["is het waar dat"] + c.subordinate(), "?")
        if wrapper == "if":
            return sentence(["wat als"] + c.subordinate(), "?")
        if wrapper == "if_true":
            return sentence(["wat als het waar is dat"] + c.subordinate(), "?")
        return sentence(c.question(), "?")
    if wrapper == "plain":
        return sentence(c.main_order(), ".")
    if wrapper == "apparently":
        return sentence(c.main_order("blijkbaar"), ".")
    if wrapper == "if":
        return sentence(["als"] + c.subordinate(), " ...")
    if wrapper == "if_apparently":
        c.adverbs.insert(0, "blijkbaar")
        return sentence(["als"] + c.subordinate(), " ...")
    if wrapper == "if_true":
        return sentence(["als het waar is dat"] + c.subordinate(), " ...")
    if wrapper == "if_only":
        c.adverbs.append("maar")
        return sentence(c.question(), "!")
    raise ValueError(wrapper)


def imperative(r, person):
    neg, able, passive = r["neg"], r["able"], r["passive"]
    niet = ["niet"] if neg else []
    if passive:
        if person == 2:
            return sentence(["word"] + niet + ["geschreven"], "!")
        if person == 5:
            return sentence(["worden", "jullie"] + niet + ["geschreven"], "!")
        return sentence(["laat", "het" if person == 3 else "ze"] + niet +
                        ["geschreven", "worden"], "!")
    if able:
        # yazabil: slaag erin te schrijven
        if person == 2:
            return sentence(["slaag", "erin"] + niet + ["{zich}", "te_schrijven"], "!")
        if person == 5:
            return sentence(["slagen", "jullie", "erin"] + niet + ["{zich}", "te_schrijven"],
                            "!")
        return sentence(["laat", OBJECT[person], "erin", "slagen"] + niet +
                        ["{zich}", "te_schrijven"], "!")
    if person == 2:
        if not neg:
            return sentence(["schrijf", "{zich}", "{prt}"], "!")
        return sentence(["schrijf", "{zich}", "niet", "{prt}"], "!")
    if person == 5:
        return sentence(["schrijven", "jullie", "{zich}", "maar"] + niet + ["{prt}"], "!")
    return sentence(["laat", OBJECT[person], "{zich}"] + niet + ["_schrijven"], "!")


def finite_sentence(r, person):
    neg, able, passive, q = r["neg"], r["able"], r["passive"], r["question"]
    tense, m = r["tense"], r["modifier"]
    if tense == "Imp":
        if q:
            # yazmasın mı? moet hij niet schrijven? (a question keeps moeten)
            chain = chain_for("must", able, passive)[1]
            return sentence(Clause(person, "pres", chain, neg, [], passive).question(), "?")
        return imperative(r, person)
    if tense == "Sene":
        # yazsana: schrijf nou eens!  yazmasana: schrijf nou toch niet!
        extra = ["nou", "toch", "niet"] if neg else ["nou", "eens"]
        if passive or able:
            c = clause_of("pres", r, person)
            verb = ("word" if person == 2 else "worden jullie") if passive else \
                ("kun" if person == 2 else "kunnen jullie")
            rest = c.cluster()[0]
            return sentence([verb] + extra + rest, "!")
        head = ["schrijf"] if person == 2 else ["schrijven", "jullie"]
        return sentence(head + ["{zich}"] + extra + ["{prt}"], "!")
    if tense == "Opt" and m == 0:
        if q:
            modal = "zullen" if person in (1, 4) else "moeten"
            chain = chain_for("pres", able, passive)[1]
            c = Clause(person, "pres", [modal] + chain, neg, [], passive)
            return sentence(c.question(), "?")
        chain = chain_for("pres", able, passive)[1]
        c = Clause(person, "pres", ["mogen"] + chain, neg, [], passive)
        words, tail = c.cluster()
        if person == 1:
            return sentence(["laat", "ik"] + c.middle() + words + tail, ".")
        if person == 4:
            return sentence(["laten", "we"] + c.middle() + words + tail, ".")
        return sentence(["moge" if person in (2, 3) else "mogen", c.subject()] + c.middle() +
                        words + tail, ".")
    key = (tense, m)
    if q:
        wrapper, aspect = QUESTION_TABLE.get(key) or FINITE_TABLE[key]
    else:
        wrapper, aspect = STATEMENT_TABLE.get(key) or FINITE_TABLE[key]
    return wrap(wrapper, q, clause_of(aspect, r, person))


def relative(head, pronoun, person, aspect, r):
    return join([head, pronoun] + clause_of(aspect, r, person).subordinate()[1:])


def participle(r, person):
    kind, passive = r["participle"], r["passive"]
    plural = person == 6
    p = 6 if plural else 3
    thing = "(de dingen) die" if plural else "(datgene) wat"
    one = "(degenen) die" if plural else "(degene) die"
    head = (thing if passive else one).rsplit(" ", 1)
    if kind == "Miş_Part":
        return relative(head[0], head[1], p, "pres_perf", r)
    if kind == "Aorist_Part":
        if passive:
            return relative("(iets)", "wat", 3, "pres", {**r, "able": True})
        return relative("(iemand)", "die", 3, "pres", r)
    if kind in ("Pres_Part", "Future_Pres"):
        return relative(head[0], head[1], p, "pres" if kind == "Pres_Part" else "will", r)
    aspect = "past" if kind == "Dik_Pers_Part" else "will"
    return join(["(het feit) dat"] + clause_of(aspect, r, person).subordinate())


def te_group(r):
    """om te schrijven, niet te kunnen schrijven, geschreven te worden."""
    neg = ["niet"] if r["neg"] else []
    if r["passive"]:
        return neg + (["geschreven", "te", "kunnen", "worden"] if r["able"] else
                      ["geschreven", "te", "worden"])
    if r["able"]:
        return ["{zich}"] + neg + ["{cmp}", "te", "kunnen", "__schrijven"]
    return ["{zich}"] + neg + ["te_schrijven"]


GERUND_TE = {"Erek_Gerund": "door", "Meden_Gerund": "zonder", "Meksizin_Gerund": "zonder",
             "Mezden_Gerund": "alvorens", "Mektense_Gerund": "in plaats van"}
KEN = {"PastIndef": ("nu", "pres_perf"), "Aorist": ("terwijl", "pres"),
       "Pres": ("terwijl", "busy"), "Future": ("terwijl", "going"),
       "Opt": ("terwijl", "may"), "Nec": ("terwijl", "must")}


def noun_group(r):
    """het schrijven, het niet kunnen schrijven, het geschreven worden."""
    neg = ["niet"] if r["neg"] else []
    if r["passive"]:
        return ["het"] + neg + ["geschreven"] + (["kunnen", "worden"] if r["able"] else
                                                  ["worden"])
    if r["able"]:
        return ["het", "{zich}"] + neg + ["{cmp}", "kunnen", "__schrijven"]
    if neg:
        return ["het", "{zich}", "niet", "_schrijven"]
    return ["het", "s{}{}chrijven"]


def gerund(r):
    name = r["gerund"]
    if name in GERUND_TE:
        return join([GERUND_TE[name]] + te_group(r))
    if name == "Ip_Gerund":
        neg = ["niet"] if r["neg"] else []
        if r["passive"]:
            words = ["geschreven", "te", "zijn"]
        elif r["able"]:
            words = ["{cmp}", "te", "h{}ebben", "kunnen", "__schrijven"]
        else:
            words = ["geschreven", "te", "hebben"]
        return join(["na", "{zich}"] + neg + words) + " ..."
    if name == "Mekle_Gerund":
        return "met " + join(noun_group(r))
    if name == "Esiye_Gerund":
        return "tot het punt van " + join(noun_group(r))
    if name in ("Ince_Gerund", "Dikçe_Gerund"):
        word = "wanneer" if name == "Ince_Gerund" else "telkens als"
        return join([word] + clause_of("pres", r, 0).subordinate()) + " ..."
    word, aspect = KEN[r["tense"]]
    if aspect == "going" and not r["passive"] and not r["able"]:
        # yazacakken: terwijl men op het punt staat te schrijven
        neg = ["niet"] if r["neg"] else []
        return join([word, "men", "op", "het", "punt", "staat", "{zich}"] + neg +
                        ["te_schrijven"]) + " ..."
    return join([word] + clause_of(aspect, r, 0).subordinate()) + " ..."


def dutch(r, person):
    """The model sentence of a request for one person (0 for forms without persons)."""
    if r["category"] == "finite":
        if r["tense"] == "Inf":
            neg = ["niet"] if r["neg"] else []
            if r["passive"]:
                return join(neg + ["geschreven"] +
                                (["kunnen", "worden"] if r["able"] else ["worden"]))
            if r["able"]:
                return join(neg + ["in", "staat", "zijn", "{zich}", "te_schrijven"])
            if r["neg"]:
                return join(["niet", "s{}{}chrijven"])
            return "s{}{}chrijven"
        return finite_sentence(r, person)
    if r["category"] == "participle":
        return participle(r, person)
    if r["category"] == "noun":
        return join(noun_group(r))
    return gerund(r)


def tidy(template):
    """Blanks as the program leaves them: one between words, none before the end."""
    return re.sub(" +", " ", template).strip()


def translations_text(sections):
    lines = []
    for gloss, forms in sections:
        r = parse_gloss(gloss)
        lines.append(f"[{gloss}]")
        for person, form in forms:
            lines.append(f"{PERSONS[person - 1] if person else ''}={form}")
            lines.append("  " + tidy(dutch(r, person)))
        lines.append("")
    return "\n".join(lines)


# ---------------------------------------------------------------------------------------
# Substitution lines.

# Complements that start with one of these are definite: "niet" follows them.
DEFINITE = ("de", "het", "z'n")
# Predicates that keep "niet" before them (het is niet de moeite waard) and adjectives of
# a fixed "het" (ik ben het niet eens, ik heb het niet koud), after which "niet" follows
# the "het" alone.
PREDICATE = ("de~moeite~waard",)
HET_ADJECTIVE = ("eens", "gemakkelijk", "goed", "koud")


def definite_lines(words):
    """"niet" follows a definite complement (ik dek de tafel niet, ik heb de tafel niet
    gedekt); a template puts it before every complement, so each definite one gets a line
    of its own. The noun phrase is the article and the next word: ik ga de pijp niet uit."""
    lines = []
    for cmp in sorted({w.partition("<")[0].split("%")[0] for w in words if "%" in w}):
        parts = cmp.split("~")
        if parts[0] not in DEFINITE or len(parts) < 2 or cmp in PREDICATE:
            continue
        np = parts[:1] if parts[0] == "het" and parts[1] in HET_ADJECTIVE else parts[:2]
        rest = parts[len(np):]
        lines.append('"niet {}" "{} niet{}"'.format(
            " ".join(parts), " ".join(np), "".join(" " + r for r in rest)))
    return lines


def substitutes(words=()):
    # elkaar stays: it is also part of complements such as uit elkaar.
    # The definite complements come before z'n becomes mijn, so that one line serves
    # every person.
    return ["; A definite complement comes before niet (ik dek de tafel niet).",
            *definite_lines(words),
            "; The passive has no reflexive pronoun (er wordt gewassen).",
            '{passive}"zich" ""',
            "; A passive entry (vertrapt worden) in the passive keeps one worden.",
            '{passive}"geworden worden" "worden"', '{passive}"geweest worden" "worden"',
            "; The reflexive pronoun follows the person; hij, ze and men keep zich.",
            '{sg1}"zich" "me"', '{sg2}"zich" "je"', '{pl1}"zich" "ons"', '{pl2}"zich" "je"',
            "; So does the possessive of a complement (z'n tanden poetsen: ik poets mijn tanden).",
            '{sg1}"z\'n" "mijn"', '{sg2}"z\'n" "je"', '{pl1}"z\'n" "onze"',
            '{pl2}"z\'n" "jullie"', '{pl3}"z\'n" "hun"', '"z\'n" "zijn"',
            "; An indefinite complement is negated with geen (ik maak geen foto).",
            '"niet een" "geen"']


def rules_section(tags_used):
    lines = ["theme=" + " ".join(THEME_NAMES)]
    lines += [f"default_{t}={d}" for t, d in THEMES if d]
    for tags in sorted(tags_used):
        lines.append("")
        lines.append(f"; {'<' + tags + '>' if tags else 'Without a tag'}")
        lines += rules_for(tags)
    return lines


def dictionary_words(text):
    """(key, entry) of every dictionary line."""
    section = text.split("[Dictionary]", 1)[1]
    for line in section.splitlines():
        line = line.split(";", 1)[0].strip()
        if "=" in line:
            key, value = line.split("=", 1)
            for entry in value.split(" ")[0].split(","):
                yield key, entry


def inflected(entry):
    s = re.sub(r"^(\{[^}]*\})+", "", entry)
    s = re.sub(r"^(\([^)]*\))+_*", "", s)
    while "_" in s and re.search(r"[({]", s.split("_")[0]):
        s = s.split("_", 1)[1]
    return s.split("_")[0]


def tags_of(word):
    return word.partition("<")[2].rstrip(">")


def generated_sections(text):
    words = sorted({inflected(e) for _, e in dictionary_words(text)})
    tags_used = {tags_of(w) for w in words + list(CHECK_FORMS)}
    irregular = []
    seen = set()
    for w in words + list(CHECK_FORMS):
        base = w.partition("<")[0]
        line = irregular_line(base)
        if line and base not in seen:
            seen.add(base)
            irregular.append(line.replace(" -", ""))
    for base in ("zijn", "hebben", "komen", "gaan", "schrijven"):
        if base not in seen:
            irregular.append(irregular_line(base))
            seen.add(base)
    return rules_section(tags_used), substitutes(words), sorted(irregular)


def write_dictionary(text):
    rules, subs, irregular = generated_sections(text)
    head, rest = text.split("[Rules]", 1)
    tail = rest[rest.index("[Dictionary]"):]
    out = (head + "[Rules]\n" + "\n".join(rules) + "\n\n[Substitute]\n" + "\n".join(subs) +
           "\n\n[Irregular]\n" + "\n".join(irregular) + "\n\n" + tail)
    return out


# Forms the data must give: base, c1, c2, c3, cv, cw, pp and the f, n, s sets.
CHECK_FORMS = {
    "zijn<z>": "ben bent is was waren geweest",
    "hebben": "heb hebt heeft had hadden gehad",
    "gaan<z>": "ga gaat gaat ging gingen gegaan",
    "komen<z>": "kom komt komt kwam kwamen gekomen",
    "op#bellen": "op#bel op#belt op#belt op#belde op#belden opgebeld",
    "maken": "maak maakt maakt maakte maakten gemaakt",
    "leven": "leef leeft leeft leefde leefden geleefd",
    "reizen<z>": "reis reist reist reisde reisden gereisd",
    "wandelen": "wandel wandelt wandelt wandelde wandelden gewandeld",
    "praten": "praat praat praat praatte praatten gepraat",
    "zetten": "zet zet zet zette zetten gezet",
    "antwoorden": "antwoord antwoordt antwoordt antwoordde antwoordden geantwoord",
    "lachen": "lach lacht lacht lachte lachten gelachen",
    "betalen": "betaal betaalt betaalt betaalde betaalden betaald",
    "bellen": "bel belt belt belde belden gebeld",
    "studeren<e>": "studeer studeert studeert studeerde studeerden gestudeerd",
    "informeren<en>": "informeer informeert informeert informeerde informeerden geïnformeerd",
    "eindigen": "eindig eindigt eindigt eindigde eindigden geëindigd",
    "voor#bereiden": "voor#bereid voor#bereidt voor#bereidt voor#bereidde voor#bereidden "
                     "voorbereid",
    "de~tafel%dekken": "de~tafel%dek de~tafel%dekt de~tafel%dekt de~tafel%dekte "
                       "de~tafel%dekten de_tafel_gedekt",
    "zitten%gaan<z>": "zitten%ga zitten%gaat zitten%gaat zitten%ging zitten%gingen gaan_zitten",
    "boos%worden<z>": "boos%word boos%wordt boos%wordt boos%werd boos%werden boos_geworden",
    "voorspellen<i>": "voorspel voorspelt voorspelt voorspelde voorspelden voorspeld",
    "op#staan<z>": "op#sta op#staat op#staat op#stond op#stonden opgestaan",
    "wassen<r>": "was wast wast waste wasten gewassen",
    "aan#kleden<r>": "aan#kleed aan#kleedt aan#kleedt aan#kleedde aan#kleedden aangekleed",
    "naaien": "naai naait naait naaide naaiden genaaid",
    "verhuizen<z>": "verhuis verhuist verhuist verhuisde verhuisden verhuisd",
    "openen": "open opent opent opende openden geopend",
    "horen": "hoor hoort hoort hoorde hoorden gehoord",
    "fietsen": "fiets fietst fietst fietste fietsten gefietst",
    "stoppen": "stop stopt stopt stopte stopten gestopt",
    "gebruiken": "gebruik gebruikt gebruikt gebruikte gebruikten gebruikt",
    "beven": "beef beeft beeft beefde beefden gebeefd",
    "verven": "verf verft verft verfde verfden geverfd",
    "herinneren<r>": "herinner herinnert herinnert herinnerde herinnerden herinnerd",
    "uit#nodigen": "uit#nodig uit#nodigt uit#nodigt uit#nodigde uit#nodigden uitgenodigd",
}


def check(data, sections, dictionary):
    """Differences from the table of verbs, templates that leave a brace or a stray blank,
    and (when dictionary is given) entries without a form for a theme word."""
    problems = []
    for key, entry in dictionary_words(dictionary) if dictionary else ():
        forms = data.expand_entry(entry)
        for theme, form in zip(data.themes, forms):
            if not form and theme not in ("zich", "prt", "cmp"):
                problems.append(f"{key}={entry}: no form for {theme}")
    for entry, want in CHECK_FORMS.items():
        forms = data.expand_entry(entry)
        got = " ".join(forms[1:6] + [forms[7]])
        if got != want:
            problems.append(f"{entry}: {got} != {want}")
        for theme, form in zip(data.themes, forms):
            if not form and theme not in ("zich", "prt", "cmp"):
                problems.append(f"{entry}: no form for {theme}")
    for gloss, persons in sections:
        r = parse_gloss(gloss)
        for person, _ in persons:
            t = dutch(r, person)
            got = data.example(t, "schrijven", gloss, person)
            if "{" in got or "  " in got or re.search(r" [.?!](?!\.)", got) \
                    or got != got.strip():
                problems.append(f"{gloss} {person}: {got!r}")
    return problems


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cli")
    ap.add_argument("--check-only", action="store_true")
    ap.add_argument("--verify", action="store_true",
                    help="fail when the generated files are not what the tool writes")
    ap.add_argument("--sample", type=int, default=0,
                    help="print N sentences of random verbs (seeded) and stop")
    ap.add_argument("--entry", action="append", default=[],
                    help="print every sentence of this dictionary entry and stop")
    args = ap.parse_args()
    cli = args.cli or find_cli()
    sections = paradigm(cli)
    dictionary = DICTIONARY.read_text(encoding="utf-8")
    new_dictionary = write_dictionary(dictionary)
    data = Rules(cli, new_dictionary)
    if args.entry:
        for entry in args.entry:
            for gloss, persons in sections:
                r = parse_gloss(gloss)
                for p, _ in persons:
                    print(f"{gloss:34} {PERSONS[p - 1] if p else '-':4} "
                          f"{data.example(dutch(r, p), entry, gloss, p)}")
        return 0
    if args.sample:
        rnd = random.Random(args.sample)
        entries = list(dictionary_words(dictionary))
        pool = [(g, p) for g, persons in sections for p, _ in persons]
        for g, p in rnd.sample(pool, args.sample):
            key, entry = rnd.choice(entries)
            built = data.example(dutch(parse_gloss(g), p), entry, g, p)
            print(f"{key:18} {g:34} {PERSONS[p - 1] if p else '-':4} {built}")
        return 0
    # Every entry through the rules takes most of the time; the data tests expand them all
    # with the program's own code, so a verification run leaves them out.
    problems = check(data, sections, None if args.verify else dictionary)
    for p in problems[:60]:
        print(p)
    if problems:
        print(f"{len(problems)} problems", file=sys.stderr)
        return 1
    text = translations_text(sections)
    if args.verify:
        if OUT.read_text(encoding="utf-8") != text or new_dictionary != dictionary:
            print("the Dutch data is not what the tool writes: run it again", file=sys.stderr)
            return 1
    elif not args.check_only:
        OUT.write_text(text, encoding="utf-8")
        DICTIONARY.write_text(new_dictionary, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
