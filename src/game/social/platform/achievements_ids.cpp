/*
 * Translates between the game's achievement ids and those of the current games service. The fixed
 * tables are built once, on first use, and looked up by interface and service; the reverse maps
 * are filled from them by `Init` and are emptied whenever the service is changed. Lookups from a
 * service's string therefore need `Init` first, while those from an `Id` or for the leaderboard
 * read the fixed tables directly. At the end stands the desktop store's user, which can tell only
 * its app id.
 */
#include "game/social/platform/achievements_ids.h"

#include <stdexcept>

#include "engine/inject/container.h"

namespace Orv::AchievementsIds {
namespace {

using ServiceIds = OrderedMap<Id, std::string>;

constexpr std::string_view kPlayPrefix = "CgkIqPbK7qoYEAI";  ///< Shared by every id of the game on that service.
constexpr std::string_view kPlayAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kFirstGameCenterNumber = 1002;

struct Tables {
    OrderedMap<Interface, OrderedMap<PlayServiceType, ServiceIds>> data;
    OrderedMap<Interface, OrderedMap<PlayServiceType, std::string>> leaderBoardIds;
};

const Tables& Fixed() {
    static const Tables tables = [] {
        Tables made;
        ServiceIds play;
        ServiceIds gameCenter;
        int position = 0;
        // Ids follow from the order of the enum: position 0 gets the suffix `A` and number 1002,
        // position 27 gets `b` and 1029. Inserting or reordering values shifts the ids of those
        // after them, so new ones belong at the end. The alphabet has 62 characters and is indexed
        // unchecked, and position 51 would yield the `z` that the leaderboard uses.
        for (const Id id : EnumValues<Id>()) {
            play.Set(id, std::string(kPlayPrefix) + kPlayAlphabet[position]);
            gameCenter.Set(id, fmt::format("grp.{}", kFirstGameCenterNumber + position));
            ++position;
        }
        auto& selvane = made.data[Interface::Selvane];
        selvane.Set(PlayServiceType::GooglePlay, std::move(play));
        selvane.Set(PlayServiceType::IOSGameCenter, std::move(gameCenter));
        // An empty table still counts as defined: `Init` succeeds with it, and lookups then find
        // no key.
        selvane.Set(PlayServiceType::MACGameCenter, ServiceIds());
        auto& boards = made.leaderBoardIds[Interface::Selvane];
        boards.Set(PlayServiceType::GooglePlay, std::string(kPlayPrefix) + "z");
        boards.Set(PlayServiceType::IOSGameCenter, "grp.leaderboard.rating");
        boards.Set(PlayServiceType::MACGameCenter, "grp.leaderboard.rating");
        return made;
    }();
    return tables;
}

struct ReverseMaps {
    bool isInited = false;
    std::optional<PlayServiceType> service;
    OrderedMap<std::string, Id> storeIdToEnum;
    OrderedMap<std::string, Id> enumStringToEnum;
};

ReverseMaps& Maps() {
    static ReverseMaps maps;
    return maps;
}

// Null if the interface has no tables or the service has no entry, as with `Disabled`.
const ServiceIds* CurrentIds() {
    const auto* byService = Fixed().data.Find(IGameData::CurInterface());
    return byService ? byService->Find(CurrentPlayService()) : nullptr;
}

}  // namespace

PlayServiceType CurrentPlayService() {
    return Maps().service.value_or(PlayServiceType::Disabled);
}

void UsePlayService(std::optional<PlayServiceType> service) {
    // Replaces the whole state, not just the service: the maps become empty and `isInited` false,
    // so ids of the former service cannot be found and `Init` has to run again.
    Maps() = {.service = service};
}

void Init() {
    ReverseMaps& maps = Maps();
    if (maps.isInited) return;
    const ServiceIds* ids = CurrentIds();
    // `isInited` stays false here, so a later call tries again.
    if (!ids) return Log::Error("!!! YOU MUST DEFINE ACHIEVEMENTS IDs !!!");
    maps.storeIdToEnum.clear();
    maps.enumStringToEnum.clear();
    for (const auto& [id, serviceId] : *ids) {
        maps.storeIdToEnum.Set(serviceId, id);
        maps.enumStringToEnum.Set(std::string(EnumName(id)), id);
    }
    maps.isInited = true;
}

bool IsInited() {
    return Maps().isInited;
}

// On failure `id` is left as it was, so the result must be checked before using it.
bool GetAchievementIdFromStoreId(const std::string& stringId, Id& id) {
    const Id* found = Maps().storeIdToEnum.Find(stringId);
    if (!found) {
        Log::Error("!!! storeIdToEnum not contains key {} !!!", stringId);
        return false;
    }
    id = *found;
    return true;
}

bool GetAchieveIdFromEnumString(const std::string& stringId, Id& id) {
    const Id* found = Maps().enumStringToEnum.Find(stringId);
    if (!found) {
        Log::Error("!!! enumStringToEnum not contains key {} !!!", stringId);
        return false;
    }
    id = *found;
    return true;
}

std::string GetLeaderboardId() {
    const auto* byService = Fixed().leaderBoardIds.Find(IGameData::CurInterface());
    const std::string* board = byService ? byService->Find(CurrentPlayService()) : nullptr;
    if (!board) {
        Log::Error("!!! YOU MUST DEFINE LEADERBOARD ID !!!");
        return {};
    }
    return *board;
}

// Unlike the lookups above, a missing id throws here instead of being logged.
std::string GetAchievementIdFromDataDic(Id id) {
    const ServiceIds* ids = CurrentIds();
    if (!ids || !ids->Find(id)) throw std::out_of_range(fmt::format("no id of {} for this games service", EnumName(id)));
    return *ids->Find(id);
}

}  // namespace Orv::AchievementsIds

namespace Orv {

void SteamUserData::Inject(Container& services) {
    services.Fill(m_gameData);
}

// Throws for every message, so this object must not be subscribed to any sender.
void SteamUserData::Reaction(Message, const Parameters&) {
    throw std::logic_error("the desktop store's user is not known to this client");
}

std::string SteamUserData::AppID() const {
    return std::to_string(m_gameData->SteamAppId());
}

std::string SteamUserData::UserName() const {
    throw std::logic_error("the desktop store's user name is not known to this client");
}

std::string SteamUserData::UserID() const {
    throw std::logic_error("the desktop store's user id is not known to this client");
}

}  // namespace Orv
