#pragma once

#include "game/contracts/battle/rating_period.h"
#include "game/contracts/game_data/i_entity.h"
#include "game/contracts/hangar/tournament_award.h"
#include "game/social/friends/ui_player_info.h"

namespace Orv {

/// One entry of a leaderboard.
struct Rating final : virtual IUIItem {
    using List = std::vector<std::shared_ptr<Rating>>;

    /// Friends are numbered as they come; elsewhere the entries name their places. `awards` is by place.
    static List GetList(const OrderedMap<int, CurrencyValue>& awards, const Json& entries, RatingArea area,
                        const IProfile& profile, IFriendsManager* friends);

    int ID() const override { return player->id; }
    /// Without its last "#" and what follows, unless it begins there.
    std::string Name() const override;
    SharedSprite Sprite() const override { return nullptr; }
    Orv::Status Status() const override { return Orv::Status::Locked; }
    const std::string& Country() const { return player->country; }
    bool IsMe() const { return player->isMe; }
    int Chevron() const { return player->chevron; }

    int score = 0;
    int expa = 0;
    int place = 0;
    std::optional<CurrencyValue> award;
    RatingArea area = RatingArea::World;
    std::shared_ptr<UIPlayerInfo> player;
};

/// One leaderboard.
struct Ratings final : virtual Object {
    using ByPeriod = OrderedMap<RatingPeriod, std::vector<std::shared_ptr<Ratings>>>;

    /// Builds the weekly boards from the server's "stats", and that of the friends from their list.
    static ByPeriod Create(const Json& document, Container& services);

    /// The local player's entry, or null.
    const Rating* Me() const;

    RatingPeriod period = RatingPeriod::Week;
    RatingArea area = RatingArea::World;
    std::string name;
    Rating::List list;
    int duration = 0;  ///< Seconds to the end of the tournament.
};

/// Where the player stands in each area, and how many places that is above last time.
struct RatingsPlaces final : virtual Object {
    OrderedMap<RatingArea, int> places;
    OrderedMap<RatingArea, int> shifts;
};

using IUIRating = Rating;
using IUIRatings = Ratings;
using IUIRatingsPlaces = RatingsPlaces;

}  // namespace Orv
