/*
 * Fills one row of a player list: place, name, badges, clan, statistics and rank. OnSetup only
 * stores the player and sets the place, and Init then draws the rest through UpdateUI, so the
 * player has to be stored before Init runs. UpdateUI is public and can also give the row another
 * player later.
 */
#include "game/hud/teams/item_battle_player.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/hud/teams/literal_text.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
namespace {

constexpr int kHighestChevron = 35;
constexpr float kEmptyPlaceWidth = 35;  ///< Canvas units.

}  // namespace

SharedSprite SmallChevron(int level) {
    // The badges are drawings, so one serves every size unless it has a small form of its own.
    const int shown = std::clamp(level, 1, kHighestChevron);
    // Level 50 is drawn as 35 and level 0 as 1; the small form is used where it exists, the common
    // one otherwise.
    const std::string small = fmt::format("Chevron_Small_{}", shown);
    return LoadSprite(HasSprite(small) ? small : fmt::format("Chevron_{}", shown));
}

void ItemBattlePlayer::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("placeElement", m_placeElement);
}

void ItemBattlePlayer::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_sceneManager);
}

void ItemBattlePlayer::OnSetup(const KelParams& param) {
    if (!param.Contains<PlayerData>()) return;
    const auto setup = UnpackEvent<BattlePlayerSetup>(param);
    m_player = setup.player;
    // The view's index counts from 0, so the first row shows place 1.
    SetWidget("Place", setup.showsPlace ? std::to_string(View().index + 1) : "");
    if (!setup.showsPlace) m_placeElement->SetSize(kHorizontal, kEmptyPlaceWidth);
}

void ItemBattlePlayer::Init() {
    m_tools->PlaySound(sound);
    UpdateUI(m_player);
}

void ItemBattlePlayer::UpdateUI(const SharedPlayer& player) {
    // Stored ahead of the drawing because IsInTheFight reads the member and not the argument. With
    // null, the row forgets its former player but its widgets keep what they showed.
    m_player = player;
    if (!player) return KelDebug::Warning(KelDebug::Source::Temp, "IUIPlayer is null!");

    ShowLiteral(*this, "Name", player->NameSimple());
    ShowVipBadge(*this, "Name", player->Details().isVip);
    if (player->IsMe()) View().PlayAnimation(KelAnimationEvent::Select);
    View().EnableIf(IsInTheFight());
    if (player->HasClan()) {
        SetWidget("Clan", m_tools->LoadSprite(player->ClanImage(), false));
        SetWidget("ClanRank", m_tools->LoadSprite(player->ClanRankImage(), false));
    }
    SetWidget("Kills", player->GetStatisticItem(StatisticParameter::Kills));
    SetWidget("Deaths", player->GetStatisticItem(StatisticParameter::Deaths));
    // The Rating widget carries the damage statistic.
    SetWidget("Rating", player->GetStatisticItem(StatisticParameter::Damage));
    player->SetPlayerLevel(std::min(player->PlayerLevel(), kHighestChevron));
    SetWidget("Rank", SmallChevron(player->PlayerLevel()));
}

bool ItemBattlePlayer::IsInTheFight() const {
    // Outside a battle every row counts as active, and after its end the own row does too, even if
    // the own unit was destroyed. The lines below need a player, which UpdateUI has checked before
    // it calls this.
    if (!m_sceneManager->InBattle() || (IsMe() && m_mainData->State().battleEnded)) return true;
    return !m_player->IsDestroyed() && !m_player->IsLeave();
}

SharedSprite ItemBattlePlayer::GetUnitClassIcon() const {
    const ChosenUnit& unit = m_player->Chosen();
    // A premium unit whose class prints as 2 asks for "TankType_2_Premium". The row must already
    // have a player.
    return m_tools->LoadSprite(fmt::format("TankType_{}{}", unit.unitClass, unit.isPremium ? "_Premium" : ""));
}

}  // namespace Orv
