#pragma once

#include <memory>
#include <optional>

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class UiProduction;

/// What a production's card is set up with: the production and, for a new card, when it opens.
struct ItemProductionSetup {
    std::shared_ptr<UiProduction> production;
    std::optional<float> delay;  ///< Seconds before the card's first opening; left out when a card is renewed.
};

/// One production on the map: its picture, name and description, an action button that fills as its timer runs, and an
/// information button. The production's model decides what they show and do.
class ItemProduction final : public BKController {
public:
    /// The view indexes of the buttons.
    static constexpr int kInformation = 13, kAction = 69;

    void Describe(Fields& fields) override;
    const std::shared_ptr<UiProduction>& Production() const { return m_production; }

private:
    void OnSetup(const KelParams& param) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void UpdateEventHandler(KelUpdateType type) override;
    void RefreshButton();

    Handle<BKController> m_btnAction;
    Handle<BKController> m_btnInfo;
    std::shared_ptr<UiProduction> m_production;
};

}  // namespace Orv
