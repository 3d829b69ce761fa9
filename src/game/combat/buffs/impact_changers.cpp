/*
 * Impacts shift the entries of a target attribute set by random shares of each maximum: once, for
 * a time, or repeatedly. Begin stores the target, applies the delta and, for the timed kinds,
 * starts a routine on the runner. The target is held as a plain pointer, so it must outlive the
 * impact's work. ImpactFactory picks the changer for an impact type.
 */
#include "game/combat/buffs/impact_changers.h"

#include "engine/core/random.h"
#include "game/foundation/logging/colored_debug.h"

namespace Orv {
namespace {

constexpr Color kCreated = Color::Green();
constexpr Color kMissing = Color::FromHex(0xFFFF00);

void LogCreated(const std::string& text) {
    ColoredDebug::Log("Created impact: [" + text + "]", nullptr, kCreated);
}

float DeltaOf(const Settings& delta, Setting name, float fallback) {
    const Clamper* value = delta.Find(name);
    return value ? value->Current() : fallback;
}

}  // namespace

void Impact::Replace(const Settings& value) {
    if (!m_target) return;
    for (const auto& [name, entry] : value) {
        if (Clamper* target = m_target->Find(name)) target->Set(entry->Min(), entry->Current(), entry->Max());
    }
}

void Impact::Apply() {
    if (!m_target) return;
    for (const auto& [name, change] : m_delta) {
        Clamper* target = m_target->Find(name);
        if (!target) continue;
        const float drawn = Random::Logic().Range(change->Min(), change->Max());
        // With a current of 80 in a range of 0 to 100, a draw of -0.25 gives 55, while 0.5 would
        // give 130 and is clamped to 100.
        target->SetCurrent(std::clamp(target->Current() + drawn * target->Max(), target->Min(), target->Max()));
    }
}

bool Impact::HasTarget(const ImpactTarget& on) const {
    if (on.target) return true;
    Log::Error("An impact was started without the attributes that it changes, and is ignored");
    return false;
}

void Impact::Begin(const ImpactTarget& on) {
    if (!HasTarget(on)) return;
    SetTarget(*on.target);
    Apply();
    End();
}

PermanentChanger::PermanentChanger(Settings delta) : Impact(std::move(delta)) {
    LogCreated(Text());
}

std::string PermanentChanger::Text() const {
    return "{Permanent changer; delta::" + m_delta.ToString() + "}";
}

TimerChanger::TimerChanger(Settings delta, float seconds) : Impact(std::move(delta)), m_timer(seconds) {
    LogCreated(Text());
}

// The delta is copied, not moved, because DeltaOf reads it in the same call and the order of
// arguments is unspecified. Without a Duration the time is 1 second.
TimerChanger::TimerChanger(Settings delta) : TimerChanger(delta, DeltaOf(delta, Setting::Duration, 1)) {}

void TimerChanger::SetTarget(Settings& target) {
    Impact::SetTarget(target);
    // Cloned before Apply changes anything, since Revert writes these values back, including
    // entries that the delta doesn't touch.
    m_baseSettings = target.Clone();
}

void TimerChanger::Begin(const ImpactTarget& on) {
    if (!HasTarget(on) || !on.runner) return;
    SetTarget(*on.target);
    Apply();
    // The callback tests the life token before it uses this, as the runner may outlast the
    // changer.
    m_routine = After(*on.runner, m_timer, [this, life = Life()] {
        if (*life) Revert();
    });
}

std::string TimerChanger::Text() const {
    return fmt::format("{{Timer changer; delta::{}; timer::{}}}", m_delta.ToString(), m_timer);
}

PeriodicChanger::PeriodicChanger(Settings delta, float seconds, int count)
    : Impact(std::move(delta)), m_timer(seconds), m_count(count) {}

PeriodicChanger::PeriodicChanger(Settings delta)
    : PeriodicChanger(delta, DeltaOf(delta, Setting::Duration, 1), static_cast<int>(DeltaOf(delta, Setting::Count, 3))) {}

void PeriodicChanger::Begin(const ImpactTarget& on) {
    if (!HasTarget(on) || !on.runner) return;
    SetTarget(*on.target);
    Step();
    if (!m_isEnded)
        m_routine = Every(*on.runner, m_timer, [this, life = Life()] {
            if (*life && !m_isEnded) Step();
        });
}

void PeriodicChanger::Step() {
    // A count of 3 applies at once and after one and two intervals; the step after the third finds
    // 0 and ends the routine. -1 is never lowered, and other negative counts end at once.
    if (m_count <= 0 && m_count != -1) return End();
    if (m_count > 0) --m_count;
    Apply();
}

void PeriodicChanger::End() {
    m_isEnded = true;
    m_routine.Stop();
}

std::string PeriodicChanger::Text() const {
    return fmt::format("{{Periodic changer; delta::{}; timer::{}; count::{}}}", m_delta.ToString(), m_timer, m_count);
}

void ImpactFactory::OnCreated() {
    s_instance = this;
}

void ImpactFactory::OnDestroyed() {
    // A newer factory may already have taken the slot, and must keep it when an older one is
    // destroyed.
    if (s_instance.Get() == this) s_instance = nullptr;
}

std::shared_ptr<IImpact> ImpactFactory::CreateImpact(ImpactType type, const Settings& delta) {
    if (!s_instance) {
        ColoredDebug::Log("Instance if impact factory is null!", nullptr, kMissing);
        return nullptr;
    }
    return s_instance->Create(type, delta);
}

std::shared_ptr<IImpact> ImpactFactory::Create(ImpactType type, const Settings& delta) const {
    switch (type) {
    case ImpactType::Permanent: return std::make_shared<PermanentChanger>(delta);
    case ImpactType::Timer: return std::make_shared<TimerChanger>(delta);
    case ImpactType::Periodic:
    case ImpactType::PeriodicWithWaitingFirst: return std::make_shared<PeriodicChanger>(delta);
    // Delayer and BuffDestroyer have no changer, so callers must expect null.
    default: return nullptr;
    }
}

}  // namespace Orv
