/*
 * Turns the local player's kills into notices on the screen. OnUnitKilled asks the counter which
 * streaks a kill earns and appends their notices to a queue. ShowKillstreaksAsync, started once
 * and endless, takes them from the front one at a time, so a kill that earns several notices shows
 * them in turn.
 */
#include "game/battle/notices/killstreaks_system.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "game/battle/flow/hit_events.h"
#include "game/contracts/messages/killstreak_done_message.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/ui_layer/i_ui.h"

namespace Orv {
namespace {

constexpr float kDisplaySeconds = 2;
constexpr float kRecheckSeconds = 0.2f;
/// The game controller settles a revenge, and forgets the killer, at priority 1.
constexpr int kBeforeRevengeIsSettled = 0;

/// A notice as its file gives it.
struct AuthoredNotice : Killstreak {
    void Describe(Fields& fields) {
        fields.Required("text", text);
        fields.Required("icon", icon);
        fields.Optional("uiNumber", uiNumber);
    }
};

}  // namespace

void Killstreaks::Describe(Fields& fields) {
    OrderedMap<KillstreaksNames, AuthoredNotice> authored;
    fields.Required("killStreaks", authored);
    // The key of each entry becomes the notice's name, since the authored fields do not include
    // one.
    for (const auto& [name, notice] : authored) notices.Set(name, notice).name = name;
}

void KillstreaksSystem::Inject(Container& services) {
    services.Fill(m_ui, m_playerListController, m_killstreaks);
}

void KillstreaksSystem::OnCreated() {
    SubscribeToHit(EventId::UnitKilled, *this, &KillstreaksSystem::OnUnitKilled, kBeforeRevengeIsSettled);
    StartRoutine(*this, ShowKillstreaksAsync());
}

void KillstreaksSystem::OnUnitKilled(const ShellHitInfo& kill) {
    const IPlayerListController& players = *m_playerListController;
    if (kill.attackerId != players.MyPlayerID() || players.AreFriendToMe(kill.victimId)) return;
    // Count has to run for each of these kills, even when the asset has no notice for the names it
    // returns, because it also advances the counters.
    for (KillstreaksNames name : m_counter.Count(kill, Time::Real(), kill.victimId == players.MyKiller())) {
        if (const Killstreak* notice = m_killstreaks->notices.Find(name)) m_streaksSchedule.push_back(*notice);
    }
}

Routine KillstreaksSystem::ShowKillstreaksAsync() {
    while (true) {
        while (m_streaksSchedule.empty()) co_await Seconds(kRecheckSeconds);
        m_ui->Reaction(Message::KillstreakDone, Pack(KillstreakDoneMessage{m_streaksSchedule.front()}));
        m_streaksSchedule.pop_front();
        // Three notices queued together appear about 0, 2 and 4 seconds after the first is taken.
        co_await Seconds(kDisplaySeconds);
    }
}

}  // namespace Orv
