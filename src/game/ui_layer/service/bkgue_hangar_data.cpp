/*
 * Holds the scene's selection and offers itself to the UI service when a map has loaded. Inject
 * looks for that service, OnCreated then subscribes to the scene manager, and the load message
 * makes this the UI's current data until it is replaced or destroyed. The setters store handles or
 * lists and log the change.
 */
#include "game/ui_layer/service/bkgue_hangar_data.h"

#include "engine/inject/container.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/messages/load_map_complete_message.h"
#include "game/contracts/profile/i_unit.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {
namespace {

constexpr auto kModel = KelDebug::Source::Model;

std::string NameOf(const IUIItem* item) {
    return item ? item->Name() : "NULL";
}

std::string IdOf(const IUIItem* item) {
    return item ? std::to_string(item->ID()) : "NULL";
}

}  // namespace

void BKGUEHangarData::Inject(Container& services) {
    // A scene can also be looked at without the game's services.
    m_ui = services.TryGet<IUI>();
    // The other two services are filled only along with the UI, so a null m_scenes later also
    // means that there was no UI.
    if (m_ui) services.Fill(m_scenes, m_mainData);
}

void BKGUEHangarData::OnCreated() {
    if (m_scenes) m_scenes->AddSubscriber(*this);
}

void BKGUEHangarData::OnDestroyed() {
    // Another scene's data may have taken over by now, and clearing that would leave the UI
    // without a selection.
    if (m_ui && m_ui->DataExists() && m_ui->Data() == this) m_ui->SetData(nullptr, false);
}

void BKGUEHangarData::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::LoadMapComplete) return;
    // Reached through the subscription made in OnCreated, which needs the services that Inject
    // found.
    if (const auto* map = Unpack<LoadMapCompleteMessage>(parameters).map) m_ui->SetData(this, map->IsHangar());
}

IUIUnit* BKGUEHangarData::CurrentUnit() {
    // The fallback is stored, so later calls keep to this unit even if the catalogue's selection
    // changes.
    if (!m_unit) m_unit = m_mainData->SelectedHangarUnit();
    return m_unit.Get();
}

void BKGUEHangarData::SetCurrentUnit(IUIUnit* unit) {
    if (m_unit == unit) return;
    m_unit = unit;
    KelDebug::Log(kModel, "CurrentUnit set to {0} {1}", IdOf(unit), NameOf(unit));
}

void BKGUEHangarData::SetCurrentEntity(IUIEntity* entity) {
    m_entity = entity;
    KelDebug::Log(kModel, "CurrentEntity set to {0} ID:{1}", NameOf(entity), IdOf(entity));
}

void BKGUEHangarData::SetCTCParameters(std::vector<UIParameter> parameters) {
    m_parameters = std::move(parameters);
    // Counts the member, since the argument has been moved from.
    KelDebug::Log(kModel, "CTCParameters count {0}", m_parameters.size());
}

void BKGUEHangarData::SetCTCParametersShared(std::vector<UIParameter> parameters) {
    m_parametersShared = std::move(parameters);
    KelDebug::Log(kModel, "CTCParametersShared count {0}", m_parametersShared.size());
}

void BKGUEHangarData::SetCurrentUnitConsumable(IUIEntity* consumable) {
    m_consumable = consumable;
    KelDebug::Log(kModel, "CurrentUnitConsumable set to {0}", NameOf(consumable));
}

void BKGUEHangarData::SetCurrentWeapon(IUIEntity* weapon) {
    if (m_weapon == weapon) return;
    m_weapon = weapon;
    KelDebug::Log(kModel, "CurrentWeapon set to {0} ({1})", NameOf(weapon), IdOf(weapon));
}

void BKGUEHangarData::SetLastSelectedOwnedWeapon(IUIEntity* weapon) {
    if (m_lastOwnedWeapon == weapon) return;
    m_lastOwnedWeapon = weapon;
    KelDebug::Log(kModel, "LastSelectedOwnedWeapon set to {0}", NameOf(weapon));
}

}  // namespace Orv
