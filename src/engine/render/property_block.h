#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

class Field;
class Texture;

/// The name of a shader property or keyword, as a number that is quick to compare.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name) {
        for (char letter : name) m_hash = (m_hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3;
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    bool operator==(const PropertyId&) const = default;

private:
    std::uint64_t m_hash = 0xCBF29CE484222325;
};

/// Values for a shader's uniforms, and keywords that choose its variant. An absent value reads as zero.
class PropertyBlock {
public:
    /// Numbers, vectors and colours are all kept as four floats.
    using Property = std::variant<Vec4, Mat4, std::shared_ptr<Texture>>;

    void SetFloat(PropertyId id, float value) { Set(id, Vec4(value, 0, 0, 0)); }
    void SetVector(PropertyId id, Vec4 value) { Set(id, value); }
    void SetVector(PropertyId id, Vec3 value) { Set(id, Vec4(value, 0)); }
    void SetColor(PropertyId id, Color value) { Set(id, Vec4(value.r, value.g, value.b, value.a)); }
    void SetMatrix(PropertyId id, const Mat4& value) { Set(id, value); }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> value) { Set(id, std::move(value)); }

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Vec4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    Mat4 GetMatrix(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;

    const Property* Find(PropertyId id) const;
    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }

    void SetKeyword(PropertyId keyword, bool isOn);
    bool HasKeyword(PropertyId keyword) const;

    bool IsEmpty() const { return m_properties.empty() && m_keywords.empty(); }
    void Clear();

private:
    void Set(PropertyId id, Property value);
    template <class T>
    T GetOr(PropertyId id, T fallback) const;

    std::vector<std::pair<PropertyId, Property>> m_properties;
    std::vector<PropertyId> m_keywords;
};

/// Reads `{"_Name": value}`: a number, a list of numbers, a colour, a texture's path or recipe, or `true` for a keyword.
void ReadField(const Field& field, PropertyBlock& block);

}  // namespace Engine
