/*
 * Stores shader values and keywords in two flat lists that are searched from the front. The
 * setters go through Set, which keeps one entry per name, and the typed getters go through GetOr,
 * which supplies zero or null. ReadField fills a block from JSON, choosing the setter by the kind
 * of each value.
 */
#include "engine/render/property_block.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/texture.h"

namespace Engine {

// An absent value and one of another type both give the fallback, because `std::get_if` returns
// null for a null pointer as well as for a mismatch.
template <class T>
T PropertyBlock::GetOr(PropertyId id, T fallback) const {
    const T* value = std::get_if<T>(Find(id));
    return value ? *value : fallback;
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
    return GetOr(id, Vec4(0));
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return {value.r, value.g, value.b, value.a};
}

Mat4 PropertyBlock::GetMatrix(PropertyId id) const {
    return GetOr(id, Mat4(0));
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    return GetOr<std::shared_ptr<Texture>>(id, nullptr);
}

const PropertyBlock::Property* PropertyBlock::Find(PropertyId id) const {
    for (const auto& [key, value] : m_properties) {
        if (key == id) return &value;
    }
    return nullptr;
}

// The last value wins even when its type differs: a texture set under a name replaces a vector
// there.
void PropertyBlock::Set(PropertyId id, Property value) {
    const auto found = std::ranges::find(m_properties, id, &std::pair<PropertyId, Property>::first);
    if (found == m_properties.end()) {
        m_properties.emplace_back(id, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

void PropertyBlock::SetKeyword(PropertyId keyword, bool isOn) {
    // Erasing first keeps a keyword in the list at most once, however often it is switched on.
    std::erase(m_keywords, keyword);
    if (isOn) m_keywords.push_back(keyword);
}

bool PropertyBlock::HasKeyword(PropertyId keyword) const {
    return std::ranges::find(m_keywords, keyword) != m_keywords.end();
}

void PropertyBlock::Clear() {
    m_properties.clear();
    m_keywords.clear();
}

// The block is not cleared, so values it already holds stay unless the object names them.
void ReadField(const Field& field, PropertyBlock& block) {
    field.Expect(field.Raw().IsObject(), "an object");
    for (const auto& [name, json] : field.Raw().Members()) {
        const Field value = field.Member(name);
        if (json.IsBool()) {
            block.SetKeyword(name, json.AsBool());
        } else if (json.IsNumber()) {
            block.SetFloat(name, json.AsFloat());
        } else if (json.IsArray()) {
            std::vector<float> numbers = value.As<std::vector<float>>();
            // A short list is filled up with zeros and a long one is cut: [1, 2] becomes (1, 2, 0,
            // 0).
            numbers.resize(4);
            block.SetVector(name, Vec4(numbers[0], numbers[1], numbers[2], numbers[3]));
        } else if (json.AsString().starts_with('#')) {
            block.SetColor(name, value.As<Color>());
        } else {
            block.SetTexture(name, value.As<std::shared_ptr<Texture>>());
        }
    }
}

}  // namespace Engine
