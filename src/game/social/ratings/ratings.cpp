/*
 * Builds the week's leaderboards from the server's document and finds the local player in them.
 * Ratings::Create walks the areas, pairs each board's entries with that area's awards and leaves
 * the rows to Rating::GetList. The friends' board differs: its entries come from the friends
 * manager, not from the document.
 */
#include "game/social/ratings/ratings.h"

#include "engine/inject/container.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/foundation/json/extract.h"

namespace Orv {
namespace {

constexpr auto kWeek = "week";
// The document names no board of friends, so it takes the tab's own title.
constexpr auto kFriendsTitle = "UI_RatingArea_Friends";
// This order is also the order of the boards in the week's vector.
constexpr RatingArea kAreas[] = {RatingArea::World, RatingArea::Country, RatingArea::Region, RatingArea::Friends};

// A row without a place is filed under 0, and of two rows for the same place the later one wins.
OrderedMap<int, CurrencyValue> AwardsByPlace(const Json& table) {
    OrderedMap<int, CurrencyValue> awards;
    for (const Json& row : table.Items()) awards[ExtractOrDefault(row, "place", 0)] = GetPrice(row["price"]);
    return awards;
}

}  // namespace

std::string Rating::Name() const {
    // "Kel#12" has its mark at 3 and gives "Kel"; "A#B#7" gives "A#B". Without a mark rfind
    // returns npos, and substr then keeps the whole name.
    const std::size_t mark = player->name.rfind('#');
    return mark == 0 ? player->name : player->name.substr(0, mark);
}

Rating::List Rating::GetList(const OrderedMap<int, CurrencyValue>& awards, const Json& entries, RatingArea area,
                             const IProfile& profile, IFriendsManager* friends) {
    if (!entries.IsArray()) Log::Error("[Rating] Friends list is null!");
    List list;
    for (const Json& entry : entries.Items()) {
        Rating& rating = *list.emplace_back(std::make_shared<Rating>());
        rating.score = ExtractOrDefault(entry, "score", 0);
        rating.expa = ExtractOrDefault(entry, "experience", 0);
        // The new entry is already in the list, so the size is its place: the first friend gets 1.
        // The award is looked up by this number and must therefore follow it.
        rating.place = area == RatingArea::Friends ? static_cast<int>(list.size()) : ExtractOrDefault(entry, "place", 0);
        if (const CurrencyValue* award = awards.Find(rating.place)) rating.award = *award;
        rating.area = area;
        rating.player = ReadPlayerInfo(entry, profile, friends);
        rating.player->country = ToLower(ExtractOrDefault(entry, "countryCode", ""));
    }
    return list;
}

Ratings::ByPeriod Ratings::Create(const Json& document, Container& services) {
    ByPeriod boards;
    const Json& week = document[kWeek];
    if (!week.IsObject()) {
        Log::Error("Ratings does not contains '{}'", kWeek);
        return boards;
    }
    const ServerOptions& options = IGameData::Options();
    auto* friends = services.TryGet<IFriendsManager>();
    const Json friendList = friends ? friends->FriendListFromServer() : Json::Array();
    for (const RatingArea area : kAreas) {
        const std::string key = ToLower(EnumName(area));
        const bool isFriends = area == RatingArea::Friends;
        // The friends' board needs no member in the document, so it is built even when the friends
        // manager is absent; its list is then empty.
        if (!isFriends && !week[key].IsObject()) {
            Log::Warning("Ratings in '{}' does not contains '{}'", kWeek, key);
            continue;
        }
        Ratings& board = *boards[RatingPeriod::Week].emplace_back(std::make_shared<Ratings>());
        board.area = area;
        board.name = isFriends ? std::string(kFriendsTitle) : ExtractOrDefault(week[key], "name", std::string());
        board.list = Rating::GetList(AwardsByPlace(options.tournamentAwards[key]),
                                     isFriends ? friendList : week[key]["leaderBoard"], area, services.Get<IProfile>(), friends);
        // With the end at 1000 and the clock at 940.6 this gives 59, the fraction being cut off.
        // Once the end has passed by a second or more it is negative.
        board.duration = static_cast<int>(double(options.weeklyTournamentEndTime) - IGameData::CorrectedCurrentTimeStamp());
    }
    return boards;
}

// The entry stays owned by `list`, so the pointer is good only while the list holds that entry.
const Rating* Ratings::Me() const {
    const auto me = std::ranges::find_if(list, &Rating::IsMe);
    return me != list.end() ? me->get() : nullptr;
}

}  // namespace Orv
