#!/usr/bin/env python3
"""Makes the man page from its template, the options' table and the command line's list.

    make_manpage.py OPTIONS_TSV COMMAND_LINE_TXT TEMPLATE VERSION OUTPUT

OPTIONS_TSV is the program's table of options as the build writes it; each
option's head ("-q, --quiet", "--undo [JOURNAL]") and order come from there,
what it does from the "option:" entry of command-line.txt under its long
name. The template's lines @SYNOPSIS@, @OPTIONS@, @EXIT_STATUS@, @ENVIRONMENT@
and @FILES@ become those sections' bodies; @PROJECT_VERSION@ becomes VERSION.
The tests read the two with read_options() and read_entries().
"""
import re
import sys
from dataclasses import dataclass, field

KINDS = ("synopsis", "option", "status", "environment", "file", "internal")


@dataclass
class Entry:
    kind: str
    head: str
    text: list = field(default_factory=list)  # roff lines
    runs: list = field(default_factory=list)  # a status's command lines
    cases: list = field(default_factory=list)  # words that put a case under a status

    def names(self):
        """An option's spellings, or an environment entry's variables."""
        if self.kind == "option":
            return self._option()[0].split(", ")
        return self.head.split(", ")

    def argument(self):
        """What an option takes, as --help spells it ("[JOURNAL]"), or ""."""
        return self._option()[1]

    def _option(self):
        m = re.fullmatch(r"(--?[A-Za-z][a-z-]*(?:, --?[A-Za-z][a-z-]*)*)(?: (.+))?", self.head)
        if not m:
            raise SystemExit(f"not an option: {self.head}")
        return m.group(1), m.group(2) or ""


@dataclass
class Option:
    """A row of the program's table of options."""
    name: str        # "--quiet"
    short: str       # "-q", or ""
    value: str       # "PATTERN", "[JOURNAL]", or ""
    fronts: list     # ["window", "terminal"]
    help: str        # --help's English words, lines joined by "\n"

    def head(self):
        """As --help and the man page spell it: "-q, --quiet", "--exclude PATTERN"."""
        return (f"{self.short}, " if self.short else "") + self.name + (f" {self.value}" if self.value else "")

    def names(self):
        return ([self.short] if self.short else []) + [self.name]


def read_options(path):
    options = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 5 or not fields[0].startswith("--"):
                raise SystemExit(f"{path}:{number}: not a row of the options' table: {line!r}")
            name, short, value, fronts, words = fields
            options.append(Option(name, short, value, fronts.split(","), words.replace("\\n", "\n")))
    if not options:
        raise SystemExit(f"{path}: no options")
    return options


def with_options(entries, options):
    """The list's entries with its "option:" ones in the table's order, each
    headed as the table spells it; the build stops on an option of the table
    without its words, or words for an option the table lacks."""
    words = {e.head: e for e in entries if e.kind == "option"}
    names = [o.name for o in options]
    missing = [n for n in names if n not in words]
    stray = [n for n in words if n not in names]
    if missing or stray:
        raise SystemExit(f"command-line.txt: no \"option:\" entry for {missing}; "
                         f"entries for options the table lacks: {stray}")
    headed = [Entry("option", o.head(), words[o.name].text) for o in options]
    rest = [e for e in entries if e.kind != "option"]
    first = next(i for i, e in enumerate(entries) if e.kind == "option")
    before = len([e for e in entries[:first] if e.kind != "option"])
    return rest[:before] + headed + rest[before:]


def read_entries(path):
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            if line.startswith("  "):
                if not entries:
                    raise SystemExit(f"{path}:{number}: text before any entry")
                body = line[2:]
                if body.startswith("run: "):
                    entries[-1].runs.append(body[len("run: "):])
                elif body.startswith("case: "):
                    entries[-1].cases.append(body[len("case: "):])
                else:
                    entries[-1].text.append(body)
                continue
            kind, sep, head = line.partition(": ")
            if not sep or kind not in KINDS:
                raise SystemExit(f"{path}:{number}: not an entry: {line}")
            entries.append(Entry(kind, head))
    return entries


def roff_escape(text):
    return text.replace("\\", "\\e").replace("-", "\\-")


def inline(words):
    """A command line's words: options and the program in bold, WORDS in
    italics, the brackets, bars and ellipses in roman."""
    out = []
    for token in re.split(r"(\s+|\[|\]|\||\.\.\.|,)", words):
        if not token:
            continue
        if re.fullmatch(r"namorex|--?[A-Za-z][a-z-]*", token):
            out.append(r"\fB" + roff_escape(token) + r"\fR")
        elif re.fullmatch(r"[A-Z][A-Z_]*", token):
            out.append(r"\fI" + token + r"\fR")
        else:
            out.append(roff_escape(token))
    return "".join(out)


def option_head(entry):
    """.B or .BR: the spellings in bold, separated by roman commas, then the
    argument as --help spells it."""
    words = []
    for name in entry.names():
        if words:
            words.append('", "')
        words.append(roff_escape(name))
    if entry.argument():
        words.append('" ' + re.sub(r"[A-Z][A-Z_]*", r"\\fI\g<0>\\fR", entry.argument()) + '"')
    return (".B " if len(words) == 1 else ".BR ") + " ".join(words)


def section(entries, kind):
    lines = []
    chosen = [e for e in entries if e.kind == kind]
    if kind == "synopsis":
        for i, e in enumerate(chosen):
            if i:
                lines.append(".br")
            lines.append(inline(e.head))
        return lines
    for e in chosen:
        lines.append(".TP")
        if kind == "option":
            lines.append(option_head(e))
        elif kind == "status":
            lines.append(".B " + e.head)
        elif kind == "environment":
            lines.append(r"\fB" + r"\fR, \fB".join(e.names()) + r"\fR")
        else:
            lines.append(r"\fI" + r"\fR, \fI".join(roff_escape(p) for p in e.head.split(", ")) + r"\fR")
        lines.extend(e.text)
    return lines


PLACEHOLDERS = {
    "@SYNOPSIS@": "synopsis",
    "@OPTIONS@": "option",
    "@EXIT_STATUS@": "status",
    "@ENVIRONMENT@": "environment",
    "@FILES@": "file",
}


def fill(options, table, template, version, output, make_section):
    """Writes `template` to `output` with each placeholder line replaced by
    make_section(entries, kind) and @PROJECT_VERSION@ by `version`."""
    entries = with_options(read_entries(table), read_options(options))
    out = []
    with open(template, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line in PLACEHOLDERS:
                out.extend(make_section(entries, PLACEHOLDERS[line]))
            else:
                out.append(line.replace("@PROJECT_VERSION@", version))
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main(options, table, template, version, output):
    fill(options, table, template, version, output, section)


if __name__ == "__main__":
    if len(sys.argv) != 6:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
