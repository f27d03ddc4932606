#!/usr/bin/env python3
"""Bundles the game's fonts (and their licences) into OUTDIR: DejaVu Sans Bold and Nanum Gothic Bold, each subset (with
fontTools' subsetter) to the characters the game can show: every string of the content folder's
JSON files (the dictionary above all; the screen layouts too), every non-ASCII character of a string literal in the game's code, and
printable ASCII. Reads nothing but the given folders and the two Debian font packages' files; the same inputs
give the same bytes (no timestamps are recalculated)."""
import argparse
import json
import logging
import pathlib
import shutil
import sys

from fontTools import subset

DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
NANUM = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"
# The stage data tool's files: encoded stage layouts, no text to show.
STAGE_DATA = "StageJson"
# The text layout shows U+FFFD for bytes that are not UTF-8 (engine/ui/TextLayout.cpp): the Latin font keeps it.
REPLACEMENT = "\ufffd"
# The fonts' licences travel with them.
LICENCES = {"DejaVuSans-Bold.copyright": "/usr/share/doc/fonts-dejavu-core/copyright",
            "NanumGothicBold.copyright": "/usr/share/doc/fonts-nanum/copyright"}


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for item in value:
            yield from json_strings(item)
    elif isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from json_strings(item)


def code_strings(text):
    """String literals of C++ source, outside comments (a small scanner, not a parser)."""
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
        elif text.startswith("/*", i):
            i = text.find("*/", i + 2)
            i = n if i < 0 else i + 2
        elif c == "'":
            end = i + 1
            while end < n and text[end] != "'":
                end += 2 if text[end] == "\\" else 1
            i = end + 1
        elif c == '"':
            end = i + 1
            while end < n and text[end] != '"':
                end += 2 if text[end] == "\\" else 1
            yield text[i + 1:end]
            i = end + 1
        else:
            i += 1


def characters(content_dir, code_dirs):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for file in sorted(pathlib.Path(content_dir).rglob("*.json")):
        if STAGE_DATA in file.relative_to(content_dir).parts:
            continue
        for s in json_strings(json.loads(file.read_text(encoding="utf-8"))):
            chars.update(s)
    for folder in code_dirs:
        for file in sorted(pathlib.Path(folder).rglob("*")):
            if file.suffix in (".cpp", ".h"):
                for s in code_strings(file.read_text(encoding="utf-8")):
                    chars.update(ch for ch in s if ord(ch) > 0x7E)
    return "".join(sorted(ch for ch in chars if ch.isprintable() or ch == " "))


def subset_font(source, text, target):
    """Keeps the glyphs of `text` (and what they are built from) with their hinting, kerning and layout
    features, so each kept character draws exactly as in the whole font."""
    options = subset.Options()
    options.recalc_timestamp = False
    options.notdef_outline = True
    options.layout_features = ["*"]
    options.legacy_kern = True  # the text layout kerns through FreeType, which reads the 'kern' table, not GPOS
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    subset.save_font(font, str(target), options)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("outdir")
    parser.add_argument("--content", required=True, help="the content folder")
    parser.add_argument("--code", action="append", default=[], help="a folder of the game's code (repeatable)")
    args = parser.parse_args()
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # the hinting sources it drops are no news
    out = pathlib.Path(args.outdir)
    out.mkdir(parents=True, exist_ok=True)
    text = characters(args.content, args.code)

    for name, source in LICENCES.items():
        shutil.copyfile(source, out / name)
    sizes = []
    for source, extra in ((DEJAVU, REPLACEMENT), (NANUM, "")):
        file = out / pathlib.Path(source).name
        subset_font(source, text + extra, file)
        sizes.append(f"{file.name} {file.stat().st_size} bytes")
    (out / "characters.txt").write_text(text + "\n", encoding="utf-8")
    print(f"fonts: {len(text)} characters; {', '.join(sizes)} in {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
