#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// The flags of a clan's row; their values are bits.
ENUM(ClanVisualState, None = 1, Self = 2);
/// The flags of a player's row; their values are bits.
ENUM(PlayerVisualState, None = 1, Self = 2, Online = 4, Offline = 8, Vip = 16);

/// A group of a row's parts, shown while every flag it names is set.
template <class T>
struct VisualState {
    std::vector<T> states;
    std::vector<Handle<SceneObject>> gameObjectsToSetActive;

    void Describe(Fields& fields);
};

using VisualStateOfClan = VisualState<ClanVisualState>;
using VisualStateOfPlayer = VisualState<PlayerVisualState>;

/// Switches the parts of a list row on and off by a set of flags, as its table in the row's template says.
class StateVisualizer : public Component {
public:
    template <class T>
    static T And(T a, T b) {
        return static_cast<T>(static_cast<std::int64_t>(a) & static_cast<std::int64_t>(b));
    }
    template <class T>
    static bool NotEqual(T a, T b) {
        return static_cast<std::int64_t>(a) != static_cast<std::int64_t>(b);
    }
    /// Each entry of the table in turn; an object in two entries ends as the later one says.
    template <class T>
    static void SetState(T state, const std::vector<VisualState<T>>& table) {
        for (const VisualState<T>& entry : table) {
            const bool shown = std::ranges::all_of(entry.states, [state](T flag) { return !NotEqual(And(state, flag), flag); });
            for (const auto& object : entry.gameObjectsToSetActive) {
                if (object) object->SetActive(shown);
            }
        }
    }
};

/// Shows the state of the player's clan.
class ClanStateVisualizer final : public StateVisualizer {
public:
    void Describe(Fields& fields) override;
    void SetState(ClanVisualState state);
    ClanVisualState State() const { return m_clanState; }

private:
    ClanVisualState m_clanState = ClanVisualState::None;
    std::vector<VisualStateOfClan> m_states;
};

/// Shows the state of the player himself.
class PlayerStateVisualizer final : public StateVisualizer {
public:
    void Describe(Fields& fields) override;
    void SetState(PlayerVisualState state);
    PlayerVisualState State() const { return m_playerState; }

private:
    PlayerVisualState m_playerState = PlayerVisualState::None;
    std::vector<VisualStateOfPlayer> m_states;
};

/// The flags of one player's row.
PlayerVisualState PlayerFlags(bool isSelf, bool isOnline, bool isVip);

/// A colour for a named property of a material, as the catalogue's camouflage sets list them.
struct PropertyKeyColorPair {
    std::string propertyKey;
    Color color;

    void Describe(Fields& fields);
};

}  // namespace Orv
