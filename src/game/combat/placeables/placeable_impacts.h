#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/scene/routine.h"
#include "game/contracts/game_data/params_placement.h"

namespace Orv {

class IBuffDispatcher;
class IPlayerListController;
class IUnitBehaviour;
class PlaceableConsumable;
struct UserBuff;

/// What a placed device does to the units under its influence, and when it is over.
class IImpactOfPlaceableConsumable : public virtual Object {
public:
    virtual ImpactOfPlaceableConsumable Type() const = 0;
    /// True while it acts; the device goes as soon as it is false again.
    bool IsImpact() const { return m_isImpact; }
    Signal<bool>& IsImpactChanged() { return m_isImpactChanged; }
    virtual void ToImpact(PlaceableConsumable& device) = 0;
    /// Seconds.
    virtual float TimeImpact(const PlaceableConsumable& device) const = 0;
    virtual std::shared_ptr<IImpactOfPlaceableConsumable> Clone() const = 0;
    /// Ends whatever it still waits for, so that a later use of the same device starts afresh.
    virtual void Reset() { SetIsImpact(false); }

protected:
    void SetIsImpact(bool isImpact);

private:
    bool m_isImpact = false;
    Signal<bool> m_isImpactChanged;
};

using SharedImpact = std::shared_ptr<IImpactOfPlaceableConsumable>;

/// The services that the impacts apply buffs through.
struct ImpactServices {
    IBuffDispatcher* buffs = nullptr;
    IPlayerListController* players = nullptr;
};

/// Acts on nobody and is over at once.
class NoImpact : public IImpactOfPlaceableConsumable {
public:
    ImpactOfPlaceableConsumable Type() const override { return ImpactOfPlaceableConsumable::None; }
    void ToImpact(PlaceableConsumable&) override;
    float TimeImpact(const PlaceableConsumable&) const override { return 0; }
    SharedImpact Clone() const override { return std::make_shared<NoImpact>(); }
};

/// The same, for the consumables whose effect is their own.
class FromConsumableImpact final : public NoImpact {
public:
    ImpactOfPlaceableConsumable Type() const override { return ImpactOfPlaceableConsumable::FromConsumable; }
    SharedImpact Clone() const override { return std::make_shared<FromConsumableImpact>(); }
};

/// Gives every unit under its influence the device's buffs once, and is over.
class OneTickImpact : public IImpactOfPlaceableConsumable {
public:
    explicit OneTickImpact(ImpactServices services) : m_services(services) {}
    ImpactOfPlaceableConsumable Type() const override { return ImpactOfPlaceableConsumable::Instant; }
    void ToImpact(PlaceableConsumable& device) override;
    float TimeImpact(const PlaceableConsumable& device) const override;
    SharedImpact Clone() const override { return std::make_shared<OneTickImpact>(m_services); }

protected:
    ImpactServices m_services;
};

/// Gives the buffs while a unit stays in the area, and takes them when it leaves, for the longest buff's time or 20 s.
class WhileInAreaImpact : public IImpactOfPlaceableConsumable {
public:
    explicit WhileInAreaImpact(ImpactServices services) : m_services(services) {}
    ImpactOfPlaceableConsumable Type() const override { return ImpactOfPlaceableConsumable::WhileInArea; }
    void ToImpact(PlaceableConsumable& device) override;
    float TimeImpact(const PlaceableConsumable& device) const override;
    SharedImpact Clone() const override { return std::make_shared<WhileInAreaImpact>(m_services); }
    void Reset() override;

    void AddBuffsOnEntered(PlaceableConsumable& device);
    void RemoveBuffsFromLeft(PlaceableConsumable& device);
    void EndImpact(const std::vector<UserBuff>& buffs, const std::vector<Handle<IUnitBehaviour>>& targets);

protected:
    ImpactServices m_services;
    std::vector<Handle<IUnitBehaviour>> m_prevTargets;
    RoutineHandle m_streamImpact;  ///< The end timer.
};

/// One-shot buffs, as `OneTickImpact` gives them, for a device that waits for its timer or a trigger.
class TimerAndTriggerImpact final : public OneTickImpact {
public:
    using OneTickImpact::OneTickImpact;
    ImpactOfPlaceableConsumable Type() const override { return ImpactOfPlaceableConsumable::None; }
    SharedImpact Clone() const override { return std::make_shared<TimerAndTriggerImpact>(m_services); }
};

/// The impacts that every device gets a copy of, in the order in which they are tried.
std::vector<SharedImpact> RegisteredImpacts(ImpactServices services);

}  // namespace Orv
