/*
 * Checks that an event from the room was sent by the client entitled to raise it: the table gives
 * the rule, the payload's hit names the unit, and that unit's number leads to the client running
 * it.
 */
#include "game/combat/hits/rightful_senders.h"

#include <algorithm>

#include "engine/rooms/room_client.h"
#include "game/combat/hits/shell_hit_info.h"

namespace Orv {
namespace {

/// Bots are numbered from here up, above every actor number; the master runs them.
constexpr int kFirstBotId = 900;

int RunnerOf(int unitId) {
    // Unit 905 yields the master's actor number; unit 7 yields 7.
    return unitId >= kFirstBotId ? Rooms().MasterActor() : unitId;
}

}  // namespace

bool IsRightfulSender(EventId id, const EventInfo& info, int sender) {
    const auto rule = std::ranges::find(kSenderRules, id, &SenderRule::id);
    if (rule == std::end(kSenderRules)) return true;
    if (rule->sender == RightfulSender::Master) return sender == Rooms().MasterActor();
    const auto hit = ShellHitOf(info);
    if (!hit) return false;
    return sender == RunnerOf(rule->sender == RightfulSender::AttackerOwner ? hit->attackerId : hit->victimId);
}

void CheckSendersOfEvents() {
    Dispatcher::SetSenderCheck(IsRightfulSender);
}

}  // namespace Orv
