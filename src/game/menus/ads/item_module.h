#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "game/contracts/economy/reward_data.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class DropDown;
}

namespace Orv {

class IAdvertisingController;
class IUI;

/// What a reward card is set up with: the reward and the state to show it in ("red" or "green").
struct ItemModuleSetup {
    std::optional<RewardData> reward;
    std::string state;
};

/// One reward card of the ads window. "red": a video must be watched first; "green": the reward can be taken. A reward that
/// goes to one soldier lists the soldiers who can take it.
class ItemModule final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Writes the card's texts and shows its state.
    void SetStateAroundElemnts(const std::string& state);
    /// Paints the lights, the frame and the buttons for "red" or "green", and leaves the texts as they are.
    void ShowState(const std::string& state);
    BKController& VideoButton() const { return *m_btnVideo; }
    BKController& TakeButton() const { return *m_btnAct; }
    /// The soldiers in the list, by option; a soldier appears once for each reason that it can take the reward.
    const std::vector<int>& OptionUnits() const { return m_optionUnits; }
    /// The soldier chosen in the list; 0 when there is none.
    int CurrenTankInDropdown() const;

private:
    void OnSetup(const KelParams& param) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void FillingDropdown();
    void SetStateItem(const std::string& state);
    void ShowReward(const RewardData& reward);

    Handle<DropDown> m_dropdown;
    Handle<BKController> m_btnAct;
    Handle<BKController> m_btnVideo;
    Color m_green;
    Color m_red;
    RewardData m_rData;
    std::vector<int> m_optionUnits;
    IAdvertisingController* m_advertisingController = nullptr;
    IUI* m_ui = nullptr;
};

}  // namespace Orv
