/*
 * Runs the marker over a unit in battle: it fills in the names and colours, applies the player's
 * display options, fades with distance and shows chat messages. ShowUnit looks up the player, on
 * whom the clan parts depend, and ApplyOptions turns the options into display flags that
 * StackLines reads when the lines are laid out. Follow leads to Refresh, which stops once the unit
 * is gone. Two things set the opacity, the distance and the tween of HideIndicator, and m_fade
 * decides between them.
 */
#include "game/hud/indicators/item_battle_tank_indicator.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/sprite.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/unit_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
namespace {

constexpr float kFadeTime = 1.5f;        ///< Seconds.
constexpr float kFarthestVisible = 100;  ///< Metres.
// A layout value: StackLines passes it with the chat message's line, and no tween uses it.
constexpr float kMessageStep = 45;       ///< Seconds.

/// A nick in battle ends in '#' and the player's id.
std::string WithoutId(const std::string& nick) {
    // Searches from the end, so a '#' inside the nick survives: "Ann#1#345" becomes "Ann#1".
    // Without a '#' the whole nick is kept, because substr accepts npos as a length. A nick that
    // starts with its only '#' is kept too, as cutting it would leave nothing.
    const auto mark = nick.rfind('#');
    return mark == 0 ? nick : nick.substr(0, mark);
}

}  // namespace

void ItemBattleTankIndicator::Describe(Fields& fields) {
    UnitMarker::Describe(fields);
    fields.Optional("allyHPBarColor", m_allyHPBarColor);
    fields.Optional("clanColor", m_clanColor);
    fields.Required("allySign", m_allySign);
    fields.Required("enemySign", m_enemySign);
}

void ItemBattleTankIndicator::ShowUnit(const KelParams&) {
    const bool isAlly = m_unit->IsAlly();
    // Must precede the HasClan calls below, which read m_player.
    m_player = m_mainData->PlayerListInfo()->GetPlayer(m_unit->Data().playerId);
    GetWidget("TextNamePlayer")->SetTextFinal(WithoutId(m_unit->Nick()));
    if (HasClan()) {
        GetWidget("ClanName")->SetTextFinal(m_player->ClanName());
        SetWidget("ClanRank", m_tools->LoadSprite(m_player->ClanRankImage(), false));
        SetWidget("ClanIcon", m_tools->LoadSprite(m_player->ClanImage(), false));
    }
    SetWidget("Sign", isAlly ? m_allySign : m_enemySign);
    SetWidget("Sign", SideColor());
    SetWidget("ClanName", SideColor());
    SetWidget("ProgressHP", isAlly ? m_allyHPBarColor : m_enemyColor);
    // The clan colour goes to allies from the local player's own clan; everyone else gets the
    // colour of their side.
    SetWidget("TextNamePlayer", isAlly && HasClan() && m_unit->IsMyClanMember() ? m_clanColor : SideColor());
}

void ItemBattleTankIndicator::ApplyOptions(const IOptions& options) {
    // Bots and players without a clan show no clan parts, whatever the options say.
    const bool showsClan = m_unit && !m_unit->IsBot() && HasClan();
    m_displayPlayerName = options.GetMarker(UnitMarkerType::Nick);
    m_displayMessage = options.GetMarker(UnitMarkerType::Message);
    m_displayHP = options.GetMarker(UnitMarkerType::HP);
    m_displayClanName = showsClan && options.GetMarker(UnitMarkerType::ClanName);
    m_displayClanRank = showsClan && options.GetMarker(UnitMarkerType::ClanRank);

    EnableWidget("TextNamePlayer", m_displayPlayerName);
    EnableWidget("ChatMessage", m_displayMessage);
    EnableWidget("ProgressHP", m_displayHP);
    EnableWidget("Background", m_displayHP);
    EnableWidget("ClanName", m_displayClanName);
    EnableWidget("ClanRank", m_displayClanRank);
    CanvasGroup().SetAlpha(1);
    // Comes after the flags are set, since StackLines builds the lines from them.
    RecalculateWidgetsPositions();
}

UnitMarker::Lines ItemBattleTankIndicator::StackLines() {
    Lines lines;
    AddLine(lines, "ClanName", m_displayClanName, "ClanRank", m_displayClanRank, m_flagPosition);
    AddLine(lines, "TextNamePlayer", m_displayPlayerName, "Flag", m_displayFlag, m_flagPosition, 0);
    if (m_displayMessage) lines.push_back({GetWidget("ChatMessage"), kIndent, kMessageStep});
    return lines;
}

void ItemBattleTankIndicator::Follow() {
    if (m_unit && !m_unit->IsHidden()) Refresh(true);
}

void ItemBattleTankIndicator::Refresh(bool byUpdate) {
    if (!IsGone(m_unit)) UnitMarker::Refresh(byUpdate);
}

void ItemBattleTankIndicator::OnDistanceStep(float metres) {
    // The square keeps near markers clear and drops off late: 0.75 at 50 metres, 0 at 100. During
    // a fade the tween owns the opacity, and writing it here would undo the tween's progress.
    if (m_fade == kNone) CanvasGroup().SetAlpha(1 - metres * metres / (kFarthestVisible * kFarthestVisible));
}

// Fades the marker out and then calls onHidden. For a unit that is gone there is no fade and
// onHidden is called at once. While a fade is running, a further call returns and its onHidden is
// dropped.
void ItemBattleTankIndicator::HideIndicator(std::function<void()> onHidden, float, float) {
    if (IsGone(m_unit)) {
        ShowIndicator();
        return onHidden();
    }
    if (m_fade != kNone) return;
    Engine::CanvasGroup* group = &CanvasGroup();
    m_fade = AddTween(TweenService().To<float>([group] { return group->Alpha(); },
                                               [group](float alpha) { group->SetAlpha(alpha); }, 0, kFadeTime));
    TweenService().OnComplete(m_fade, [this, onHidden] {
        // Cleared before the callback, so that onHidden may start another fade.
        m_fade = kNone;
        onHidden();
    });
}

// Cancels a fade. The opacity is not restored here; with m_fade cleared, the next OnDistanceStep
// sets it.
void ItemBattleTankIndicator::ShowIndicator() {
    ClearTweens();
    m_fade = kNone;
}

void ItemBattleTankIndicator::Unbind() {
    // The fade is ended first, since its completion calls back into this marker.
    ShowIndicator();
    m_player = nullptr;
    UnitMarker::Unbind();
}

void ItemBattleTankIndicator::SetDataMessageChat(const std::string& icon, const std::string& text) {
    // The flag goes first so that the layout makes room for the message; OnViewAnimationCompleted
    // takes it back when Custom3 ends.
    m_displayMessage = true;
    RecalculateWidgetsPositions();
    SetWidget("ChatImage", m_tools->LoadSprite(icon, false));
    GetWidget("ChatMessage")->SetTextFinal(text);
    EnableWidget("ChatMessage");
    View().PlayAnimation(KelAnimationEvent::Custom3);
}

void ItemBattleTankIndicator::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    UnitMarker::OnViewAnimationCompleted(controller, e);
    if (e != KelAnimationEvent::Custom3) return;
    m_displayMessage = false;
    RecalculateWidgetsPositions();
}

}  // namespace Orv
