#pragma once

#include "game/hud/hud_controller.h"
#include "game/hud/indicators/base_gauge.h"

namespace Orv {

class IBaseDispatcher;

/// Shows a gauge for each base that is not fully held, in a centred row.
class WndBattleCaptureBases final : public HudController, public virtual ISubscriber {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;
    void Reaction(Message message, const Parameters& parameters) override;
    std::string Description() const override { return "[CapturingPanel] " + Owner().Name(); }

private:
    void Init() override;
    /// Null for a base that is not listed.
    ItemBattleBaseIndicator* GaugeOf(int baseId);
    void RefreshPositions() const;

    Handle<BKController> m_panel;
    OrderedMap<int, Handle<ItemBattleBaseIndicator>> m_items;  ///< By base id.
    IBaseDispatcher* m_baseDispatcher = nullptr;
};

}  // namespace Orv
