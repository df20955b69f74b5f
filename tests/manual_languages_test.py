#!/usr/bin/env python3
"""The manual in each language against the English one and its language's translation.

    manual_languages_test.py SOURCE_DIR LANGUAGES...

Each resources/manual/manual_LANG.html.in has the English template's
sections (the same ids), the same parts made from the command line's list
(@OPTIONS@...), the same keys (<kbd>), its language in <html lang>, and
names every menu item, check box and field of the window by the words its
language's translation gives them, so that what the manual tells the user
to choose is what the window shows.
"""
import collections
import html
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

source = Path(sys.argv[1])
languages = sys.argv[2:]
failures = 0


def fail(message):
    global failures
    failures += 1
    print(message)


def parts(text):
    return (set(re.findall(r'\bid="([^"]+)"', text)), set(re.findall(r"@[A-Z_]+@", text)),
            collections.Counter(re.findall(r"<kbd>([^<]*)</kbd>", text)))


def window_labels():
    """(context, source) of the texts the docs test asks the manual to name."""
    out = []
    for form, context in (("MenuBar.ui", "MenuBar"), ("PreferencesWindow.ui", "PreferencesWindow")):
        for widget in ET.parse(source / "resources" / "main" / form).iter():
            if widget.tag != "action" and widget.get("class") not in ("QCheckBox", "QLabel"):
                continue
            for prop in widget.findall("property"):
                if prop.get("name") == "text" and prop.find("string") is not None:
                    label = prop.find("string").text or ""
                    if widget.get("class") == "QLabel" and not label.endswith(":"):
                        continue
                    if label.replace("&", "") != "Quit":
                        out.append((context, label))
    return out


def shown(text):
    """A translated label as a sentence names it: no mnemonic, no "…" or ":"."""
    text = re.sub(r"\s*\(&[A-Z0-9]\)", "", text).replace("&", "")
    return text.rstrip(":：\u2026").strip()


english = (source / "resources" / "manual.html.in").read_text(encoding="utf-8")
labels = window_labels()
for language in languages:
    path = source / "resources" / "manual" / f"manual_{language}.html.in"
    if not path.is_file():
        fail(f"{language}: no manual ({path.name})")
        continue
    text = path.read_text(encoding="utf-8")
    for what, want, have in zip(("sections", "generated parts", "keys"), parts(english), parts(text)):
        if want != have:
            fail(f"{path.name}: {what} differ from the English manual: {want} against {have}")
    if f'<html lang="{language.replace("_", "-")}"' not in text:
        fail(f"{path.name}: its <html> does not say lang=\"{language.replace('_', '-')}\"")
    translations = {}
    for context in ET.parse(source / "translations" / f"namorex_{language}.ts").getroot().iter("context"):
        for m in context.iter("message"):
            translations[(context.findtext("name"), m.findtext("source"))] = m.findtext("translation") or ""
    plain = re.sub(r"\s+", " ", html.unescape(re.sub(r"<[^>]+>", "", text))).lower()
    for key in labels:
        words = shown(translations.get(key, ""))
        if not words or words.lower() not in plain:
            fail(f"{path.name}: does not name \"{words}\" ({key[1]!r})")
print(f"{len(languages)} manuals, {len(labels)} window texts each")
sys.exit(1 if failures else 0)
