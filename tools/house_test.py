#!/usr/bin/env python3
"""Checks that tools/house.py counts what it says on snippets of code, however they are written."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import house  # noqa: E402

HEADER = """
class KelParams;
class World;
World& GetWorld();
"""


def figures(*files):
    """The figures of the given (name, text) files, with a header that declares a few types."""
    sources = [house.Source(house.ROOT / name, text) for name, text in [("src/game/x/kinds.h", HEADER), *files]]
    return {name: len(places) for name, places in house.count(sources, with_units=False).items()}


class Counts(unittest.TestCase):
    def test_each_figure_counts_by_token_over_whole_statements(self):
        cases = [
            ("positional", "int F(const KelParams& container) { return container.Get<int>(1); }", 1),
            ("positional", "int F(const KelParams& param) { return param.Int(); }", 1),
            ("positional", "int F(const Parameters& bag) {\n    return bag.Get<int>(\n        1);\n}", 1),
            ("positional", "int F(Value value, const KelParams& values) { return value.Get<int>() + values[0].Get<int>(); }", 0),
            ("positional", "void F(Container& services) { GetWorld().Get<Physics>(); services.Get<World>().Get<Catalog>(); }", 0),
            ("positional", "// bag.Get<int>(1)\nconst char* kText = \"bag.Get<int>(1)\";", 0),
            ("literal", "int F(const ValueList& creation) { return creation[1].Get<int>() + info[2].Get<int>(); }", 2),
            ("hand_sends", "void F() { Event(Message::Shot,\n  {1, 2}); Event(Message::Shot, {One{1, 2}}); }", 1),
            ("hand_sends", "void F() { unit->SendMessageToFX(Message::EffectRequest, {EffectTarget::Death, true}); }", 1),
            ("hand_sends", "void F() { Raise(KelEvent::LockUI, {true}); Tell(Message::Button, {key, mode}); }", 1),
            ("place_fields", "int F(const EventInfo_II& info) { return info.int1 + info\n->dbl2; }", 2),
            ("facade_calls", "void F() { Orv::KelGUI::Show(KelWindow::Chat); KelGUI::Hide(\n  w); }", 2),
            ("accessors", "void F() { Store::Instance(); System<Handle<Clock>>(); StaticContainer::Get; }", 3),
            ("private_records", "namespace {\nstruct Hit { int id; };\n}\nvoid F(const Parameters& p) { Unpack<Hit>(p); }", 1),
            ("long_functions", "int F(int a)\n{\n" + "    a += 1;\n" * 39 + "    return a;\n}\nint G() { return 0; }", 1),
        ]
        for figure, text, expected in cases:
            with self.subTest(figure=figure, text=text):
                self.assertEqual(figures(("src/game/x/x.cpp", text))[figure], expected)

    def test_the_records_of_the_record_rule_test_are_its_fixtures_and_no_private_records(self):
        text = "namespace {\nstruct Hit { int id; };\n}\nvoid F(const Parameters& p) { Unpack<Hit>(p); }"
        for name, expected in [("tests/game/foundation/message_fields_test.cpp", 0), ("tests/game/foundation/bus_test.cpp", 1)]:
            with self.subTest(name=name):
                self.assertEqual(figures((name, text))["private_records"], expected)

    def test_a_function_of_forty_lines_is_not_long(self):
        self.assertEqual(figures(("src/game/x/x.cpp", "int F(int a) {\n" + "    a += 1;\n" * 38 + "}"))["long_functions"], 0)


class Rules(unittest.TestCase):
    def test_a_using_enum_counts_at_file_scope_only(self):
        text = "namespace Orv {\nnamespace {\nusing enum Kind;\n}\nvoid F() { using enum Kind; }\n}"
        found = list(house.file_scope_using_enum([house.Source(house.ROOT / "src/game/x/x.cpp", text)]))
        self.assertEqual(len(found), 1)
        self.assertIn("x.cpp:3:", found[0])

    def test_a_name_that_two_sources_of_a_folder_define_clashes(self):
        cases = [
            ("constexpr int kShown = 10;", "constexpr int kShown = 20;", 1),
            ("struct Row {\n};", "struct Row {\n};", 1),
            ("using Clock = Steady;", "using Clock = Steady;", 0),  # The same alias may be declared again.
            ("using Clock = Steady;", "using Clock = Wall;", 1),
            ("bool Done(int a) { return a; }", "bool Done(int a) { return !a; }", 1),
            ("bool Done(int a) { return a; }", "bool Done(float a) { return a; }", 0),  # An overload.
            ("void F() { const int kShown = 1; }", "void G() { const int kShown = 2; }", 0),
        ]
        for first, second, expected in cases:
            with self.subTest(first=first, second=second):
                sources = [house.Source(house.ROOT / name, f"namespace Orv {{\nnamespace {{\n{text}\n}}\n}}")
                           for name, text in [("src/game/x/a.cpp", first), ("src/game/x/b.cpp", second)]]
                self.assertEqual(len(house.clashes(sources)), expected)


if __name__ == "__main__":
    unittest.main()
