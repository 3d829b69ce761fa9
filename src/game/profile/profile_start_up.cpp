/*
 * Decides what the player sees between the loader and the hangar. LeaveLoader asks for the
 * license, then sends a new user who is not logged in to the login window and others to CheckBloc,
 * which requires a side before EnterHangar. A step that needs the player opens its window and
 * returns, and a later message calls in again, so the checks must bear repeating. Rank greetings
 * follow from the last award known, the current level and m_greetedLevel.
 */
#include <algorithm>

#include "game/contracts/clans/clan_action.h"
#include "game/contracts/economy/i_offers_controller.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/start_up_setups.h"
#include "game/contracts/hangar/tournament_award_setup.h"
#include "game/contracts/messages/clan_action_message.h"
#include "game/contracts/profile/daily_bonus.h"
#include "game/contracts/profile/rank_up_setup.h"
#include "game/contracts/social/i_mail_box.h"
#include "game/contracts/social/i_social_service.h"
#include "game/contracts/social/i_social_settings.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/contracts/ui_layer/page.h"
#include "game/foundation/logging/i_logger.h"
#include "game/profile/profile.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {
namespace {

/// The rank that every player starts with, which has no award: a last award below it from the server counts as this one.
constexpr int kFirstRank = 1;

}  // namespace

void Profile::LeaveLoader() {
    const ISocialService* social = m_socialSettings->GetSocialService();
    const bool isLoggedIn = social && social->IsLoggedIn();
    m_logger->Log("newUser: {}, skipLogin: {}, IsLoggedIn: {}", m_state.newUser, m_state.skipLogin, isLoggedIn);
    if (!m_state.licenseAccepted) return NextWindow({KelWindow::License});
    if (!NewUser() || isLoggedIn) return CheckBloc();
    m_isAtLogin = m_cameThroughLogin = true;
    NextWindow(LayoutOf(KelWindow::Login, LoginSetup{.guestName = PlayerName()}));
}

// Goes back only if this run showed the login window and no side has been chosen yet. False tells
// the caller that no window was opened.
bool Profile::ReturnToLogin() {
    if (!m_cameThroughLogin || HasSide()) return false;
    m_isAtLogin = true;
    NextWindow(LayoutOf(KelWindow::Login, LoginSetup{.guestName = PlayerName()}));
    return true;
}

void Profile::CheckBloc() {
    if (m_debug) m_logger->Error("Check Block!");
    // Answers and logins can arrive while the loader still waits for a key. The key press itself
    // comes back here through LeaveLoader.
    if (!m_anyKeyPressed) return;
    m_isAtLogin = false;
    if (m_state.blocId == ProfileState::kNoBloc) return NextWindow({KelWindow::FactionSelection});
    if (!m_state.licenseAccepted) return NextWindow({KelWindow::License});
    EnterHangar();
}

// The hangar is requested first and the greetings after it, in the order daily bonus, ranks,
// tournament awards.
void Profile::EnterHangar() {
    NextWindow({BKPage::Hangar});
    CheckDaily();
    CheckRankUps();
    m_bank->SendEventuiFullScreenSaleBankOffers(true);
    m_mailBox->CheckNotifications();
    Event(Message::ClanAction,
          Pack(ClanActionMessage{.action = ClanAction::CheckNotificationClan, .notices = m_clanNotification}));
    if (!m_tournamentAwards.empty())
        NextWindow(LayoutOf(KelWindow::TorneioAward, WndTorneioAwardSetup{.awards = m_tournamentAwards}));
    m_offersController->CheckShowOffers(m_bank->SaleItems());
}

void Profile::CheckDaily() {
    const std::shared_ptr<DailyAwards> awards = m_mainData->Rewards();
    if (!awards || awards->Obtained()) return;
    // The bonus is not marked as obtained here, so a later entry to the hangar can still show it.
    if (m_sceneManager->InBattle()) return m_logger->Error("Request for daily 'false' - player in battle!");
    NextWindow(LayoutOf(LayoutRequestEvent{.page = BKPage::DailyBonus}, DailyBonusSetup{.awards = awards.get()}));
    awards->SetObtained(true);
}

void Profile::CheckRankUps() {
    // Greets each rank above the last award: with a last award of 0 and level 3, ranks 2 and 3.
    for (int level = std::max(m_state.lastLevelUp, kFirstRank) + 1; level <= LevelCalculator().Level(); ++level) GreetRank(level);
}

void Profile::GreetNewRanks() {
    // Also counts from m_greetedLevel, so a rank already greeted is not repeated while lastLevelUp
    // lags behind. With a last award of 4, rank 5 greeted and level 6, only rank 6 is greeted.
    for (int level = std::max(m_state.lastLevelUp, m_greetedLevel) + 1; level <= LevelCalculator().Level(); ++level)
        GreetRank(level);
}

void Profile::GreetRank(int level) {
    const ServerOptions& options = IGameData::Options();
    // Awards grow with the ranks above the first, and gold is rounded up: at rank 4, coefficients
    // of 100 and 0.5 give 300 silver and 2 gold.
    const int silver = options.levelUpAwardCoefficientSilver * (level - 1);
    const int gold = CeilToInt(options.levelUpAwardCoefficientGold * float(level - 1));
    m_greetedLevel = std::max(m_greetedLevel, level);
    NextWindow(LayoutOf(KelWindow::RankUp, WndRankUpSetup{.rankUp = RankUp(level, silver, gold)}));
}

}  // namespace Orv
