#!/usr/bin/python3
"""Builds the program's internal font resources/font/HPArial.ttf from Liberation Sans.

Liberation Sans (Debian package fonts-liberation2) has the metrics of Arial, so text laid
out for Arial keeps its width. Its licence, the SIL Open Font License, reserves the name
"Liberation" for the original: a modified copy must carry another family name, hence
"HPArial". The font is cut down to the Latin, punctuation and box-drawing ranges the
interface languages and the help diagrams use; every glyph stays at its own Unicode code
point (ı at U+0131, ş at U+015F, ...), so text copied out of the program stays right.

Usage: make_font.py [source.ttf] [output.ttf]
"""
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
COPYRIGHT_FILE = "/usr/share/doc/fonts-liberation2/copyright"
FAMILY = "HPArial"
STYLE = "Regular"

KEEP = [
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x017F),  # Latin-1 and Latin Extended-A: ç ğ ı İ ö ş ü and the western letters
    (0x0218, 0x021B),  # ș ț
    (0x02C6, 0x02DD),  # spacing accents
    (0x2010, 0x2044),  # dashes, quotes, bullet, ellipsis
    (0x20AC, 0x20AC),  # euro
    (0x2122, 0x2122),
    (0x2190, 0x2195),  # arrows
    (0x2500, 0x257F),  # box drawing for the help diagrams
]
TURKISH = "çÇğĞıİöÖşŞüÜâÂîÎûÛ"


def build(source, target):
    font = TTFont(source, recalcTimestamp=False)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = True
    options.glyph_names = False
    subsetter = subset.Subsetter(options)
    wanted = set()
    for low, high in KEEP:
        wanted.update(range(low, high + 1))
    subsetter.populate(unicodes=wanted & set(font.getBestCmap()))
    subsetter.subset(font)

    name = font["name"]
    version = name.getDebugName(5) or ""
    # Drop every name that still carries the reserved name or a typographic family.
    for record in list(name.names):
        if record.nameID in (1, 2, 3, 4, 6, 7, 16, 17, 18, 21, 22, 25):
            name.removeNames(nameID=record.nameID)
    name.setName(FAMILY, 1, 3, 1, 0x409)
    name.setName(STYLE, 2, 3, 1, 0x409)
    name.setName(f"{FAMILY} {STYLE}; {version}", 3, 3, 1, 0x409)
    name.setName(FAMILY, 4, 3, 1, 0x409)
    name.setName(f"{FAMILY}-{STYLE}", 6, 3, 1, 0x409)
    description = (
        "Modified version of Liberation Sans, renamed as the SIL Open Font License "
        "requires: cut down to Latin, punctuation and box drawing for Tubiro."
    )
    name.setName(description, 10, 3, 1, 0x409)
    for record in list(name.names):
        if record.platformID != 3:
            name.removeNames(platformID=record.platformID)

    cmap = font.getBestCmap()
    missing = [c for c in TURKISH if ord(c) not in cmap]
    if missing:
        sys.exit(f"Turkish letters missing from the font: {''.join(missing)}")
    font.save(target)


def write_licence(target):
    """Copies the copyright notice and the licence from the Debian package, as the
    licence asks every copy of a Modified Version to carry them."""
    lines = open(COPYRIGHT_FILE, encoding="utf-8").read().split("\n")
    start = lines.index("Files: *") + 1
    end = next(i for i in range(start, len(lines)) if lines[i].startswith("Files: "))
    body = []
    for line in lines[start:end]:
        if line.startswith("Copyright:") or line.startswith("License:"):
            continue
        line = line[1:] if line.startswith(" ") else line
        body.append("" if line == "." else line)
    text = "\n".join(body).strip() + "\n"
    # The Debian copy lost the two dashes of the definition of a Modified Version.
    text = text.replace("substituting ? in part or in whole ?", "substituting -- in part or in whole --")
    header = (
        "HPArial.ttf is a Modified Version of Liberation Sans Regular (fonts-liberation2),\n"
        "renamed because \"Liberation\" is a Reserved Font Name, and cut down to the\n"
        "characters the program shows. It is distributed under the same licence.\n\n"
    )
    Path(target).write_text(header + text, encoding="utf-8")


def main():
    here = Path(__file__).resolve().parent.parent
    source = sys.argv[1] if len(sys.argv) > 1 else SOURCE
    target = sys.argv[2] if len(sys.argv) > 2 else here / "resources" / "font" / "HPArial.ttf"
    build(source, str(target))
    write_licence(Path(target).with_name("LICENSE"))
    print(f"{target}: {Path(target).stat().st_size} bytes")


if __name__ == "__main__":
    main()
