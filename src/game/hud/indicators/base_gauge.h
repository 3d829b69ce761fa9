#pragma once

#include "game/hud/hud_controller.h"
#include "game/hud/indicators/marker_contracts.h"

namespace Orv {

struct MinimapState;

/// What a base's gauge is set up with.
struct BaseGaugeSetup {
    IBaseIndicator* base = nullptr;
};

/// A base's flag in its owner's colour, with a bar that fills in the colour of whoever captures it.
class BaseGauge : public HudController, public virtual IUIItemIndicatorMap {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    IIndicator* Indicator() const override { return m_base.Get(); }
    void SetProgressBar(float hold) override;
    /// Places it on the minimap.
    void UpdateItemPosition() override;
    /// -1 until it has a base.
    int Team() const { return m_base ? m_base->BaseID() : -1; }

protected:
    /// Takes [base].
    void Bind(const KelParams& param);

private:
    Color m_allyColor{0, 1, 0, 1};
    Color m_enemyColor{1, 0, 0, 1};
    Handle<IBaseIndicator> m_base;
    const MinimapState* m_map = nullptr;
};

/// The gauge of a base that is being captured. It raises the alarm when the own base is about to fall.
class ItemBattleBaseIndicator final : public BaseGauge {
public:
    void Set(const KelParams& param) override { Bind(param); }
    void SetProgressBar(float hold) override;

private:
    bool m_isAlarmed = false;
};

/// A base on the minimap.
class ItemBattleBaseIndicatorForMiniMap final : public BaseGauge {
    void OnSetup(const KelParams& param) override;
};

}  // namespace Orv
