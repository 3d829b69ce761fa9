#pragma once

#include "game/contracts/game_data/clamper.h"
#include "game/foundation/bus/sender.h"
#include "game/hud/hud_controller.h"

namespace Orv {

class IMainCamera;
class IUnitBehaviour;

/// What the player sees while he watches another unit after his own is out: whose unit it is and how much health it has left.
class WndBattleSpectator final : public HudController, public virtual ISubscriber {
public:
    /// The bar's colour slides from its own towards red as the health falls.
    static Color BarColorAt(Color full, float percent);
    /// "12/100", each number rounded half to even.
    static std::string HealthText(const Clamper& health);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;
    void Reaction(Message message, const Parameters& parameters) override;

    IUnitBehaviour* Watched() const { return m_currentUnit.Get(); }

private:
    void Init() override;
    void OnChildMouseDown(const KelViewEventArgs& e) override;
    void Watch(IUnitBehaviour* unit);
    void Refresh();
    void UpdateBar(const Clamper& health);

    Handle<BKController> m_bar;
    Handle<IUnitBehaviour> m_currentUnit;
    Color m_barColor{0, 1, 0, 1};
    IMainCamera* m_mainCamera = nullptr;
};

}  // namespace Orv
