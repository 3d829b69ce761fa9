/*
 * Shows the two teams' players on a fixed set of cards and tells what the room is waiting for.
 * Init makes the cards in place of the decoys; after that, an update once a second compares the
 * team lists with the seats. Each comparison frees the seats of those who left, exchanges pool
 * flags for those who changed sides, then seats the newcomers. m_known carries one comparison's
 * result to the next, so it is replaced only at the end.
 */
#include "game/hud/loading/wnd_players_loading.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "engine/rooms/room_client.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/realtime/i_master.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/realtime/room_keys.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/hud/teams/item_battle_player.h"
#include "game/hud/teams/literal_text.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_random.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {

void WndPlayersLoading::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("itemsParentL", m_own.itemsParent);
    fields.Required("decoys1", m_own.decoys);
    fields.Required("itemsParentR", m_other.itemsParent);
    fields.Required("decoys2", m_other.decoys);
    fields.Required("clanInfo", m_clanInfo);
}

void WndPlayersLoading::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_scenes);
    m_playerListController = services.Get<IPlayerListController>();
}

void WndPlayersLoading::Init() {
    CreateItems(m_own, "Slot_L", true);
    CreateItems(m_other, "Slot_R", false);
    // The seats must exist by now: newcomers who find none are still recorded in m_known, and
    // later updates pass over them.
    UpdatePlayers();
    ShowWaitingTime();
    EnableUpdate();
    SetWidget("ModeName", "UI_GameMode_Team");
    SetWidget("MapName", m_scenes->CurrentMap()->Name());
}

void WndPlayersLoading::CreateItems(const Column& column, std::string_view prefix, bool isOwn) {
    for (int number = 0; const auto& decoy : column.decoys) {
        const KelController& item = AddChild(KelItem::PlayerLoading, column.itemsParent, fmt::format("{}{}", prefix, ++number));
        RectTransform& rect = item.Rect();
        rect.SetAnchors(decoy->AnchorMin(), decoy->AnchorMax());
        rect.SetPivot(decoy->Pivot());
        rect.SetAnchoredPosition(decoy->AnchoredPosition());
        rect.SetSizeDelta(decoy->SizeDelta());
        decoy->Owner().Destroy();
        item.SetWidget("Side", isOwn ? ui->Colors().blue : ui->Colors().negative);
        ClearItem(m_seats.emplace_back(Seat{.item = item.GetComponent<BKController>(), .isOwnPool = isOwn}));
    }
}

void WndPlayersLoading::UpdateEventHandler(KelUpdateType type) {
    if (type != KelUpdateType::Sec1) return;
    UpdatePlayers();
    ShowWaitingTime();
}

void WndPlayersLoading::ShowWaitingTime() {
    SetWidget("Waiting", m_localization->Localize(WaitingText(), SecondsToClose()));
}

bool WndPlayersLoading::IsRoomClosed() {
    return Rooms().RoomProperty(RoomKey::kStage) == Value(static_cast<int>(Stage::Battle));
}

int WndPlayersLoading::SecondsToClose() {
    // The count of seconds stops at 1 when the room closes.
    const Value left = Rooms().RoomProperty(RoomKey::kCloseTime);
    // A property that is absent or not an int counts as 0, and so does a closed room: 12 in an
    // open room gives 12, a leftover 1 in a closed one gives 0.
    return left.Is<int>() && !IsRoomClosed() ? left.Get<int>() : 0;
}

std::string_view WndPlayersLoading::WaitingText() const {
    // Each stage is told once, as it comes: the room's wait for players, the bots' arrival, then the deployment that
    // the spawn of the player's own soldier begins.
    const SharedPlayer me = m_mainData->PlayerListInfo()->MyPlayer();
    // The latest stage is tested first, so a player with a unit gets UI_BattleStarting whatever
    // the room's stage or countdown.
    if (me && me->CurrentUnit()) return "UI_BattleStarting";
    if (IsRoomClosed()) return "UI_BotsTakeSeats";
    return SecondsToClose() > 0 ? "UI_WaitingForPlayersFor" : "UI_WaitingForPlayers";
}

void WndPlayersLoading::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::ToHangar) EnableUpdate(false);
}

void WndPlayersLoading::UpdatePlayers() {
    const int myTeam = m_mainData->PlayerListInfo()->MyTeam();
    // Without a team or a room the players can't be sorted into sides, so the seats and m_known
    // stay as they were.
    if (myTeam < 0 || !Rooms().InRoom()) return;
    PlayerList own;
    PlayerList others;
    OrderedMap<int, bool> present;
    for (const PlayerList& team : m_playerListController->GetTeams()) {
        for (const SharedPlayer& player : team) {
            const bool isOwn = player->Team() == myTeam;
            // The side comes from the player's own team number, not from the list that held the
            // player, and an id met twice is taken once.
            if (present.TryAdd(player->ID(), isOwn)) (isOwn ? own : others).push_back(player);
        }
    }
    // The order matters: SwapSides looks up each seated player in `present`, so those who left
    // must be cleared first, and newcomers need the pool flags as they stand after the swap.
    RemoveLeftPlayers(present);
    SwapSides(present);
    AddNewPlayerItems(own, true);
    AddNewPlayerItems(others, false);
    m_known = std::move(present);
}

void WndPlayersLoading::RemoveLeftPlayers(const OrderedMap<int, bool>& present) {
    for (Seat& seat : m_seats) {
        if (!seat.player || present.Contains(seat.player->ID())) continue;
        Log::Info("PLAYER removed {}", seat.player->ID());
        ClearItem(seat);
    }
}

void WndPlayersLoading::SwapSides(const OrderedMap<int, bool>& present) {
    // Pointers into m_seats hold here because only CreateItems makes it grow.
    std::vector<Seat*> movedOut;
    std::vector<Seat*> movedIn;
    for (Seat& seat : m_seats) {
        if (!seat.player) continue;
        const bool isOwn = present.At(seat.player->ID());
        // A seated player is always in m_known, having been seated by an earlier update that
        // recorded the id.
        if (isOwn != m_known.At(seat.player->ID())) (isOwn ? movedIn : movedOut).push_back(&seat);
    }
    // Players stay on their cards while the flags trade places, so each pool keeps its size. With
    // two players moving out and one in, the first pass pairs two movers, and the second pairs the
    // remaining one with a free seat of the other pool. If there is no such seat, that pass
    // changes nothing.
    for (std::size_t i = 0; i < std::max(movedOut.size(), movedIn.size()); ++i) {
        Seat* own = i < movedOut.size() ? movedOut[i] : GetFreeItem(true);
        Seat* other = i < movedIn.size() ? movedIn[i] : GetFreeItem(false);
        if (!own || !other) continue;
        Log::Info("Swap {} {}", own->item->ID(), other->item->ID());
        std::swap(own->isOwnPool, other->isOwnPool);
    }
}

void WndPlayersLoading::AddNewPlayerItems(const PlayerList& players, bool isOwn) {
    for (const SharedPlayer& player : players) {
        if (m_known.Contains(player->ID())) continue;
        Seat* seat = GetFreeItem(isOwn);
        if (!seat) return Log::Error("No free slots in team 2");
        Log::Info("PLAYER  added [Team {}] [id {}] {}", player->Team(), player->ID(), player->Name());
        SetupItem(*seat, player);
    }
}

WndPlayersLoading::Seat* WndPlayersLoading::GetFreeItem(bool isOwn) {
    std::vector<Seat*> free;
    for (Seat& seat : m_seats) {
        if (seat.isOwnPool == isOwn && !seat.player) free.push_back(&seat);
    }
    // The pick is random, so a side does not fill up in card order.
    return free.empty() ? nullptr : KelTools::GetRnd(free);
}

void WndPlayersLoading::SetupItem(Seat& seat, const SharedPlayer& player) {
    BKController& item = *seat.item;
    seat.player = player;
    ShowLiteral(item, "PlayerName", player->NameSimple());
    ShowVipBadge(item, "PlayerName", player->Details().isVip);
    item.EnableWidget("Rank");
    item.SetWidget("Rank", SmallChevron(player->PlayerLevel()));
    item.EnableWidget("ClanName", player->HasClan());
    ShowLiteral(item, "ClanName", player->ClanName());
    item.SetWidget("ClanRank", m_tools->LoadSprite(player->ClanRankImage(), false));
    item.EnableWidget("Waiting", false);
    // For the local player the selected battle unit is used in place of the reported id. ClearItem
    // ends this subscription, or a former player's choice could repaint a card that has passed to
    // someone else.
    seat.unitWatch = player->ReactiveCurrentUnitID().Subscribe([this, item = seat.item, isMe = player->IsMe()](int chosen) {
        // The picture shows itself when it arrives; until a soldier is chosen the card keeps its outline.
        const int unitId = isMe ? ui->SelectedBattleUnit() : chosen;
        if (item && unitId > 0) item->LoadEntitySpriteAsync(item->View(), "Image", EntityType::Unit, unitId);
    });
    item.View().PlayAnimation(KelAnimationEvent::Enable);
}

void WndPlayersLoading::ClearItem(Seat& seat) {
    // Also gives new cards their empty look, before any player has been watched.
    seat.player = nullptr;
    seat.unitWatch.End();
    ShowLiteral(*seat.item, "PlayerName", "");
    ShowVipBadge(*seat.item, "PlayerName", false);
    for (const char* widget : {"Image", "ClanName", "Rank"}) seat.item->EnableWidget(widget, false);
    seat.item->EnableWidget("Waiting");
}

void WndPlayersLoading::OnViewClick(const KelViewEventArgs& e) {
    BKController::OnViewClick(e);
    m_clanInfo->Close();
}

void WndPlayersLoading::OnChildClick(const KelViewEventArgs& e) {
    // A click that matches no seat passes null for the player, as does one on a free seat.
    const auto seat = std::ranges::find_if(m_seats, [&](const Seat& candidate) { return e.IsFrom(candidate.item); });
    m_clanInfo->ShowClanInfo(*e.controller, seat != m_seats.end() ? seat->player : nullptr);
}

}  // namespace Orv
