/*
 * Gives the battle windows shared access to the local player's unit, weapon, id and team, and to
 * the list of indicators. The unit comes from the battle controller and the id and team from the
 * main data, both asked anew on each call, so nothing here goes stale when the player changes
 * unit. Inject has to run before OwnUnit or OwnWeapon, as they use the controller without a check.
 */
#include "game/hud/hud_controller.h"

#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/consumable_used_message.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {

void HudController::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_battleController);
}

IUnitBehaviour* HudController::OwnUnit() const {
    return m_battleController->CurrentUnit();
}

IUnitWeapon* HudController::OwnWeapon() const {
    return OwnUnit() ? OwnUnit()->CurrentWeapon() : nullptr;
}

int HudController::MyPlayerID() const {
    const IPlayerListInfo* players = m_mainData->PlayerListInfo();
    return players && players->MyPlayer() ? players->MyPlayer()->ID() : -1;
}

int HudController::MyTeam() const {
    const IPlayerListInfo* players = m_mainData->PlayerListInfo();
    return players ? players->MyTeam() : -1;
}

// Lets a handler filter and test for null in one step: another player's unit and a null unit both
// give null.
IUnitBehaviour* HudController::OwnUnitIn(IUnitBehaviour* unit) const {
    return unit && unit->PlayerID() == MyPlayerID() ? unit : nullptr;
}

std::vector<Handle<IIndicator>>& HudController::Indicators() const {
    // The list is found by the window of this view, so controllers whose views have the same
    // window share one list.
    return (*ui->IndicatorsDict())[View().window];
}

void HudController::ShowEntity(KelView& view, const std::string& widgetName, const IUIEntity& entity) {
    view.EnableWidget(widgetName);
    // A sprite that the entity already has is set at once, which spares the asynchronous load.
    if (const SharedSprite sprite = entity.Sprite()) return view.SetWidget(widgetName, sprite);
    LoadEntitySpriteAsync(view, widgetName, entity.EntityType(), entity.ID());
}

void HudController::PlaceBelowCenterWindow() const {
    Owner().SetSiblingIndex(m_pages->GetWindowSiblingIndex(KelWindow::BattleCenter) - 1);
}

bool IsConsumableUsedByPlayer(Message message, const Parameters& parameters) {
    // The type is tested first because the parameters can be unpacked as ConsumableUsedMessage
    // only for that message.
    return message == Message::ConsumableUsed && !Unpack<ConsumableUsedMessage>(parameters).isBot;
}

}  // namespace Orv
