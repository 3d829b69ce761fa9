/*
 * Keeps the last state set on a clan's or player's row and applies it to that row's table of
 * parts.
 */
#include "game/ui_layer/widgets/state_visualizer.h"

#include "engine/assets/fields.h"

namespace Orv {

template <class T>
void VisualState<T>::Describe(Fields& fields) {
    fields.Optional("states", states);
    fields.Optional("gameObjectsToSetActive", gameObjectsToSetActive);
}

// The template's body is in this source file, so both flag types are instantiated here for other
// units to link against.
template struct VisualState<ClanVisualState>;
template struct VisualState<PlayerVisualState>;

void ClanStateVisualizer::Describe(Fields& fields) {
    fields.Optional("States", m_states);
}

void ClanStateVisualizer::SetState(ClanVisualState state) {
    m_clanState = state;
    StateVisualizer::SetState(state, m_states);
}

void PlayerStateVisualizer::Describe(Fields& fields) {
    fields.Optional("States", m_states);
}

void PlayerStateVisualizer::SetState(PlayerVisualState state) {
    m_playerState = state;
    StateVisualizer::SetState(state, m_states);
}

PlayerVisualState PlayerFlags(bool isSelf, bool isOnline, bool isVip) {
    // An online VIP who is the player himself gives 4 | 2 | 16 = 22. The None bit is not set here,
    // so an entry that lists None stays hidden.
    int flags = static_cast<int>(isOnline ? PlayerVisualState::Online : PlayerVisualState::Offline);
    if (isSelf) flags |= static_cast<int>(PlayerVisualState::Self);
    if (isVip) flags |= static_cast<int>(PlayerVisualState::Vip);
    return static_cast<PlayerVisualState>(flags);
}

void PropertyKeyColorPair::Describe(Fields& fields) {
    fields.Required("propertyKey", propertyKey);
    fields.Required("color", color);
}

}  // namespace Orv
