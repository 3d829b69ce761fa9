#pragma once

#include "game/contracts/profile/ui_parameter.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class ButtonPrice;
class IUIUnit;
class ItemBottom;

/// What the parameters' panel is set up with: the parameters and the window that shows it, the attachments' by default.
struct PanelParametersSetup {
    std::optional<std::vector<UIParameter>> parameters;
    std::optional<KelWindow> parent;
};

/// A list of a unit's or an item's parameters as rows with an icon, a value, a change and bars for a gain and a loss. In the
/// hangar it follows the thing picked in the bottom row; in the unit tree its host sets it up.
class PanelParameters final : public BKController {
public:
    void Describe(Fields& fields) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;
    void UpdateUI(const std::vector<UIParameter>* list);

    const List& Rows() const { return m_items; }

private:
    void Init() override { EnableEvents(); }
    void OnSetup(const KelParams& param) override;
    void DrawRow(int index, const UIParameter& parameter);
    /// The row of that index in its place, made the first time that it is drawn.
    KelView& PlaceRow(int index);
    std::string FitName(KelView& row, const std::string& name) const;
    bool TreeIsOpen() const;

    int m_startPos = -70;
    Handle<BKController> m_itemsParent;
    Handle<BKController> m_button;
    Handle<BKController> m_buttonClose;
    List m_items;
    bool m_firstSet = true;
    float m_globalDelay = 1;  ///< Seconds before the first rows come in.
    bool m_percent = false;
    float m_floatDigitals = 2;  ///< Digits after the point: 1 or 2.
    Color m_tanksTreeColor{1, 1, 0, 1};
    KelWindow m_parentWindow = KelWindow::Hangar;
};

/// What the comparison card is set up with: the unit of the tree to compare.
struct PanelCompareSetup {
    IUIUnit* unit = nullptr;
};

/// One unit of the unit tree beside its card and its base parameters, with a button for what the player can do with it. A
/// press anywhere on the panel asks the store to do that.
class PanelCompare final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Set(const KelParams& param) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;
    void UpdateButton();

private:
    void Init() override { EnableEvents(); }
    void OnChildMouseDown(const KelViewEventArgs& e) override;

    Handle<BKController> m_button;
    Handle<ItemBottom> m_slot;
    Handle<PanelParameters> m_parameters;
    IUIUnit* m_unit = nullptr;  ///< A catalogue entry, which outlives the panel.
};

}  // namespace Orv
