#!/usr/bin/python3
"""Turns a help text written in a small Markdown-like source into the RTF document the
help window shows.

The source is UTF-8 and knows only what the help needs:
  # Title             a heading (## a smaller one)
  - item              a bullet line
  ```                 a block of lines kept as written (tables, diagrams), wrapped in the
  ...                 "{{" "}}" markers so that the help window keeps its monospaced font
  ```                 while the rest of the text follows the font chosen in the program
  **bold**, *italic*  inline emphasis
  an empty line       ends a paragraph

The RTF uses only what the program's RTF reader understands: a font table with charsets,
\\fN, \\fs, a colour table, \\cf, \\b, \\i and their 0 forms, \\u with one fallback
character in code page 1254, \\par, \\line, \\tab, \\pard, \\qc and escaped braces and
backslashes. The output is pure ASCII.

Usage: help_rtf.py source.md output.rtf
"""
import re
import sys

HEADER = (
    "{\\rtf1\\ansi\\ansicpg1254\\deff0"
    "{\\fonttbl{\\f0\\fswiss\\fcharset162 Arial;}{\\f1\\fmodern\\fcharset162 Courier New;}}\n"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green48\\blue128;\\red128\\green0\\blue128;"
    "\\red0\\green128\\blue0;}\n"
    "\\uc1\\pard\\f0\\fs22\\cf1\\b0 "
)
BODY_SIZE = 22


def escape(text):
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 0x80:
            out.append(ch)
        else:
            code = ord(ch)
            try:
                fallback = "\\'%02x" % ch.encode("cp1254")[0]
            except UnicodeEncodeError:
                fallback = "?"
            if code > 0x7FFF:
                code -= 0x10000
            out.append("\\u%d%s" % (code, fallback))
    return "".join(out)


def inline(text):
    """Escapes the text and turns **bold** and *italic* into RTF switches."""
    parts = re.split(r"(\*\*[^*]+\*\*|\*[^*]+\*)", text)
    out = []
    for part in parts:
        if part.startswith("**") and part.endswith("**") and len(part) > 4:
            out.append("\\b " + escape(part[2:-2]) + "\\b0 ")
        elif part.startswith("*") and part.endswith("*") and len(part) > 2:
            out.append("\\i " + escape(part[1:-1]) + "\\i0 ")
        else:
            out.append(escape(part))
    return "".join(out)


def convert(source):
    lines = source.split("\n")
    out = [HEADER]
    paragraph = []
    block = None
    in_list = False

    def flush():
        if paragraph:
            out.append(inline(" ".join(paragraph)) + "\\par\\par\n")
            paragraph.clear()

    for line in lines:
        if block is not None:
            if line.strip() == "```":
                out.append("{\\f1\\fs%d \\{\\{" % (BODY_SIZE - 4)
                           + "\\line\n".join(escape(b) for b in block) + "\\}\\}}\\par\\par\n")
                block = None
            else:
                block.append(line)
            continue
        if line.strip() == "```":
            flush()
            block = []
        elif line.startswith("## "):
            flush()
            out.append("{\\b\\fs26\\cf3 " + escape(line[3:].strip()) + "}\\par\\par\n")
        elif line.startswith("# "):
            flush()
            out.append("{\\b\\fs32\\cf2 " + escape(line[2:].strip()) + "}\\par\\par\n")
        elif line.startswith("- "):
            flush()
            out.append("\\u8226\\'95 " + inline(line[2:].strip()) + "\\par\n")
            in_list = True
        elif not line.strip():
            flush()
            if in_list:
                out.append("\\par\n")  # the gap after a list, as after a paragraph
                in_list = False
        else:
            paragraph.append(line.strip())
    if block is not None:
        sys.exit("unclosed ``` block")
    flush()
    out.append("}\n")
    return "".join(out)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source = open(sys.argv[1], encoding="utf-8").read()
    rtf = convert(source)
    with open(sys.argv[2], "w", encoding="ascii", newline="\n") as f:
        f.write(rtf)


if __name__ == "__main__":
    main()
