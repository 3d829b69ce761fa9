/*
 * Runs the unit marker that shows class, level and distance, flashes when hit and throws damage
 * numbers. OnSetup binds the unit through the base class and then refreshes at once. ApplyOptions
 * stores the options as flags, and DisplayParts combines them with m_isFullInfo, which Refresh
 * derives from the unit, so a part appears only when both allow it. The layout starts from
 * positions saved in Init, and a hit recolours the marker through m_currentColor, which the flash
 * tween reads and writes.
 */
#include "game/hud/indicators/item_battle_tank_indicator_hangar.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/core/random.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/contracts/vehicles/unit_hit_message.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
namespace {

constexpr float kClassDropWithoutBar = 15;
constexpr float kBuffsAboveBar = 10;
constexpr float kFarthestVisibleInHangar = 500;  ///< Metres.
constexpr float kOwnDamageScale = 1.3f;

}  // namespace

void ItemBattleTankIndicatorHangar::Describe(Fields& fields) {
    UnitMarker::Describe(fields);
    fields.Required("classSprites", m_classSprites);
    fields.Required("damageValueColors", m_damageValueColors);
    fields.Required("flyingTextPrefab", m_flyingTextPrefab);
    fields.Optional("minScale", m_minScale);
    fields.Optional("maxScaleDistance", m_maxScaleDistance);
}

void ItemBattleTankIndicatorHangar::Init() {
    // Running again would save positions that RecalculateWidgetsPositions has already moved.
    if (m_isInited) return;
    if (const SharedPlayer player = m_unit ? m_mainData->PlayerListInfo()->GetPlayer(m_unit->PlayerID()) : nullptr) {
        SetWidget("Flag", m_tools->LoadSprite(player->Details().country + "@1x", false));
    }
    m_unitTypePosition = GetWidget("ImageTypeTank")->Position();
    m_levelPosition = GetWidget("TextLevelTank")->Position();
    UnitMarker::Init();
}

void ItemBattleTankIndicatorHangar::OnSetup(const KelParams& param) {
    UnitMarker::OnSetup(param);
    // Needs the unit that the base class has just bound; Refresh returns early without one.
    Refresh(false);
}

void ItemBattleTankIndicatorHangar::ShowUnit(const KelParams& param) {
    m_showsDistance = UnpackEvent<UnitMarkerSetup>(param).showsDistance;
    GetWidget("TextNamePlayer")->SetTextFinal(m_unit->Nick());
    SetWidget("TextTypeTank", m_unit->ModelTank());
    SetWidget("TextLevelTank", '(' + KelTools::GetRomanNumber(m_unit->Level()) + ')');
    // The class value is the index, so the sprites in the asset have to stand in the order of the
    // enum.
    SetWidget("ImageTypeTank", LoadSprite(m_classSprites.at(static_cast<std::size_t>(m_unit->Class()))));
    SetCurrentColor(SideColor());
}

void ItemBattleTankIndicatorHangar::ApplyOptions(const IOptions& options) {
    // Each pair holds a reference to a member, so assigning isShown in the loop writes the flag
    // itself.
    const std::pair<bool&, UnitMarkerType> parts[] = {
        {m_displayUnitName, UnitMarkerType::UnitName}, {m_displayPlayerName, UnitMarkerType::Nick},
        {m_displayUnitClass, UnitMarkerType::Class},   {m_displayLevel, UnitMarkerType::Level},
        {m_displayFlag, UnitMarkerType::Flag},         {m_displayHP, UnitMarkerType::HP},
        {m_displayClanName, UnitMarkerType::ClanName}, {m_displayClanRank, UnitMarkerType::ClanRank}};
    for (const auto& [isShown, type] : parts) isShown = options.GetMarker(type);
    DisplayParts();
}

// Class, health bar and background depend on the options alone. Names, level, flag and clan also
// need full information about the unit. Called when either the options or m_isFullInfo change.
void ItemBattleTankIndicatorHangar::DisplayParts() {
    EnableWidget("ImageTypeTank", m_displayUnitClass);
    EnableWidget("ProgressHP", m_displayHP);
    EnableWidget("Background", m_displayHP);
    EnableWidget("TextNamePlayer", m_displayPlayerName && m_isFullInfo);
    EnableWidget("TextTypeTank", m_displayUnitName && m_isFullInfo);
    EnableWidget("TextLevelTank", m_displayLevel && m_isFullInfo);
    EnableWidget("Flag", m_displayFlag && m_isFullInfo);
    EnableWidget("ClanName", m_displayClanName && m_isFullInfo);
    EnableWidget("ClanRank", m_displayClanRank && m_isFullInfo);
    RecalculateWidgetsPositions();
}

UnitMarker::Lines ItemBattleTankIndicatorHangar::StackLines() {
    Lines lines;
    AddLine(lines, "TextTypeTank", m_displayUnitName, "TextLevelTank", m_displayLevel, m_levelPosition);
    AddLine(lines, "ClanName", m_displayClanName, "ClanRank", m_displayClanRank, m_flagPosition);
    AddLine(lines, "TextNamePlayer", m_displayPlayerName, "Flag", m_displayFlag, m_flagPosition);
    return lines;
}

void ItemBattleTankIndicatorHangar::RecalculateWidgetsPositions() {
    UnitMarker::RecalculateWidgetsPositions();
    // Computed from the saved position and not the current one, so repeated calls do not push the
    // icon further down. Without the health bar it drops by 15.
    GetWidget("ImageTypeTank")->SetPos(m_unitTypePosition - Vec2(0, m_displayHP ? 0 : kClassDropWithoutBar));
    if (m_isFullInfo) return;
    // For a unit without full information the buffs move into the space left free: 10 above the
    // health bar if that is shown, otherwise at the saved height of the bar or, with the class
    // icon off too, at their own.
    const float withoutBar = (m_displayUnitClass ? m_hpPosition : m_buffsPosition).y;
    GetWidget("Buffs")->SetPosY(m_displayHP ? GetWidget("ProgressHP")->Position().y + kBuffsAboveBar : withoutBar);
}

void ItemBattleTankIndicatorHangar::Refresh(bool byUpdate) {
    if (!m_unit) return;
    const bool isFullInfo = m_unit->IsAlly() || m_unit->IsMarked();
    // The widgets are switched and laid out again only when the state flips, for example when an
    // enemy becomes marked, and not on each refresh.
    if (std::exchange(m_isFullInfo, isFullInfo) != isFullInfo) DisplayParts();
    UnitMarker::Refresh(byUpdate);
}

void ItemBattleTankIndicatorHangar::OnDistanceStep(float metres) {
    // The size shrinks in a straight line with distance but stops at m_minScale, so the marker
    // stays readable.
    SetScale(Clamp(1 - metres / m_maxScaleDistance, m_minScale, 1.0f));
    // Falls evenly, unlike the scale without a lower limit here: 0.5 at 250 metres and 0 at 500.
    SetAlpha(1 - metres / kFarthestVisibleInHangar);
    // Passes -1 in place of a distance when the setup did not ask for one.
    SetDistance(m_showsDistance ? ToInt(metres) : -1);
}

// A hit that ShowHit accepts gives a flash and a number. If it returns false and the unit is dead,
// the view is killed.
void ItemBattleTankIndicatorHangar::OnHit(const UnitHitMessage& hit) {
    if (ShowHit(hit)) {
        Flash(hit.changeTime);
        ThrowNumber(hit.damage, hit.attackerId);
    } else if (m_unit && m_unit->IsDead()) {
        View().Kill();
    }
}

void ItemBattleTankIndicatorHangar::SetCurrentColor(Color color) {
    // Remembered because the tween in Flash reads its starting value from here.
    m_currentColor = color;
    for (const char* name : {"TextNamePlayer", "TextTypeTank", "ProgressHP", "TextLevelTank", "ImageTypeTank"})
        SetWidget(name, color);
}

void ItemBattleTankIndicatorHangar::Flash(float seconds) {
    // A flash cut short by a new hit would leave a colour on the way to white. Clearing the tween
    // and restoring the side colour makes each flash start and end at the right one.
    ClearTweens();
    SetCurrentColor(SideColor());
    const int flash = TweenService().To<Color>([this] { return m_currentColor; }, [this](Color color) { SetCurrentColor(color); },
                                               Color::White(), seconds);
    // Two yoyo loops take the colour to white and back again.
    TweenService().SetLoops(AddTween(flash), 2, TweenLoopType::Yoyo);
}

void ItemBattleTankIndicatorHangar::ThrowNumber(int damage, int attackerId) {
    const SharedPlayer me = m_mainData->PlayerListInfo()->MyPlayer();
    // Negative damage is healing: -50 is shown as "+50", and 50 as "50".
    const bool isHealing = damage < 0;
    const bool isOwn = !isHealing && me && me->ID() == attackerId;
    KelView& number = AddChild(m_flyingTextPrefab)->View();
    number.SetWidget("Damage", fmt::format("{}{}", isHealing ? "+" : "", std::abs(damage)));
    // The colour list needs three entries: 0 for the local player's own damage, 1 for damage by
    // others and 2 for healing. Healing is never treated as own, so it also keeps the normal size.
    number.SetWidget("Damage", m_damageValueColors[isHealing ? 2 : isOwn ? 0 : 1]);
    number.GetWidget("Damage")->SetScale(Vec2(isOwn ? kOwnDamageScale : 1));
    const Vec4 end{Random::Presentation().Range(25, 100), Random::Presentation().Range(65, 115), 0, 0};
    // The end point is random so that numbers from quick hits spread out. It has to be set before
    // Kill, which plays the animation that uses it.
    number.SetAnimationValue(KelAnimationEvent::Kill, KelAnimation::Type::Move, end);
    number.Kill();
}

void ItemBattleTankIndicatorHangar::SetDataMessageChat(const std::string& text) const {
    SetWidget("ImageMessageChat", m_tools->LoadSprite(text, false));
    GetWidget("ChatMessage")->SetTextFinal(text);
    EnableWidget("ChatMessage");
    View().PlayAnimation(KelAnimationEvent::Custom3);
}

}  // namespace Orv
