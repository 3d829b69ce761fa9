/*
 * Drives two clan bonus popups: one compares a bonus's levels and upgrades it with the treasury's
 * currencies, the other picks a bonus from a row of tiles. Each is filled in OnSetup from its
 * event. The upgrade popup rebuilds its level lines there and opens the confirm button only when a
 * next level exists and the treasury covers it; confirming sends a ClanAction. The replace popup
 * marks the current tile and shows its texts, and a tile click repeats those two steps for the
 * clicked one. Both build level captions and description keys with the same helpers.
 */
#include "game/menus/clans/clan_bonus_popups.h"

#include "engine/assets/fields.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "game/contracts/clans/clan_action.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/messages/clan_action_message.h"
#include "game/foundation/helpers/rich_text.h"
#include "game/menus/clans/clans_research.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_framework/tools/kel_resolution_params.h"
#include "game/ui_framework/tools/theme.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

/// The rows of the upgrade popup: the treasury's amount in "Value" k and the price in "Value" k + 3.
constexpr CurrencyType kPriceRows[] = {CurrencyType::Silver, CurrencyType::Gold, CurrencyType::Exp};

// Takes the first entry of the type, so a second entry of the same type would not be added. A type
// missing from the treasury yields a default Decimal instead of an error.
Decimal Held(const std::vector<CurrencyValue>& treasury, CurrencyType type) {
    const auto entry = std::ranges::find(treasury, type, &CurrencyValue::Type);
    return entry != treasury.end() ? entry->Amount() : Decimal();
}

std::string LevelCaption(const ILocalization& texts, int level) {
    return texts.Localize("UI_ClanBonus_Level") + " " + std::to_string(level);
}

}  // namespace

// Fills the pattern for one level and returns a text key, not the finished text. For item 7 and
// level 2, "{0}" becomes 7 and "{1}" becomes 2.
std::string LevelText(const IUIClanItem& item, int level, bool isPremium) {
    const std::string_view pattern = isPremium ? LevelInfo::DescriptionPremium : LevelInfo::Description;
    return Replace(Replace(std::string(pattern), "{0}", std::to_string(item.ID())), "{1}", std::to_string(level));
}

// Every currency in kPriceRows must be covered by itself; a surplus in one does not make up for
// another. Silver 500 against a price of 600 fails however much gold is held. An equal amount is
// enough.
bool ClanUpgrade::CanAfford(const std::vector<CurrencyValue>& treasury, const Currency& price) {
    return std::ranges::all_of(kPriceRows, [&](CurrencyType type) { return Held(treasury, type) >= price[type].Amount(); });
}

void ClanUpgrade::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("button1", m_button1);
    fields.Required("content", m_content);
}

void ClanUpgrade::OnSetup(const KelParams& param) {
    auto setup = UnpackEvent<ClanUpgradeSetup>(param);
    m_item = std::move(setup.item);
    m_clan = std::move(setup.clan);
    m_isBonus = setup.isBonus;
    UpdateUI();
}

void ClanUpgrade::ClearItemList() {
    // m_items is emptied before the lines are killed, so new lines are numbered from 0 again.
    for (const auto& line : std::exchange(m_items, {})) {
        if (line) line->View().Kill();
    }
}

void ClanUpgrade::UpdateUI() {
    // Comes before the check for a missing item or clan, so lines of an earlier item do not stay
    // when there is nothing to show.
    ClearItemList();
    if (!m_item || !m_clan) return;
    const IUIClanItem& item = *m_item;
    SetWidget("Title", m_localization->Localize(item.IsFake() ? "UI_Clans_ResearchTitle" : "UI_Clans_UpgradeTitle") + " " +
                           ExtensionMethods::ToHexTag(ThemeColor("gold")) + m_localization->Localize(item.Name()) + "</color>");
    const LevelInfo* next = item.NextLevel();
    // At the last level there is no next one, so the price rows show the amounts of a default
    // Currency and the button is not opened below.
    const Currency price = next ? next->unlockCost : Currency();
    for (int row = 0; row < std::ssize(kPriceRows); ++row) {
        const CurrencyType type = kPriceRows[row];
        SetWidget(fmt::format("Value{}", row + 1), KelTools::CurrencyFormat(Held(m_clan->CoffersAccount(), type)));
        // Row 0 writes "Value1" and "Value4", row 2 writes "Value3" and "Value6". Reordering
        // kPriceRows would move the amounts to other widgets.
        SetWidget(fmt::format("Value{}", row + 4), KelTools::CurrencyFormat(price[type].Amount()));
    }
    const auto& levels = item.Levels();
    // An item with a single level has nothing to compare, so no lines are added.
    if (levels.size() > 1) {
        for (int j = 0; j < std::ssize(levels); ++j) {
            KelController& line = AddChild(KelItem::ItemLevelUpgrade, m_content->Owner());
            // The size is read before the line is appended, so the indices run 0, 1, 2.
            line.View().index = std::ssize(m_items);
            m_items.emplace_back(line);
            line.SetWidget("Descr1", LevelCaption(*m_localization, levels[j].level));
            line.SetWidget("Descr2", LevelText(item, j, false));
            // This key is localized here because the suffix is added to the result; with " (VIP)"
            // attached, the key itself would no longer match.
            line.SetWidget("Descr3", m_localization->Localize(LevelText(item, j, true)) + " (VIP)");
            const bool isLast = j + 1 == std::ssize(levels);
            line.EnableWidget("Arrow1", !isLast);
            line.EnableWidget("Arrow2", !isLast);
            // The next level's number is compared with the position j, so level n must stand at
            // position n in Levels().
            const bool isNext = next && j == next->level;
            if (isNext) line.SetWidget("Descr1", ThemeColor("success"));
            line.EnableWidget("Selection", isNext);
        }
    }
    if (next && CanAfford(m_clan->CoffersAccount(), price)) m_button1->View().Open();
}

// Closes the confirm button when the popup goes away, since UpdateUI only ever opens it; the next
// item then has to earn it again.
void ClanUpgrade::OnViewDeactivate() {
    m_button1->View().Close();
}

void ClanUpgrade::OnChildClick(const KelViewEventArgs& e) {
    if (e.Index() == kCancel) return ClearItemList();
    if (e.Index() == kConfirm && m_item)
        m_pages->Event(KelEvent::ClanAction,
                       PackEvent(ClanActionMessage{.action = ClanAction::Upgrade, .number = m_item->ID(), .isBonus = m_isBonus}));
}

void ClansReplace::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("spacing", m_spacing);
    fields.Optional("itemSize", m_itemSize);
    fields.Required("itemsParent", m_itemsParent);
}

void ClansReplace::OnSetup(const KelParams& param) {
    auto setup = UnpackEvent<ClansReplaceSetup>(param);
    m_items = std::move(setup.items);
    // Without a given ID the first item is current. An empty list gives -1, and the loop below
    // then has nothing to match.
    m_currentID = setup.currentId.value_or(m_items.empty() ? -1 : m_items.front()->ID());
    // Each tile is counted with one spacing, and the sum of size and spacing must not be zero. A
    // width of 1920 with 300 + 20 gives 6, so a seventh tile switches the row to the layout below.
    const int fitting = m_pages->ResolutionParameters().ActiveWidth() / (m_itemSize + m_spacing);
    if (std::ssize(m_items) > fitting) {
        RectTransform& row = *m_itemsParent;
        // A row that is too wide is pinned to its parent's left edge and extends to the right, so
        // its first tile is at the start. Its vertical position is kept.
        row.SetPivot({0, 0.5f});
        row.SetAnchors({0, 0}, {0, 1});
        row.SetAnchoredPosition({0, row.AnchoredPosition().y});
        if (auto* layout = row.Owner().GetComponent<Engine::LayoutGroup>()) layout->SetAlignment({0, 0.5f});
    }
    for (int i = 0; i < std::ssize(m_items); ++i) {
        if (m_items[i]->ID() != m_currentID) continue;
        // The tile is chosen as a click would choose it, without a click that would reach the controllers above.
        SelectTile([i](const KelView& tile) { return tile.index == i; });
        ShowItem(i);
    }
    Rect().ForceLayout();
}

void ClansReplace::SelectTile(const std::function<bool(const KelView&)>& isChosen) const {
    for (const auto& child : m_itemsParent->Owner().Children()) {
        // Children without a KelView are skipped, as are doomed ones, which can still be listed as
        // children. Every other tile is set either way, so choosing one also deselects the rest.
        if (auto* tile = child->GetComponent<KelView>(); tile && !child->IsDoomed()) tile->SelectIf(isChosen(*tile));
    }
}

void ClansReplace::ShowItem(int index) {
    // An index outside the list leaves the current texts and m_newBonus unchanged.
    if (index < 0 || index >= std::ssize(m_items)) return;
    m_newBonus = m_items[index];
    const IUIClanItem& bonus = *m_newBonus;
    SetWidget("Text1", bonus.Name());
    SetWidget("Text2", bonus.Description());
    SetWidget("Descr1", LevelCaption(*m_localization, bonus.Level()));
    SetWidget("Descr2", LevelText(bonus, bonus.Level(), false));
    SetWidget("Descr3", m_localization->Localize(LevelText(bonus, bonus.Level(), true)) + " (VIP)");
}

void ClansReplace::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::ClanItemReplace) return;
    // The clicked tile is recognised by the address of its view, not by its index. If the event
    // has no controller, no tile matches and all are deselected.
    SelectTile([&](const KelView& tile) { return e.controller && &tile == &e.controller->View(); });
    // The tile's index is used as a position in m_items, the same numbering that OnSetup relies on
    // when it marks the current tile.
    ShowItem(e.Index());
}

}  // namespace Orv
