#!/usr/bin/env python3
"""Makes the user manual (HTML) from its template, the options' table and the command line's list.

    make_manual.py OPTIONS_TSV COMMAND_LINE_TXT TEMPLATE VERSION OUTPUT

The template's lines @SYNOPSIS@, @OPTIONS@, @EXIT_STATUS@, @ENVIRONMENT@ and
@FILES@ become those parts of the manual, made from the same entries as the
man page's sections; @PROJECT_VERSION@ becomes VERSION.
"""
import html
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_manpage  # noqa: E402

FONTS = {"B": ("<b>", "</b>"), "I": ("<i>", "</i>")}


def inline(text):
    """A roff text line's escapes and \\fB…\\fR, \\fI…\\fR as HTML."""
    text = (text.replace(r"\(dq", '"').replace(r"\->", "\u2192").replace(r"\-", "-")
            .replace(r"\e", "\\").replace(r"\ ", " "))
    out, closing = [], ""
    for part in re.split(r"(\\f[BIRP])", text):
        m = re.fullmatch(r"\\f([BIRP])", part)
        if not m:
            out.append(html.escape(part, quote=False))
            continue
        out.append(closing)
        closing = ""
        if m.group(1) in FONTS:
            out.append(FONTS[m.group(1)][0])
            closing = FONTS[m.group(1)][1]
    out.append(closing)
    return "".join(out)


def macro(line):
    """.B, .I and their alternating forms (.BR, .IR…) as HTML."""
    m = re.match(r"\.(B|I|BR|RB|IR|RI|BI|IB)\s+(.*)", line)
    if not m:
        return "" if line.startswith(".") else inline(line)
    args = [a.group(1) if a.group(1) is not None else a.group(2)
            for a in re.finditer(r'"([^"]*)"|(\S+)', m.group(2))]
    fonts = m.group(1)
    if len(fonts) == 1:
        return FONTS[fonts][0] + inline(" ".join(args)) + FONTS[fonts][1]
    out = []
    for i, arg in enumerate(args):
        font = fonts[i % 2]
        word = inline(arg)
        out.append(FONTS[font][0] + word + FONTS[font][1] if font in FONTS else word)
    return "".join(out)


def text(lines):
    words = [macro(line) for line in lines]
    # roff joins the lines with a space; a macro's argument followed by its
    # punctuation on the next line stays joined as the man page shows it.
    return " ".join(w for w in words if w)


def head(entry):
    if entry.kind == "option":
        names = ", ".join(f"<code>{html.escape(n)}</code>" for n in entry.names())
        arg = entry.argument()
        return names + (" " + html.escape(arg) if arg else "")
    if entry.kind == "environment":
        return ", ".join(f"<code>{html.escape(n)}</code>" for n in entry.names())
    if entry.kind == "file":
        return ", ".join(f"<code>{html.escape(p)}</code>" for p in entry.head.split(", "))
    return html.escape(entry.head)


def section(entries, kind):
    chosen = [e for e in entries if e.kind == kind]
    if kind == "synopsis":
        return [html.escape(e.head) for e in chosen]
    lines = []
    for e in chosen:
        lines.append(f"<dt>{head(e)}</dt>")
        lines.append(f"<dd>{text(e.text)}</dd>")
    return lines


def main(options, table, template, version, output):
    make_manpage.fill(options, table, template, version, output, section)


if __name__ == "__main__":
    if len(sys.argv) != 6:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
