#!/usr/bin/env python3
"""The documents agree with the program's table of options (as the build
writes it, BUILD_DIR/options.tsv), with the command line's list
(resources/command-line.txt) and with the program, as installed by
`cmake --install` into a prefix of its own:

    docs_agree_test.py options|environment|exit-status|manual CMAKE BUILD_DIR SOURCE_DIR

options      --help, the man page (OPTIONS, SYNOPSIS and every option it names),
             the bash, zsh and fish completions and the README's usage block
             name the table's options, and no other; --help gives each one's
             words as the table has them; the window's form in the SYNOPSIS
             names only options for the window
environment  the man page's ENVIRONMENT and the README name the list's
             variables, --help and the completions none other, and the
             program's sources read exactly those (and the internal ones)
manual       the user manual names the list's options, variables, exit statuses
             and files, and the window's menu items and preferences
exit-status  --help, the man page and the README give the list's exit statuses
             and signals, the README puts each case under the same status as
             the list, and each "run:" line ends with its status
"""
import os
import re
import subprocess
import sys
import tempfile

aspect, cmake, build, source = sys.argv[1:5]
sys.path.insert(0, os.path.join(source, "resources"))
import make_manpage  # noqa: E402

problems = []


def check(ok, message):
    if not ok:
        problems.append(message)


def differ(what, want, got):
    want, got = set(want), set(got)
    check(want == got, f"{what}: missing {sorted(want - got)}, not in the list {sorted(got - want)}")


table = make_manpage.read_options(os.path.join(build, "options.tsv"))
entries = make_manpage.with_options(make_manpage.read_entries(os.path.join(source, "resources", "command-line.txt")),
                                    table)
options = [e for e in entries if e.kind == "option"]
option_names = {n for e in options for n in e.names()}
documented = {n for e in entries if e.kind == "environment" for n in e.names()}
internal = {e.head for e in entries if e.kind == "internal"}
statuses = [e for e in entries if e.kind == "status"]

work = tempfile.TemporaryDirectory(prefix="namorex-docs-")
prefix = os.path.join(work.name, "prefix")
subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
program = os.path.join(prefix, "bin", "namorex")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def installed(*parts):
    return read(os.path.join(prefix, *parts))


help_text = subprocess.run([program, "--help"], check=True, capture_output=True, text=True).stdout
readme = read(os.path.join(source, "README.md"))


def readme_section(title):
    m = re.search(rf"^## {re.escape(title)}\n(.*?)(?=^## |\Z)", readme, re.M | re.S)
    if not m:
        raise SystemExit(f"README.md has no section {title}")
    return m.group(1)


# The man page as text, section by section; each .TP item's head and body.
def plain_roff(line):
    m = re.match(r"\.(B|I|BR|RB|IR|RI|BI|IB)\s+(.*)", line)
    if m:
        args = [a.group(1) if a.group(1) is not None else a.group(2)
                for a in re.finditer(r'"([^"]*)"|(\S+)', m.group(2))]
        line = ("" if len(m.group(1)) > 1 else " ").join(args)
    elif line.startswith("."):
        return ""
    line = re.sub(r"\\f[BIRP]", "", line)
    return line.replace(r"\-", "-").replace(r"\(dq", '"').replace(r"\e", "\\").replace(r"\ ", " ")


man_sections = {}
current = None
for line in installed("share", "man", "man1", "namorex.1").splitlines():
    m = re.match(r'\.SH\s+"?([^"]*)"?', line)
    if m:
        current = man_sections.setdefault(m.group(1), [])
    elif current is not None:
        current.append(line)


def man_items(section):
    """[(head, body)] of a section's .TP items, as text."""
    items, lines = [], man_sections.get(section, [])
    for i, line in enumerate(lines):
        if line == ".TP" and i + 1 < len(lines):
            body = []
            for follow in lines[i + 2:]:
                if follow in (".TP", ".PP"):
                    break
                body.append(plain_roff(follow))
            items.append((plain_roff(lines[i + 1]), " ".join(b for b in body if b)))
    return items


def man_text(section=None):
    chosen = [section] if section else man_sections
    return "\n".join(plain_roff(line) for s in chosen for line in man_sections.get(s, []))


# An option as a document names it: not part of a word ("read-only", "Ctrl-C").
OPTION = re.compile(r"(?<![\w-])--?[A-Za-z][a-z-]*")


def options_aspect():
    # --help's own lines, "  -x, --long ARG   what it does".
    listed = re.findall(r"^ {2}(-[A-Za-z], --[a-z-]+(?: \S+)?)|^ {6}(--[a-z-]+(?: \S+)?)", help_text, re.M)
    listed = [a or b for a, b in listed]
    differ("--help's options", [e.head for e in options], listed)
    # Each option's words, as its lines give them: after the head, then each
    # further line indented to where the words begin.
    for o in table:
        head = ("  " if o.short else "      ") + o.head()
        m = re.search(rf"^{re.escape(head)} +(.*(?:\n {{21}}\S.*)*)", help_text, re.M)
        words = m and re.sub(r"\n {21}", "\n", m.group(1))
        check(words == o.help, f"--help gives {o.name} as {words!r}, the table as {o.help!r}")
    check(set(OPTION.findall(help_text)) <= option_names,
          f"--help names options the list lacks: {sorted(set(OPTION.findall(help_text)) - option_names)}")
    # The parser takes each one (an unknown option is refused before --help),
    # with a value when it needs one ("--max-depth N").
    for e in options:
        value = ["1"] if e.argument() and not e.argument().startswith("[") else []
        for name in e.names():
            r = subprocess.run([program, name, *value, "--help"], capture_output=True)
            check(r.returncode == 0, f"the parser refuses {name}")

    differ("the man page's OPTIONS", [e.head for e in options], [h for h, _ in man_items("OPTIONS")])
    # The window's form (the first) names the options for the window, but for
    # those of the last form (-h | -V); the others only options for the terminal.
    long_name = {n: o.name for o in table for n in o.names()}
    forms = [{long_name.get(n, n) for n in OPTION.findall(e.head)} for e in entries if e.kind == "synopsis"]
    for_window = {o.name for o in table if "window" in o.fronts}
    for_terminal = {o.name for o in table if "terminal" in o.fronts}
    differ("the window's form in the SYNOPSIS", for_window - forms[-1], forms[0])
    for form in forms[1:-1]:
        check(form <= for_terminal, f"a terminal form in the SYNOPSIS names {sorted(form - for_terminal)}")
    in_synopsis = set(OPTION.findall(man_text("SYNOPSIS")))
    check(in_synopsis <= option_names, f"the SYNOPSIS names {sorted(in_synopsis - option_names)}")
    for e in options:
        check(in_synopsis & set(e.names()), f"the SYNOPSIS leaves out {e.head}")
    check("EXAMPLES" in man_sections, "the man page has no EXAMPLES")
    anywhere = set(OPTION.findall(man_text()))
    check(anywhere <= option_names, f"the man page names options the list lacks: {sorted(anywhere - option_names)}")

    # bash, for real: what it completes "-" to.
    bash_file = os.path.join(prefix, "share", "bash-completion", "completions", "namorex")
    r = subprocess.run(["bash", "-c", 'source "$1"; COMP_WORDS=(namorex -); COMP_CWORD=1; _namorex; '
                        'printf "%s\\n" "${COMPREPLY[@]}"', "_", bash_file],
                       check=True, capture_output=True, text=True)
    differ("bash's completion of -", option_names, r.stdout.split())
    # zsh's _arguments entries: a name right before its "[description]", or in {-x,--long}.
    zsh_dir = os.path.join(prefix, "share", "zsh")
    zsh = "".join(read(os.path.join(zsh_dir, d, "_namorex")) for d in os.listdir(zsh_dir))
    differ("zsh's completion", option_names, re.findall(r"(?<![\w-])(--?[A-Za-z][a-z-]*)(?=[\[,}])", zsh))
    fish = installed("share", "fish", "vendor_completions.d", "namorex.fish")
    differ("fish's completion", option_names,
           [("-" if kind == "s" else "--") + name for kind, name in re.findall(r" -([sl]) ([A-Za-z][\w-]*)", fish)])

    usage = readme_section("Usage")
    block = re.search(r"```sh\n(.*?)```", usage, re.S)
    check(block is not None, "the README's Usage has no usage block")
    if block:
        differ("the README's usage block", option_names, OPTION.findall(block.group(1)))
    # In the prose, the options of namorex's own commands (not `cmake --install`).
    prose = {o for span in re.findall(r"`([^`]+)`", usage) if re.match(r"-|namorex\b", span)
             for o in OPTION.findall(span)}
    check(prose <= option_names, f"the README's Usage names options the list lacks: {sorted(prose - option_names)}")
    return f"{len(options)} options ({len(option_names)} spellings)"


# A variable as a document names it: with an underscore, after a $, before
# an =, or alone in backticks (but for the command line's own words, PATH...).
VARIABLE = re.compile(r"\b[A-Z][A-Z0-9]*_[A-Z0-9_]+\b|\$\{?([A-Z][A-Z0-9_]*)|\b([A-Z][A-Z0-9_]*)=|`([A-Z][A-Z0-9_]*)`")
PLACEHOLDERS = {w for e in entries if e.kind in ("synopsis", "option") for w in re.findall(r"\b[A-Z]+\b", e.head)}


def variables(text):
    found = set()
    for m in VARIABLE.finditer(text):
        if m.group(3) in PLACEHOLDERS:
            continue
        found.add(next((g for g in m.groups() if g), m.group(0)))
    return found


def named(text, name):
    return re.search(rf"(?<![\w]){name}(?![\w])", text) is not None


def environment_aspect():
    differ("the man page's ENVIRONMENT", documented, [n for h, _ in man_items("ENVIRONMENT") for n in h.split(", ")])
    man_all = variables(man_text())
    check(man_all <= documented, f"the man page names variables the list lacks: {sorted(man_all - documented)}")
    check("EXAMPLES" in man_sections, "the man page has no EXAMPLES")

    readme_part = readme_section("Usage") + readme_section("Where things live")
    for name in sorted(documented):
        check(named(readme_part, name), f"the README's Usage and Where things live leave out {name}")
    stray = variables(readme_part) - documented
    check(not stray, f"the README names variables the list lacks: {sorted(stray)}")

    stray = variables(help_text) - documented
    check(not stray, f"--help names variables the list lacks: {sorted(stray)}")
    for shell_file in [("share", "bash-completion", "completions", "namorex"),
                       ("share", "fish", "vendor_completions.d", "namorex.fish")]:
        used = {v for v in variables(installed(*shell_file)) if not v.startswith("COMP")}
        check(used <= documented, f"{shell_file[-1]} reads variables the list lacks: {sorted(used - documented)}")

    # What the program reads: getenv's literals, and those of the functions
    # that hand their parameter to getenv (the display check, XdgFolder).
    texts = []
    for folder in ("support", "platform", "recogniser", "settings", "internetconfig", "journal", "extension",
                   "batch", "terminal", "window"):
        for name in sorted(os.listdir(os.path.join(source, folder))):
            if name.endswith((".cpp", ".h")):
                texts.append(read(os.path.join(source, folder, name)))
    readers = {"getenv", "secure_getenv", "qgetenv", "qEnvironmentVariable",
               "qEnvironmentVariableIsSet", "qEnvironmentVariableIntValue"}
    for text in texts:
        for m in re.finditer(r"(\w+)\(const char\*\s*(\w+)[^)]*\)\s*\{(.*?)\n\}", text, re.S):
            if re.search(rf"getenv\({m.group(2)}\)", m.group(3)):
                readers.add(m.group(1))
    read_here = set()
    for text in texts:
        for reader in readers:
            read_here |= set(re.findall(rf"\b{reader}\(\s*\"([A-Z][A-Z0-9_]*)\"", text))
    check(read_here - documented - internal == set(),
          f"the program reads variables the list lacks: {sorted(read_here - documented - internal)}")
    check((documented | internal) - read_here == set(),
          f"the list has variables the program never reads: {sorted((documented | internal) - read_here)}")
    check(not (documented & internal), f"documented and internal: {sorted(documented & internal)}")
    return f"{len(documented)} variables documented, {len(internal)} internal, {len(read_here)} read"


def status_sentence(text):
    """The exit statuses as a sentence gives them ("exit status ...: 0 all
    done, 1 ..., 128+N ..."): {status: its words, brackets included}."""
    m = re.search(r"exit status[^:.]{0,30}:\s*", text, re.I)
    if not m:
        return {}
    text = " ".join(text[m.end():].split())
    starts, depth = [], 0
    for i, c in enumerate(text):
        if c in "([":
            depth += 1
        elif c in ")]":
            depth -= 1
        elif depth == 0 and c == "." and (i + 1 == len(text) or text[i + 1] == " "):
            text = text[:i]
            break
        if depth == 0 and (i == 0 or text[i - 2:i] in (", ", "; ")):
            s = re.match(r"(\d+(?:\+N)?) ", text[i:])
            if s:
                starts.append((i, s.group(1)))
    chunks = {}
    for k, (i, status) in enumerate(starts):
        end = starts[k + 1][0] if k + 1 < len(starts) else len(text)
        chunks[status] = text[i + len(status):end]
    return chunks


def signals(text):
    return set(re.findall(r"\b1[2-9]\d\b", text))


def normal(text):
    return " ".join(text.replace("`", "").lower().split())


def exit_status_aspect():
    want = [e.head for e in statuses]
    signalled = next(e for e in statuses if e.head == "128+N")
    want_signals = signals(" ".join(signalled.text))
    check(len(want_signals) >= 3, f"the list's 128+N names too few signals: {want_signals}")
    man = dict(man_items("EXIT STATUS"))
    differ("the man page's EXIT STATUS", want, man)
    documents = {"--help": status_sentence(help_text),
                 "the README's Usage": status_sentence(readme_section("Usage"))}
    for name, chunks in documents.items():
        differ(f"{name}'s exit statuses", want, chunks)
        check(signals(chunks.get("128+N", "")) == want_signals,
              f"{name} gives 128+N as {sorted(signals(chunks.get('128+N', '')))}, the list {sorted(want_signals)}")
    # Each case of a status is said under that status in the man page and
    # in the README's sentence, and under no other.
    for e in statuses:
        for case in e.cases:
            for name, chunks in (("the man page", man), ("the README's Usage", documents["the README's Usage"])):
                where = [s for s, words in chunks.items() if normal(case) in normal(words)]
                check(where == [e.head], f"{name} says \"{case}\" under {where or 'no status'}, not {e.head}")

    # The program ends each "run:" line with its status, in an empty home.
    runs = 0
    for e in statuses:
        for line in e.runs:
            home = tempfile.mkdtemp(dir=work.name)
            folder = os.path.join(home, "folder")
            os.mkdir(folder)
            args = [a.replace("{folder}", folder).replace("{missing}", os.path.join(home, "not there"))
                    for a in line.split()]
            env = {k: v for k, v in os.environ.items()
                   if k in ("PATH", "LANG", "LC_ALL", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS")}
            env["HOME"] = home
            r = subprocess.run([program, *args], env=env, capture_output=True, text=True, timeout=60,
                               stdin=subprocess.DEVNULL)
            check(str(r.returncode) == e.head,
                  f"namorex {line} ends with {r.returncode}, not {e.head}: {r.stderr.strip()}")
            runs += 1
    return f"{len(statuses)} statuses, signals {sorted(want_signals)}, {runs} command lines run"


def manual_aspect():
    # The installed manual names every option, variable, exit status and file
    # of the list, and every menu item and preference that the window shows.
    import html as html_module
    from xml.etree import ElementTree
    page = installed("share", "doc", "namorex", "manual.html")
    text = html_module.unescape(re.sub(r"<[^>]+>", "", page))
    check("Quick start" not in text, "the manual is the developers' README")
    for e in entries:
        if e.kind in ("option", "environment"):
            for name in e.names():
                check(re.search(rf"(?<![\w-]){re.escape(name)}(?![\w-])", text), f"the manual leaves out {name}")
        elif e.kind in ("status", "file"):
            check(e.head in text, f"the manual leaves out {e.kind} {e.head}")
    shown = []
    for form in ("MenuBar.ui", "PreferencesWindow.ui"):
        tree = ElementTree.parse(os.path.join(source, "resources", "main", form))
        for widget in tree.iter():
            # Menu items, check boxes and the labels of fields ("…:"), not hints.
            if widget.tag != "action" and widget.get("class") not in ("QCheckBox", "QLabel"):
                continue
            for prop in widget.findall("property"):
                if prop.get("name") == "text" and prop.find("string") is not None:
                    label = prop.find("string").text or ""
                    if widget.get("class") == "QLabel" and not label.endswith(":"):
                        continue
                    label = label.replace("&", "").rstrip(":\u2026").strip()
                    if label and label != "Quit":
                        shown.append(label)
    for label in shown:
        check(label.lower() in text.lower(), f"the manual does not say what \"{label}\" does")
    return f"{len(entries)} entries, {len(shown)} window texts"


said = {"options": options_aspect, "environment": environment_aspect,
        "exit-status": exit_status_aspect, "manual": manual_aspect}[aspect]()
if problems:
    for p in problems:
        print("FAIL:", p)
    sys.exit(1)
print("the documents agree:", said)
