/*
 * Fills the vehicle's consumables and picks the camouflage and decal it wears. GiveConsumables
 * branches by vehicle: the player's own takes a copy of what the unit has installed, plus tutorial
 * items in an offline battle, and a bot's owner builds a set from the bot's ID list. Both paths
 * end in InitConsumables, which stores a clone, binds it to the vehicle and uses the equipment at
 * once.
 */
#include "engine/rooms/room_client.h"
#include "game/contracts/effects/i_effects.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/i_battle_tutorial.h"
#include "game/contracts/hangar/i_materials_container_factory.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/entities/bodykit_controller.h"
#include "game/vehicles/vehicle_controller.h"

// What a vehicle carries into battle: its consumables, and the camouflage and decal that it wears.

namespace Orv {
namespace {

// Added to the amount a bot's consumable already has, not put in its place.
constexpr int kBotConsumableBonus = 999;
constexpr int kTutorialRounds = 100000;  ///< Rounds of each kind that the offline first battle adds.

/// A catalogue consumable's working copy; null for an unknown id.
std::shared_ptr<IConsumableBattle> WorkConsumable(IMainData& catalogue, int id) {
    IConsumableEntity* kind = catalogue.GetConsumableByID(id);
    return kind ? kind->GetWorkConsumable() : nullptr;
}

}  // namespace

// Does nothing for other players' vehicles, or for bots whose view another client owns.
// OnIamMaster calls it again for bots, and InitConsumables then replaces the earlier set.
void VehicleController::GiveConsumables() {
    if (IsMine()) {
        m_backInverse = m_options->BackingReverse();
        if (!UnitBattle()) return;
        // The unit's consumables are reset before they are cloned, so that the battle copies start
        // from the reset state.
        for (const auto& consumable : UnitBattle()->InstalledConsumables().GetBattleList()) consumable->Reset();
        InstallTutorialConsumables();
    } else if (IsBot() && OwnsView()) {
        Consumables given;
        for (const int id : BotConsumableIds()) {
            IConsumableEntity* kind = m_mainData->GetConsumableByID(id);
            auto work = kind ? kind->GetWorkConsumable() : nullptr;
            if (!work) continue;
            // Not every consumable has a shared amount; one without it is still added, just
            // without the bonus.
            const SharedClamper amount = work->ShareAmount();
            if (amount) amount->SetCurrent(amount->Current() + kBotConsumableBonus);
            // The slot has to be worked out first, because the next line moves the consumable away
            // and leaves the pointer empty.
            const int slot = m_mainData->GetSlotByType(work->EntityType(), 0);
            given.AddBySlot(slot, std::move(work));
        }
        InitConsumables(given);
    }
}

void VehicleController::InstallTutorialConsumables() {
    // The tutorial's consumables join a copy, so that the catalogue unit keeps only what the player installed.
    Consumables installed = UnitBattle()->InstalledConsumables().Clone();
    // Outside the offline tutorial the copy goes on unchanged, so this is also the usual path for
    // the player's own vehicle.
    if (Rooms().OfflineMode() && m_battleTutorial) {
        for (const int id : m_battleTutorial->ConsumableIds()) {
            auto work = WorkConsumable(*m_mainData, id);
            if (!work) continue;
            // Only ammunition gets the extra rounds; other tutorial items keep the amount of their
            // working copy.
            if (work->EntityType() == EntityType::Ammunition) work->ChangeAmount(kTutorialRounds);
            const int slot = m_mainData->GetSlotByType(work->EntityType(), 0);
            installed.AddBySlot(slot, std::move(work));
        }
    }
    InitConsumables(installed);
}

// The player's own vehicle reads its camouflage from the installed consumables, others from the
// unit data sent at creation. Null means that none is worn.
ICamouflage* VehicleController::GetCamouflage() const {
    if (IsMine()) {
        const auto installed =
            UnitBattle() ? UnitBattle()->InstalledConsumables().GetBySlotType(EntityType::Camouflage) : nullptr;
        return installed ? m_mainData->GetCamouflageByID(installed->ID()) : nullptr;
    }
    // IDs start at 1: a pattern of 0 or below gives null without a lookup.
    return m_data.patternId < 1 ? nullptr : m_mainData->GetCamouflageByID(m_data.patternId);
}

// Follows the same two sources as GetCamouflage, with the decal slot and decalId.
IDecal* VehicleController::GetDecal() const {
    if (IsMine()) {
        const auto installed = UnitBattle() ? UnitBattle()->InstalledConsumables().GetBySlotType(EntityType::Decal) : nullptr;
        return installed ? m_mainData->GetDecalByID(installed->ID()) : nullptr;
    }
    return m_data.decalId < 1 ? nullptr : m_mainData->GetDecalByID(m_data.decalId);
}

// Either argument may be null and is passed on as it is. Without an effects service, the
// camouflage is drawn for the common location.
void VehicleController::SetBodyArt(ICamouflage* camouflage, IDecal* decal) {
    if (m_bodykitController) m_bodykitController->SetShadowPlane();
    m_camouflage = camouflage;
    m_decal = decal;
    const FXLocation location = m_effects ? m_effects->Location() : FXLocation::Common;
    if (m_materialsContainer) m_materialsContainer->DrawCamouflage(camouflage, location);
    if (m_bodykitController) m_bodykitController->DrawDecal(decal);
}

// The set must be bound to this vehicle by Init before the equipment is used.
void VehicleController::InitConsumables(const Consumables& hangarConsumables) {
    m_installedBattleConsumables = hangarConsumables.Clone();
    m_installedBattleConsumables.Init(this);
    UseConsumablesByType(EntityType::Equipment);
}

// Each use has its own try block, so equipment that throws is logged and the rest of the list
// still gets its turn.
void VehicleController::UseConsumablesByType(EntityType slotType) {
    for (const auto& consumable : m_installedBattleConsumables.GetListBySlotType(slotType)) {
        try {
            consumable->Use(*m_battleController, m_buffDispatcher, -1);
        } catch (const std::exception& failure) {
            m_logger->Error(*this, "Error while try use consumable {0} {1}", slotType, consumable->Name());
        }
    }
}

// Death calls this for the player's own vehicle; it resets the battle copies, not the unit's
// installed consumables.
void VehicleController::ResetConsumables() {
    for (const auto& consumable : m_installedBattleConsumables.GetBattleList()) consumable->Reset();
}

}  // namespace Orv
