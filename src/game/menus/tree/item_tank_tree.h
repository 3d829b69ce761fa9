#pragma once

#include "engine/core/signal.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class IUIUnit;

/// What a unit's card in the tree is set up with: the unit and whether the card is the one chosen.
struct ItemTankTreeSetup {
    IUIUnit* unit = nullptr;
    bool isChosen = false;
};

/// A unit's node in the research tree: its picture, class, required level, name and price, with marks for locked, bought and
/// on sale, and colours of its own for premium units. Its eye button follows the node's selection, and a click anywhere in
/// the node is announced through `OnEyeToggled`.
class ItemTankTree final : public BKController {
public:
    /// Of a name longer than this only the start is shown.
    static constexpr int kNameLength = 14;

    Signal<ItemTankTree&, bool> OnEyeToggled;

    void Describe(Fields& fields) override;

    /// Fills the node from its unit; `messageBox` keeps the price's gradient on a bought unit.
    void UpdateUI(bool messageBox);
    /// Hides the unit's name, picture and gradients, and gives an unselected node its ordinary colours.
    void Clear();
    IUIUnit* Content() const { return m_content; }
    /// The first characters of a name, and "..." when there were more.
    static std::string ShortName(const std::string& name);

    Vec3 pos{0, 0, 0};  ///< Canvas units; where a tree window places the node; the node itself does not read it.

private:
    void OnSetup(const KelParams& param) override;
    void OnViewClick(const KelViewEventArgs& e) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnViewSelect(const KelViewEventArgs& e) override;
    void OnViewDeselect() override;
    void AnnounceClick();

    IUIUnit* m_content = nullptr;
    Handle<BKController> m_eye;
    Color m_normalLabelColor{1, 1, 1, 1};
    Color m_normalFrameColor{1, 1, 1, 1};
    Color m_premiumLabelColor{1, 1, 1, 1};
    Color m_premiumFrameColor{1, 1, 1, 1};
};

}  // namespace Orv
