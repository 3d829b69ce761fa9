#pragma once

#include "game/contracts/game_data/i_entity.h"
#include "game/hud/hud_controller.h"
#include "game/hud/indicators/marker_contracts.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Orv {

struct MinimapState;

/// What a unit's arrow on the minimap is set up with; without `isBound` it keeps its unit.
struct MapMarkerSetup {
    bool isBound = false;
    IUnitIndicator* unit = nullptr;
};

/// What a point to go to on the minimap is set up with.
struct TargetMarkerSetup {
    IIndicator* indicator = nullptr;
};

/// A unit's arrow on the minimap. Set up with [true, unit], or with nothing to keep the unit; either acts at once.
class UnitMapMarker : public HudController, public virtual IUIItemIndicatorMap {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Setup(const KelParams& param) override;
    IIndicator* Indicator() const override { return m_unit.Get(); }
    RectTransform& Arrow() const { return *m_arrow; }

protected:
    void TurnTo(float heading) const { m_arrow->Owner().SetLocalEulerAngles({0, 0, -heading}); }

    Handle<IUnitIndicator> m_unit;
    const MinimapState* m_map = nullptr;

private:
    Handle<RectTransform> m_arrow;
};

/// The player's own unit.
class ItemBattleMapIndicatorMineUnit final : public UnitMapMarker {
public:
    void UpdateItemPosition() override;

private:
    void OnSetup(const KelParams& param) override;
};

/// An ally, or an enemy that has been spotted.
class ItemBattleMapIndicatorAnyUnit final : public UnitMapMarker, public virtual ISlowKillIndicator {
public:
    void Describe(Fields& fields) override;
    void UpdateItemPosition() override;
    void HideIndicator(std::function<void()> onHidden, float delay, float fadeTime) override;
    void ShowIndicator() override;

private:
    void OnSetup(const KelParams& param) override;

    SharedSprite m_enemySprite;
    SharedSprite m_mateSprite;
    Handle<Image> m_unitImage;
    float m_longestDelay = 0;  ///< Seconds.
};

/// A point to go to. Set up with [indicator].
class ItemBattleMapIndicatorCommonTarget final : public BKController, public virtual IUIItemIndicatorMap {
public:
    void Inject(Container& services) override;
    IIndicator* Indicator() const override { return m_indicator.Get(); }
    void UpdateItemPosition() override;

private:
    void OnSetup(const KelParams& param) override;

    Handle<IIndicator> m_indicator;
    const MinimapState* m_map = nullptr;
};

/// A warning sign.
class ItemBattleMapIndicatorWarning final : public BKController {};

}  // namespace Orv
