/*
 * Fills a research tree card from its unit and keeps its look in step with selection. Set-up
 * stores the unit and calls `UpdateUI`, which turns to `Clear` when there is none; both leave the
 * label and frame colours of a selected card alone. Clicks on the card and on its children end in
 * the same signal. The unit is held by a plain pointer that the card does not own, so it must stay
 * alive while the card shows it.
 */
#include "game/menus/tree/item_tank_tree.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/profile/i_unit.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
namespace {

constexpr Color kPremiumName{255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1};
constexpr Color kOrdinaryName{220 / 255.0f, 220 / 255.0f, 220 / 255.0f, 1};
constexpr Color kBoughtBackground{27 / 255.0f, 80 / 255.0f, 100 / 255.0f, 1};
constexpr Color kBackground{14 / 255.0f, 38 / 255.0f, 45 / 255.0f, 1};

// Makes the frame solid whatever alpha the scene data gives its colour.
Color Opaque(Color color) {
    color.a = 1;
    return color;
}

}  // namespace

// A name of 14 characters is shown whole; one of 15 becomes its first 14 and the dots, 17 in all.
std::string ItemTankTree::ShortName(const std::string& name) {
    if (TextLength(name) <= kNameLength) return name;
    return Substring(name, 0, kNameLength) + "...";
}

void ItemTankTree::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("eye", m_eye);
    fields.Optional("normalLabelColor", m_normalLabelColor);
    fields.Optional("normalFrameColor", m_normalFrameColor);
    fields.Optional("premiumLabelColor", m_premiumLabelColor);
    fields.Optional("premiumFrameColor", m_premiumFrameColor);
}

void ItemTankTree::OnSetup(const KelParams& param) {
    const auto setup = UnpackEvent<ItemTankTreeSetup>(param);
    m_content = setup.unit;
    // The chosen flag is passed as `messageBox`, so a chosen card keeps its price gradient even
    // when the unit is bought.
    UpdateUI(setup.isChosen);
}

void ItemTankTree::Clear() {
    for (const char* widget : {"Name", "Image", "GradientTank", "GradientPrice"}) EnableWidget(widget, false);
    if (View().IsSelected()) return;
    SetWidget("Level", m_normalLabelColor);
    SetWidget("Frame", m_normalFrameColor);
}

void ItemTankTree::UpdateUI(bool messageBox) {
    if (!m_content) return Clear();
    const IUIUnit& unit = *m_content;
    const bool isPremium = unit.IsPremium();
    EnableWidget("Text", false);
    EnableWidget("Name");
    EnableWidget("Image");
    View().SetWidget("Image", unit.Sprite(), true);
    View().SetWidget("Type", m_tools->LoadSprite(fmt::format("TankType_{}{}", unit.UnitClass(), isPremium ? "_Premium" : "")),
                     true);
    SetWidget("Level", std::to_string(unit.LevelRequirement()));
    EnableWidget("GradientTank");

    const Color frame = Opaque(isPremium ? m_premiumFrameColor : m_normalFrameColor);
    if (!View().IsSelected()) {
        SetWidget("Level", isPremium ? m_premiumLabelColor : m_normalLabelColor);
        SetWidget("Frame", frame);
    }
    // Set for a selected card too, whose frame was skipped above, so that deselecting it leads to
    // this unit's colour and not to that of an earlier unit.
    View().SetAnimationValue(KelAnimationEvent::Deselect, KelAnimation::Type::Color, {frame.r, frame.g, frame.b, frame.a});

    SetWidget("PriceIcon", m_tools->LoadSprite("Icon_" + EnumName(unit.CurrentPrice().Type())));
    SetWidget("PriceValue", std::string());
    const Status status = unit.Status();
    // Hidden in one case only: the unit is bought and `messageBox` is false.
    EnableWidget("GradientPrice", status != Status::Bought || messageBox);
    EnableWidget("Locked", status == Status::Locked);
    EnableWidget("Bought", status == Status::Bought);
    EnableWidget("Ribbon", unit.SaleExists());

    // Localized first and shortened after, so the limit applies to the text the player reads and
    // not to its key.
    SetWidget("Name", ShortName(m_localization->Localize(unit.Name())));
    SetWidget("Name", isPremium ? kPremiumName : kOrdinaryName);
    SetWidget("Background", status == Status::Bought ? kBoughtBackground : kBackground);
}

void ItemTankTree::OnViewClick(const KelViewEventArgs& e) {
    BKController::OnViewClick(e);
    AnnounceClick();
}

void ItemTankTree::OnChildClick(const KelViewEventArgs& e) {
    BKController::OnChildClick(e);
    AnnounceClick();
}

void ItemTankTree::AnnounceClick() {
    // The flag is true for every click, so a listener cannot read the card's selection from it.
    if (OnEyeToggled.HasListeners()) OnEyeToggled.Emit(*this, true);
}

void ItemTankTree::OnViewSelect(const KelViewEventArgs& e) {
    BKController::OnViewSelect(e);
    m_eye->View().PlayAnimation(KelAnimationEvent::Custom1);
}

void ItemTankTree::OnViewDeselect() {
    BKController::OnViewDeselect();
    m_eye->View().PlayAnimation(KelAnimationEvent::Custom2);
}

}  // namespace Orv
