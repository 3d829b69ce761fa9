/*
 * Declares the indicator view of one soldier, held by a handle so that the view can outlast its
 * subject. The few constant or derived answers are given inline, and the rest are read from the
 * soldier on each call.
 */
#pragma once

#include "game/contracts/vehicles/i_indicator.h"

namespace Orv {

class IBattleController;
class IUnitBehaviour;

/// What markers, the minimap and the team lists read of a soldier. It belongs to the soldier; keep it by `Handle`.
class SoldierUnitIndicator final : public SenderBase, public IUnitIndicator {
public:
    explicit SoldierUnitIndicator(IUnitBehaviour& soldier) : m_soldier(soldier) {}
    void Inject(Container& services) override;

    std::string Nick() const override;
    float Percent() const override;
    // This view does not report marks: the answer stays false even for a soldier that has been
    // detected.
    bool IsMarked() const override { return false; }
    bool IsAlly() const override;
    bool IsDead() const override;
    bool IsBot() const override;
    bool IsMyClanMember() const override;
    std::string ClanName() const override;
    int Team() const override;
    UnitClass Class() const override;
    Vec3 IndicatorPointPosition() const override;
    std::string ModelTank() const override;
    const UnitData& Data() const override;
    int Level() const override;
    int PlayerID() const override;
    SceneObject& Transform() const override;

    TypeMapIndicator CurrentTypeMapIndicator() const override;
    // Follows IsDead, so the indicator also hides when the soldier no longer exists.
    bool IsHidden() const override { return IsDead(); }
    Vec3 Position() const override;
    bool IsMine() const override;

private:
    Handle<IUnitBehaviour> m_soldier;
    // Set by Inject, which must come before IsMyClanMember.
    IBattleController* m_battleController = nullptr;
};

}  // namespace Orv
