#!/usr/bin/env python3
"""Checks that tools/house.py counts what it says on snippets of code, however they are written."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import house  # noqa: E402

HEADER = """
class KelParams;
class World;
World& GetWorld();
std::vector<Parameters> Of();
Parameters Pack(const Hit& hit);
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
            ("auto_bags", "void F(const Sent& sent) { for (const auto& box : sent.Of()) box.Get<int>(1); }", 1),
            ("auto_bags", "void F(const Sent& sent) { const auto last = sent.Of().back(); last.Int(); last[2]; }", 2),
            ("auto_bags", "void F() { auto bag = Pack(Hit{}); bag.Get<bool>(); auto world = GetWorld(); world.Get<X>(); }", 1),
            ("kind_variables", "void F(Message kind) { Event(kind, {1, 2}); Event(kind, {1}); }", 1),
            ("kind_variables", "void F(Sink& sink, int code) { sink.Call(code, {1, 2}); }", 0),
            ("facade_aliases", "using Gui = Orv::KelGUI;\nusing KelGUI::Localize;\nvoid F() { Gui::Show(w); Localize(t); }", 2),
            ("tuple_fields", "int F(EventInfo_II& info) { return std::get<1>(info.Fields()) + std::get<0>(pair); }", 1),
            ("at_reads", "int IntAt(const EventInfo_U& info, int at);\nint F(const EventInfo_U& info) { return IntAt(info, 3); }", 1),
            ("at_reads", "int F(const SqlRow& row) { return IntAt(row, 3); }", 0),
            ("listed_setups", "void F() { item.Setup({index, text}); item->Setup({one}); AddItem(kind, at, 0, {a, b}); }", 2),
            ("listed_setups", "void F() { item.Setup(KelParams{a, b}); item.Setup(KelParams::New(a, b)); Setup(Pack(x)); }", 2),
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


class History(unittest.TestCase):
    """A kept figure may rise in no commit, even where a later one brings it down again."""

    def commit(self, folder, figures, *parents, subject="A change"):
        kept = folder / "tools" / "house_figures.json"
        kept.parent.mkdir(parents=True, exist_ok=True)
        kept.write_text(json.dumps(figures))
        git = ["git", "-C", str(folder), "-c", "user.name=House", "-c", "user.email=house@localhost"]
        subprocess.run([*git, "add", "-A"], check=True, capture_output=True)
        tree = subprocess.run([*git, "write-tree"], check=True, capture_output=True, text=True).stdout.strip()
        made = subprocess.run([*git, "commit-tree", tree, "-m", subject, *[f"-p{parent}" for parent in parents]], check=True,
                              capture_output=True, text=True).stdout.strip()
        subprocess.run([*git, "update-ref", "HEAD", made], check=True, capture_output=True)
        return made

    def test_a_rise_over_a_parent_is_named_though_a_later_commit_lowers_it(self):
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            subprocess.run(["git", "init", "-q", str(folder)], check=True)
            old = self.commit(folder, {"positional": 9})
            raised_before_the_rule = self.commit(folder, {"positional": 10}, old)
            first = self.commit(folder, {"positional": 10, house.HISTORY_MARK: 5}, raised_before_the_rule)
            self.assertEqual(house.rises({"positional": 10, house.HISTORY_MARK: 5}, folder), [])
            raised = self.commit(folder, {"positional": 11, house.HISTORY_MARK: 5}, first, subject="Adds a read")
            self.commit(folder, {"positional": 10, house.HISTORY_MARK: 5}, raised)
            found = house.rises({"positional": 10, house.HISTORY_MARK: 5}, folder)
            self.assertEqual(len(found), 1)
            self.assertIn(f"commit {raised[:10]} (Adds a read) raises positional from 10 to 11", found[0])

    def test_a_merge_is_held_to_each_parent_and_the_tree_to_head(self):
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            subprocess.run(["git", "init", "-q", str(folder)], check=True)
            base = self.commit(folder, {"positional": 10, house.HISTORY_MARK: 5})
            lowered = self.commit(folder, {"positional": 8, house.HISTORY_MARK: 5}, base)
            other = self.commit(folder, {"positional": 10, house.HISTORY_MARK: 4}, base)
            self.commit(folder, {"positional": 9, house.HISTORY_MARK: 4}, lowered, other, subject="Merge")
            found = house.rises({"positional": 9, house.HISTORY_MARK: 5}, folder)
            self.assertEqual(len(found), 2, found)
            self.assertIn("(Merge) raises positional from 8 to 9", found[0])
            self.assertIn("the tree's tools/house_figures.json raises listed_setups from 4 to 5", found[1])

    def test_a_checkout_without_history_checks_nothing(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(house.rises({"positional": 9}, Path(folder)), [])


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
