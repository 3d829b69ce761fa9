/*
 * Handles drowning, death and respawn. The trigger callbacks only raise and lower the in-water
 * flag, and a single routine reads that flag each frame to run the drowning clock and its buff.
 * Death takes the vehicle out of base capture, lets Explode show the effect and raise the dead
 * flag, and then reports according to whose vehicle it was.
 */
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/rooms/room_client.h"
#include "game/combat/buffs/i_buff_dispatcher.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/contracts/battle/i_base_dispatcher.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/statistic_deeds.h"
#include "game/contracts/effects/effect_kinds.h"
#include "game/contracts/effects/effect_request.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hud/central_notification.h"
#include "game/contracts/messages/battle_central_notification_message.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/logging/i_logger.h"
#include "game/vehicles/vehicle_controller.h"

namespace Orv {
namespace {

constexpr std::string_view kWaterTag = "WaterDrown";
/// Seconds in water before the drowning buff, and seconds out of it that end the drowning.
constexpr float kWaterDelay = 1;
constexpr float kWaterGrace = 0.5f;

}  // namespace

// Only the client that owns the view runs the drowning clock, and a dead vehicle does not start
// one.
void VehicleController::OnTriggerEntered(Collider& other) {
    if (!OwnsView() || m_isDead || other.Owner().Tag() != kWaterTag) return;
    m_inWater = true;
    // Entering again while the routine runs must not start a second one, or the clock would run
    // down twice as fast.
    if (!m_waterRoutine.IsRunning()) m_waterRoutine = StartRoutine(*this, WaterRoutine());
}

// Leaving does not stop the routine, which sees the lowered flag itself and first allows a short
// grace.
void VehicleController::OnTriggerExited(Collider& other) {
    if (other.Owner().Tag() == kWaterTag) m_inWater = false;
}

Routine VehicleController::WaterRoutine() {
    if (!m_inWater) {
        m_waterTimer.Refresh();
        co_return;
    }
    co_await Seconds(kWaterDelay);
    // The flag keeps the buff from being added twice.
    if (!m_debuffWater && m_buffDispatcher) {
        m_buffDispatcher->AddBuff(m_buffController.get(), PlayerID(), kDrowningBuff, 0, false, false);
        m_debuffWater = true;
    }
    while (m_waterTimer.Current() > 0) {
        // The clock stands still during the grace. With 6 seconds left, 0.3 seconds out of the
        // water resumes at 6, while a full 0.5 seconds out ends the drowning.
        if (!m_inWater) {
            float grace = kWaterGrace;
            while (!m_inWater && grace > 0) {
                co_await NextFrame();
                grace -= Time::Delta();
            }
            if (!m_inWater) break;
            continue;
        }
        m_waterTimer.SetCurrent(m_waterTimer.Current() - Time::Delta());
        co_await NextFrame();
    }
    // Leaving the water in time breaks the loop with time still on the clock, so the buff comes
    // off. A clock that ran out leaves it on.
    if (!m_waterTimer.Minimum() && m_buffDispatcher) m_buffDispatcher->RemoveBuff(m_buffController.get(), kDrowningBuff);
    m_debuffWater = false;
    m_waterRoutine = {};
    m_waterTimer.Refresh();
}

void VehicleController::Death(int attackerId) {
    if (m_baseDispatcher) m_baseDispatcher->RemoveCapturer(*this);
    Explode();
    if (IsMine()) {
        Event(Message::Death, {attackerId});
        // The unit is marked destroyed only if it is the current one and the battle has not ended
        // yet.
        if (m_battleController->CurrentUnit() == this && !m_mainData->State().battleEnded && UnitBattle())
            UnitBattle()->SetIsDestroyed(true);
        Event(Message::StatisticUpdate, Pack(DeathDeed{.unitId = m_data.unitId, .weaponId = -1, .count = 1.0f}));
        ResetConsumables();
    } else if (attackerId == Rooms().LocalActor() && m_playerData) {
        using enum TypeEventBattleCentralNotification;
        // It counts as revenge when the destroyed vehicle belongs to the player who last killed
        // the local one.
        const bool revenge = m_playerListController->MyKiller() == PlayerID();
        m_ui->Reaction(Message::BattleCentralNotification,
                       Pack(BattleCentralNotificationMessage{revenge ? Revenge : UnitDestroyed, m_playerData->Name()}));
    }
    if (m_buffDispatcher) m_buffDispatcher->StopBuffsByVehicle(m_buffController.get());
    // Other clients remove their copy of the vehicle, while the owner keeps its object.
    if (!OwnsView()) Owner().Destroy();
}

// The dead check makes this run once until the flag is lowered again, so the effect is not
// repeated. The effect is requested before the flag goes up.
void VehicleController::Explode() {
    if (m_isDead) return;
    SendMessageToFX(Message::EffectRequest, EffectRequest{.target = EffectTarget::Death}.ToParameters());
    SetIsDead(true);
}

// The pose arguments are not used; the vehicle's present position is stored. Restored health is
// the sum of both maxima, so 100 HP and 50 armor give 150.
void VehicleController::Respawn(const Vec3&, const Quat&, bool restoreLife, bool) {
    if (restoreLife && m_hpSystem) {
        const Orv::Settings& settings = m_hpSystem->Settings();
        m_hpSystem->SetHealth(static_cast<int>(settings[Setting::HP].Max() + settings[Setting::Armor].Max()), -1, 0, false);
    }
    StoreVehiclePosition();
    m_logger->Log(*this, "Position after respawn {0}", m_storedVehiclePosition);
}

}  // namespace Orv
