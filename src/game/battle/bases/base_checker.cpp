/*
 * Keeps a running time for one unit near a base of another team, and sets it back to zero when the
 * unit leaves the radius or is hit. `Update` advances the time, which `TeamBaseDispatcher` then
 * adds to that of the other capturers. A hit arrives either as the unit's own message or as an
 * event sent to the master, and both ways end in `OnHit`.
 */
#include "game/battle/bases/base_checker.h"

#include "engine/core/clock.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/component.h"
#include "game/battle/bases/reset_base_capturer.h"
#include "game/contracts/battle/base_capture_messages.h"
#include "game/contracts/battle/i_base_dispatcher.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/contracts/vehicles/unit_hit_message.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {

BaseChecker::BaseChecker(IUnitBehaviour& unit, IBaseDispatcher& bases, IBattleController& battleController, ILogger& logger)
    : m_unit(unit), m_bases(bases), m_battleController(battleController), m_logger(logger) {
    unit.AddSubscriber(*this);
    Dispatcher::Subscribe(EventId::ResetBaseCapturer, *this, [this](const ResetBaseCapturer& hit) {
        // The event names its victim by player id, so a checker of another unit drops it here.
        if (!Rooms().IsMaster() || !m_unit || m_unit->PlayerID() != hit.victimId) return;
        m_logger.Verbose(*this, "Get reset base capture");
        // The event carries no damage; 0 still passes the test in `OnHit`, which turns away only
        // negative losses.
        OnHit(0, hit.attackerId);
    });
}

std::string BaseChecker::Description() const {
    return "[BaseChecker] " + (m_unit ? m_unit->Name() : "Destroyed unit");
}

void BaseChecker::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::Hit) {
        const UnitHitMessage hit = Unpack<UnitHitMessage>(parameters);
        return OnHit(hit.damage, hit.attackerId);
    }
    if (message == Message::CapturedBase && m_unit && m_unit->IsMine() &&
        m_unit->Team() == BaseCapturedMessage::FromParameters(parameters).team) {
        m_logger.Log(*this, "Send capture stats. Timer {}, captureTime {}, capture {}", m_timer, m_bases.CaptureTime(),
                     Clamp01(Share()));
    }
}

const IBaseIndicator* BaseChecker::Update() {
    const IBaseIndicator* base = FindBase();
    // One frame outside the radius loses the whole time: after 12 seconds inside, a unit that
    // steps out and returns counts from 0.
    m_timer = base ? m_timer + Time::UnscaledDelta() : 0;
    return base;
}

const IBaseIndicator* BaseChecker::FindBase() const {
    if (!m_unit) {
        m_logger.Error(*this, "BaseChecker has null unit!");
        return nullptr;
    }
    for (const auto& base : m_bases.TeamBases()) {
        // A unit exactly at the radius is outside, and where two bases overlap the first in the
        // list wins.
        if (base->BaseID() != m_unit->Team() && Distance(base->Position(), m_unit->Transform().Position()) < m_bases.BaseRadius())
            return base.Get();
    }
    return nullptr;
}

void BaseChecker::OnHit(int loss, int attackerId) {
    const IUnitBehaviour* attacker = m_battleController.GetUnitByPlayerID(attackerId);
    if (m_bases.CaptureDone() || !m_unit || !attacker || loss < 0) return;
    // The teams matter only to this log line; a hit from the unit's own side resets the time as
    // well.
    if (attacker->IsMine() && attacker->Team() != m_unit->Team() && m_timer > 0) m_logger.Log(*this, "Defense base {}%", Share());
    m_timer = 0;
    // The master must stop here, since its own `OnHit` also runs for the event sent below.
    if (Rooms().IsMaster()) return;
    m_logger.Verbose(*this, "Send reset base capture to master, attaker id {}", attackerId);
    Dispatcher::Send(EventId::ResetBaseCapturer, ResetBaseCapturer{.victimId = m_unit->PlayerID(), .attackerId = attackerId},
                     EventTargetType::ToMaster);
}

float BaseChecker::Share() const {
    return m_timer / static_cast<float>(m_bases.CaptureTime());
}

}  // namespace Orv
