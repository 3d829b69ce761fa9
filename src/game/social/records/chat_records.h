#pragma once

#include "engine/scene/component.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/social/social_platform.h"

namespace Orv {
class JsonPrefs;
}

/// The game server's chat and player documents as plain records, as the sign-in services keep them.
namespace Zerez::Models {

using Orv::Json;
using Orv::SocialPlatform;

/// A room of the chat document; its member there is its name in lower case.
ENUM(ChatRoom, Unspecified, Country, Region, City, Clan);
/// The boards of the weekly awards.
ENUM(WeeklyAwardsArea, World, Country, Region, Clans);

/// A social network's account.
struct Social {
    Social() = default;
    Social(SocialPlatform platform, std::string uid) : platform(platform), uid(std::move(uid)) {}
    Social(SocialPlatform platform, std::string uid, std::string firstName, std::string lastName, std::string avatarUrl)
        : FirstName(std::move(firstName)),
          LastName(std::move(lastName)),
          AvatarURL(std::move(avatarUrl)),
          platform(platform),
          uid(std::move(uid)) {}

    /// The first platform, in their order, whose member holds an id; none without one.
    static std::optional<Social> Create(const Orv::JsonPrefs& reader);
    /// "[Social: Platform=…, Uid=…]".
    std::string ToString() const;

    std::string FirstName;
    std::string LastName;
    std::string AvatarURL;
    SocialPlatform platform = SocialPlatform::Undefined;
    std::string uid;
};

/// A player, with their social account and clan when they have them.
struct Player {
    static constexpr char kId[] = "id";
    static constexpr char kNickName[] = "nickName";
    static constexpr char kScore[] = "score";
    static constexpr char kLastActivity[] = "lastActiveTime";
    static constexpr char kIsVip[] = "isVip";
    static constexpr char kClan[] = "clan";
    static constexpr int kOnlineSeconds = 300;

    Player() = default;
    Player(SocialPlatform platform, std::string uid) : social(Social(platform, std::move(uid))) {}
    Player(SocialPlatform platform, std::string uid, std::string firstName, std::string lastName, std::string avatarUrl)
        : social(Social(platform, std::move(uid), std::move(firstName), std::move(lastName), std::move(avatarUrl))) {}

    static Player Create(const Orv::JsonPrefs& reader);
    /// Active within the last five minutes of `serverTime`, in Unix seconds.
    bool IsOnline(double serverTime) const;
    /// Against the game's server clock.
    bool IsOnline() const;
    std::string ToString() const;

    int id = 0;
    std::optional<std::string> nickName;
    int score = 0;
    std::int64_t lastActivityTimestamp = 0;  ///< Server seconds.
    bool isVip = false;
    std::optional<Social> social;
    std::shared_ptr<Orv::Clan> clan;
    std::optional<std::string> countryCode;  ///< Not in the document.
};

/// One line of a room.
struct Message {
    static Message Create(const Orv::JsonPrefs& reader);

    const Player& Sender() const { return sender; }
    int Id() const { return id; }
    const std::string& Content() const { return content; }
    std::int64_t CreateTime() const { return createTime; }
    bool IsModerator() const { return isModerator; }

    Player sender;
    int id = 0;
    std::string content;
    std::int64_t createTime = 0;  ///< Unix seconds.
    bool isModerator = false;
};

/// A player's request to join a clan. Two are the same when their ids are.
struct Request {
    static Request Create(const Orv::JsonPrefs& reader);
    bool operator==(const Request& other) const { return id == other.id; }

    int id = 0;
    std::int64_t createTime = 0;
    Player applicant;
};

/// A chat room: its name, code, messages and requests to join.
struct Room {
    static Room Create(const Orv::JsonPrefs& reader);

    std::string Name;
    std::string Code;
    std::vector<Message> Messages;
    std::vector<Request> Requests;
    ChatRoom type = ChatRoom::Unspecified;
};

/// The chat document: its rooms, and when the player's ban ends.
struct Chat {
    Chat() = default;
    Chat(ChatRoom kind, Room room, std::int64_t ban);
    static Chat Create(const Orv::JsonPrefs& reader);

    Orv::OrderedMap<ChatRoom, Room> Rooms;
    std::int64_t Ban = 0;  ///< Server seconds.
};

/// A place won in a week's board, with its prize.
struct WeeklyAward {
    /// Throws `std::invalid_argument` for a place below 1 and for a record without a prize.
    WeeklyAward(WeeklyAwardsArea area, const Json& record);
    /// None for a record without a prize; throws for a place below 1.
    static std::optional<WeeklyAward> From(WeeklyAwardsArea area, const Json& record);

    WeeklyAwardsArea Area = WeeklyAwardsArea::World;
    std::string AreaName;
    Orv::Price Award;
    int Place = 0;
};

/// Which currency an award's icon shows.
class MoneyIcon {
public:
    Orv::PriceCurrency Currency() const { return m_currency; }
    void SetCurrency(Orv::PriceCurrency currency) { m_currency = currency; }

private:
    Orv::PriceCurrency m_currency = Orv::PriceCurrency::Silver;
};

/// Where a place's prize is shown, as the editor sets it.
class AwardForPlace final : public Orv::Component {
public:
    void Describe(Orv::Fields& fields) override;

    const Orv::Handle<Orv::SceneObject>& AwardContainer() const { return m_awardContainer; }
    MoneyIcon& Icon() { return m_moneyIcon; }

private:
    Orv::Handle<Orv::SceneObject> m_awardContainer;
    MoneyIcon m_moneyIcon;
};

}  // namespace Zerez::Models

template <>
struct std::hash<Zerez::Models::Request> {
    std::size_t operator()(const Zerez::Models::Request& request) const noexcept { return std::hash<int>()(request.id); }
};
