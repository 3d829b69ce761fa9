/*
 * Turns one carousel entry into widget states, finding out its kind through casts and reading the
 * player's level from the profile. Set stores the entry and its discount and then calls UpdateUI,
 * which redraws the card from those fields and can also be called on its own. UpdateUI leaves the
 * parts that depend on the kind to UpdateCategory, which uses m_ticks and m_bought to tell the
 * one-second update whether there is a rented look to count down. Without an entry the card is
 * only cleared.
 */
#include "game/menus/items/item_bottom.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/economy/bank/purchasable_item.h"
#include "game/profile/vehicle_module.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_widget.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
namespace {

using Source = KelDebug::Source;

constexpr int kLookSound = 19;
constexpr int kUnitSound = 24;

// An installed thing has been bought too, so both states give the ownership mark and let a look be
// counted down.
bool IsOwned(Status status) {
    return status == Status::Bought || status == Status::Installed;
}

}  // namespace

std::optional<int> DiscountPercent(float price, float ribbonValue) {
    // Only the price before the offer loses its fraction: 7.5 against 10.9 is worked out as 7.5 of
    // 10 and gives 25. A price above the old one gives a negative number.
    const auto before = static_cast<float>(ToInt(ribbonValue));
    if (before == 0) return std::nullopt;
    return RoundToInt(100.0f - price * 100.0f / before);
}

void ItemBottom::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("vipColor", m_vipColor);
}

void ItemBottom::Set(const KelParams& param) {
    const auto setup = UnpackEvent<ItemBottomSetup>(param);
    m_content = setup.item;
    m_type = setup.type;
    m_current = setup.isCurrent.value_or(false);
    // The cast gives null for a missing product and for one of another type, and the ribbon stays
    // hidden in both cases.
    const auto* discount = dynamic_cast<const PurchasableItem*>(setup.product);
    // The thing shown comes first; a bank product after it is an item too.
    if (discount && static_cast<const IUIItem*>(discount) == m_content) discount = nullptr;
    // Kept apart from the percentage, because a product whose old price truncates to 0 still gets
    // its ribbon, only without a value.
    m_hasDiscount = discount != nullptr;
    m_discountPercent =
        discount ? DiscountPercent(discount->price.Amount().ToFloat(), discount->ribbonContent.Amount().ToFloat()) : std::nullopt;
    UpdateUI();
}

void ItemBottom::Clear() {
    EnableWidget("Text", false);
    EnableWidget("Image", false);
}

void ItemBottom::UpdateUI() {
    if (!m_content) return Clear();
    const auto* entity = dynamic_cast<const IUIEntity*>(m_content);
    const auto* module = dynamic_cast<const VehicleModule*>(m_content);
    const bool isModule = module != nullptr;
    // Things that are not entities count as requirement 0 and so get no level background.
    const int requirement = entity ? entity->LevelRequirement() : 0;
    const bool isVip = entity && entity->IsVip();

    if (isModule) SetWidget("Module", m_content->Sprite());
    EnableWidget("Ribbon", m_hasDiscount);
    if (m_hasDiscount) {
        SetWidget("RibbonText", "UI_Discount");
        EnableWidget("RibbonValue", m_discountPercent.has_value());
        if (m_discountPercent) SetWidget("RibbonValue", Format("{0}%", *m_discountPercent));
    }
    EnableWidget("Module", isModule);
    EnableWidget("LevelBgr", requirement >= 1 && !isVip);
    EnableWidget("Level", isModule || requirement > 0);
    GetWidget("Level")->SetColor(isVip ? m_vipColor : ui->Colors().white);
    EnableWidget("Image", !isModule);
    EnableWidget("VIP", isVip);
    // Module levels count from 0, so a current level of 2 out of 5 reads "3 / 5". Other things
    // show the required level as a Roman numeral, 4 as "IV".
    SetWidget("Level", isModule ? Format("{0} / {1}", module->CurrentLevel().Current() + 1, module->LevelsAmount())
                                : KelTools::GetRomanNumber(requirement));
    const bool owned = IsOwned(m_content->Status());
    EnableWidget("Checker", owned);
    if (owned) GetWidget("Checker")->SetColor(m_current ? ui->Colors().green : ui->Colors().white);
    // A player exactly at the required level sees no lock.
    EnableWidget("Lock", m_profile->LevelCalculator().Level() < requirement);
    UpdateCategory();
    SetWidget("Title", m_content->Name());
    // Has to follow the line that enables Image, because it may hide that widget again.
    ShowPicture();
}

void ItemBottom::UpdateCategory() {
    IUIUnit* unit = ui->CurrentUnit();
    // A card that showed a unit before keeps no class mark for anything else.
    EnableWidget("Type", false);
    switch (m_type) {
    case EntityType::Decal:
    case EntityType::Camouflage:
        sound = kLookSound;
        // The countdown needs a current unit that owns the look; otherwise the update is switched
        // off.
        if (unit && IsOwned(unit->GetConsumableStatus(m_content->ID()))) {
            EnableUpdate(true);
            m_ticks = true;
            m_bought = unit->GetBoughtConsumable(m_content->ID());
            if (!m_bought) LogMissingCopy(EnumName(m_type));
        } else {
            EnableUpdate(false);
            m_ticks = false;
        }
        return;
    case EntityType::Unit:
        sound = kUnitSound;
        EnableWidget("Type", true);
        if (const auto* shown = dynamic_cast<const IUIUnit*>(m_content)) {
            const std::string name = "TankType_" + EnumName(shown->UnitClass()) + (shown->IsPremium() ? "_Premium" : "");
            View().SetWidget("Type", m_tools->LoadSprite(name), true);
        }
        return;
    default:
        sound = kLookSound;
        EnableUpdate(false);
        m_ticks = false;
        return;
    }
}

void ItemBottom::ShowPicture() {
    if (SharedSprite sprite = m_content->Sprite()) return SetWidget("Image", sprite);
    // With no sprite at hand the picture is requested by kind and ID, and the widget is hidden so
    // that it doesn't go on showing an earlier entry.
    if (LoadEntitySpriteAsync(View(), "Image", m_type, m_content->ID())) {
        EnableWidget("Image", false);
    }
}

void ItemBottom::UpdateEventHandler(KelUpdateType type) {
    // Clear leaves m_ticks as it was, so the content is tested too for a card emptied after
    // showing a rented look.
    if (type != KelUpdateType::Sec1 || !m_ticks || !m_content) return;
    if (!m_bought) return LogMissingCopy(EnumName(type));
    const int left = m_bought->LifeTime();
    if (left == 0) EnableWidget("GradientPrice", false);
    SetWidget("PriceValue", left != 0 ? KelTools::GetTimeString(left, 3, true, true, false, true, false) : "");
}

void ItemBottom::LogMissingCopy(const std::string& what) const {
    KelDebug::Error(Source::Temp, "UserConsumable {0} has 'Installed' status, but IUIUnit.GetBoughtConsumable returns NULL",
                    what + " " + std::to_string(m_content->ID()));
}

}  // namespace Orv
