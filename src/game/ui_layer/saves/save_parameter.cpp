/*
 * Builds a storage key from a chain of key and value links, and reads or writes the last link's
 * value under it. The earlier links only qualify the key. The chain can come from JSON and go back
 * to it, and the type held by the last link selects the store's getter or setter.
 */
#include "game/ui_layer/saves/save_parameter.h"

#include "engine/core/random.h"
#include "engine/storage/key_value_store.h"

namespace Orv {
namespace {

constexpr int kIds = 32768;

std::string TextOf(const SaveValue& value) {
    return std::visit([](const auto& content) { return fmt::format("{}", content); }, value);
}

std::optional<SaveValue> ReadValue(const Json& link) {
    if (link["int"].IsInt()) return link["int"].AsInt();
    if (link["float"].IsNumber()) return link["float"].AsFloat();
    if (link["string"].IsString()) return link["string"].AsString();
    return std::nullopt;
}

}  // namespace

// One link with an unknown key or no readable value rejects the whole chain; an empty list gives
// no parameter either.
std::optional<SaveParameter> SaveParameter::FromJson(const Json& links) {
    std::optional<SaveParameter> chain;
    for (const Json& link : links.Items()) {
        const auto key = ParseEnum<SaveKey>(link["key"].AsString());
        const auto value = ReadValue(link);
        if (!key || !value) return std::nullopt;
        chain ? chain->SetDepth({*key, *value}) : void(chain.emplace(*key, *value));
    }
    return chain;
}

Json SaveParameter::ToJson() const {
    constexpr const char* kTypeNames[] = {"int", "float", "string"};
    Json::ItemList links;
    for (const auto& [key, value] : m_links) {
        const Json content = std::visit([](const auto& held) { return Json(held); }, value);
        // The variant's index picks the name, so the table must follow the order of SaveValue's
        // types and match the names in ReadValue.
        links.push_back(Json::Object({{"key", EnumName(key)}, {kTypeNames[value.index()], content}}));
    }
    return links;
}

// The last value is left out, so SetValue does not alter the key. Links A=1, B=2, C=5 give
// "A_1_B_2_C", and KeyString puts one more underscore in front.
std::string SaveParameter::FullKey() const {
    std::string key;
    for (const Link& link : m_links) {
        key += &link == &m_links.back() ? EnumName(link.key) : fmt::format("{}_{}_", link.key, TextOf(link.value));
    }
    return key;
}

const std::string& SaveParameter::KeyString() const {
    if (m_keyString.empty()) m_keyString = '_' + FullKey();
    return m_keyString;
}

void SaveParameter::SetDepth(const SaveParameter& parameter) {
    // Walks over a copy, since a parameter added to itself would grow the vector being read.
    for (Link link : std::vector(parameter.m_links)) m_links.push_back(std::move(link));
}

void SaveParameter::SetValue(SaveValue value) {
    if (value.index() != Value().index()) throw std::invalid_argument(KeyString() + " holds a value of another type");
    m_links.back().value = std::move(value);
}

void SaveParameter::SaveToSystem(KeyValueStore& store) const {
    if (const auto* number = std::get_if<int>(&Value())) store.SetInt(KeyString(), *number);
    if (const auto* number = std::get_if<float>(&Value())) store.SetFloat(KeyString(), *number);
    if (const auto* text = std::get_if<std::string>(&Value())) store.SetString(KeyString(), *text);
}

void SaveParameter::LoadFromSystem(const KeyValueStore& store) {
    SaveValue& value = m_links.back().value;
    if (auto* number = std::get_if<int>(&value)) *number = store.GetInt(KeyString(), *number);
    // The held value goes along as the fallback.
    if (auto* number = std::get_if<float>(&value)) *number = store.GetFloat(KeyString(), *number);
    if (auto* text = std::get_if<std::string>(&value)) *text = store.GetString(KeyString(), *text);
}

std::string SaveParameter::ToString() const {
    // Drawn on first use, then kept, so repeated texts of one object match.
    if (!m_id) m_id = Random::Presentation().Range(0, kIds);
    return fmt::format("{} - {}: {}", *m_id, KeyString(), TextOf(Value()));
}

}  // namespace Orv
