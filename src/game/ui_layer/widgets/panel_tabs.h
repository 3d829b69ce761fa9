#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/contracts/game_data/clamper.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// An enumeration whose values are tabs.
struct TabEnum {
    std::string typeName;
    const EnumInfo* values = nullptr;
};

template <NamedEnum E>
TabEnum TabEnumOf() {
    return {TypeName(typeid(E)), &EnumInfoOf(E{})};
}

/// What a strip of tabs is set with; the tabs come from an enumeration or from a list of names.
struct TabsSetup {
    std::optional<int> autoClick;  ///< The tab to start on.
    std::optional<TabEnum> source;
    std::optional<std::string> text;  ///< The texts' prefix for an enumeration's tabs, the sprites' for named ones.
    std::optional<std::vector<std::string>> names;
    std::vector<std::string> icons;  ///< The named tabs' own sprites.
    std::vector<int> disabled;
};

/// What a rating's strip is set up with: a place and its change for each tab.
struct RatingTabsSetup {
    std::vector<int> places;
    std::vector<int> changes;
};

/// A strip of tabs, of which the selected one is the widest. Its owner hears their clicks, with the tab's number as the index.
///
/// `Set` takes a `TabsSetup`: an enumeration's tabs (`TabEnumOf<E>()`) read "UI_<text or Tab_E>_<value>" and show the sprites
/// "E_<value>"; named ones read "UI_<name>", with the sprites "<text>_<name>" or their own.
class PanelTabs : public BKController {
public:
    void Describe(Fields& fields) override;
    void Set(const KelParams& param) override;
    void Set(const TabsSetup& setup);

    /// Past the end it is the last.
    void ChangeTab(int index);
    void Show(bool show);
    const std::vector<Handle<BKController>>& Items() const { return m_items; }
    float Width();
    /// The tabs follow at the next selection.
    void SetWidth(float width);

protected:
    void OnChildSelect(const KelViewEventArgs& e, bool selected) override;

private:
    /// A tab's text and icon.
    struct Tab {
        std::string text;
        std::string icon;
    };

    static std::optional<std::vector<Tab>> ReadTabs(const TabsSetup& setup);
    void Rebuild(const std::vector<Tab>& tabs, const std::vector<int>& disabled);
    BKController& AddTab(int index, const Tab& tab);
    void ArrangeAround(const KelView& selected);

    Handle<SceneObject> m_parentRect;
    KelItem m_itemType = KelItem::Tab;
    Clamper m_authoredSizes{200, 800, 800};
    /// An unselected tab's width, the selected one's, and the most that that may be.
    SharedClamper m_tabSizes = std::make_shared<Clamper>();
    int m_count = 0;
    int m_autoClick = 0;
    float m_width = 0;  ///< Canvas units; 0 until it is first needed.
    std::vector<Handle<BKController>> m_items;
};

/// A strip whose set-up gives each tab a place and its change, as two lists of ints.
class PanelTabsRating final : public PanelTabs {
private:
    void OnSetup(const KelParams& param) override;
};

}  // namespace Orv
