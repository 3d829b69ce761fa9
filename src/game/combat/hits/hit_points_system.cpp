/*
 * Reads and writes the `HP` and `Armor` entries of the unit's own settings and keeps no second
 * copy. `Initialize` must attach the settings first; until then `Settings` throws. The
 * one-argument setters go through `Store`, which clamps and is silent, and those with an attacker
 * go through `Change`, which can send an event. Falls arrive from the broker, and regeneration
 * runs as a routine.
 */
#include "game/combat/hits/hit_points_system.h"

#include "engine/assets/fields.h"
#include "engine/core/broker.h"
#include "game/contracts/game_data/settings.h"
#include "game/contracts/messages/hp_changed_message.h"
#include "game/contracts/soldiers/i_unit_options.h"
#include "game/contracts/soldiers/unit_signals.h"

namespace Orv {

namespace {

/// Seconds in which the screens follow a change.
constexpr float kChangeTime = 0.25f;

}  // namespace

void HitPointsSystem::Describe(Fields& fields) {
    fields.Optional("timeToArmorRecovery", m_timeToArmorRecovery);
    fields.Optional("maxFallingVelocity", m_maxFallingVelocity);
    fields.Optional("restoreFrequency", m_restoreFrequency);
}

int HitPointsSystem::HitPoints() const {
    return Settings()[Setting::HP].Whole();
}

int HitPointsSystem::MaxHitPoints() const {
    return ToInt(Settings()[Setting::HP].Max());
}

int HitPointsSystem::Armor() const {
    return Settings()[Setting::Armor].Whole();
}

int HitPointsSystem::MaxArmor() const {
    return ToInt(Settings()[Setting::Armor].Max());
}

Settings& HitPointsSystem::Settings() const {
    if (!m_unitSettings) throw std::logic_error(Description() + " has no attributes yet");
    return *m_unitSettings;
}

void HitPointsSystem::SetMaxHitPoints(int value) {
    // The cast comes before `abs` because the lowest int has no positive counterpart as an int.
    Settings()[Setting::HP].SetMax(std::abs(static_cast<float>(value)));
}

void HitPointsSystem::SetMaxArmor(int value) {
    Settings()[Setting::Armor].SetMax(std::abs(static_cast<float>(value)));
}

void HitPointsSystem::Initialize(Broker& broker, const IUnitOptions& options, Orv::Settings& unitSettings) {
    m_unitSettings = &unitSettings;
    m_fallingDamageCurve = options.FallingDamage();
    broker.Subscribe<SoldierFell>(*this, [this](const SoldierFell& fall) { SetFallingDamage(fall.Velocity); });
}

void HitPointsSystem::SetHitPoints(int newHitPoints, int attacker, int delta, bool hit) {
    Change(Setting::HP, Message::HPChanged, newHitPoints, attacker, delta, hit);
}

void HitPointsSystem::SetArmor(int newArmor, int attacker, int delta, bool hit) {
    Change(Setting::Armor, Message::ArmorChanged, newArmor, attacker, delta, hit);
}

void HitPointsSystem::ChangeHealth(int delta, int attacker, bool hit) {
    // The delta can come from another client, so the difference must not overflow.
    const int health = ToInt(static_cast<double>(Health()) - delta);
    const bool countsAsSetUp = attacker < 0;
    // `Change` would raise the maximum for a negative attacker, so healing is capped here: 90 of
    // 100 with a delta of -30 gives 100, not 120.
    SetHealth(countsAsSetUp ? std::min(health, MaxHitPoints()) : health, attacker, delta, hit);
}

void HitPointsSystem::SetFallingDamage(float velocity) {
    // The curve is read at the speed's share of the maximum, whatever its sign: 12.5 of 25 is
    // looked up at 0.5. If that yields 0.25, a unit with a maximum of 200 loses 50.
    const float share = m_fallingDamageCurve.Evaluate(std::abs(velocity) / m_maxFallingVelocity);
    const int loss = ToInt(share * static_cast<float>(MaxHitPoints()));
    SetHitPoints(HitPoints() - loss, -1, loss, false);
}

void HitPointsSystem::RefreshHitPointsRestorer() {
    if (HitPoints() == MaxHitPoints()) return;
    // The amount for one step, not one second: a `MaxArmor` of 100, an `AngularSpeed` of 10 and a
    // frequency of 2 give 5.
    const float step = static_cast<float>(MaxArmor()) / Settings()[Setting::AngularSpeed].Current() / m_restoreFrequency;
    // Without this, a second call would leave two loops healing at once.
    StopAllRoutines();
    Start(Regenerate(Clamp(CeilToInt(step), 0, MaxHitPoints())));
}

void HitPointsSystem::Store(Setting name, int value) {
    Clamper& stored = Settings()[name];
    stored.SetCurrent(static_cast<float>(Clamp(value, 0, ToInt(stored.Max()))));
}

void HitPointsSystem::Change(Setting name, Message message, int value, int attacker, int delta, bool hit) {
    Clamper& stored = Settings()[name];
    if (value == stored.Whole()) return;
    // Worked out before the new value is stored, and from the clamped one: going from 80 to 130
    // with a maximum of 100 gives -20, not -50.
    if (delta == 0) delta = stored.Whole() - Clamp(value, 0, ToInt(stored.Max()));
    stored.SetCurrent(static_cast<float>(value));
    // Attacker 0 counts as a real one. For a negative one no event is sent, and a value above the
    // maximum becomes the new maximum.
    if (attacker >= 0) {
        Event(message, Pack(HPChangedMessage{.system = this,
                                             .delta = delta,
                                             .attackerId = attacker,
                                             .health = stored.Clamp(),
                                             .isHit = hit,
                                             .changeTime = kChangeTime}));
    } else if (stored.Current() > stored.Max()) {
        stored.SetMax(stored.Current());
    }
}

Routine HitPointsSystem::Regenerate(int step) {
    co_await RealSeconds(m_timeToArmorRecovery);
    while (HitPoints() != MaxHitPoints()) {
        // This overload clamps, so the loop meets the maximum exactly: 95 plus 10 is stored as
        // 100.
        SetHitPoints(HitPoints() + step);
        co_await RealSeconds(1 / m_restoreFrequency);
    }
}

}  // namespace Orv
