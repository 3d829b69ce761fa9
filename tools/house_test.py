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
void Open(KelWindow window, const std::optional<KelParams>& param = std::nullopt);
namespace KelGUI {
void Show(KelWindow window, const KelParams& param);
void Show(const KelWindows& windows);
bool WindowExists(KelWindow window);
}
class IGameData {
public:
    static bool ServerDataReceived();
};
class Dispatcher {
public:
    static constexpr int kEventCode = 1;
};
struct Shot {
    EventInfo_U info;
};
int IntAt(const EventInfo_U& info, int at);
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

    def test_a_figure_counts_a_value_by_what_it_is_however_it_is_spelled(self):
        cases = [
            ("bag_sends", "void F() { Event(Message::Shot, Parameters{a, b}); Event(Message::Shot, Parameters{a}); }", 1),
            ("bag_sends", "void F(bool c) { Event(Message::Shot, c ? Parameters{a, b} : Parameters{a, b, d}); }", 1),
            ("bag_sends", "void F() { const Parameters shot{a, b}; Event(Message::Shot, shot);\n"
             "auto hit = KelParams::New(a, b); Reaction(Message::Hit, std::move(hit)); const Parameters one{a};\n"
             "Event(Message::Shot, one); }", 2),
            ("bag_sends", "void F(Message kind) { Event(kind, Parameters{a, b}); Event(kind, Pack(hit)); }", 1),
            ("setup_bags", "void F() { const KelParams params{a, b, c}; card->Setup(params); AddItem(kind, at, 0, params); }",
             2),
            ("setup_bags", "void F(KelWindow w) { Open(w, KelParams{a, b}); Open(w, {a, b}); KelGUI::Show(w, KelParams::New(a, b));\n"
             "Open(w, KelParams{a}); KelGUI::Show({KelWindow::Chat, KelWindow::Map}); view.Open(true); }", 3),
            ("setup_bags", "void PageManager::Open(KelWindow window, const std::optional<KelParams>& param) {}", 0),
            ("facade_pointers", "bool F() { return std::ranges::any_of(menus, KelGUI::WindowExists) &&\n"
             "RunUntil(&IGameData::ServerDataReceived); }\nint G() { return Dispatcher::kEventCode; }", 2),
            ("facade_aliases", "#define GUI Orv::KelGUI\n#define SHOW(w) \\\n    KelGUI::Show(w)\n"
             "void F() { GUI::Show(w); SHOW(w); }", 2),
            ("facade_aliases", "typedef Orv::KelGUI Gui;\nvoid F() { Gui::Show(w); }", 1),
            ("tuple_fields", "int F(EventInfo_II& info) { const auto& [unit, team] = info.Fields(); std::tie(a, b) = info.Fields();\n"
             "auto [x, y] = pair; return unit; }", 2),
            ("tuple_fields", "int F(EventInfo_II& info) { using std::get; const auto fields = info.Fields();\n"
             "return std::get<1>(fields) + get<0>(info.Fields()) + std::get<0>(pair); }", 2),
            ("at_reads", "int F(const Shot& shot, const EventInfo_U* info) { return IntAt(shot.info, 3) + IntAt(*info, 1); }", 2),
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
        if figures is None:
            kept.unlink(missing_ok=True)
            (folder / "README").write_text("no figures")
        else:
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

    def test_a_commit_that_drops_a_kept_figure_fails_as_a_rise_would(self):
        kept = {"positional": 10, house.HISTORY_MARK: 5}
        cases = [
            ("drops the figure that marks the rule", {"positional": 12}, "drops listed_setups, which its parent"),
            ("drops another figure", {house.HISTORY_MARK: 5}, "drops positional, which its parent"),
            ("deletes the file", None, "drops positional, which its parent"),
        ]
        for name, dropped, expected in cases:
            with self.subTest(name=name), tempfile.TemporaryDirectory() as folder:
                folder = Path(folder)
                subprocess.run(["git", "init", "-q", str(folder)], check=True)
                base = self.commit(folder, kept)
                child = self.commit(folder, dropped, base, subject="Drops a figure")
                self.commit(folder, kept, child)
                found = house.rises(kept, folder)
                self.assertTrue(any(f"commit {child[:10]} (Drops a figure) {expected}" in line for line in found), found)
                self.assertEqual(any("raises positional" in line for line in found), dropped == {"positional": 12}, found)
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            subprocess.run(["git", "init", "-q", str(folder)], check=True)
            self.commit(folder, kept)
            found = house.rises({"positional": 10}, folder)
            self.assertEqual(len(found), 1, found)
            self.assertIn("the tree's tools/house_figures.json drops listed_setups", found[0])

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
