#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The translations are whole: lrelease finds no unfinished entry and the .ts files hold no
obsolete one; lupdate over the sources, run on a copy, would add or drop nothing, so a text
added to the sources without its translation fails here; no translation is its English source
unless every word of it is the same in that language; every placeholder of a source is in each
of its translations (each plural form), and none comes in that it lacks; a text with an
accelerator keeps exactly one. The desktop entry and the metainfo speak each language too: every
key the desktop shows, the summary, and each paragraph and item of the description. Usage: check_translations.py LUPDATE LRELEASE
"""
import importlib.machinery
import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
loader = importlib.machinery.SourceFileLoader("update", os.path.join(ROOT, "translations", "update"))
found = importlib.util.spec_from_loader("update", loader)
update = importlib.util.module_from_spec(found)
loader.exec_module(update)

# Words a translation may keep as they are in English, in every language or in one: the same
# word there. A text made of these words only may equal its source.
SAME_EVERYWHERE = {"OK", "LIX", "Flesch", "SEO", "Markdown", "s", "min"}
SAME_IN = {"fr": {"Article", "Articles", "Niche"}, "es": {"No", "no"}, "pt_BR": set(), "de": set()}
# Proper names, often the same: the territories of the spelling dictionaries.
NAMES_CONTEXTS = {"Territory"}

PLACEHOLDER = re.compile(r"%L?(?:n|\d+)")
LETTERS = re.compile(r"[^\W\d_]+")


def mnemonics(text):
    return len(re.findall(r"&(?!&)[^\s&]", text.replace("&&", "")))


def main():
    lupdate, lrelease = sys.argv[1], sys.argv[2]
    problems = []
    with tempfile.TemporaryDirectory() as temp:
        for language in update.LANGUAGES:
            ts = os.path.join(ROOT, "translations", f"penwisp_{language}.ts")
            name = os.path.basename(ts)

            run = subprocess.run([lrelease, ts, "-qm", os.path.join(temp, language + ".qm")],
                                 capture_output=True, text=True)
            report = run.stdout + run.stderr
            unfinished = re.search(r"\((\d+) finished and (\d+) unfinished\)", report)
            if run.returncode != 0 or not unfinished:
                problems.append(f"{name}: lrelease failed:\n{report}")
            elif int(unfinished.group(2)) > 0 or "untranslated" in report:
                problems.append(f"{name}: lrelease reports entries without translation:\n{report}")

            copy = os.path.join(temp, name)
            shutil.copy(ts, copy)
            try:
                update.run_lupdate(lupdate, copy, language, temp)
            except subprocess.CalledProcessError as error:
                problems.append(f"{name}: lupdate failed: {error}")
            for context, message, kind in entries(copy):
                if kind in ("unfinished", "obsolete", "vanished"):
                    problems.append(f"{name}: the sources' [{context}] {source(message)!r} is "
                                    f"{'not in the .ts file' if kind == 'unfinished' else 'gone'}"
                                    ": run translations/update")

            for context, message, kind in entries(ts):
                text = source(message)
                if kind:
                    problems.append(f"{name}: [{context}] {text!r} is {kind}")
                    continue
                forms = translations(message)
                wanted = sorted(PLACEHOLDER.findall(text))
                for form in forms:
                    if sorted(set(PLACEHOLDER.findall(form))) != sorted(set(wanted)):
                        problems.append(f"{name}: [{context}] {form!r} does not hold the "
                                        f"placeholders {sorted(set(wanted))} of {text!r}")
                    if mnemonics(form) != min(mnemonics(text), 1):
                        problems.append(f"{name}: [{context}] {form!r} has not the one "
                                        f"accelerator of {text!r}")
                    words = set(LETTERS.findall(PLACEHOLDER.sub(" ", text)))
                    allowed = SAME_EVERYWHERE | SAME_IN[language]
                    if form == text and words and context not in NAMES_CONTEXTS and \
                            not words <= allowed:
                        problems.append(f"{name}: [{context}] {text!r} is left in English")
    problems += desktop_problems()
    for problem in problems:
        print(problem)
    return 1 if problems else 0


def desktop_problems():
    problems = []
    desktop = os.path.join(ROOT, "desktop", "org.penwisp.Penwisp.desktop")
    with open(desktop, encoding="utf-8") as lines:
        keys = {line.split("=", 1)[0] for line in lines if "=" in line}
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        for language in update.LANGUAGES:
            if f"{key}[{language}]" not in keys:
                problems.append(f"{os.path.basename(desktop)}: no {key}[{language}]")
    metainfo = os.path.join(ROOT, "desktop", "org.penwisp.Penwisp.metainfo.xml.in")
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    root = ET.parse(metainfo).getroot()
    for tag in ("summary", "description/p", "description/ul/li"):
        english = [e for e in root.findall(tag) if lang not in e.attrib]
        for language in update.LANGUAGES:
            translated = [e for e in root.findall(tag) if e.get(lang) == language]
            if len(translated) != len(english):
                problems.append(f"{os.path.basename(metainfo)}: {len(english)} {tag} in "
                                f"English, {len(translated)} in {language}")
    return problems


def entries(path):
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message, message.find("translation").get("type")


def source(message):
    return message.findtext("source") or ""


def translations(message):
    translation = message.find("translation")
    if message.get("numerus") == "yes":
        return [form.text or "" for form in translation.iter("numerusform")]
    return [translation.text or ""]


if __name__ == "__main__":
    sys.exit(main())
