#!/usr/bin/env python3
"""Holds the house's conventions to figures that may only fall, counted by token over whole statements in src/ and tests/:

    positional       reads of a bag (`Parameters`, `KelParams`, `EventInfo`, a `ValueList`) by type and position:
                     `bag.Get<int>(1)`, `param.Int()`; the receiver's declared type decides, and one that cannot be
                     found counts
    literal          reads of a bag by a literal index: `info[2]`
    accessors        calls of global accessors: `X::Instance()`, `System<T>()`, `StaticContainer::Get`
    hand_sends       sends of a message with several values written by hand: `Event(Message::X, {a, b})`, also through
                     a unit's `SendMessageToFX` and the tests' own `Raise`/`Tell`
    place_fields     reads of a dispatcher payload's field by its place: `info.int1`, `->float2`
    facade_calls     calls of static facades: `KelGUI::Show(...)`
    private_records  record types that a source file declares for itself and reads a bag into (`Unpack<Record>`); the
                     test of `Pack` and `Unpack` themselves is left out, since its records are fixtures of the rule
                     and no message's
    long_functions   function definitions over 40 lines
    long_files       source files over 400 lines
    units            floating-point constants and fields whose comment gives no unit (tools/check_comments.py)
    auto_bags        reads of a bag declared `auto`, by type and position or by a literal index: `auto bag = Pack(x);
                     bag.Get<int>(1)`, where the initializer's type decides
    kind_variables   sends of several values written by hand whose kind is a variable: `Event(kind, {a, b})`
    facade_aliases   calls of a static facade through an alias: `using Gui = KelGUI; Gui::Show(...)`, through
                     `using KelGUI::Show;`, a `typedef` or a macro that names a facade: `#define GUI KelGUI`
    tuple_fields     reads of a dispatcher payload's field by its place in its tuple: `std::get<1>(info.Fields())`, also
                     of a copy of the tuple or by an unqualified `get`, and the tuple taken apart by a structured binding,
                     `auto [unit, team] = info.Fields()`, or by `std::tie(unit, team) = info.Fields()`
    at_reads         reads of a bag by a helper that takes it and a place: `IntAt(info, 3)`, `IntAt(*event.info, 3)`
    listed_setups    a widget's set-up or an item's values given as a list of several values in order:
                     `item.Setup({index, text})`, `AddItem(kind, parent, 0, {player, isOwn})`
    bag_sends        sends, with the kind written or in a variable, of a bag of several values in order however it is
                     made: `Parameters{a, b}`, `Parameters::New(a, b)`, either side of a `?:`, or a bag named first with
                     such values, `const Parameters shot{a, b}; Event(Message::X, shot)`
    setup_bags       a window's or a widget's set-up given as a bag of several values in order where `listed_setups`
                     does not see it: a bag named first with them, `const KelParams setup{a, b}; item.Setup(setup)`, or
                     a window opened with them, `Open(w, KelParams{a, b})`, `KelGUI::Show(w, {a, b})`; a braced list
                     goes to a window only where the function's declared parameter there is a bag
    facade_pointers  a static facade's function handed on to be called: `any_of(windows, KelGUI::WindowExists)`,
                     `&IGameData::ServerDataReceived`

tools/house_figures.json keeps each figure as the tree had it. A figure above its kept one fails: the change adds what the
house wants gone (`--show NAME` lists each place). A figure below it fails too, so that the change that lowers it lowers the
kept figure with it (`--update` writes the tree's figures into the kept ones, as after a merge). A figure may not rise in
any commit either, though a later one bring it down again: each commit whose kept figures, or one of whose parents', hold
`listed_setups` is held to the kept figures of each of its parents, and the tree's to those of HEAD (and of MERGE_HEAD in a
merge), as far as the checkout's history reaches. A figure that a parent kept must be kept by the child too: a commit that
deletes a figure's key, `listed_setups` itself or the whole file fails as a rise would. So a figure that counts more than it
did is a new figure, kept at the tree's count.

Two rules allow none at all, since the checked builds compile a folder's sources in batches as one file: a `using enum`
at file scope, and a name at file scope of a source file (a type, a constant, a `using` alias, a function of its own) that
another source of the same batch can also define.

    tools/house.py [--update] [--show NAME]
"""

import argparse
import json
import re
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_comments  # noqa: E402
import cpp_tokens  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
FOLDERS = [ROOT / "src", ROOT / "tests"]
KEPT = ROOT / "tools" / "house_figures.json"
LONGEST_FILE = 400  # Lines of a source file.
LONGEST_FUNCTION = 40  # Lines of a function's definition, from its name to its closing brace.
BATCH = 8  # Sources that a checked build compiles as one file (CMakePresets.json).

# The test of the record rule itself, whose records stand for no message kind.
RECORD_RULE_TESTS = {"tests/game/foundation/message_fields_test.cpp"}
BAGS = {"Parameters", "KelParams", "ValueList", "EventInfo"}  # And every `EventInfo_*`.
BY_TYPE = {"Get", "Find", "Has"}  # `bag.Get<T>(n)`.
BY_PLACE = {"Bool", "Int", "Float", "String", "Sprite", "Vector2", "Vector3", "Vector4", "GetAt", "GetList", "GetLast",
            "GetTypeAt", "Contains"}  # A bag's own reads of its first value of a type.
LITERAL_NAMES = {"info", "args", "values", "params", "parameters", "bag"}
ACCESSOR_NAMES = {"Instance", "GetInstance", "Current", "Main", "Active"}
SENDS = {"Event", "Send", "Reaction", "Call", "SendMessageToFX", "Raise", "Tell", "tell"}  # Calls that send a kind and a bag.
KINDS = {"Message", "EventId", "KelEvent"}
FACADES = {"KelGUI", "Dispatcher", "BKGUETools", "BKGUEManager", "IGameData"}
PLACE_FIELD = re.compile(r"(?:int|bool|float|dbl|double|str|string|vector)[0-9]")
KEYWORDS = {"return", "const", "constexpr", "static", "inline", "mutable", "volatile", "typename", "auto", "new", "delete",
            "case", "else", "throw", "co_return", "co_await", "co_yield", "using", "namespace", "struct", "class", "enum",
            "operator", "sizeof", "template", "public", "private", "protected", "virtual", "override", "final", "explicit"}
SETUPS = {"Setup", "AddItem"}  # Calls that hand a widget or an item its values, a braced list as well.
OPENINGS = {"Open", "OpenOrSetUp", "Show"}  # Calls that hand a window its set-up.
FIGURES = ["positional", "literal", "accessors", "hand_sends", "place_fields", "facade_calls", "private_records",
           "long_functions", "long_files", "units", "auto_bags", "kind_variables", "facade_aliases", "tuple_fields",
           "at_reads", "listed_setups", "bag_sends", "setup_bags", "facade_pointers"]


def is_bag(type_name):
    return type_name in BAGS or type_name.startswith("EventInfo_")


class Source:
    """One file: its path, lines, tokens and the types of the names that it declares."""

    def __init__(self, path, text=None):
        self.path = path
        self.name = path.relative_to(ROOT).as_posix()
        self.text = path.read_text(encoding="utf-8") if text is None else text
        self.lines = self.text.splitlines()
        self.scan = cpp_tokens.Scan.of(self.text)
        self.items = self.scan.items
        self.declared = declarations(self.items)
        self.includes = re.findall(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', self.text, re.MULTILINE)

    def place(self, index, what):
        return f"{self.name}:{self.items[index].line}: {what}"


def declared_type(items, index):
    """The base type of a declaration whose name is at `index`, or None: `const KelParams& param` gives KelParams."""
    at = index - 1
    while at >= 0 and items[at].text in ("&", "*", "&&", "const"):
        at -= 1
    if at < 0:
        return None
    if items[at].text in (">", ">>"):
        depth = 0
        while at >= 0:
            depth += {">": 1, ">>": 2, "<": -1}.get(items[at].text, 0)
            if depth <= 0 and items[at].text == "<":
                break
            at -= 1
        at -= 1
    if at < 0 or items[at].kind != "name" or items[at].text in KEYWORDS - {"auto"}:
        return None
    if at > 0 and items[at - 1].text in (".", "->"):
        return None
    return items[at].text


def declarations(items):
    """Each declared name with its base type, in the order of the declarations."""
    found = {}
    for index, token in enumerate(items[1:-1], 1):
        if token.kind != "name" or items[index + 1].text not in (";", "=", ",", ")", "{", ":", "["):
            continue
        if items[index - 1].kind == "name" and items[index - 1].text in ("return", "case", "goto", "using", "namespace"):
            continue
        if (kind := declared_type(items, index)) and kind != token.text:
            found.setdefault(token.text, []).append((index, kind))
    return found


CONTAINERS = {"vector", "deque", "list", "span", "optional"}  # Of a bag, their elements are bags.


def function_types(sources):
    """The return types of the functions that the headers declare, by name; a container of bags gives `[Bag]`."""
    found = {}
    for source in sources:
        items = source.items
        for index, token in enumerate(items[1:-1], 1):
            if token.kind == "name" and items[index + 1].text == "(" and (kind := declared_type(items, index)):
                if kind in CONTAINERS and items[index - 1].text in (">", ">>"):
                    element = element_type(items, index)
                    kind = f"[{element}]" if element else kind
                found.setdefault(token.text, set()).add(kind)
    return found


def element_type(items, index):
    """The bag that the container type ending just before `index` holds: `std::vector<Parameters> Of(` gives Parameters."""
    at = index - 1
    while at > 0 and items[at].text not in ("<",):
        at -= 1
    inner = [token.text for token in items[at + 1:index - 1] if token.text not in ("const", "::", "Orv", "Engine")]
    return inner[0] if len(inner) == 1 and is_bag(inner[0]) else None


def parameter_types(sources):
    """For each function that the headers declare, by name, the places of its parameters whose type is a bag, or holds one:
    `void Open(KelWindow window, const std::optional<KelParams>& param)` gives Open {1}."""
    found = {}
    for source in sources:
        items = source.items
        for index, token in enumerate(items[1:-1], 1):
            if token.kind != "name" or items[index + 1].text != "(" or not declared_type(items, index):
                continue
            for place, start in enumerate(arguments(items, index + 1)):
                end = start
                while end < len(items) and items[end].text not in (",", ")", "="):
                    end = cpp_tokens.matching(items, end) + 1 if items[end].text in ("<", "(") else end + 1
                if any(is_bag(item.text) for item in items[start:end]):
                    found.setdefault(token.text, set()).add(place)
    return found


def facade_functions(sources):
    """The functions of each static facade: those that a facade's namespace or class declares."""
    found = set()
    for source in sources:
        items = source.items
        for index, token in enumerate(items[:-2]):
            if token.text not in ("namespace", "class", "struct") or items[index + 1].text not in FACADES:
                continue
            opener = index + 2
            while opener < len(items) and items[opener].text not in ("{", ";"):
                opener += 1
            if opener == len(items) or items[opener].text == ";":
                continue
            close = cpp_tokens.matching(items, opener)
            depth = 0
            for at in range(opener + 1, close):
                depth += {"{": 1, "}": -1}.get(items[at].text, 0)
                if depth == 0 and items[at].kind == "name" and items[at + 1].text == "(" and declared_type(items, at):
                    found.add((items[index + 1].text, items[at].text))
    return found


class Reader:
    """Decides what a receiver is: by its declaration in the file, else in the headers."""

    def __init__(self, sources):
        headers = [source for source in sources if source.path.suffix == ".h"]
        self.returns = function_types(headers)
        self.bag_parameters = parameter_types(headers)
        self.facade_functions = facade_functions(headers)
        self.headers = {}
        for source in headers:
            for folder in ("src", "tests"):
                if source.name.startswith(folder + "/"):
                    self.headers[source.name[len(folder) + 1:]] = source
        self.members = {}
        for source in headers:
            for name, kinds in source.declared.items():
                self.members.setdefault(name, set()).update(kind for _, kind in kinds)

    def receiver_type(self, source, index):
        """The types that the expression ending just before the `.` or `->` at `index` may have, or None if unknown."""
        items = source.items
        last = items[index - 1]
        if last.text == ")":
            opener = index - 2
            depth = 1
            while opener >= 0 and depth:
                depth += {")": 1, "(": -1}.get(items[opener].text, 0)
                opener -= 1
            name = items[opener] if opener >= 0 else None
            if name is not None and name.text in (">", ">>"):
                # `services.Get<World>()` gives the type that it names.
                start = opener
                while start > 0 and items[start].text != "<":
                    start -= 1
                if start > 0 and items[start - 1].text in BY_TYPE and items[opener - 1].kind == "name":
                    return {items[opener - 1].text}
                return None
            return self.returns.get(name.text) if name is not None and name.kind == "name" else None
        if last.text == "]":
            return {"Value"}  # An element of a list or a map is a boxed value, which holds one thing by its type.
        if last.kind != "name":
            return None
        if last.text == "this":
            return None
        earlier = [kind for at, kind in source.declared.get(last.text, []) if at < index]
        if earlier:
            return {earlier[-1]}
        if last.text in source.declared:
            return {source.declared[last.text][-1][1]}
        for included in source.includes:
            header = self.headers.get(included)
            if header is not None and last.text in header.declared:
                return {kind for _, kind in header.declared[last.text]}
        return self.members.get(last.text)


def count(sources, with_units=True):
    """Each figure's places, as "file:line: what"."""
    reader = Reader(sources)
    found = {name: [] for name in FIGURES}
    records = set()
    for source in sources:
        items = source.items
        texts = [token.text for token in items]
        for index, token in enumerate(items):
            text = token.text
            if text in (".", "->") and index + 1 < len(items):
                count_member(source, reader, index, found)
            elif text == "[" and index > 0 and index + 2 < len(items) and items[index + 1].kind == "number" and \
                    texts[index + 2] == "]":
                kinds = reader.receiver_type(source, index)
                if items[index - 1].text in LITERAL_NAMES or (kinds and any(is_bag(kind) for kind in kinds)):
                    found["literal"].append(source.place(index - 1, f"{items[index - 1].text}[{items[index + 1].text}]"))
            elif text == "::" and 0 < index < len(items) - 2:
                count_qualified(source, reader, index, found)
            elif text == "System" and texts[index + 1:index + 2] == ["<"] and index + 1 < len(items):
                close = cpp_tokens.matching(items, index + 1)
                if texts[close + 1:close + 3] == ["(", ")"]:
                    found["accessors"].append(source.place(index, "System<...>()"))
            elif text in SENDS and texts[index + 1:index + 2] == ["("]:
                count_send(source, reader, index, found)
            if text in SETUPS | OPENINGS and texts[index + 1:index + 2] == ["("]:
                count_setup(source, reader, index, found)
            elif text == "get" and texts[index + 1:index + 2] == ["<"] and \
                    (texts[index - 2:index] == ["std", "::"] or texts[index - 1] not in (".", "->", "::")):
                count_tuple_field(source, index, found)
            elif text in ("[", "tie") and token.kind != "string":
                count_taken_apart(source, index, found)
            elif token.kind == "name" and len(text) > 2 and text.endswith("At") and texts[index + 1:index + 2] == ["("]:
                count_at_read(source, reader, index, found)
        count_aliases(source, found)
        count_auto_bags(source, reader, found)
        if source.path.suffix == ".cpp" and source.name not in RECORD_RULE_TESTS:
            records.update(private_records(source))
        for function in source.scan.functions:
            if function.lines() > LONGEST_FUNCTION:
                found["long_functions"].append(f"{source.name}:{function.first}: {function.name}, {function.lines()} lines")
        if len(source.lines) > LONGEST_FILE:
            found["long_files"].append(f"{source.name}: {len(source.lines)} lines")
    found["private_records"] = sorted(records)
    for path, number, declaration in check_comments.quantities_without_unit() if with_units else []:
        found["units"].append(f"{path.relative_to(ROOT).as_posix()}:{number}: {declaration} gives no unit")
    return found


def count_member(source, reader, index, found):
    """A read after `.` or `->`: by type and position, by a bag's own reads, or of a payload's field by its place."""
    items = source.items
    member = items[index + 1]
    following = items[index + 2].text if index + 2 < len(items) else ""
    if PLACE_FIELD.fullmatch(member.text):
        found["place_fields"].append(source.place(index + 1, f"{items[index].text}{member.text}"))
        return
    if member.text not in BY_TYPE | BY_PLACE or following not in ("<", "("):
        return
    kinds = reader.receiver_type(source, index)
    bag = kinds is not None and any(is_bag(kind) for kind in kinds)
    if member.text in BY_TYPE and following == "<":
        close = cpp_tokens.matching(items, index + 2)
        if close + 1 < len(items) and items[close + 1].text == "(" and (kinds is None or bag):
            found["positional"].append(source.place(index, f"{items[index - 1].text}{items[index].text}{member.text}<>"))
    elif member.text in BY_PLACE and bag:
        found["positional"].append(source.place(index, f"{items[index - 1].text}{items[index].text}{member.text}"))


def count_qualified(source, reader, index, found):
    """`X::Instance()`, `StaticContainer::Get` and the static facades' calls, also of a function handed on to be called."""
    items = source.items
    owner, member = items[index - 1], items[index + 1]
    if owner.kind != "name" or member.kind != "name":
        return
    call = items[index + 2].text == "("
    handed = not call and (owner.text, member.text) in reader.facade_functions and \
        items[index + 2].text not in ("<", "::") and items[index - 2].text not in ("using", "::") and \
        not (index > 1 and items[index - 2].kind == "name")
    if member.text in ACCESSOR_NAMES and call and items[index + 3].text == ")" and owner.text[0].isupper():
        found["accessors"].append(source.place(index, f"{owner.text}::{member.text}()"))
    elif owner.text == "StaticContainer" and member.text in ("Get", "Set"):
        found["accessors"].append(source.place(index, f"StaticContainer::{member.text}"))
    if owner.text in FACADES and call:
        found["facade_calls"].append(source.place(index, f"{owner.text}::{member.text}"))
    elif handed:
        found["facade_pointers"].append(source.place(index, f"{owner.text}::{member.text}"))


def several(items, start):
    """Whether the braced list that opens at `start` holds more than one value."""
    close = cpp_tokens.matching(items, start)
    depth = 0
    for token in items[start + 1:close]:
        depth += {"(": 1, "{": 1, "[": 1, ")": -1, "}": -1, "]": -1}.get(token.text, 0)
        if depth == 0 and token.text == ",":
            return True
    return False


def arguments(items, opener):
    """The index of the first token of each argument of the call whose parenthesis opens at `opener`."""
    close = cpp_tokens.matching(items, opener)
    starts = [opener + 1] if opener + 1 < close else []
    depth = 0
    for at in range(opener + 1, close):
        depth += {"(": 1, "{": 1, "[": 1, ")": -1, "}": -1, "]": -1}.get(items[at].text, 0)
        if depth == 0 and items[at].text == ",":
            starts.append(at + 1)
    return starts


def listing(type_name):
    """Whether the bag type holds its values in a list, by their order: a dispatcher's payload of named fields does not."""
    return is_bag(type_name) and (not type_name.startswith("EventInfo_") or type_name == "EventInfo_U")


def made_listed(items, start):
    """Whether the bag made at `start` holds several values in order: `Parameters{a, b}`, `KelParams(a, b)` or
    `KelParams::New(a, b)`."""
    if not listing(items[start].text) or start + 1 >= len(items) or (start > 0 and items[start - 1].text in ("::", ".", "->")):
        return False
    following = items[start + 1].text
    if following == "{":
        return several(items, start + 1)
    if following == "(":
        return len(arguments(items, start + 1)) > 1
    return following == "::" and items[start + 2].text == "New" and items[start + 3].text == "(" and \
        len(arguments(items, start + 3)) > 1


def named_listed(source, at):
    """Whether the bag declared by the name at `at` starts with several values in order: `KelParams setup{a, b}`,
    `Parameters shot = {a, b}`, `auto shot = Parameters::New(a, b)`."""
    items = source.items
    kinds = [kind for place, kind in source.declared.get(items[at].text, []) if place == at]
    if not kinds or not (listing(kinds[0]) or kinds[0] == "auto") or at + 2 >= len(items):
        return False
    following = items[at + 1].text
    if following == "=":
        return (items[at + 2].text == "{" and listing(kinds[0]) and several(items, at + 2)) or made_listed(items, at + 2)
    if following in ("{", "(") and listing(kinds[0]):
        return several(items, at + 1) if following == "{" else len(arguments(items, at + 1)) > 1
    return False


def listed_bag(source, start, end):
    """Whether the argument from `start` to `end` is a bag of several values in order however it is made: made so in the
    argument itself, on either side of a `?:`, or the latest declared bag of the name that the argument gives."""
    items = source.items
    if any(made_listed(items, at) for at in range(start, end)):
        return True
    names = [at for at in range(start, end) if items[at].kind == "name" and items[at].text not in ("std", "move")]
    if len(names) != 1 or (names[0] > start and items[names[0] - 1].text in (".", "->")):
        return False
    earlier = [place for place, _ in source.declared.get(items[names[0]].text, []) if place < start]
    return bool(earlier) and named_listed(source, earlier[-1])


def argument_spans(items, opener):
    """The first and the one past the last token of each argument of the call whose parenthesis opens at `opener`."""
    starts = arguments(items, opener)
    ends = [following - 1 for following in starts[1:]] + [cpp_tokens.matching(items, opener)]
    return list(zip(starts, ends))


def count_send(source, reader, index, found):
    """`Event(Message::X, {a, b})`: a message kind and a braced list of several values, or a bag of several values in order
    however it is made; or the same with the kind in a variable, `Event(kind, {a, b})`."""
    items = source.items
    texts = [token.text for token in items[index:index + 6]]
    spans = argument_spans(items, index + 1)
    if len(spans) < 2:
        return
    braced = items[spans[1][0]].text == "{" and several(items, spans[1][0])
    made = not braced and any(listed_bag(source, start, end) for start, end in spans[1:])
    if len(texts) >= 4 and items[index + 2].kind == "name" and texts[3] == ",":
        kinds = reader.receiver_type(source, index + 3)
        if not kinds or not kinds & KINDS:
            return
        what = f"{texts[0]}({texts[2]}, {{...}})"
        kind = "kind_variables"
    elif len(texts) >= 6 and texts[2] in KINDS and texts[3] == "::" and texts[5] == ",":
        what = f"{texts[0]}({texts[2]}::{texts[4]}, {{...}})"
        kind = "hand_sends"
    else:
        return
    if braced:
        found[kind].append(source.place(index, what))
    elif made:
        found["bag_sends"].append(source.place(index, what))


def count_setup(source, reader, index, found):
    """`item.Setup({index, text})`, `Open(w, KelParams{a, b})`: a window's or a widget's values as a list in order, braced
    or as a bag's own list, or in a bag named first with them."""
    items = source.items
    before = items[index - 1] if index > 0 else None
    if before is not None and (before.text == "void" or before.kind == "name" and before.text not in ("return",)):
        return  # A declaration or a definition, not a call.
    ahead = items[index - 3] if index > 2 else None
    if before is not None and before.text == "::" and ahead is not None and \
            (ahead.kind == "name" and ahead.text != "return" or ahead.text in ("&", "*", ">")):
        return  # A definition of a class's function: `void PageManager::Open(`.
    name = items[index].text
    spans = argument_spans(items, index + 1)
    if name in SETUPS and before is not None and before.text != "::" and \
            any(listed_in_place(items, start) for start, _ in spans):
        found["listed_setups"].append(source.place(index, f"{name}({{...}})"))
        return
    for place, (start, end) in enumerate(spans):
        braced = items[start].text == "{" and several(items, start) and place in reader.bag_parameters.get(name, set())
        if braced or listed_bag(source, start, end):
            found["setup_bags"].append(source.place(index, f"{name}({{...}})"))
            return


def listed_in_place(items, start):
    """Whether the argument at `start` begins with a list of several values in order: `{a, b}`, `KelParams{a, b}` or
    `KelParams::New(a, b)`."""
    if items[start].text == "{":
        return several(items, start)
    if not is_bag(items[start].text) or start + 1 >= len(items):
        return False
    following = items[start + 1].text
    if following == "{":
        return several(items, start + 1)
    return following == "::" and items[start + 2].text == "New" and items[start + 3].text == "(" and \
        len(arguments(items, start + 3)) > 1


def gives_fields(items, start, end):
    """Whether the expression from `start` to `end` ends in a payload's tuple of fields: `info.Fields()`."""
    texts = [token.text for token in items[start:end]]
    return texts[-3:] == ["Fields", "(", ")"] and len(texts) > 3


def fields_copies(source):
    """The indices of the declarations that copy a payload's tuple of fields: `auto fields = info.Fields();`."""
    if not hasattr(source, "fields_copies"):
        items = source.items
        source.fields_copies = set()
        for declarations_of_name in source.declared.values():
            for at, kind in declarations_of_name:
                if kind == "auto" and items[at + 1].text == "=":
                    end = at + 2
                    while end < len(items) and items[end].text not in (";", ","):
                        end = cpp_tokens.matching(items, end) + 1 if items[end].text in ("(", "{", "[") else end + 1
                    if gives_fields(items, at + 2, end):
                        source.fields_copies.add(at)
    return source.fields_copies


def count_tuple_field(source, index, found):
    """`std::get<1>(info.Fields())`: a payload's field read by its place, also of a copy of the tuple."""
    items = source.items
    close = cpp_tokens.matching(items, index + 1)
    if close + 1 >= len(items) or items[close + 1].text != "(":
        return
    end = cpp_tokens.matching(items, close + 1)
    inside = [token.text for token in items[close + 2:end]]
    read = any(inside[at:at + 3] == ["Fields", "(", ")"] for at in range(len(inside)))
    if not read and len(inside) == 1 and items[close + 2].kind == "name" and items[index + 2].kind == "number":
        earlier = [at for at, _ in source.declared.get(inside[0], []) if at < index]
        read = bool(earlier) and earlier[-1] in fields_copies(source)
    if read:
        found["tuple_fields"].append(source.place(index, f"get<{items[index + 2].text}>(...Fields())"))


def count_taken_apart(source, index, found):
    """`auto [unit, team] = info.Fields()` and `std::tie(unit, team) = info.Fields()`: a payload's fields by their places."""
    items = source.items
    if items[index].text == "[":
        at = index - 1
        while at >= 0 and items[at].text in ("&", "&&", "const"):
            at -= 1
        if at < 0 or items[at].text != "auto":
            return
    elif index < 2 or items[index - 1].text != "::" or items[index - 2].text != "std" or items[index + 1].text != "(":
        return
    close = cpp_tokens.matching(items, index if items[index].text == "[" else index + 1)
    if close + 2 >= len(items) or items[close + 1].text not in ("=", "(", "{"):
        return
    end = close + 2
    while end < len(items) and items[end].text != ";":
        end = cpp_tokens.matching(items, end) + 1 if items[end].text in ("(", "{", "[") else end + 1
    initializer_end = end - 1 if items[close + 1].text in ("(", "{") else end
    if gives_fields(items, close + 2, initializer_end):
        found["tuple_fields"].append(source.place(index, "...Fields() taken apart"))


def count_at_read(source, reader, index, found):
    """`IntAt(info, 3)`: a helper that reads a bag at a place."""
    items = source.items
    if index > 0 and (items[index - 1].kind == "name" and items[index - 1].text != "return" or
                      items[index - 1].text in ("::", ">", ">>", "&", "*")):
        return  # A declaration or a definition.
    starts = arguments(items, index + 1)
    if len(starts) < 2 or items[starts[1] - 2].kind != "name":
        return
    # The bag is what the first argument ends in: `info`, `*info`, `event.info`.
    kinds = reader.receiver_type(source, starts[1] - 1)
    if kinds and any(is_bag(kind) for kind in kinds):
        found["at_reads"].append(source.place(index, f"{items[index].text}({items[starts[1] - 2].text}, ...)"))


MACRO = re.compile(r"^[ \t]*#[ \t]*define[ \t]+(\w+)(\([^)]*\))?[ \t]*((?:[^\n]*\\\n)*[^\n]*)", re.MULTILINE)


def facade_aliases(source):
    """The names that a file gives the static facades: `using Gui = KelGUI;`, `typedef KelGUI Gui;`, `using KelGUI::Show;`
    and a macro whose body names a facade, `#define GUI KelGUI`."""
    texts = [token.text for token in source.items]
    owners, members = {}, set()
    for index, text in enumerate(texts):
        if text not in ("using", "typedef"):
            continue
        end = texts.index(";", index) if ";" in texts[index:] else len(texts)
        statement = [word for word in texts[index + 1:end] if word not in ("::", "Orv")]
        if text == "typedef" and len(statement) == 2 and statement[0] in FACADES:
            owners[statement[1]] = statement[0]
        elif text == "typedef":
            continue
        elif len(statement) == 3 and statement[1] == "=" and statement[2] in FACADES:
            owners[statement[0]] = statement[2]
        elif len(statement) == 2 and statement[0] in FACADES:
            members.add(statement[1])
    for name, parameters, body in MACRO.findall(source.text):
        words = [token.text for token in cpp_tokens.tokens(body.replace("\\\n", " "))]
        named = [word for word in words if word not in ("::", "Orv")]
        if not parameters and len(named) == 1 and named[0] in FACADES:
            owners[name] = named[0]
        elif any(word in FACADES for word in words):
            members.add(name)
    return owners, members


def count_aliases(source, found):
    """Calls of a facade through a name that the file gives it."""
    owners, members = facade_aliases(source)
    if not owners and not members:
        return
    items = source.items
    for index, token in enumerate(items[:-2]):
        if items[index + 1].text == "::" and token.text in owners and items[index + 2].kind == "name" and \
                items[index + 3].text == "(":
            found["facade_aliases"].append(source.place(index, f"{token.text}::{items[index + 2].text}"))
        elif token.text in members and items[index + 1].text == "(" and items[index - 1].text not in (".", "->", "::"):
            found["facade_aliases"].append(source.place(index, token.text))


ELEMENT_CALLS = {"back", "front", "at"}  # Reads of one element of a container.


def initializer_type(source, reader, index):
    """The types that the initializer of the `auto` declaration whose name is at `index` may give: a bag's constructor,
    the last call of the expression (an element of the container that a call gives, after `back()` or `[i]`), or the
    declared type of a name that it copies. A range `for` gives an element of its range."""
    items = source.items
    ranged = items[index + 1].text == ":"
    if items[index + 1].text != "=" and not ranged:
        return set()
    start = index + 2
    end, depth = start, 0
    while end < len(items):
        text = items[end].text
        if depth == 0 and (text in (";", ",") or (ranged and text == ")")):
            break
        depth += {"(": 1, "{": 1, "[": 1, ")": -1, "}": -1, "]": -1}.get(text, 0)
        end += 1
    expression = items[start:end]
    if not expression:
        return set()
    if is_bag(expression[0].text) and not ranged:
        return {expression[0].text}
    calls = []
    element = ranged
    depth = 0
    for at, token in enumerate(expression):
        if depth == 0 and token.kind == "name" and at + 1 < len(expression):
            following = expression[at + 1].text
            if following == "<":
                close = cpp_tokens.matching(expression, at + 1)
                following = expression[close + 1].text if close + 1 < len(expression) else ""
            if following == "(":
                if token.text in ELEMENT_CALLS:
                    element = True
                else:
                    calls.append(token.text)
        if depth == 0 and token.text == "[" and calls:
            element = True
        depth += {"(": 1, "{": 1, "[": 1, ")": -1, "}": -1, "]": -1}.get(token.text, 0)
    if calls:
        kinds = reader.returns.get(calls[-1], set()) | source_returns(source).get(calls[-1], set())
    elif len(expression) == 1 and expression[0].kind == "name":
        kinds = {kind for at, kind in source.declared.get(expression[0].text, []) if at < index and kind != "auto"}
    else:
        return set()
    if element:
        return {kind[1:-1] for kind in kinds if kind.startswith("[")}
    return kinds


def source_returns(source):
    if not hasattr(source, "returns"):
        source.returns = function_types([source])
    return source.returns


def count_auto_bags(source, reader, found):
    """Reads of a bag whose declaration says only `auto`, as `positional` and `literal` count them of a declared bag."""
    items = source.items
    bags = {}
    for name, declarations_of_name in source.declared.items():
        for at, kind in declarations_of_name:
            made = initializer_type(source, reader, at)
            if kind == "auto" and made and all(is_bag(bag) for bag in made):
                bags.setdefault(name, []).append(at)
    if not bags:
        return
    for index, token in enumerate(items[:-3]):
        if token.kind != "name" or token.text not in bags or (index > 0 and items[index - 1].text in (".", "->", "::")):
            continue
        earlier = [at for at, _ in source.declared[token.text] if at < index]
        if not earlier or earlier[-1] not in bags[token.text]:
            continue
        member, following = items[index + 2].text, items[index + 3].text
        if items[index + 1].text in (".", "->") and ((member in BY_TYPE and following == "<") or
                                                     (member in BY_PLACE and following == "(")):
            found["auto_bags"].append(source.place(index, f"{token.text}{items[index + 1].text}{member}"))
        elif items[index + 1].text == "[" and items[index + 2].kind == "number" and following == "]":
            found["auto_bags"].append(source.place(index, f"{token.text}[{member}]"))


def private_records(source):
    """The record types that the file declares for itself and unpacks a bag into."""
    items = source.items
    own = {items[index + 1].text for index, token in enumerate(items[:-1])
           if token.text in ("struct", "class") and source.scan.at_file_scope[index] and items[index + 1].kind == "name"}
    for index, token in enumerate(items[:-3]):
        if token.text.startswith("Unpack") and items[index + 1].text == "<" and items[index + 2].text in own:
            yield f"{source.name}: {items[index + 2].text}"


def file_scope_names(source):
    """The names that a source file defines at file scope, each with the namespace it is in, its line and, for an alias,
    the type that it names."""
    items = source.items
    texts = [token.text for token in items]
    scope = source.scan.at_file_scope
    statement = 0
    for index, token in enumerate(items):
        if not scope[index]:
            if token.text == "}" and (index + 1 == len(items) or scope[index + 1]):
                statement = index + 1
            continue
        if token.text in (";", "{", "}"):
            head = texts[statement:index]
            where = source.scan.namespaces[index]
            if token.text == "{" and len(head) >= 2 and head[0] in ("struct", "class", "enum", "union"):
                names = [text for text in head[1:3] if text not in ("class", "struct") and re.fullmatch(r"\w+", text)]
                if names and ":" not in head[:head.index(names[0]) + 1]:
                    yield where, names[0], items[index].line, None
            elif token.text == ";" and head[:1] == ["using"] and len(head) >= 3 and head[2] == "=":
                # An alias may be declared again as the same type.
                yield where, head[1], items[index].line, "".join(head[3:])
            elif token.text in (";", "{") and head and head[0] in ("constexpr", "const", "static", "inline"):
                equals = next((at for at, text in enumerate(head) if text in ("=", "{", "[", "(")), len(head))
                if equals > 1 and head[equals:equals + 1] != ["("] and re.fullmatch(r"[A-Za-z_]\w*", head[equals - 1]) \
                        and head[equals - 2] != "::":
                    yield where, head[equals - 1], items[statement + equals - 1].line, None
            elif token.text == "{" and (source.scan.in_anonymous[index] or head[:1] == ["static"]) and "(" in head:
                opener = head.index("(")
                if opener > 0 and re.fullmatch(r"[A-Za-z_]\w*", head[opener - 1]) and "::" not in head[:opener]:
                    close = cpp_tokens.matching(items[statement:index], opener)
                    yield where, head[opener - 1] + "(" + " ".join(head[opener + 1:close]) + ")", items[index].line, None
            statement = index + 1


def batches(sources):
    """The sources that a checked build may compile as one file: a target's sources in the order of its folders, in runs."""
    cpp = [source for source in sources if source.path.suffix == ".cpp" and source.path.name != "main.cpp"]
    by_folder = {}
    for source in cpp:
        by_folder.setdefault(source.path.parent, []).append(source)
    groups = {}
    for source in cpp:
        parts = source.path.relative_to(ROOT).parts
        groups.setdefault(parts[:3] if parts[:2] == ("src", "game") else parts[:2], []).append(source)
    floors = re.findall(r"^[a-z]+:(.*)", (ROOT / "src/game/floors.txt").read_text(), re.MULTILINE)
    order = {folder: rank for rank, folder in enumerate(" ".join(floors).replace("+", " ").split())}
    targets = {}
    for key, members in groups.items():
        target = ("src", "game", str(min(r for r, line in enumerate(floors) if key[2] in line.replace("+", " ").split()))) \
            if key[:2] == ("src", "game") and len(key) > 2 and key[2] in order else key
        targets.setdefault(target, []).extend(members)
    for target, members in targets.items():
        members.sort(key=lambda source: (order.get(source.path.relative_to(ROOT).parts[2], 0)
                                         if target[:2] == ("src", "game") else 0, source.name))
        yield from (members[start:start + BATCH] for start in range(len(members)))
    yield from by_folder.values()


def clashes(sources):
    """Each name at file scope that two sources that may share a batch both define."""
    names = {source.name: list(file_scope_names(source)) for source in sources if source.path.suffix == ".cpp"}
    found = set()
    for run in batches(sources):
        seen = {}
        for source in run:
            for where, name, line, alias in names.get(source.name, []):
                key = (where, name)
                first = seen.setdefault(key, (source.name, line, alias))
                if first[0] != source.name and (alias is None or alias != first[2]):
                    found.add(f"{source.name}:{line}: {name.split('(')[0]} is also defined at file scope in "
                              f"{first[0]}:{first[1]}, which a checked build can compile with it as one file")
    return sorted(found)


def file_scope_using_enum(sources):
    for source in sources:
        items = source.items
        for index, token in enumerate(items[:-1]):
            if token.text == "using" and items[index + 1].text == "enum" and source.scan.at_file_scope[index]:
                yield source.place(index, "a `using enum` at file scope: keep it inside the functions that read it")


# A kept file that holds this figure was written under the rule that no commit raises a figure over its parents.
HISTORY_MARK = "listed_setups"


def git(root, *arguments):
    """The output of a git command in the checkout, or None where there is no history at hand."""
    try:
        done = subprocess.run(["git", "-C", str(root), *arguments], capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        return None
    return done.stdout


def kept_at(root, revisions):
    """The kept figures at each of the revisions, where the history holds them; none where the file is not readable."""
    if not revisions:
        return {}
    lines = "".join(f"{revision}:{KEPT.relative_to(ROOT).as_posix()}\n" for revision in revisions)
    output = subprocess.run(["git", "-C", str(root), "cat-file", "--batch"], input=lines.encode(), capture_output=True,
                            check=False).stdout
    found, at = {}, 0
    for revision in revisions:
        end = output.index(b"\n", at)
        header = output[at:end].split()
        at = end + 1
        if len(header) < 3 or header[1] != b"blob":
            continue
        size = int(header[2])
        try:
            figures = json.loads(output[at:at + size])
        except ValueError:
            figures = {}
        found[revision] = figures if isinstance(figures, dict) else {}
        at += size + 1
    return found


def rises(figures_now, root=ROOT):
    """Each kept figure that a commit raised over one of its parents, from the first commit that keeps its figures under
    this rule, and each that the tree's kept figures raise over the commits that they are about to follow. A parent that
    the checkout's history does not hold (a shallow clone) goes unchecked."""
    listed = git(root, "rev-list", "--parents", "HEAD")
    if listed is None:
        return []
    commits = [line.split() for line in listed.splitlines() if line.strip()]
    heads = ["HEAD"] + (["MERGE_HEAD"] if git(root, "rev-parse", "-q", "--verify", "MERGE_HEAD") else [])
    kept = kept_at(root, sorted({name for line in commits for name in line}) + heads)
    found = []

    def compare(figures, parent, what):
        before = kept.get(parent, {})
        for name, figure in before.items():
            if name not in figures:
                found.append(f"{what()} drops {name}, which its parent {parent[:10]} kept at {figure}: a kept figure stays "
                             f"kept, in every commit")
            elif figures[name] > figure:
                found.append(f"{what()} raises {name} from {figure} to {figures[name]} over its parent {parent[:10]}: a kept "
                             f"figure may only fall, in every commit")

    for commit, *parents in commits:
        figures = kept.get(commit, {})
        held = [parent for parent in parents if HISTORY_MARK in figures or HISTORY_MARK in kept.get(parent, {})]
        for parent in held:
            compare(figures, parent, lambda: f"commit {commit[:10]} ({git(root, 'log', '-1', '--format=%s', commit).strip()})")
    for head in heads:
        compare(figures_now, head, lambda: "the tree's tools/house_figures.json")
    return found


def read_sources():
    for folder in FOLDERS:
        for path in sorted(folder.rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                try:
                    yield Source(path)
                except UnicodeDecodeError:
                    continue


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--update", action="store_true", help="keep the tree's figures")
    parser.add_argument("--show", metavar="NAME", choices=FIGURES, help="list the places that one figure counts")
    arguments = parser.parse_args()
    sources = list(read_sources())
    found = count(sources)
    figures = {name: len(found[name]) for name in FIGURES}
    if arguments.show:
        print("\n".join(found[arguments.show]))
        return 0

    failed = False
    for message in [*file_scope_using_enum(sources), *clashes(sources)]:
        print(f"house: {message}")
        failed = True
    if arguments.update:
        KEPT.write_text(json.dumps(figures, indent=4) + "\n")
        print("kept: " + ", ".join(f"{name} {figure}" for name, figure in figures.items()))
        return 1 if failed else 0

    kept = json.loads(KEPT.read_text())
    for message in rises(kept):
        print(f"house: {message}")
        failed = True
    for name, figure in figures.items():
        if figure > kept.get(name, 0):
            print(f"house: {name} now {figure}, kept {kept.get(name, 0)}: the change adds what the house wants gone "
                  f"(tools/house.py --show {name})")
            failed = True
        elif figure < kept.get(name, 0):
            print(f"house: {name} now {figure}, kept {kept[name]}: the change lowers it, so lower the kept figure with it: "
                  f"run tools/house.py --update and commit tools/house_figures.json")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
