/*
 * Turns a production into the contents of its detail box and, on acceptance, into a request.
 * Create picks a view class by the production's dynamic type, and the constructors prepare icon,
 * name, price and texts for the given state, which then stays fixed. SetDescription writes those
 * texts into the box's widgets, and BuyItem packs an order through Send. For goods that go to a
 * unit, ReturnChangedUiComponent has to run before SetDescription and BuyItem in the Take state,
 * because both depend on the unit list it builds.
 */
#include "game/economy/production/ui_view_details_production.h"

#include <algorithm>

#include "engine/canvas/controls/drop_down.h"
#include "engine/canvas/sprite.h"
#include "game/contracts/economy/i_store.h"
#include "game/contracts/game_data/buff_data.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/economy/production/production_order.h"
#include "game/economy/production/production_texts.h"
#include "game/ui_framework/core/kel_controller.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_format.h"

namespace Orv {
namespace {

using namespace ProductionTexts;
using KelGUI::Localize;

// Text widths are estimated, not measured: letters times this, so a caption of 6 letters counts as
// 150.
constexpr int kLetterWidth = 25;
constexpr int kSilverAmmunitionSlot = 8;
constexpr int kGoldAmmunitionSlot = 9;

/// Goods that take a while to make, and are then handed to a unit.
class UiViewDetailsRefill : public UiViewDetailsProduction {
public:
    // Rebuilds ids and names in one loop, so that row n of the drop-down stands for
    // m_suitableUnits[n]. Skipping a unit in just one of the two lists would send goods to the
    // wrong unit.
    DropDown* ReturnChangedUiComponent(Selectable* selectable) override {
        // Null when the control is absent or of another type. The unit list is still built, but
        // ChosenUnit then gives -1.
        m_dropdown = dynamic_cast<DropDown*>(selectable);
        m_suitableUnits.clear();
        std::vector<std::string> names;
        for (const IUIUnit* unit : m_ui.OwnedUnits()) {
            if (unit->Status() != Status::Bought || !HasRoom(*unit)) continue;
            m_suitableUnits.push_back(unit->ID());
            names.push_back(unit->Name());
        }
        if (m_dropdown) m_dropdown->SetOptions(std::move(names));
        return m_dropdown.Get();
    }

    // Outside Take the box shows offer, waiting time and price. In Take it swaps the trade part
    // for the setup part, and hides the drop-down when no unit has room.
    void SetDescription(KelController& center) override {
        if (m_state != ViewState::Take) {
            center.SetWidget("TextAmmunition", m_offerText);
            center.SetWidget("TextDown", m_waitText + " " + White(Duration(m_production->duration, 5)));
            return SetPrice(center);
        }
        center.EnableWidget("Trade", false);
        center.EnableWidget("Setup");
        center.EnableWidget("Dropdown", !m_suitableUnits.empty());
        center.SetWidget("text_list",
                         Localize(m_suitableUnits.empty() ? "UI_GMB_ToProduct_NotTanks" : "UI_Advertising_TextList"));
        center.SetWidget("TextDown", m_goodsText);
    }

    // Buy orders the goods without naming a unit, and Take names the chosen one. In any other
    // state nothing is sent.
    void BuyItem() override {
        const bool isAmmunition = Type() == GlobalMapTypeProduct::buyingAmmunition;
        if (m_state == ViewState::Buy) Send(isAmmunition ? DataKey::BuyingAmmunitionGet : DataKey::BuyingConsumGet);
        if (m_state == ViewState::Take)
            Send(isAmmunition ? DataKey::BuyingAmmunitionApply : DataKey::BuyingConsumApply, ChosenUnit());
    }

protected:
    UiViewDetailsRefill(std::shared_ptr<Production> production, ViewState state, IUI& ui)
        : UiViewDetailsProduction(std::move(production), state), m_ui(ui) {}

    /// Whether a carried item is the one that would be refilled.
    virtual bool Refills(const IConsumable& item) const = 0;

    std::string m_offerText;
    std::string m_waitText;
    std::string m_goodsText;

private:
    // The first carried item that matches decides: 3 of a limit of 5 leaves room, 5 of 5 does not.
    // A unit that carries no such item counts as having room.
    bool HasRoom(const IUIUnit& unit) const {
        for (const IUIEntity* entity : unit.Consumables()) {
            const auto* item = dynamic_cast<const IConsumable*>(entity);
            if (item && Refills(*item)) return item->Amount().Whole() < item->GetLimit(unit.ID());
        }
        return true;
    }

    // Maps the selected row to a unit id. With ids {12, 40}, row 1 gives 40, while row 2, a
    // negative row or a missing drop-down gives -1.
    int ChosenUnit() const {
        const int row = m_dropdown ? m_dropdown->Value() : -1;
        return row >= 0 && row < std::ssize(m_suitableUnits) ? m_suitableUnits[row] : -1;
    }

    IUI& m_ui;
    Handle<DropDown> m_dropdown;
    std::vector<int> m_suitableUnits;  ///< Ids, in the order of the drop-down.
};

class UiViewDetailsAmmunition final : public UiViewDetailsRefill {
public:
    UiViewDetailsAmmunition(const std::shared_ptr<AmmunitionProduction>& ammunition, ViewState state, IUI& ui)
        : UiViewDetailsRefill(ammunition, state, ui) {
        const CurrencyType kind = ammunition->typeAmmunition;
        // The slot found here is what Refills compares with. Any currency but gold or silver
        // leaves it at 0 and is logged, yet the view is still built.
        m_slotId = kind == CurrencyType::Gold ? kGoldAmmunitionSlot : kind == CurrencyType::Silver ? kSilverAmmunitionSlot : 0;
        if (m_slotId == 0) Log::Error("Не верный тип патронов: {}", kind);
        m_icon = kAmmunitionIcon;
        m_name = Localize("UI_GMB_ToProduct_SettupAmmun_" + EnumName(kind));
        m_price = ammunition->currency;
        m_offerText = m_goodsText = Localize("UI_GMB_ToProduct_RefillAmmun_" + EnumName(kind), ammunition->percent);
        m_waitText = Localize("UI_GMB_ToProduct_ChoseTank_Ammun");
    }

private:
    bool Refills(const IConsumable& item) const override {
        return item.EntityType() == EntityType::Ammunition && item.SlotID() == m_slotId;
    }

    int m_slotId = 0;
};

class UiViewDetailsConsumable final : public UiViewDetailsRefill {
public:
    UiViewDetailsConsumable(const std::shared_ptr<ConsumableProduction>& production, ViewState state, IUI& ui)
        : UiViewDetailsRefill(production, state, ui), m_consumableId(production->consumId) {
        const IUIEntity& consumable = ProducedConsumable(*production, ui);
        // Texts use this capitalised form, and the box's title the same name in upper case.
        const std::string name = Capitalized(Localize(consumable.Name()));
        m_icon = consumable.Sprite();
        m_name = ToUpper(name);
        m_price = production->currency;
        m_offerText = White("[" + name + "]") + " " + Localize("UI_GMB_ToProduct_ChoiceTank");
        m_waitText = Localize("UI_GMB_ToProduct_ChoseTank_Consum", name);
        m_goodsText = Localize(consumable.Description());
    }

private:
    bool Refills(const IConsumable& item) const override { return item.ID() == m_consumableId; }

    int m_consumableId;
};

class UiViewDetailsBuff final : public UiViewDetailsProduction {
public:
    // m_bonus refers into the production that the base class shares ownership of, so it stays
    // valid as long as m_production is not replaced.
    UiViewDetailsBuff(const std::shared_ptr<BuffProduction>& bonus, ViewState state)
        : UiViewDetailsProduction(bonus, state), m_bonus(*bonus) {
        m_icon = bonus->insideBuffData->iconHangar;
        m_name = "UI_GMB_ToProduct_GetBonus";
        m_price = bonus->currency;
    }

    void SetDescription(KelController& center) override {
        const Clamper* inBattle = m_bonus.insideBuffData->Settings().Find(Setting::Duration);
        // 0 stands for a buff without a duration setting, and the text below then says that it
        // works for the whole battle.
        const int seconds = inBattle ? ToInt(inBattle->Max()) : 0;
        const std::string caption = Localize("UI_GMB_ToProduct_Bonus");
        center.SetWidget("TextBonus", caption + ":");
        center.SetWidget("TextBonusChild", Composition(m_bonus));
        center.SetWidget("TextDown", Format(Localize("UI_GMB_ToProduct_WorkBonus"),
                                            seconds > 0 ? Duration(seconds, 5) : Localize("UI_ItemProduction_AllBattle"),
                                            Duration(m_bonus.duration, 5), Duration(m_bonus.timeout, 5, m_bonus.timeout == 0)));
        SetPrice(center);
        // SetPrice has moved the offset along the price row. Without this reset the bonus text
        // would be shifted by the width of the prices too.
        m_rowOffset = 0;
        SettingPositionPrice(0, float(TextLength(caption) * kLetterWidth), center.GetWidget("TextBonusChild"));
    }

    void BuyItem() override { Send(DataKey::BuffGet); }

private:
    const BuffProduction& m_bonus;
};

class UiViewDetailsCurrencyMine final : public UiViewDetailsProduction {
public:
    UiViewDetailsCurrencyMine(const std::shared_ptr<CurrencyMineProduction>& mine, ViewState state)
        : UiViewDetailsProduction(mine, state) {
        m_icon = MineIcon(*mine);
        m_name = MineNameKey(*mine);
        // Only Take replaces the warning with the mined amount. It also overrides the base class's
        // button texts, and the emptied cancel text hides that button.
        if (state != ViewState::Take) return;
        m_description =
            White(fmt::format("{} {}", mine->currency.Amount(), Capitalized(Localize("UI_" + EnumName(mine->currency.Type())))));
        m_actionKey = "UI_ItemProduction_Take";
        m_cancelKey.clear();
    }

    void SetDescription(KelController& center) override { center.SetWidget("TextAmmunition", Localize(m_description)); }
    void BuyItem() override { Send(DataKey::CurrencyMine); }

private:
    // Holds a text key at first, and in Take a finished, coloured text.
    std::string m_description = "UI_ItemProduction_Mine_Warning";
};

}  // namespace

// The first cast that succeeds picks the view. A null production fails every cast, so it gives
// null just as an unknown kind does.
std::shared_ptr<UiViewDetailsProduction> UiViewDetailsProduction::Create(const std::shared_ptr<Production>& production,
                                                                         ViewState state, IUI& ui) {
    using std::dynamic_pointer_cast, std::make_shared;
    if (auto mine = dynamic_pointer_cast<CurrencyMineProduction>(production))
        return make_shared<UiViewDetailsCurrencyMine>(mine, state);
    if (auto rounds = dynamic_pointer_cast<AmmunitionProduction>(production))
        return make_shared<UiViewDetailsAmmunition>(rounds, state, ui);
    if (auto item = dynamic_pointer_cast<ConsumableProduction>(production))
        return make_shared<UiViewDetailsConsumable>(item, state, ui);
    if (auto bonus = dynamic_pointer_cast<BuffProduction>(production)) return make_shared<UiViewDetailsBuff>(bonus, state);
    return nullptr;
}

// Buy and Take get an action and a cancel button. Other states keep the defaults: no action text,
// and "UI_OK" on the remaining button.
UiViewDetailsProduction::UiViewDetailsProduction(std::shared_ptr<Production> production, ViewState state)
    : m_production(std::move(production)), m_state(state) {
    if (state != ViewState::Buy && state != ViewState::Take) return;
    m_actionKey = state == ViewState::Buy ? "UI_ItemProduction_Exchange" : "UI_ItemProduction_Settup";
    m_cancelKey = "UI_Cancel";
}

// Stops at the first part that fails, so the store's Afford, which opens a message box on a
// shortage, opens one box and not one for each currency. An empty price counts as affordable.
bool UiViewDetailsProduction::HasEnoughBalans(IStore& store) const {
    return std::ranges::all_of(m_price.ToList(), [&](const CurrencyValue& part) { return store.Afford(part); });
}

// The order carries the production's kind and id. `unitId` stays empty unless goods are being
// handed to a unit.
void UiViewDetailsProduction::Send(DataKey key, std::optional<int> unitId) const {
    const ProductionOrder order{.kind = Type(), .productionId = m_production->id, .unitId = unitId, .key = key};
    KelGUI::Event(KelEvent::GlobalProductionSendData, KelParams(Pack(order).Values()));
}

// Lays the amounts out from left to right, finding widgets by currency name. With a caption of 6
// letters the first lead is 6 * 25 + 50 = 200. An amount of 1500 is 100 wide, so from offset 0 it
// lands at 50 + 200 = 250, and the offset becomes 200 for the next amount.
void UiViewDetailsProduction::SetPrice(KelController& center) {
    constexpr float kGapAfterCaption = 50;
    constexpr float kGapAfterAmount = 20;
    const std::string caption = Localize("UI_GMB_ToProduct_Price");
    center.SetWidget("TextPrice", caption + ":");
    float lead = float(TextLength(caption) * kLetterWidth) + kGapAfterCaption;
    for (const CurrencyValue& part : m_price.ToList()) {
        const std::string currency = part.StringCurrency();
        center.SetWidget(currency + "Icon", "Icon_" + currency);
        center.SetWidget("TextPrice" + currency, KelTools::CurrencyFormat(part.Amount().ToInt64()));
        KelWidget* amount = center.GetWidget("TextPrice" + currency);
        const int digits = TextLength(part.Amount().ToString());
        // A one-digit amount keeps its widget's size and place, and does not advance the offset.
        if (digits > 1) SettingPositionPrice(digits * kLetterWidth, lead, amount);
        if (amount) lead = amount->Size().x + kGapAfterAmount;
    }
}

// The place is half the width plus `lead` plus the offset so far, and `lead` is then added to the
// offset, so calls must come in the order of the row. A null widget changes nothing. Halving is in
// whole numbers: 75 gives 37.
void UiViewDetailsProduction::SettingPositionPrice(int width, float lead, KelWidget* widget) {
    constexpr int kIconWidth = 68;
    if (!widget) return;
    const int halfWidth = width / 2;
    widget->SetSize({width + kIconWidth, 0}, true);
    widget->SetPosX(float(halfWidth) + lead + m_rowOffset, true);
    m_rowOffset += lead;
}

}  // namespace Orv
