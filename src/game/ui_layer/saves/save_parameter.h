#pragma once

#include <variant>

#include "game/foundation/prelude.h"

namespace Engine {
class KeyValueStore;
}

namespace Orv {

/// What a saved value is. The names are part of the stored keys.
ENUM(SaveKey, None, Login, Unit, Weapon, Password, Battles, Victories, RememberPassword, Credits, Experience, ItemShop, Status,
     Crew, Expa);

using SaveValue = std::variant<int, float, std::string>;

/// A value under a key, or a chain of them: the last link holds the value, and those before it are part of its address.
class SaveParameter {
public:
    SaveParameter(SaveKey key, SaveValue value) : m_links{{key, std::move(value)}} {}

    /// Nothing when the text is not what `ToJson` writes.
    static std::optional<SaveParameter> FromJson(const Json& links);
    Json ToJson() const;

    SaveKey Key() const { return m_links.front().key; }
    /// "Unit_5_Weapon".
    std::string FullKey() const;
    /// Its key in the device's store, fixed when it is first asked for.
    const std::string& KeyString() const;
    /// Appends another parameter to the chain.
    void SetDepth(const SaveParameter& parameter);

    const SaveValue& Value() const { return m_links.back().value; }
    /// Throws for a value of another type.
    void SetValue(SaveValue value);

    void SaveToSystem(KeyValueStore& store) const;
    /// Keeps the value when the store has none.
    void LoadFromSystem(const KeyValueStore& store);

    std::string ToString() const;

private:
    /// A stored key and the value that goes with it.
    struct Link {
        SaveKey key;
        SaveValue value;
    };

    std::vector<Link> m_links;
    mutable std::string m_keyString;
    mutable std::optional<int> m_id;  ///< Tells parameters apart in a log.
};

}  // namespace Orv
