#!/usr/bin/env python3
"""Writes cmake/UnitySolo.cmake: the sources that cannot share a unity batch with their folder.

Two sources of one folder (its library sources, or its tests) clash in one translation unit when
both define the same name at namespace scope outside a header (a constant, a helper function, a
fixture class; an alias only when it names another type), or when a using-directive of one makes
a name ambiguous in the other. Batches are cut from a folder's sorted files and shift when a file
is added, so any two clashing sources of a folder count, and the fewest sources that settle every
clash are listed to be compiled alone.

Needs Universal Ctags (apt-get install universal-ctags). Run from anywhere:
  tools/unity_solo.py          rewrite the list
  tools/unity_solo.py --check  exit 1 when the list is not what it would be
"""
import collections
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "cmake", "UnitySolo.cmake")
HEADER = """\
# Sources compiled alone, outside the unity batches of cmake/Cindral.cmake: each defines a
# file-local name (a constant, a helper, a fixture) that another source of its folder defines too,
# or names a namespace whose names would be ambiguous there, so that the two could not share a
# batch. Batches are cut from a folder's sorted files, so a new file shifts the ones after it: a
# source is listed here when it clashes with any source of its folder, not only with those of its
# batch today. A name made the source's own takes it off. Written by tools/unity_solo.py.
"""


# Sources compiled alone for a reason of their own, which no reading of names shows.
ALONE = {
    # A coroutine whose frame holds a file-local type: outside the main file GCC warns of the
    # frame's linkage (-Wsubobject-linkage).
    "game/platform/AsyncPrefabLoader.cpp": "coroutine frame",
    "game/playeraids/HudRoot.cpp": "coroutine frame",
}


def files(pattern):
    out = subprocess.run(["find", "engine", "game", "app", "-name", pattern], cwd=ROOT,
                         capture_output=True, text=True, check=True).stdout
    return sorted(out.split())


def tags(paths):
    out = subprocess.run(["ctags", "--output-format=json", "--fields=+nKZSet", "-f", "-"] + paths,
                         cwd=ROOT, capture_output=True, text=True, check=True).stdout
    return [t for t in map(json.loads, out.splitlines()) if t.get("_type") == "tag"]


def batched(path):
    # The player's own sources and the test helpers are no unity batch.
    if path.startswith("engine/testing/"):
        return False
    return path.endswith("_test.cpp") or not path.startswith("app/")


def folder(path):
    return (os.path.dirname(path), path.endswith("_test.cpp"))


def main():
    sources = [f for f in files("*.cpp") if batched(f)]
    # Names each source defines at namespace scope: (scope, name) -> identity (an alias's type).
    defined = collections.defaultdict(dict)
    for t in tags(sources):
        kind, name, scope_kind = t["kind"], t["name"], t.get("scopeKind")
        if kind == "macro":
            defined[t["path"]][("#define", name)] = ""
            continue
        if scope_kind not in (None, "namespace") or kind in ("namespace", "prototype", "externvar"):
            continue
        # Macro calls (TEST, TEST_F) and operators, which overload on their own types.
        if (kind == "function" and re.fullmatch(r"[A-Z_0-9]+", name)) or name.startswith("operator"):
            continue
        scope = re.sub(r"__anon[0-9a-f]+", "{anon}", t.get("scope", ""))
        identity = t.get("typeref", "") if kind == "typedef" else None
        defined[t["path"]][(scope, name)] = identity

    members = collections.defaultdict(set)
    in_headers = set()
    for t in tags(files("*.h")):
        scope = t.get("scope", "").split("::")
        if t.get("scopeKind") == "enum" and len(scope) > 1:
            # The values of an enum at namespace scope are names of its namespace.
            members[scope[-2]].add(t["name"])
        elif t.get("scopeKind") in (None, "namespace") and t["kind"] != "namespace":
            in_headers.add(t["name"])
            if t.get("scopeKind"):
                members[scope[-1]].add(t["name"])
    uses = {}
    words = {}
    for f in sources:
        with open(os.path.join(ROOT, f)) as text:
            source = text.read()
        # The using-directives of the folder's own headers it includes count as its own.
        for header in re.findall(r'^#include "([^"]+\.h)"', source, re.M):
            path = os.path.join(ROOT, os.path.dirname(f), os.path.basename(header))
            if os.path.dirname(header) in ("", os.path.dirname(f)) and os.path.exists(path):
                with open(path) as text:
                    source += text.read()
        uses[f] = set(re.findall(r"^\s*using namespace (\w+)\s*;", source, re.M)) - {"std"}
        words[f] = set(re.findall(r"\w+", source))
    # A file-local name that a header declares too hides the header's in the sources after it.
    hiding = {f: {k[1] for k in defined[f] if "{anon}" in k[0] and k[1] in in_headers}
              for f in sources}

    groups = collections.defaultdict(list)
    for f in sources:
        groups[folder(f)].append(f)
    edges = set()
    for group in groups.values():
        for i, a in enumerate(group):
            for b in group[i + 1:]:
                da, db = defined[a], defined[b]
                clash = any(k in db and not (da[k] and da[k] == db[k]) for k in da)
                for p, q in ((a, b), (b, a)):
                    clash |= bool(hiding[p] & words[q])
                    own = {k[1] for k in defined[q]}
                    for x in uses[p]:
                        clash |= bool(members[x] & own)
                        clash |= any(x != y and members[x] & members[y] for y in uses[q])
                if clash:
                    edges.add((a, b))

    # Greedily the source with the most clashes left, until none is left; of two alike, one
    # listed already, so that the list, and the batches, change little.
    listed = set()
    if os.path.exists(OUT):
        with open(OUT) as current:
            listed = {line.strip() for line in current if line.startswith("  ")}
    solo = set(ALONE)
    edges = {e for e in edges if not solo & set(e)}
    while edges:
        count = collections.Counter(f for e in edges for f in e)
        worst = max(sorted(count), key=lambda f: (count[f], f in listed))
        solo.add(worst)
        edges = {e for e in edges if worst not in e}

    text = HEADER + "set(CINDRAL_UNITY_SOLO\n" + "".join(f"  {f}\n" for f in sorted(solo)) + ")\n"
    if "--check" in sys.argv[1:]:
        with open(OUT) as current:
            if current.read() != text:
                print(f"{OUT} is not up to date: run tools/unity_solo.py", file=sys.stderr)
                return 1
        return 0
    with open(OUT, "w") as out:
        out.write(text)
    print(f"{len(solo)} sources compiled alone, written to {OUT}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
