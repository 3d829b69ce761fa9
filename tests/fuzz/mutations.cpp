/*
 * Changes one fuzz input according to its shape, so that it stays readable to the first parser but
 * carries a value the code behind may not expect. Mutate picks the way: binary input gets a number
 * written over some of its bytes, a document gets one node changed, and requests get a line
 * repeated, a path changed or a form field changed as a document. The choices come from the dice
 * passed in, so the same seed gives the same mutant.
 */
#include "fuzz/mutations.h"

#include "backend/route_table.h"
#include "engine/core/bytes.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/http/url.h"

namespace Fuzzing {
namespace {

using namespace Engine;

/// Edges of the number types, and ids of players, bots, soldiers, weapons and buffs.
constexpr int kAwkwardInts[] = {0,   1,   2,   3,   4,     5,     8,     -1,    -2,      51,      100,         255,
                                301, 302, 900, 901, 10000, 11000, 12000, 65536, INT_MAX, INT_MIN, INT_MAX - 1, 1'000'000'000};
constexpr float kAwkwardFloats[] = {NAN, INFINITY, -INFINITY, 3e38f, -3e38f, 1e19f, 1e10f, 1e-40f, -1, 0.5f};
constexpr std::string_view kAwkwardDocuments =
    R"([null, true, false, "", "x", "-1", "1e30", "Gold", "Silver", "{0}<color=", "../..", "\u0000", [], {}, [null], [[]], [{}], [-1], {"": null},
        {"-1": {}}, 0.5, -0.5, 1e10, 1e38, 1e308, -1e308, 4294967296, 9223372036854775807, -9223372036854775808])";

std::string MutateBinary(std::string input, Random& dice) {
    ByteWriter word(dice.Chance(0.5f) ? ByteOrder::little : ByteOrder::big);
    if (dice.Chance(0.7f)) {
        word.Write<int>(dice.Pick(kAwkwardInts));
    } else {
        word.Write<float>(dice.Pick(kAwkwardFloats));
    }
    // Guards the unsigned subtraction below, which would wrap for an input shorter than the word.
    if (input.size() < word.Size()) return input;
    // The length stays as it was. For 10 bytes and a word of 4 the call is Range(0, 7), as 6 is
    // the last start that fits.
    return input.replace(dice.Range(0, static_cast<int>(input.size() - word.Size()) + 1), word.Size(), AsText(word.Data()));
}

Json AwkwardValue(Random& dice) {
    // Parsed once, on first use; value() throws if the text above is no longer valid JSON.
    static const Json values = Json::Parse(kAwkwardDocuments).value();
    return dice.Chance(0.5f) ? Json(dice.Pick(kAwkwardInts)) : dice.Pick(values.Items());
}

// Lists the node itself before what it holds, so the list is never empty. The pointers lead into
// the tree and may dangle once it changes, which is why MutateNode collects afresh for its single
// change.
void Collect(Json& node, std::vector<Json*>& nodes) {
    nodes.push_back(&node);
    for (Json& item : node.IsArray() ? std::span(node.Items()) : std::span<Json>()) Collect(item, nodes);
    if (!node.IsObject()) return;
    for (auto& [key, member] : node.Members()) Collect(member, nodes);
}

void MutateNode(Json& document, Random& dice) {
    std::vector<Json*> nodes;
    Collect(document, nodes);
    Json& node = *dice.Pick(nodes);
    // A node with nothing in it can only be replaced; a filled one is replaced in 30 of 100 cases
    // and otherwise gains a repeated item or loses a member.
    if (node.Size() == 0 || dice.Chance(0.3f)) {
        node = dice.Chance(0.85f) ? AwkwardValue(dice) : *dice.Pick(nodes);
    } else if (node.IsArray()) {
        node.Push(dice.Pick(node.Items()));
    } else {
        const auto keys = node.Members().Keys();
        const std::string& key = dice.Pick(keys);
        // The right side is evaluated first and makes a copy, so adding the new member cannot
        // disturb the value. With the Erase below this amounts to a renaming.
        if (dice.Chance(0.3f)) node[AwkwardValue(dice).Dump()] = Json(node[key]);
        node.Erase(key);
    }
}

std::string MutateDocument(std::string input, Random& dice) {
    // Text that is not JSON is dropped and the change starts from an empty value.
    Json document = Json::Parse(input).value_or(Json());
    MutateNode(document, dice);
    // A document that is just a string goes out without quotes, as plain text for a form field.
    return document.IsString() ? document.AsString() : document.Dump();
}

/// Another route's path, its rest filled in where it takes any; or this one, cut short, doubled or with a rest of its own.
std::string MutatePath(std::string_view path, Random& dice) {
    constexpr std::array kRests{"", "1", "x/../..", "%00", "*"};
    constexpr std::array kSegments{"1", "..", "%2e%2e", "x?y=1"};
    if (dice.Chance(0.5f)) {
        const auto routes = Backend::Routes();
        std::string other(dice.Pick(routes).path);
        if (other.ends_with('*')) other.replace(other.size() - 1, 1, dice.Pick(kRests));
        return other;
    }
    switch (dice.Range(0, 4)) {
    case 0: return std::string(path.substr(0, dice.Range(0, static_cast<int>(path.size()) + 1)));
    case 1: return fmt::format("{}{}", path, path);
    case 2: return fmt::format("{}/", path);
    default: return fmt::format("{}/{}", path, dice.Pick(kSegments));
    }
}

/// A request is a line: its path, a space and its form.
std::string MutateRequests(const std::string& input, Random& dice) {
    std::vector<std::string> lines = Split(input, '\n');
    if (lines.empty()) return input;
    if (dice.Chance(0.1f)) return input + '\n' + dice.Pick(lines);
    std::string& line = dice.Pick(lines);
    if (dice.Chance(0.2f)) {
        // Without a space find() gives npos, and min() then makes the whole line the path.
        const std::size_t pathEnd = std::min(line.find(' '), line.size());
        line = MutatePath(std::string_view(line).substr(0, pathEnd), dice) + line.substr(pathEnd);
        return Join(lines, "\n");
    }
    // For "/a x=1" the space is at 2 and the form starts at 3, so the first part kept below is "/a
    // " with its space.
    const std::size_t formStart = line.find(' ') + 1;
    FormFields fields = DecodeForm(line.substr(formStart));
    if (fields.empty()) return input;
    std::string& value = dice.Pick(fields).second;
    value = MutateDocument(value, dice);
    line = line.substr(0, formStart) + EncodeForm(fields);
    return Join(lines, "\n");
}

}  // namespace

std::string Mutate(Shape shape, std::string input, Random& dice) {
    if (shape == Shape::Binary) return MutateBinary(std::move(input), dice);
    return shape == Shape::Document ? MutateDocument(std::move(input), dice) : MutateRequests(input, dice);
}

}  // namespace Fuzzing
