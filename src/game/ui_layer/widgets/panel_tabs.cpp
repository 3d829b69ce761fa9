/*
 * Turns a set-up into pairs of text and sprite name, builds one child controller per pair and
 * shares the strip's width out among them. `Set` goes through `ReadTabs` to `Rebuild`, which kills
 * the old tabs and places new ones in equal shares. A later selection comes in through
 * `OnChildSelect` and has `ArrangeAround` move them to their final widths. Those widths sit in a
 * clamper that `SetWidth` fills and that the tabs are handed too.
 */
#include "game/ui_layer/widgets/panel_tabs.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/sprite.h"
#include "engine/scene/world.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/tools/bkgue_tools.h"
#include "game/ui_layer/widgets/item_tab.h"

namespace Orv {
namespace {

constexpr int kSeparator = 0;

}  // namespace

void PanelTabs::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("parentRect", m_parentRect);
    fields.Optional("itemType", m_itemType);
    fields.Optional("tabSizeClamper", m_authoredSizes);
}

// An enumeration wins over names. No value means that the set-up lists no tabs and the strip stays
// as it is, whereas an empty list empties it.
std::optional<std::vector<PanelTabs::Tab>> PanelTabs::ReadTabs(const TabsSetup& setup) {
    std::vector<Tab> tabs;
    if (const auto& source = setup.source) {
        KelDebug::Log(KelDebug::Source::Temp, "Tabs {0}", source->typeName);
        const std::string prefix = setup.text.value_or("Tab_" + source->typeName);
        for (const auto& value : source->values->Entries()) {
            // Without a text, the value Solo of a type Mode reads "UI_Tab_Mode_Solo" and shows
            // "Mode_Solo". Since None is skipped, a tab's index can differ from its value's place
            // in the enumeration.
            if (value.name != "None") tabs.push_back({"UI_" + prefix + '_' + value.name, source->typeName + '_' + value.name});
        }
        return tabs;
    }
    if (!setup.names) return std::nullopt;
    const std::string prefix = setup.text.value_or("");
    for (const std::string& name : *setup.names) {
        // `tabs.size()` is still the index of the tab being added, so with one icon for two names
        // the second falls back to prefix and name.
        tabs.push_back(
            {"UI_" + name, tabs.size() < setup.icons.size() ? setup.icons[tabs.size()] : fmt::format("{}_{}", prefix, name)});
    }
    return tabs;
}

void PanelTabs::Set(const KelParams& param) {
    Set(UnpackEvent<TabsSetup>(param));
}

void PanelTabs::Set(const TabsSetup& setup) {
    if (setup.autoClick) m_autoClick = *setup.autoClick;
    if (const auto tabs = ReadTabs(setup)) Rebuild(*tabs, setup.disabled);
}

void PanelTabs::Rebuild(const std::vector<Tab>& tabs, const std::vector<int>& disabled) {
    m_canvasSystem->Layout();
    for (const auto& item : std::exchange(m_items, {})) {
        if (item) item->View().Kill();
    }
    // `SetWidth` and `AddTab` reckon with this count, so it has to be set before them.
    m_count = static_cast<int>(tabs.size());
    SetWidth(Width());
    Owner().SetLocalScale(Vec3(m_count == 1 ? 0 : 1));
    for (int i = 0; i < m_count; ++i) {
        BKController& item = AddTab(i, tabs[i]);
        if (std::ranges::count(disabled, i) > 0) item.View().Disable();
    }
    if (m_autoClick >= 0 && m_autoClick < m_count) {
        m_items[m_autoClick]->View().clickAfterOpen = true;
    } else if (m_count > 0) {
        Log::Warning("{} has no tab {} to start on", Owner().Name(), m_autoClick);
    }
}

BKController& PanelTabs::AddTab(int index, const Tab& tab) {
    auto& item = dynamic_cast<BKController&>(AddChild(m_itemType, m_parentRect));
    RectTransform& rect = item.Rect();
    const float share = Width() / m_count;
    // The centre is measured from the strip's left edge and then shifted to the tab's own anchor.
    // Of 4 tabs in 1000 units, tab 2 has its centre at 625, or 125 from an anchor at 0.5.
    rect.SetAnchoredPosition({share * (index + 0.5f) - Width() * rect.AnchorMin().x, 0});
    item.Setup(PackEvent(TabSetup{.index = index,
                                  .text = tab.text,
                                  .icon = m_tools->LoadSprite(tab.icon),
                                  .size = Vec2(share, rect.Height()),
                                  .sizes = m_tabSizes}));
    if (const KelController* separator = item.GetChild(kSeparator)) {
        separator->Owner().SetLocalScale(Vec3(index == m_count - 1 ? 0 : 1));
    }
    m_items.emplace_back(item);
    return item;
}

void PanelTabs::ChangeTab(int index) {
    if (!m_items.empty()) m_items[std::clamp(index, 0, m_count - 1)]->View().Select();
}

void PanelTabs::Show(bool show) {
    View().PlayAnimation(show ? KelAnimationEvent::Actuate : KelAnimationEvent::Cease);
}

float PanelTabs::Width() {
    if (m_width == 0) SetWidth(Rect().Width());
    return m_width;
}

void PanelTabs::SetWidth(float width) {
    m_width = width;
    const int others = std::max(m_count - 1, 1);
    // The selected tab gets what the others leave at their least width, up to the maximum. With
    // 200 and 800 authored and 3 tabs, a width of 1000 gives 600 and twice 200, and 1400 gives 800
    // and twice 300.
    const float selected = std::min(width - m_authoredSizes.Min() * (m_count - 1), m_authoredSizes.Max());
    m_tabSizes->Set((width - selected) / others, selected, m_authoredSizes.Max());
}

void PanelTabs::OnChildSelect(const KelViewEventArgs& e, bool selected) {
    if (const KelController* button = e.controller->GetChild(KelItem::Button)) {
        selected ? button->View().Open() : button->View().Close();
    }
    if (selected && m_itemType != KelItem::TabRating) ArrangeAround(e.Sender());
}

void PanelTabs::ArrangeAround(const KelView& selected) {
    float start = 0;
    for (const auto& item : m_items) {
        const auto tab = item.As<ItemTab>();
        if (!tab) return;
        const bool isSelected = tab->ViewIsOwn(selected);
        const float width = std::min(isSelected ? m_tabSizes->Current() : m_tabSizes->Min(), m_tabSizes->Max());
        tab->Resize(isSelected);
        // Sizes of 200 and 600 with the second of three selected start the tabs at 0, 200 and 800.
        tab->Move(start - Width() * tab->Rect().AnchorMin().x + width * tab->Rect().Pivot().x);
        start += width;
    }
}

void PanelTabsRating::OnSetup(const KelParams& param) {
    const auto [places, changes] = UnpackEvent<RatingTabsSetup>(param);
    // The shortest of the three lists decides, so surplus tabs get no rating here.
    const std::size_t count = std::min({Items().size(), places.size(), changes.size()});
    for (std::size_t i = 0; i < count; ++i)
        Items()[i]->Set(PackEvent(TabRatingSetup{.index = static_cast<int>(i), .place = places[i], .change = changes[i]}));
}

}  // namespace Orv
