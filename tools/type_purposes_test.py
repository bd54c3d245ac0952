#!/usr/bin/env python3
"""Tests of tools/type_purposes.py: how a purpose is read from a header comment."""

import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # run from the source tree by the test driver
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import type_purposes  # noqa: E402


class FirstSentenceTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            (["Drives the X graph. It has no variables."], "Drives the X graph."),
            (["Spans two", "lines here. Next."], "Spans two lines here."),
            (["Waits, e.g. for a fade, i.e. a while. Then goes on."],
             "Waits, e.g. for a fade, i.e. a while."),
            (["Scales by 0.5 at most. More."], "Scales by 0.5 at most."),
            (["Calls Foo.Bar() first, then stops. Later."], "Calls Foo.Bar() first, then stops."),
            (["Plays the \"Go\" node (\"QMGo\"). Then."], "Plays the \"Go\" node (\"QMGo\")."),
            (["Is it on? Then."], "Is it on?"),
            (["No full stop at all"], "No full stop at all"),
            (["First paragraph", "", "Second paragraph."], "First paragraph"),
            (["Sends pointer events:", "- enter and exit;", "- down and up."],
             "Sends pointer events:"),
            (["A tree of objects:", "  root (Cutscene)", "    group"], "A tree of objects:"),
            ([], ""),
        ]
        for comment, expected in cases:
            with self.subTest(comment=comment):
                self.assertEqual(type_purposes.first_sentence(comment), expected)


class LeadingCommentTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("// Does a thing.\nclass A {", 1, ["Does a thing."]),
            ("// One.\n// Two.\nclass A {", 2, ["One.", "Two."]),
            ("// Templated.\ntemplate <int N>\nclass A {", 2, ["Templated."]),
            ("// Not the class's.\n\nclass A {", 2, []),
            ("int x;\nclass A {", 1, []),
            # A run of aliases shares the comment above its first.
            ("};\n// Numbered copies.\nusing A2 = B<2>;\nusing A3 = B<3>;", 3,
             ["Numbered copies."]),
            ("// Numbered copies.\nusing A2 = B<2>;\nusing A3 = B<3>;", 1, ["Numbered copies."]),
        ]
        for text, line, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(type_purposes.leading_comment(text.split("\n"), line), expected)


def write(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class BuildTableTest(unittest.TestCase):
    def test_a_small_tree(self):
        with tempfile.TemporaryDirectory() as root:
            write(root, "game/props/Lamp.h",
                  "namespace g {\n// A lamp that flickers. It saves nothing.\n"
                  "class Lamp final : public Behaviour {\n};\n"
                  "// The lamp's record.\nstruct LampState {\n};\n}\n")
            write(root, "game/props/Bare.h", "class Bare\n    : public Behaviour {\n};\n")
            write(root, "game/props/Listed.h",
                  "// Sends events:\n// - one\nclass Listed : public Behaviour {\n};\n")
            write(root, "game/props/RegisterProps.cpp",
                  "void RegisterProps(engine::TypeRegistry& registry) {\n"
                  "  registry.Register<g::Lamp>(\"Lamp\");\n"
                  "  registry.Register<Bare>(\n      \"Bare\");\n"
                  "  registry.Register<Listed>(\"Listed\");\n"
                  "  registry.Register<Ghost>(\"Ghost\");\n"
                  "  SavedStateRegistry& records = SavedStateRegistry::Global();\n"
                  "  records.Register<LampState>(\"LampState\");\n"
                  "  SavedStateRegistry::Global().Register<LampState>(\"Other\");\n}\n")
            # A type registered by a test alone is not the game's.
            write(root, "game/props/Lamp_test.cpp",
                  "void F(engine::TypeRegistry& registry) { registry.Register<Fake>(\"Fake\"); }\n")
            rows, errors = type_purposes.build_table(root)
        self.assertEqual(rows, [("Lamp", "game/props/Lamp.h", "A lamp that flickers.")])
        self.assertEqual(len(errors), 3, errors)
        self.assertIn("Bare: no comment above its class in game/props/Bare.h:1", errors[0])
        self.assertIn("Ghost", errors[1])
        self.assertIn("no class or alias of that name in a header", errors[1])
        self.assertIn("Listed: the comment above its class in game/props/Listed.h:3 leads into a "
                      "list", errors[2])

    def test_a_name_defined_in_two_headers_is_not_guessed(self):
        with tempfile.TemporaryDirectory() as root:
            write(root, "engine/ui/Button.h", "// An engine button.\nclass Button {\n};\n")
            write(root, "game/ui/Button.h", "// A game button.\nclass Button {\n};\n")
            # A class of the same name local to a source file is not a header's.
            write(root, "game/ui/Panel.cpp", "// A local one.\nclass Button {\n};\n")
            write(root, "game/ui/Register.cpp",
                  "void R(engine::TypeRegistry& registry) {\n"
                  "  registry.Register<Button>(\"Button\");\n}\n")
            rows, errors = type_purposes.build_table(root)
        self.assertEqual(rows, [])
        self.assertEqual(errors, ["Button: defined in more than one header "
                                  "(engine/ui/Button.h, game/ui/Button.h)"])


if __name__ == "__main__":
    unittest.main()
