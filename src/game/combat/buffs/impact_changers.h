#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/contracts/game_data/kinds.h"
#include "game/contracts/game_data/settings.h"

namespace Orv {

/// What an impact starts on: the attribute set that it changes and the object whose life its timers share.
struct ImpactTarget {
    Settings* target = nullptr;
    const Object* runner = nullptr;
};

/// Changes one attribute set by a delta set: each entry's current moves by a draw from the delta's range times the target's
/// maximum, clamped into the target's range.
class IImpact : public virtual Object {
public:
    virtual void Begin(const ImpactTarget& on) = 0;
    virtual void Apply() = 0;
    virtual void End() = 0;
};

/// For good: applied once at `Begin`.
class Impact : public IImpact {
public:
    explicit Impact(Settings delta) : m_delta(std::move(delta)) {}
    /// Copies min, current and max of the entries that the target has.
    virtual void Replace(const Settings& value);
    void Apply() override;
    virtual void SetTarget(Settings& target) { m_target = &target; }
    /// A start without a target is ignored, with a log.
    void Begin(const ImpactTarget& on) override;
    void End() override {}
    const Settings& Delta() const { return m_delta; }

protected:
    bool HasTarget(const ImpactTarget& on) const;

    Settings m_delta;
    Settings* m_target = nullptr;
};

/// Changes its target's settings for good.
class PermanentChanger final : public Impact {
public:
    explicit PermanentChanger(Settings delta);
    std::string Text() const;
};

/// For a while, and then back to what the target was at the start.
class TimerChanger final : public Impact {
public:
    TimerChanger(Settings delta, float seconds);
    /// The time is the delta's Duration.
    explicit TimerChanger(Settings delta);
    void SetTarget(Settings& target) override;
    void Begin(const ImpactTarget& on) override;
    void Revert() { Replace(m_baseSettings); }
    std::string Text() const;

private:
    Settings m_baseSettings;
    float m_timer = 1;  ///< Seconds.
    RoutineHandle m_routine;
};

/// Applied `count` times `timer` seconds apart, the first at once; a count of -1 repeats without end.
class PeriodicChanger final : public Impact {
public:
    PeriodicChanger(Settings delta, float seconds, int count);
    /// The time is the delta's Duration, the count its Count.
    explicit PeriodicChanger(Settings delta);
    void Begin(const ImpactTarget& on) override;
    void End() override;
    int Count() const { return m_count; }
    bool IsEnded() const { return m_isEnded; }
    std::string Text() const;

private:
    void Step();

    float m_timer = 1;  ///< Seconds.
    int m_count = 3;
    bool m_isEnded = false;
    RoutineHandle m_routine;
};

/// Makes the changer of an impact type from a delta set. A scene component; the last one made answers `CreateImpact`.
class ImpactFactory final : public Component {
public:
    static std::shared_ptr<IImpact> CreateImpact(ImpactType type, const Settings& delta);
    std::shared_ptr<IImpact> Create(ImpactType type, const Settings& delta) const;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    static inline Handle<ImpactFactory> s_instance;
};

}  // namespace Orv
