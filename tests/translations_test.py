#!/usr/bin/env python3
"""The translations against the sources and against themselves.

  translations_test.py current LUPDATE SOURCES_LIST TS...
      lupdate over the sources into copies of the .ts files finds the same
      texts as the checked-in files hold: a text changed in the code without
      `namorex_update_translations` fails here.
  translations_test.py complete TS...
      every text translated (no unfinished entry), each translation with the
      source's placeholders (%1.., %n), a text with a count with as many
      plural forms as the language has, and the main window's menus and
      buttons each with a mnemonic of its own.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

# The languages whose letters join (Arabic) or are not a Latin keyboard's
# (Japanese, Chinese): a mnemonic is a Latin letter in parentheses, "ملف (&F)",
# "ファイル(&F)", so that no underline breaks a word and Alt+F works from any
# keyboard layout. Russian keeps its Cyrillic letters underlined in the word,
# as Russian desktops do: they do not join, and its users type them.
PARENTHESISED_MNEMONICS = {"ar", "ja", "zh_CN"}
MNEMONIC = re.compile(r"&(?!&)(.)")


def mnemonic_problem(language, source, text):
    """Why `text` carries its source's mnemonic wrongly, or None."""
    wanted = MNEMONIC.search(source.replace("&&", ""))
    found = MNEMONIC.findall(text.replace("&&", ""))
    if not wanted:
        return f"a mnemonic its source has not: {text!r}" if found else None
    if len(found) != 1:
        return f"{len(found)} mnemonics instead of one: {text!r}"
    if language in PARENTHESISED_MNEMONICS:
        if not re.search(r"\(&[A-Z0-9]\)", text):
            return f"its mnemonic is not a Latin capital in parentheses, \"(&X)\": {text!r}"
    return None


# The plural forms Qt's numerus rules give each language.
PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2, "pt_BR": 2, "it": 2, "pl": 3, "ru": 3, "ja": 1, "zh_CN": 1,
                "ar": 6, "en": 2}


def entries(ts):
    """(context, source, disambiguation, numerus) of every live entry."""
    found = set()
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for m in context.iter("message"):
            kind = m.find("translation").get("type")
            if kind in ("vanished", "obsolete"):
                continue
            found.add((name, m.findtext("source"), m.findtext("comment") or "", m.get("numerus") == "yes"))
    return found


def current(lupdate, sources, ts_files):
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for ts in map(Path, ts_files):
            copy = Path(tmp) / ts.name
            shutil.copy(ts, copy)
            options = ["-pluralonly"] if ts.name == "namorex_en.ts" else []
            subprocess.run([lupdate, "-locations", "none", "-no-obsolete", "-no-ui-lines", *options, "@" + sources,
                            "-ts", str(copy)], check=True, capture_output=True)
            want, have = entries(copy), entries(ts)
            for e in sorted(want - have):
                print(f"{ts.name}: not in the file: {e[0]}: {e[1]!r}")
            for e in sorted(have - want):
                print(f"{ts.name}: no longer in the sources: {e[0]}: {e[1]!r}")
            failures += len(want ^ have)
    if failures:
        print("run: cmake --build BUILD --target namorex_update_translations")
    return failures


# The main window's menu titles and buttons: Alt and one letter reaches each,
# so no two may share it (Qt takes a shared one for none of them).
MAIN_WINDOW_MNEMONICS = [("MenuBar", "&File"), ("MenuBar", "&Help"), ("MainWindow", "&Stop"),
                         ("MainWindow", "&Details…"), ("MainWindow", "&Choose…")]


def shared_mnemonics(ts):
    """The letters two or more of the main window's texts in `ts` share, as lines."""
    texts = {}
    for context in ET.parse(ts).getroot().iter("context"):
        for m in context.iter("message"):
            texts[(context.findtext("name"), m.findtext("source"))] = m.findtext("translation")
    by_letter = {}
    for key in MAIN_WINDOW_MNEMONICS:
        text = texts.get(key) or key[1]
        found = MNEMONIC.search(text.replace("&&", ""))
        if found:
            by_letter.setdefault(found.group(1).lower(), []).append(text)
    return [f"{ts.name}: Alt+{letter.upper()} is the mnemonic of {' and '.join(map(repr, shared))}"
            for letter, shared in sorted(by_letter.items()) if len(shared) > 1]


def placeholders(text):
    return sorted(set(re.findall(r"%(?:L?n|\d)", text or "")))


def complete(ts_files):
    failures = 0
    for ts in map(Path, ts_files):
        language = re.match(r"namorex_(.+)\.ts$", ts.name).group(1)
        forms = PLURAL_FORMS[language]
        for problem in shared_mnemonics(ts):
            print(problem)
            failures += 1
        for context in ET.parse(ts).getroot().iter("context"):
            for m in context.iter("message"):
                where = f"{ts.name}: {context.findtext('name')}: {m.findtext('source')[:60]!r}"
                translation = m.find("translation")
                if translation.get("type") in ("vanished", "obsolete"):
                    continue
                if translation.get("type") == "unfinished":
                    print(f"{where}: unfinished")
                    failures += 1
                    continue
                source = placeholders(m.findtext("source"))
                texts = ([f.text for f in translation.iter("numerusform")] if m.get("numerus") == "yes"
                         else [translation.text])
                if m.get("numerus") == "yes" and len(texts) != forms:
                    print(f"{where}: {len(texts)} plural forms, {language} has {forms}")
                    failures += 1
                for text in texts:
                    problem = mnemonic_problem(language, m.findtext("source"), text or "") if text else None
                    if problem and m.get("numerus") != "yes":
                        print(f"{where}: {problem}")
                        failures += 1
                    if not text:
                        print(f"{where}: empty")
                        failures += 1
                    elif [p.replace("%Ln", "%n") for p in placeholders(text)] != \
                            [p.replace("%Ln", "%n") for p in source]:
                        print(f"{where}: placeholders {placeholders(text)} instead of {source}: {text!r}")
                        failures += 1
    return failures


if __name__ == "__main__":
    mode = sys.argv[1]
    failed = current(sys.argv[2], sys.argv[3], sys.argv[4:]) if mode == "current" else complete(sys.argv[2:])
    sys.exit(1 if failed else 0)
