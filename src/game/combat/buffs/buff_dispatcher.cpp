/*
 * Requests by buff id and the timing of vehicle buffs take separate paths here. AddBuff and
 * RemoveBuff check that this client answers for the unit, then hand the work to the unit's
 * controller, with a buff from the factory when adding. CreateBattleBuff makes a vehicle buff
 * through the container, and StartBuff picks the coroutine that will call its Apply. Inject must
 * come first, since requests and creation read the services that it fills in.
 */
#include "game/combat/buffs/buff_dispatcher.h"

#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "game/combat/aiming/battle_data_container.h"
#include "game/combat/buffs/battle_buff.h"
#include "game/combat/buffs/buff_factory.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {

namespace {

/// The duration of a periodic buff that goes on for as long as its unit lives.
constexpr float kEndless = -1;

// Parameters are taken by value because a coroutine keeps them in its frame, so the buff stays
// alive across the waits. Apply runs once; the loop only counts down and revokes nothing at the
// end.
Routine RunTimer(std::shared_ptr<BattleBuff> buff, SharedClamper seconds) {
    seconds->Refresh();
    buff->Apply(false);
    for (; !seconds->Minimum(); *seconds -= 1) co_await Seconds(1);
}

// With 3 seconds left above a minimum of 0, the buff is applied at 0, 1 and 2 seconds, or at 1, 2
// and 3 when it waits first. A current of -1 passes the second test, so the loop then runs until
// the buff has no controller.
Routine RunPeriodic(std::shared_ptr<BattleBuff> buff, SharedClamper seconds, bool waitsFirst) {
    while (!seconds->Minimum() || (seconds->Current() == kEndless && buff->CurrentController())) {
        *seconds -= 1;
        if (!waitsFirst) buff->Apply(false);
        co_await Seconds(1);
        if (waitsFirst) buff->Apply(false);
    }
}

Routine RunDelay(std::shared_ptr<BattleBuff> buff, SharedClamper seconds) {
    for (seconds->Refresh(); !seconds->Minimum(); *seconds -= Time::Delta()) co_await NextFrame();
    buff->Apply(false);
}

}  // namespace

void BuffDispatcher::Inject(Container& services) {
    m_services = &services;
    services.Fill(m_ui, m_battleController, m_dataContainer, m_battleDataContainer, m_buffFactory);
    m_logger = &services.Get<ILogger>("battle");
}

bool BuffDispatcher::AddBuff(IBuffController* unit, int performerID, int buffID, int level, bool isPremium, bool) {
    return AddBuff(unit, performerID, performerID, buffID, level, isPremium, false);
}

bool BuffDispatcher::AddBuff(IBuffController* unit, int performerID, int, int buffID, int level, bool isPremium, bool) {
    if (!unit) {
        m_logger->Error("AddBuff: target vehicle == NULL, buff id: {}", buffID);
        return false;
    }
    if (AnswersFor(unit) && BuffFactory::CanCreate(m_dataContainer->GetBuff(buffID))) {
        unit->AddBuff(m_buffFactory->CreateBuff(m_battleController->GetUnitByPlayerID(performerID), buffID, level, isPremium));
    }
    // True says only that there was a unit; it is also the answer when another client runs that
    // unit or soldiers have no such buff.
    return true;
}

void BuffDispatcher::RemoveBuff(IBuffController* unit, int buffId) {
    if (AnswersFor(unit)) unit->RemoveBuff(unit->AllActiveBuffs().ValueOr(buffId, nullptr));
}

RoutineHandle BuffDispatcher::StartBuff(std::shared_ptr<BattleBuff> buff) {
    // Shared, so the coroutine counts down the buff's own duration.
    const SharedClamper duration = buff->Settings().Share(Setting::Duration);
    switch (buff->BuffData().impactType) {
    case ImpactType::Timer: return Start(RunTimer(buff, duration));
    case ImpactType::Periodic: return Start(RunPeriodic(buff, duration, false));
    case ImpactType::PeriodicWithWaitingFirst: return Start(RunPeriodic(buff, duration, true));
    case ImpactType::Delayer: return Start(RunDelay(buff, duration));
    case ImpactType::Permanent: buff->Apply(false); break;
    case ImpactType::BuffDestroyer: break;
    }
    return {};
}

std::shared_ptr<BattleBuff> BuffDispatcher::CreateBattleBuff(int id, int level, bool isClanPremium) {
    return CreateBattleBuff({&m_dataContainer->GetBuff(id), level, isClanPremium});
}

std::shared_ptr<BattleBuff> BuffDispatcher::CreateBattleBuff(const UserBuff& buff) {
    return m_services->Make<BattleBuff>(*buff.buffData, buff.level, buff.isPremium);
}

bool BuffDispatcher::IsThisPlayerResponsibleFor(const BattleBuff& buff) const {
    return buff.Unit() && buff.Unit()->IsMineForEvents();
}

bool BuffDispatcher::AnswersFor(const IBuffController* controller) const {
    // Without the null test in front, a unit that has no controller would match a null argument.
    return controller && std::ranges::any_of(m_battleController->Units().Values(), [&](const Handle<IUnitBehaviour>& unit) {
               return unit && unit->BuffController() == controller && unit->IsMineForEvents();
           });
}

void BuffDispatcher::OnFirstFrame() {
    AddSubscriber(*m_ui);
    AddSubscriber(*m_battleDataContainer);
}

}  // namespace Orv
