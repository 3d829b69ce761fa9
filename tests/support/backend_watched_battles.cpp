/*
 * Plays battles for tests on a room service and a game server that share a witness and a clock.
 * Enter, Raise and Leave speak the room protocol, and the host's news of it goes to the witness;
 * Start and End post the client's own account of the battle to the server. A test enters a room,
 * starts a battle in it, raises events and ends it, then reads the payment out of the result with
 * Pay::Of or Paid.
 */
#include "support/backend_watched_battles.h"

#include <fmt/format.h>

#include "engine/core/bytes.h"
#include "engine/rooms/protocol.h"

namespace Backend {

Json Deed(int type, double damage) {
    return Json::Object({{"type", type}, {"unitId", 1}, {"damage", damage}});
}

// The number and the payload are packed first, because they travel as one string behind two
// leading bytes. OutOfTime(3) packs eight bytes: 102, then 3, four bytes each.
Engine::Bytes GameEvent(std::int32_t id, Engine::ByteSpan payload) {
    Engine::ByteWriter packed;
    packed.Write<std::int32_t>(id);
    packed.WriteBytes(payload);
    Engine::ByteWriter value;
    value.Write<std::uint8_t>(255);
    value.Write<std::uint8_t>(68);
    value.WriteString(Engine::AsText(packed.Data()));
    return value.Take();
}

Engine::Bytes Killed(int victim, int attacker, std::int32_t event) {
    // Only the hit's four fields, 16 bytes in all, are big-endian; the list around them is written
    // in the writer's default order.
    Engine::ByteWriter hit(Engine::ByteOrder::big);
    for (int field : {victim, attacker, 250, 0}) hit.Write<std::int32_t>(field);
    Engine::ByteWriter list;
    list.Write<std::uint8_t>(10);
    list.Write<std::uint16_t>(1);
    list.Write<std::uint8_t>(255);
    list.Write<std::uint8_t>(83);
    list.WriteString(Engine::AsText(hit.Data()));
    return GameEvent(event, list.Data());
}

Engine::Bytes OutOfTime(int player) {
    Engine::ByteWriter payload;
    payload.Write<std::int32_t>(player);
    return GameEvent(102, payload.Data());
}

// A currency that the award does not list stays at 0. If one is listed twice the later entry
// replaces the earlier, whereas += adds up whole payments.
Pay Pay::Of(const Json& result) {
    Pay pay{.rating = result["rating"].AsInt()};
    for (const Json& each : result["award"].Items()) {
        if (each["currency"].AsString() == "Silver") pay.silver = each["value"].AsInt64();
        if (each["currency"].AsString() == "Exp") pay.experience = each["value"].AsInt64();
    }
    return pay;
}

Pay& Pay::operator+=(const Pay& more) {
    silver += more.silver;
    experience += more.experience;
    rating += more.rating;
    return *this;
}

WatchedBattles::WatchedBattles() {
    // Hooked up before a test can enter anyone, so that the witness hears of every room from its
    // start. The callback owns a share of the witness and does not rely on the fixture's member.
    rooms.Watch([witness = witness](const Engine::RoomNews& news) { witness->Hear(news); });
}

WatchedBattles::RoomPeer WatchedBattles::Enter(TestClient& player, const std::string& room) {
    return Enter(player.Stored().id, room);
}

WatchedBattles::RoomPeer WatchedBattles::Enter(int playerId, const std::string& room) {
    // Shared with the callback, which the host keeps after this method has returned. The caller
    // gets a copy, so notices that come later do not change what it holds.
    auto entered = std::make_shared<RoomPeer>();
    entered->peer = rooms.Connect([entered](const Engine::Packet& packet, Engine::Delivery) {
        const auto notice = Engine::Protocol::DecodeNotice(packet);
        const auto* card = notice ? std::get_if<Engine::Protocol::Entered>(&*notice) : nullptr;
        // The peer's number is carried over, since the notice does not supply it. It is already
        // set by then: the notice follows a request, and requests are sent only after Connect has
        // returned.
        if (card) *entered = {entered->peer, card->actor, card->room.name};
    });
    const Engine::Protocol::PlayerCard card{.nickname = fmt::format("Rook#{}", playerId)};
    EXPECT_TRUE(rooms.Receive(entered->peer, Engine::Protocol::EncodeRequest(Engine::Protocol::Hello{"test", ""})));
    // An empty name asks for a new room, whose name is then learnt from the notice.
    const auto request = room.empty() ? Engine::Protocol::Request(Engine::Protocol::CreateRoom{.player = card})
                                      : Engine::Protocol::Request(Engine::Protocol::JoinRoom{room, card});
    EXPECT_TRUE(rooms.Receive(entered->peer, Engine::Protocol::EncodeRequest(request)));
    // Checked with no waiting, so the notice has to arrive while Receive runs. A peer that was not
    // let in still has no actor here.
    EXPECT_NE(entered->actor, Engine::kNoActor);
    return *entered;
}

void WatchedBattles::Raise(const RoomPeer& from, std::uint8_t code, Engine::Bytes content, Engine::Caching caching) {
    Engine::Protocol::Raise raise{
        .event = {.code = code, .content = std::move(content)}, .receivers = Engine::Receivers::Others, .caching = caching};
    EXPECT_TRUE(rooms.Receive(from.peer, Engine::Protocol::EncodeRequest(raise)));
}

void WatchedBattles::Leave(const RoomPeer& from) {
    EXPECT_TRUE(rooms.Receive(from.peer, Engine::Protocol::EncodeRequest(Engine::Protocol::LeaveRoom{})));
}

void WatchedBattles::Churn(TestClient& player, int count) {
    // Looked up once, since it stays the same for all the rounds; each round connects a new peer.
    const int playerId = player.Stored().id;
    for (int room = 0; room < count; ++room) {
        const RoomPeer opened = Enter(playerId);
        Leave(opened);
        rooms.Disconnect(opened.peer);
    }
}

std::string WatchedBattles::Start(TestClient& player, const RoomPeer& in) {
    const Json room = Json::Object({{"room", Json::Object({{"name", in.room}})}});
    const Json answer = player.Post("/battle/start", {{"json", room.Dump()}});
    EXPECT_EQ(answer["status"].AsInt(), 1) << answer.Dump();
    // The id is handed on as JSON text, the form in which End posts it back.
    return answer["battleId"].Dump();
}

// `seconds` is only what the client claims. It does not move `now`, so a test that wants the
// server's clock to agree must move that itself.
Json WatchedBattles::End(TestClient& player, const std::string& battle, int outcome, Json::ItemList events, int seconds) {
    const Json report = Json::Object({{"battleResult", outcome}, {"events", Json(std::move(events))}});
    const Json answer =
        player.Post("/battle/end", {{"battleId", battle}, {"timeInBattle", std::to_string(seconds)}, {"json", report.Dump()}});
    EXPECT_EQ(answer["status"].AsInt(), 1) << answer.Dump();
    return answer["result"];
}

std::int64_t WatchedBattles::Paid(const Json& result, const std::string& currency) {
    const Pay pay = Pay::Of(result);
    // Any currency other than these two gives 0, even if the award lists it.
    return currency == "Silver" ? pay.silver : currency == "Exp" ? pay.experience : 0;
}

}  // namespace Backend
