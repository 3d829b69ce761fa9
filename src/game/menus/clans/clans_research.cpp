/*
 * Shows the clan's consumables and its bonus in force as tiles, with a side panel for the chosen
 * one and popups for upgrading it or replacing the bonus. UpdateUI matches the catalogue against
 * what the clan has unlocked and hands the items to the tiles, keeping m_tileItems parallel to
 * m_items. Choose makes a tile current and passes its item to ShowItem, which stores it in
 * m_currentItem for the buttons to act on. A ClanRefresh event runs UpdateUI again, which fetches
 * the chosen tile's item anew.
 */
#include "game/menus/clans/clans_research.h"

#include "engine/assets/fields.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "game/contracts/clans/clan_action.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/messages/clan_action_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/helpers/rich_text.h"
#include "game/menus/clans/clan_bonus_popups.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

// A smaller rank value has more rights, so ranks up to and including this one see the research
// buttons.
constexpr int kHighestResearchingRank = static_cast<int>(ClanRank::DepCommander);
// A position beyond the tiles' indexes, which count up from 0, so that DeselectClanItem finds no
// tile to spare.
constexpr int kDeselectAll = 1000;
// The order ties currencies to the numbered widgets: Icon1 and Value1 show gold, 2 silver and 3
// experience.
constexpr CurrencyType kCostOrder[] = {CurrencyType::Gold, CurrencyType::Silver, CurrencyType::Exp};

// Hides a button by shrinking it to nothing. Its object stays active and its view can still be
// opened or closed, so rank and item state are controlled independently.
void Scale(BKController& button, bool shown) {
    button.Owner().SetLocalScale(Vec3(shown ? 1.0f : 0.0f));
}

/// The id of the clan's bonus in force, which the replacement popup starts on.
std::optional<int> CurrentBonusId(const Clan& clan) {
    // Both a missing bonus and a negative id come out as no id.
    const int id = clan.CurrentBonus() ? clan.CurrentBonus()->ID() : -1;
    return id >= 0 ? std::optional(id) : std::nullopt;
}

}  // namespace

void ClanItem::OnSetup(const KelParams& param) {
    m_content = UnpackEvent<ClanItemSetup>(param).item;
    UpdateUI();
}

void ClanItem::UpdateUI() {
    // Tiles are reused between refreshes, so each branch has to reset the level and label widgets
    // that an earlier item may have left on.
    if (!m_content) {
        SetWidget("Title", "UI_ClanBonus_None");
        SetWidget("Image", m_tools->EmptySprite());
        SetWidget("Level", "");
        EnableWidget("GradientLevel", false);
        EnableWidget("Label", false);
        return;
    }
    if (m_content->ComingSoon()) {
        // An announced item keeps whatever title the tile had.
        SetWidget("Image", m_tools->LoadSprite("ComingSoon"));
        SetWidget("Level", "");
        EnableWidget("GradientLevel", false);
        EnableWidget("Label", false);
        return;
    }
    SetWidget("Title", m_content->Name());
    SetWidget("Image", m_content->Sprite());
    SetWidget("Level", KelTools::GetRomanNumber(m_content->IsFake() ? 0 : m_content->Level()));
    EnableWidget("GradientLevel", false);
    EnableWidget("Label", m_content->IsFake());
}

// Describes a consumable that the clan hasn't unlocked, from its catalogue entry. The starting
// level is that of the first entry in the level table, or 0 for an empty table, where front()
// would be undefined.
ClansResearch::CustomClanItem::CustomClanItem(const IConsumableEntity& consumable)
    : IUIClanItem(consumable.Consumable().Levels().empty() ? 0 : consumable.Consumable().Levels().front().level),
      m_id(consumable.ID()),
      m_name(consumable.Name()),
      m_description(consumable.Description()),
      m_sprite(consumable.Sprite()),
      m_comingSoon(consumable.IsComingSoon()),
      m_slotType(consumable.EntityType()),
      m_levels(consumable.Consumable().Levels()) {}

// Level entries are indexed from 0, so with 4 entries level 2 can still rise and level 3 is the
// highest. A single entry is complete once the item is no longer fake, and an item without entries
// has nothing to rise to.
bool ClansResearch::IsAtMax(const IUIClanItem& item) {
    const auto count = static_cast<int>(item.Levels().size());
    if (count == 0) return true;
    if (count == 1) return !item.IsFake();
    return !item.IsFake() && item.Level() >= count - 1;
}

std::vector<IUIEntity*> ClansResearch::ConsumableOrder(const std::vector<IUIEntity*>& consumables) {
    std::vector<IUIEntity*> ordered = consumables;
    // Announced items move to the end; the partition is stable, so both groups keep the
    // catalogue's order.
    std::ranges::stable_partition(ordered, [](const IUIEntity* entity) { return !entity->IsComingSoon(); });
    return ordered;
}

void ClansResearch::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("content", m_content);
    fields.Required("replaceContent", m_replaceContent);
    fields.Required("panelLeft", m_panelLeft);
    fields.Required("panelRight", m_panelRight);
    fields.Required("buttonAction", m_buttonAction);
    fields.Required("buttonUpgrade", m_buttonUpgrade);
    fields.Required("upgrade", m_upgrade);
    fields.Required("replaceInfo", m_replaceInfo);
    fields.Required("replace", m_replace);
    fields.Required("replaceScroll", m_replaceScroll);
    fields.Required("currentBonus", m_currentBonus);
    fields.Optional("bt", m_bt);
}

int ClansResearch::MyRank() const {
    const ClanMember* me = m_clan ? m_clan->Me(m_profile->ID()) : nullptr;
    return me ? static_cast<int>(me->rank) : 0;
}

void ClansResearch::OnSetup(const KelParams& param) {
    m_clan = UnpackEvent<ClansResearchSetup>(param).clan;
}

void ClansResearch::Init() {
    EnableEvents();
    // A clan handed over by OnSetup takes precedence over the profile's.
    if (!m_clan) m_clan = m_profile->Clan();
    if (!m_clan) return;
    UpdateUI();
    Rect().ForceLayout();
    // The first tile is chosen as a click on it would choose it.
    if (!m_items.empty() && m_items.front()) Choose(*m_items.front());
    ShowBlocker();
}

void ClansResearch::ShowBlocker() {
    EnableWidget("Blocker", !m_clan->IsMaintenanceActive());
}

std::shared_ptr<IUIClanItem> ClansResearch::Unlocked(int id) const {
    const auto found = std::ranges::find(m_unlockedItems, id, &IUIClanItem::ID);
    return found != m_unlockedItems.end() ? *found : nullptr;
}

// An entity of another kind raises DataError with its id, so a wrong catalogue entry shows up here
// instead of as an empty tile.
std::shared_ptr<IUIClanItem> ClansResearch::GetCustomItem(IUIEntity& entity) const {
    auto* consumable = dynamic_cast<IConsumableEntity*>(&entity);
    if (!consumable) throw DataError(fmt::format("the clan consumable {} is no consumable of the catalogue", entity.ID()));
    return std::make_shared<CustomClanItem>(*consumable);
}

// Tiles are created when the list outgrows them and otherwise set up again, so a tile's index
// stays fixed: the third one made has index 2 for good. The unlocked items must be read before the
// loop, which searches them and falls back to a catalogue item.
void ClansResearch::UpdateUI() {
    const bool mayResearch = MyRank() <= kHighestResearchingRank;
    Scale(*m_buttonUpgrade, mayResearch);
    Scale(*m_buttonAction, mayResearch);
    m_unlockedItems = m_clan->Consumables();
    const std::vector<IUIEntity*> consumables = ConsumableOrder(ui ? ui->ClanConsumables() : std::vector<IUIEntity*>{});
    for (int i = 0; i < std::ssize(consumables); ++i) {
        std::shared_ptr<IUIClanItem> item = Unlocked(consumables[i]->ID());
        if (!item) item = GetCustomItem(*consumables[i]);
        if (i >= std::ssize(m_items)) {
            auto& tile = dynamic_cast<ClanItem&>(AddChild(KelItem::ClanItem, m_content->Owner()));
            tile.View().index = std::ssize(m_items);
            m_items.emplace_back(tile);
        }
        if (m_items[i]) m_items[i]->Setup(PackEvent(ClanItemSetup{.item = item}));
        // Growing the vector to the number of tiles before writing keeps m_tileItems[i] valid and
        // in step with m_items[i].
        m_tileItems.resize(std::max(m_tileItems.size(), m_items.size()));
        m_tileItems[i] = item;
    }
    m_bonuses = m_clan->Bonuses();
    // Without a bonus in force its tile stays empty.
    m_currentBonus->Setup(PackEvent(ClanItemSetup{.item = m_clan->CurrentBonus()}));
    for (int i = 0; i < std::ssize(m_bonuses); ++i) {
        if (i >= std::ssize(m_itemsReplace)) {
            auto& tile = dynamic_cast<ClanItem&>(AddChild(KelItem::ClanItemReplace, m_replaceContent->Owner()));
            tile.View().index = std::ssize(m_itemsReplace);
            m_itemsReplace.emplace_back(tile);
        }
        if (m_itemsReplace[i]) m_itemsReplace[i]->Setup(PackEvent(ClanItemSetup{.item = m_bonuses[i]}));
    }
    // A refresh must not take the player's pick away while the popup is open.
    const bool replaceOpen = m_replace->Owner().IsActive() && m_replace->View().IsEnabled();
    if (!replaceOpen) {
        m_replace->Setup(PackEvent(ClansReplaceSetup{.items = m_bonuses, .currentId = CurrentBonusId(*m_clan)}));
    }
    // The refresh may have replaced the item objects, so the chosen one is looked up again through
    // its tile and the side panel redrawn from it. Without a chosen item there is nothing to
    // redraw.
    if (!m_currentItem || !m_currentCont) return;
    if (m_currentCont->View().index == kBonusTile) return ShowItem(m_clan->CurrentBonus(), true);
    ShowItem(ItemOf(*m_currentCont), false);
    m_currentBonus->View().Deselect();
}

void ClansResearch::ShowEffect(const IUIClanItem& item) {
    const int count = static_cast<int>(item.Levels().size());
    // The level is held within the table: with 3 entries, level 5 reads entry 2.
    const int level = count > 0 ? std::min(item.Level(), count - 1) : item.Level();
    const bool premium = m_clan->MaintenancePremium();
    const std::string label = m_bt ? "C4B8A1" : "88A5AA";
    const auto line = [&](bool isPremium, const char* title) {
        // The last two digits of the colour are its opacity. The line for the clan's present
        // maintenance type is drawn at full strength (FF) and the other one faded (50).
        const std::string alpha = premium == isPremium ? "FF" : "50";
        return "<color=#DCDCDC" + alpha + ">" + m_localization->Localize(LevelText(item, level, isPremium)) +
               "</color> <color=#" + label + alpha + ">(" + m_localization->Localize(title) + ")</color>";
    };
    std::string text = m_localization->Localize(item.Description());
    // Provisions have no standard and premium bonus lines, so their text is the description alone.
    if (item.SlotType() != EntityType::Provision) {
        text += "\r\n\r\n" + m_localization->Localize("UI_Bonus") + "\r\n" + line(false, "UI_Payment_Title_Standard") + "\r\n" +
                line(true, "UI_Payment_Title_Premium");
    }
    m_panelRight->SetWidget("Text", text);
    Rect().ForceLayout();
}

void ClansResearch::ShowCosts(const IUIClanItem* item, bool shown, bool atMax) {
    for (int k = 1; k <= 3; ++k) {
        for (const char* widget : {"Icon", "Value"}) m_panelLeft->EnableWidget(fmt::format("{}{}", widget, k), shown);
    }
    m_panelLeft->EnableWidget("CostCaption", shown);
    // Visibility is settled by now. At the maximum, or without an item, there is no next price to
    // fill in, and this test also guards the dereference below.
    if (atMax || !item) return;
    const LevelInfo* next = item->NextLevel();
    // Without a next level a default price is used.
    const Currency price = next ? next->unlockCost : Currency();
    for (int k = 1; k <= 3; ++k) {
        const CurrencyType type = kCostOrder[k - 1];
        m_panelLeft->SetWidget(fmt::format("Value{}", k), KelTools::CurrencyFormat(price[type].Amount()));
        m_panelLeft->SetWidget(fmt::format("Icon{}", k), m_tools->LoadSprite("Icon_" + EnumName(type)));
    }
}

// Both fields are stored first because the buttons act on them later. A null item is an ordinary
// case, namely a bonus tile with no bonus in force: the panel says so, costs and upgrade are
// hidden, and the action button stays to offer a replacement.
void ClansResearch::ShowItem(const std::shared_ptr<IUIClanItem>& shown, bool bonus) {
    m_currentIsBonus = bonus;
    m_currentItem = shown;
    if (!shown) {
        m_panelRight->SetWidget("Title", "UI_ClanBonus_None");
        m_panelRight->SetWidget("Text", "UI_ClanBonus_NoneText");
        SetWidget("Level", "");
        SetWidget("Label", "");
        EnableWidget("LabelMax", false);
        m_buttonUpgrade->View().Close();
        Scale(*m_buttonAction, bonus);
        m_buttonAction->SetWidget("Text", "UI_Replace");
        return ShowCosts(nullptr, false, true);
    }
    const IUIClanItem& item = *shown;
    const bool atMax = IsAtMax(item);
    m_panelRight->SetWidget("Title", item.Name());
    ShowEffect(item);
    bool costsShown = false;
    if (item.ComingSoon()) {
        SetWidget("Level", "");
        SetWidget("Label", "");
        EnableWidget("LabelMax", false);
        // ShowEffect has already written the title's text, so an announced item has to blank it
        // afterwards.
        m_panelRight->SetWidget("Title", "UI_ComingSoon");
        m_panelRight->SetWidget("Text", "");
        m_buttonUpgrade->View().Close();
    } else {
        if (atMax) {
            m_buttonUpgrade->View().Close();
        } else {
            m_buttonUpgrade->SetWidget("Text", item.IsFake() ? "UI_ClanBonus_Research" : "UI_ClanBonus_Upgrade");
            m_buttonUpgrade->View().Open();
            costsShown = true;
        }
        SetWidget("Level",
                  item.IsFake() ? "" : m_localization->Localize("UI_ClanBonus_Level") + " " + std::to_string(item.Level()));
        SetWidget("Label", item.IsFake() ? "UI_ClanBonus_Research" : "UI_ClanBonus_Progress");
        EnableWidget("LabelMax", atMax);
    }
    m_buttonAction->SetWidget("Text", bonus ? "UI_Replace" : "UI_Management");
    // The strict comparison leaves deputies out: they may research but don't get the management
    // button. It appears for an unlocked provision and a rank above deputy, or as the replace
    // button for the bonus.
    const bool provision =
        item.SlotType() == EntityType::Provision && !item.IsFake() && MyRank() < static_cast<int>(ClanRank::DepCommander);
    Scale(*m_buttonAction, bonus || provision);
    ShowCosts(&item, costsShown, atMax || item.ComingSoon());
}

// Covers the consumable tiles alone; Choose takes care of the bonus tile.
void ClansResearch::DeselectClanItem(int position) {
    for (const auto& tile : m_items) {
        if (tile && tile->View().index != position) tile->View().Deselect();
    }
}

std::shared_ptr<IUIClanItem> ClansResearch::ItemOf(const ClanItem& tile) const {
    // A new tile draws its item only once it has started, so the item is taken from the list that it was given.
    const int index = tile.View().index;
    return index >= 0 && index < std::ssize(m_tileItems) ? m_tileItems[index] : tile.Content();
}

// Keeps a single tile selected across the list and the separate bonus tile. Choosing the bonus
// clears the whole list, and choosing a list tile clears the other tiles and the bonus. A second
// click on the current tile returns at once, so the panel isn't rebuilt.
void ClansResearch::Choose(ClanItem& tile) {
    if (m_currentCont && m_currentCont.Get() == &tile) return;
    m_currentCont = tile;
    tile.View().Select();
    const bool bonus = tile.View().index == kBonusTile;
    ShowItem(bonus ? m_clan->CurrentBonus() : ItemOf(tile), bonus);
    if (bonus) return DeselectClanItem(kDeselectAll);
    DeselectClanItem(tile.View().index);
    m_currentBonus->View().Deselect();
}

void ClansResearch::OpenPopup(BKController& popup) const {
    popup.Owner().SetActive(true);
    popup.View().Open();
    popup.View().Enable();
}

void ClansResearch::PopupClosed() const {
    m_pages->Event(KelEvent::ClanAction, {ClanAction::PopupClosed});
}

void ClansResearch::OnChildClick(const KelViewEventArgs& e) {
    if (!m_clan) return;
    if (e.Item() == KelItem::ClanItemReplace) return;
    if (e.Item() == KelItem::ClanItem) {
        // A tile inside the replacement popup belongs to that popup's own choice and must not
        // change the main selection.
        if (auto* tile = dynamic_cast<ClanItem*>(e.controller.Get()); tile && !m_replace->IsParentOf(*tile)) Choose(*tile);
        return;
    }
    // Tested after the tiles, so a tile can be chosen while the clan tutorial's window exists, but
    // the buttons don't respond.
    if (m_pages->WindowExists(KelWindow::TutorialClans) || e.Item() != KelItem::Button) return;
    switch (e.Index()) {
    case kUpgradeButton:
        if (!m_currentItem) return;
        OpenPopup(*m_upgrade);
        m_upgrade->Setup(PackEvent(ClanUpgradeSetup{.item = m_currentItem, .clan = m_clan, .isBonus = m_currentIsBonus}));
        return m_pages->Event(KelEvent::ClanAction, {ClanAction::BasePanelOpened});
    case kActionButton:
        // The action button has two meanings: for a provision from the list it leads to
        // management, otherwise to replacing the bonus.
        if (m_currentItem && !m_currentIsBonus && m_currentItem->SlotType() == EntityType::Provision)
            return m_pages->Event(KelEvent::ClanAction, {ClanAction::IconManagement});
        // Premium maintenance or an available replacement opens the picker; otherwise a notice
        // that includes kReplacementDays appears.
        if (m_clan->MaintenancePremium() || m_clan->ReplaceBonusAvailable()) {
            OpenPopup(*m_replace);
            m_replaceScroll->View().Enable();
        } else {
            OpenPopup(*m_replaceInfo);
            m_replaceInfo->SetWidget("Text2", m_localization->Localize("UI_Clans_BonusReplacement2", kReplacementDays));
        }
        return m_pages->Event(KelEvent::ClanAction, {ClanAction::BasePanelOpened});
    case kUpgradeConfirm:
    case kUpgradeCancel: PopupClosed(); return m_upgrade->View().Disable();
    case kInfoClose: PopupClosed(); return m_replaceInfo->View().Disable();
    case kReplaceConfirm:
        PopupClosed();
        // Confirming without a new bonus just closes the popup.
        if (m_replace->NewBonus())
            m_pages->Event(KelEvent::ClanAction, PackEvent(ClanActionMessage{.action = ClanAction::ReplaceBonus,
                                                                             .number = m_replace->NewBonus()->ID()}));
        return m_replace->View().Disable();
    case kReplaceCancel: PopupClosed(); return m_replace->View().Disable();
    default: return;
    }
}

void ClansResearch::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e != KelEvent::ClanRefresh || !m_clan) return;
    // After leaving or being excluded the profile has no clan, and its last record would be drawn without the player in it.
    if (!m_profile->Clan()) return;
    // The blocker is updated even while the tab is inactive; the tiles wait for a refresh that
    // finds it active.
    ShowBlocker();
    if (Owner().IsActive()) UpdateUI();
}

}  // namespace Orv
