/*
 * Reads authored JSON as a tree of light handles. Each `Recipe` pairs a shared hold on the whole
 * parsed document with a pointer to one value in it, so a child stays valid after its parent is
 * gone. A null pointer means the value is absent, and the typed readers answer that with their
 * fallback, while a value of the wrong kind goes through `Expect` to `Fail`, which throws. The
 * library at the end keeps parsed recipes by path.
 */
#include "engine/render/recipes/recipe.h"

#include "engine/assets/resources.h"

namespace Engine {
namespace {

/// The way from `from` down to `target`, such as "/parts/3/box".
std::optional<std::string> PlaceOf(const Json& from, const Json* target) {
    // Compares addresses, not contents, so two equal values in different places are told apart.
    // The match gives "", and each level on the way back puts its own step in front: "/box", then
    // "/3/box", then "/parts/3/box".
    if (&from == target) return "";
    for (const auto& [key, member] : from.Members()) {
        if (const auto rest = PlaceOf(member, target)) return "/" + key + *rest;
    }
    for (size_t index = 0; index < from.Items().size(); ++index) {
        if (const auto rest = PlaceOf(from[index], target)) return fmt::format("/{}{}", index, *rest);
    }
    return std::nullopt;
}

}  // namespace

// The pointer is taken from the document in its shared home, after the move. `m_source` must stay
// declared before `m_value`, since members are initialised in that order.
Recipe::Recipe(std::string file, Json document)
    : m_source(std::make_shared<Source>(std::move(file), std::move(document))), m_value(&m_source->document) {}

Recipe Recipe::operator[](std::string_view key) const {
    return {m_source, m_value ? m_value->Find(key) : nullptr};
}

std::vector<std::pair<std::string, Recipe>> Recipe::Members() const {
    if (!m_value) return {};
    Expect(m_value->IsObject(), "an object");
    std::vector<std::pair<std::string, Recipe>> members;
    for (const auto& [key, member] : m_value->Members()) members.emplace_back(key, Recipe(m_source, &member));
    return members;
}

std::vector<Recipe> Recipe::Items(size_t least, size_t most) const {
    // An absent list returns before the bounds are checked, so `least` binds only lists that are
    // present.
    if (!m_value) return {};
    Expect(m_value->IsArray(), "a list");
    if (m_value->Size() < least || m_value->Size() > most)
        Fail(fmt::format("expected {}{} items", least == most ? "" : "at least ", least));
    std::vector<Recipe> items;
    for (const Json& item : m_value->Items()) items.push_back({m_source, &item});
    return items;
}

std::vector<Recipe> Recipe::Rows() const {
    std::vector<Recipe> items = Items();
    // The first item decides for all: [[1, 2], [3, 4]] gives two rows, [1, 2] gives one row that
    // is the whole list, and an empty list gives no rows.
    return items.empty() || items[0].m_value->IsArray() ? items : std::vector{*this};
}

bool Recipe::Flag(bool fallback) const {
    if (!m_value) return fallback;
    Expect(m_value->IsBool(), "true or false");
    return m_value->AsBool();
}

float Recipe::Number(float fallback) const {
    if (!m_value) return fallback;
    Expect(m_value->IsNumber(), "a number");
    return m_value->AsFloat();
}

int Recipe::Count(int least, int most) const {
    // An absent value counts as 0, so it throws when `least` is 1. Callers with a default of their
    // own test for the key first.
    const int count = ToInt(Number());
    if (count < least || count > most) Fail(fmt::format("expected a number from {} to {}", least, most));
    return count;
}

std::string Recipe::Text(std::string_view fallback) const {
    if (!m_value) return std::string(fallback);
    Expect(m_value->IsString(), "a text");
    return m_value->AsString();
}

Color Recipe::HexColor(Color fallback) const {
    if (!m_value) return fallback;
    const std::optional<Color> color = Color::Parse(Text());
    Expect(color.has_value(), "a colour");
    return *color;
}

Vec2 Recipe::Vector2(Vec2 fallback) const {
    if (!m_value) return fallback;
    if (m_value->IsNumber()) return Vec2(Number());
    // Absence was dealt with above, so exactly two items are certain here and both indexes are in
    // range.
    const std::vector<Recipe> items = Items(2, 2);
    return {items[0].Number(), items[1].Number()};
}

Vec3 Recipe::Vector3(Vec3 fallback) const {
    if (!m_value) return fallback;
    if (m_value->IsNumber()) return Vec3(Number());
    const std::vector<Recipe> items = Items(3, 3);
    return {items[0].Number(), items[1].Number(), items[2].Number()};
}

std::vector<Vec2> Recipe::Points2(size_t least) const {
    std::vector<Vec2> points;
    for (const Recipe& item : Items(least)) points.push_back(item.Vector2());
    return points;
}

std::vector<Vec3> Recipe::Points3(size_t least) const {
    std::vector<Vec3> points;
    for (const Recipe& item : Items(least)) points.push_back(item.Vector3());
    return points;
}

// Without this check a misspelt key would go unnoticed, because the reader of the right key would
// see it as absent and take the fallback.
void Recipe::AllowOnly(std::span<const std::string_view> keys) const {
    Expect(m_value && m_value->IsObject(), "an object");
    for (const auto& [key, member] : m_value->Members()) {
        if (std::ranges::find(keys, key) == keys.end()) Fail("unknown field '" + key + "'");
    }
}

void Recipe::Expect(bool isRight, std::string_view kind) const {
    if (!isRight) Fail(fmt::format("expected {}", kind));
}

void Recipe::Fail(const std::string& reason) const {
    // The place is searched for only now, so values need not carry their paths. An absent value is
    // nowhere in the document and gives an empty place.
    throw DataError(fmt::format("{}:{}: {}", m_source->file, PlaceOf(m_source->document, m_value).value_or(""), reason));
}

const Recipe& RecipeLibrary::Find(std::string_view path) {
    if (const auto known = m_recipes.find(path); known != m_recipes.end()) return known->second;
    const std::string file = fmt::format("{}{}.json", Resources::kFolder, path);
    // A map's entries do not move when others are added, so the returned reference lasts as long
    // as the library. If loading throws, nothing is stored and the next call tries again.
    return m_recipes.emplace(path, Recipe(file, m_resources.Documents().Load(file))).first->second;
}

}  // namespace Engine
