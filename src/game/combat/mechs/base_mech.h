#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

class IUnitBehaviour;
class PlaceableConsumable;
class Settings;
struct ParamsPlacement;

/// The working part of a laid device, a drone or a turret: it finds the device it belongs to, stands upright for a moment
/// before it acts, and tells friend from foe by the device owner's team.
class BaseMech : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsFriend(const IUnitBehaviour& unit) const;
    /// Reads its device's attributes, when it starts.
    virtual void ApplyParameters() {}
    bool IsAppeared();
    PlaceableConsumable* Consumable() const;
    const Orv::Settings* Settings() const;
    const ParamsPlacement* Placement() const;
    bool IsDestroyed() const { return m_isDestroyed; }
    /// Its device has rented the model again: it finds the device anew, reads its attributes and starts appearing.
    virtual void OnRented();

protected:
    void OnSwitchedOn() override;
    void OnFrame() override;
    void OnDestroyed() override { m_isDestroyed = true; }

private:
    float m_appearingTime = 1;  ///< Seconds.
    bool m_isAppeared = false;
    float m_appearingTimeCounter = 0;  ///< Seconds.
    mutable Handle<PlaceableConsumable> m_consumable;
    bool m_isDestroyed = false;
};

}  // namespace Orv
