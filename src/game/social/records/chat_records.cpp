/*
 * Reads the server's chat and player JSON into plain records and parses the weekly awards.
 * Chat::Create goes down through Room::Create to messages and requests, and each of those reads
 * its player from its own object. Missing or misshapen rooms, list elements and clans are passed
 * over, whereas a weekly award with a bad place throws.
 */
#include "game/social/records/chat_records.h"

#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/core/text.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/foundation/json/json_prefs.h"

namespace Zerez::Models {
namespace {

using Orv::JsonPrefs;

// Elements that are not objects are dropped, so the result can be shorter than the array and its
// indexes need not match.
template <class T>
std::vector<T> ReadList(const JsonPrefs& reader, std::string_view member) {
    std::vector<T> list;
    for (const Json& element : reader.Value(member).Items()) {
        if (element.IsObject()) list.push_back(T::Create(JsonPrefs(element)));
    }
    return list;
}

}  // namespace

std::optional<Social> Social::Create(const JsonPrefs& reader) {
    for (const SocialPlatform platform : Orv::EnumValues<SocialPlatform>()) {
        // Each platform's id sits under the platform's name in lower case, and an empty string
        // counts as no account.
        std::string uid = reader.ValueString(Engine::ToLower(Orv::EnumName(platform)));
        if (!uid.empty()) return Social(platform, std::move(uid));
    }
    return std::nullopt;
}

std::string Social::ToString() const {
    return fmt::format("[Social: Platform={}, Uid={}]", Orv::EnumName(platform), uid);
}

Player Player::Create(const JsonPrefs& reader) {
    Player player;
    player.id = reader.ValueInt(kId);
    // The name stays unset when the member is absent, which keeps that case apart from an empty
    // name.
    if (reader.Contains(kNickName)) player.nickName = reader.ValueString(kNickName);
    player.score = reader.ValueInt(kScore);
    player.lastActivityTimestamp = reader.ValueLong(kLastActivity);
    player.isVip = reader.ValueBool(kIsVip);
    // The account ids lie beside the player's own members, so the same reader is passed on.
    player.social = Social::Create(reader);
    if (const Json* clan = reader.Find(kClan); clan && clan->IsObject()) player.clan = std::make_shared<Orv::Clan>(*clan);
    return player;
}

bool Player::IsOnline(double serverTime) const {
    // Zero or less stands for no known activity; without this check a clock near zero would count
    // such a player as online.
    if (lastActivityTimestamp < 1) return false;
    // At a server time of 1000.4, rounded to 1000, activity at 701 is 299 seconds old and online,
    // while 700 is exactly 300 and offline. A timestamp ahead of the clock gives a negative age
    // and counts as online.
    return std::llround(serverTime) - lastActivityTimestamp < kOnlineSeconds;
}

bool Player::IsOnline() const {
    return IsOnline(Orv::IGameData::CorrectedCurrentTimeStamp());
}

std::string Player::ToString() const {
    // An absent name, account or clan prints as an empty string.
    return fmt::format("[Player: Id={}, NickName={}, Score={}, Social={}, LastActivityTimestamp={}, Vip={}, Clan={}]", id,
                       nickName.value_or(""), score, social ? social->ToString() : "", lastActivityTimestamp,
                       isVip ? "True" : "False", clan ? clan->ToString() : "");
}

Message Message::Create(const JsonPrefs& reader) {
    // The sender is read from the message's own object: "id" there is the player's, which is why
    // the message has "messageId".
    return {.sender = Player::Create(reader),
            .id = reader.ValueInt("messageId"),
            .content = reader.ValueString("message"),
            .createTime = reader.ValueLong("createTime"),
            .isModerator = reader.ValueBool("isModerator")};
}

Request Request::Create(const JsonPrefs& reader) {
    return {
        .id = reader.ValueInt("requestId"), .createTime = reader.ValueLong("createTime"), .applicant = Player::Create(reader)};
}

Room Room::Create(const JsonPrefs& reader) {
    return {.Name = reader.ValueString("name"),
            .Code = reader.ValueString("code"),
            .Messages = ReadList<Message>(reader, "messages"),
            .Requests = ReadList<Request>(reader, "requests")};
}

Chat::Chat(ChatRoom kind, Room room, std::int64_t ban) : Ban(ban) {
    // Whatever type the caller's room had is replaced, so that a room's type agrees with its key
    // in Rooms.
    room.type = kind;
    Rooms[kind] = std::move(room);
}

Chat Chat::Create(const JsonPrefs& reader) {
    Chat chat;
    chat.Ban = reader.ValueLong("ban");
    const Json& rooms = reader.Value("messages");
    for (const ChatRoom kind : Orv::EnumValues<ChatRoom>()) {
        const Json* room = rooms.IsObject() ? rooms.Find(Engine::ToLower(Orv::EnumName(kind))) : nullptr;
        // A room that is absent or no object gets no entry at all, so look it up before use.
        if (!room || !room->IsObject()) continue;
        Room read = Room::Create(JsonPrefs(*room));
        read.type = kind;
        chat.Rooms[kind] = std::move(read);
    }
    return chat;
}

WeeklyAward::WeeklyAward(WeeklyAwardsArea area, const Json& record) : Area(area) {
    const JsonPrefs reader(record);
    AreaName = reader.ValueString("name");
    Place = reader.ValueInt("place");
    // The place is checked before the prize, so a record with both wrong reports the place.
    if (Place < 1) throw std::invalid_argument("Cannot be zero or negative! (place)");
    const Json& price = reader.Value("price");
    const auto currency = Orv::ParseEnum<Orv::PriceCurrency>(JsonPrefs(price).ValueString("currency"), true);
    if (!currency) throw std::invalid_argument("Cannot be null! (price)");
    Award = {.value = JsonPrefs(price).ValueInt("value"), .currency = *currency};
}

std::optional<WeeklyAward> WeeklyAward::From(WeeklyAwardsArea area, const Json& record) {
    const Json& price = JsonPrefs(record).Value("price");
    // Tests the currency just as the constructor does, so that its throw for a missing prize is
    // not reached from here. It also comes before the place check: a record with no currency and
    // place 0 gives none instead of throwing.
    if (!Orv::ParseEnum<Orv::PriceCurrency>(JsonPrefs(price).ValueString("currency"), true)) return std::nullopt;
    return WeeklyAward(area, record);
}

void AwardForPlace::Describe(Orv::Fields& fields) {
    fields.Optional("awardContainer", m_awardContainer);
    // Without the field the icon keeps the currency it had, Silver from the start.
    if (Orv::PriceCurrency currency{}; fields.Optional("moneyIcon", currency)) m_moneyIcon.SetCurrency(currency);
}

}  // namespace Zerez::Models
