#!/usr/bin/env python3
"""Writes app/TypePurposes.inc: each registered type's header and one-line purpose.

The purpose is the first sentence of the comment that leads the class (or the alias) in its
header, so the component reference says what the code says and cannot drift from it. A type is
registered where a TypeRegistry's Register<T>("Name") names it (tests and their support files
aside). A registered type whose class is not found in a header, or has no leading comment, is
an error: the table is not written with a gap.

  tools/type_purposes.py          rewrite the table
  tools/type_purposes.py --check  exit 1 when the table is not what the headers say now
"""

import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = "app/TypePurposes.inc"
SOURCE_DIRS = ("engine", "game", "app")

RECEIVER = re.compile(r"\bTypeRegistry\s*&\s*(\w+)")
REGISTRATION = re.compile(
    r"([\w:]+(?:\(\))?)\s*(?:\.|->)\s*Register<\s*([\w:]+)\s*(?:<[^>]*>)?\s*>\s*\(\s*\"(\w+)\"")
DEFINITION = re.compile(
    r"^[ \t]*(?:(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::[^;{]*)?\{|using\s+(\w+)\s*=)", re.M)
TEMPLATE_LINE = re.compile(r"^\s*template\s*<")
COMMENT_LINE = re.compile(r"^\s*//+ ?(.*)$")
LIST_ITEM = re.compile(r"^\s*(?:[-*]|\d+[.)])\s")
USING_LINE = re.compile(r"^\s*using\s+\w+\s*=")
# A full stop ends the sentence when what follows starts a new one.
SENTENCE_END = re.compile(
    r"(?<!\be\.g)(?<!\bi\.e)(?<!\betc)(?<!\bvs)(?<!\.\.)[.!?](?=\s+[^a-z\s]|$)")


def is_test_file(path):
    name = os.path.basename(path)
    return "_test." in name or "TestSupport" in name


def source_files(root):
    for top in SOURCE_DIRS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for f in sorted(files):
                if f.endswith((".h", ".cpp")):
                    path = os.path.join(folder, f)
                    yield os.path.relpath(path, root).replace(os.sep, "/"), path


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def registrations(files):
    """Registered name -> the files that register it."""
    found = {}
    for rel, text in files.items():
        if is_test_file(rel) or "Register<" not in text:
            continue
        receivers = set(RECEIVER.findall(text))
        for m in REGISTRATION.finditer(text):
            receiver = m.group(1)
            if receiver in receivers or receiver.endswith("TypeRegistry::Global()"):
                found.setdefault(m.group(3), []).append(rel)
    return found


def leading_comment(lines, index):
    """The // lines right above line `index`, past template heads and a run of aliases."""
    i = index - 1
    if USING_LINE.match(lines[index]):
        while i >= 0 and USING_LINE.match(lines[i]):
            i -= 1
    while i >= 0 and TEMPLATE_LINE.match(lines[i]):
        i -= 1
    comment = []
    while i >= 0:
        m = COMMENT_LINE.match(lines[i])
        if not m:
            break
        comment.insert(0, m.group(1).rstrip())
        i -= 1
    return comment


def first_sentence(comment):
    """The first sentence of the comment's first paragraph, on one line."""
    words = []
    for line in comment:
        # A blank line ends the paragraph; an indented line starts a table or a sketch.
        if not line.strip() or line.startswith("  ") or LIST_ITEM.match(line):
            break
        words.append(line.strip())
    text = " ".join(words)
    m = SENTENCE_END.search(text)
    return text[: m.end()] if m else text


def definitions(headers):
    """Class, struct and alias name -> (header, line index) of each definition."""
    found = {}
    for rel, text in headers.items():
        for m in DEFINITION.finditer(text):
            name = m.group(1) or m.group(2)
            found.setdefault(name, []).append((rel, text.count("\n", 0, m.start())))
    return found


def build_table(root=ROOT):
    """The rows (type, header, purpose) sorted by type, and the errors that keep them from
    being written."""
    files = {rel: read(path) for rel, path in source_files(root)}
    headers = {rel: text for rel, text in files.items()
               if rel.endswith(".h") and not is_test_file(rel)}
    defined = definitions(headers)
    rows, errors = [], []
    for name, where in sorted(registrations(files).items()):
        hits = defined.get(name, [])
        if not hits:
            errors.append(f"{name} (registered in {where[0]}): no class or alias of that name "
                          "in a header")
            continue
        if len({rel for rel, _ in hits}) > 1:
            places = ", ".join(rel for rel, _ in hits)
            errors.append(f"{name}: defined in more than one header ({places})")
            continue
        rel, line = hits[0]
        purpose = first_sentence(leading_comment(headers[rel].split("\n"), line))
        if not purpose:
            errors.append(f"{name}: no comment above its class in {rel}:{line + 1}; write one "
                          "line saying what it is for")
            continue
        if purpose.endswith(":"):
            errors.append(f"{name}: the comment above its class in {rel}:{line + 1} leads into a "
                          "list; start it with a sentence saying what the class is for")
            continue
        rows.append((name, rel, purpose))
    return rows, errors


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def render(rows):
    out = ["// Generated by tools/type_purposes.py from the comment that leads each registered",
           "// class in its header; do not edit. A test fails when it differs from the headers.",
           "// {type, header, purpose}"]
    for name, header, purpose in rows:
        out.append(f"{{{quote(name)}, {quote(header)},")
        out.append(f" {quote(purpose)}}},")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true",
                        help="fail when the table differs from what the headers say")
    args = parser.parse_args()
    rows, errors = build_table()
    for e in errors:
        print(f"type_purposes: {e}", file=sys.stderr)
    if errors:
        return 1
    text = render(rows)
    path = os.path.join(ROOT, TABLE)
    current = read(path) if os.path.exists(path) else ""
    if args.check:
        if current != text:
            print(f"type_purposes: {TABLE} is out of date with the headers; run "
                  "tools/type_purposes.py, rebuild and regenerate the component reference",
                  file=sys.stderr)
            return 1
        return 0
    if current != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    print(f"type_purposes: {len(rows)} types in {TABLE}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
