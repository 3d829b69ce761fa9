#pragma once

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/sender.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Orv {

struct UnitData;

/// What a mark on the minimap stands for.
ENUM(TypeMapIndicator, None, AnyUnit, MineUnit, Base, NotificationMinimap, Common);
/// Why an indicator was last shown or hidden.
ENUM(IndicationReason, Aimed, Listened, Destroyed, Created, LostAim, Other);

/// Something in the world that the battle screens point at.
class IIndicator : public virtual Object {
public:
    virtual TypeMapIndicator CurrentTypeMapIndicator() const = 0;
    virtual bool IsHidden() const = 0;
    virtual Vec3 Position() const = 0;
    virtual bool IsMine() const = 0;

    Orv::IndicationReason IndicationReason() const { return m_indicationReason; }
    void SetIndicationReason(Orv::IndicationReason reason) { m_indicationReason = reason; }

private:
    Orv::IndicationReason m_indicationReason = Orv::IndicationReason::Aimed;
};

/// What the battle screens show of a unit.
class IUnitIndicator : public virtual ISender, public virtual IIndicator {
public:
    virtual std::string Nick() const = 0;
    /// The share of hit points left.
    virtual float Percent() const = 0;
    virtual bool IsMarked() const = 0;
    virtual bool IsAlly() const = 0;
    virtual bool IsDead() const = 0;
    virtual bool IsBot() const = 0;
    virtual bool IsMyClanMember() const = 0;
    virtual std::string ClanName() const = 0;
    virtual int Team() const = 0;
    virtual UnitClass Class() const = 0;
    /// Where the name plate hangs, in the world.
    virtual Vec3 IndicatorPointPosition() const = 0;
    /// The catalogue unit's name.
    virtual std::string ModelTank() const = 0;
    virtual const UnitData& Data() const = 0;
    virtual int Level() const = 0;
    virtual int PlayerID() const = 0;
    virtual SceneObject& Transform() const = 0;
};

/// What the battle screens show of a team's base.
class IBaseIndicator : public virtual IIndicator {
public:
    virtual int BaseID() const = 0;
    virtual float BalanceCapturing() const = 0;
    virtual std::string NameBase() const = 0;
};

}  // namespace Orv
