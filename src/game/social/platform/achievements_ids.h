#pragma once

#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/social/i_steam_data.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

/// The game's achievements as each games service knows them, and the leaderboard, for the product interface of the build.
namespace AchievementsIds {

ENUM(PlayServiceType, Disabled = 0, GooglePlay = 1, IOSGameCenter = 2, MACGameCenter = 3, SocialNetworks = 4);

ENUM(Id, ReachedLevel2 = 2, ReachedLevel3 = 3, ReachedLevel4 = 4, ReachedLevel5 = 5, ReachedLevel6 = 6, ReachedLevel7 = 7,
     ReachedLevel8 = 8, ReachedLevel9 = 9, ReachedLevel10 = 10, ReachedLevel11 = 11, ReachedLevel12 = 12, ReachedLevel13 = 13,
     ReachedLevel14 = 14, ReachedLevel15 = 15, ReachedLevel16 = 16, ReachedLevel17 = 17, ReachedLevel18 = 18, ReachedLevel19 = 19,
     ReachedLevel20 = 20, ReachedLevel21 = 21, ReachedLevel22 = 22, ReachedLevel23 = 23, ReachedLevel24 = 24, ReachedLevel25 = 25,
     ReachedLevel26 = 26, ReachedLevel27 = 27, ReachedLevel28 = 28, ReachedLevel29 = 29, ReachedLevel30 = 30, ReachedLevel31 = 31,
     ReachedLevel32 = 32, ReachedLevel33 = 33, ReachedLevel34 = 34, ReachedLevel35 = 35, ReachedLevel36 = 36, NewbieTankMan = 37,
     ExperiencedTanker = 38, ProfessionalTanker = 39, Shredder = 40, Killer = 41, Terminator = 42, Ordinary = 43, Sergeant = 44,
     Colonel = 45, Gambler = 46, Admirer = 47, Fans = 48, Scout = 49, Travelers = 50, Wanderer = 51, Survivor = 52);

/// That of the running platform: none on a desktop, so this build has no games service.
PlayServiceType CurrentPlayService();
/// Tests play another platform; `std::nullopt` goes back to the running one. The reverse maps are built again.
void UsePlayService(std::optional<PlayServiceType> service);

/// Builds the reverse maps once; without a table for the interface and the service it logs and tries again next time.
void Init();
bool IsInited();
bool GetAchievementIdFromStoreId(const std::string& stringId, Id& id);
bool GetAchieveIdFromEnumString(const std::string& stringId, Id& id);
std::string GetLeaderboardId();
/// The table must have the achievement for the current interface and service.
std::string GetAchievementIdFromDataDic(Id id);

}  // namespace AchievementsIds

/// The desktop store's player. No build here binds it: the request layer would send its empty id with every request.
class SteamUserData final : public MonoSenderBase, public virtual ISubscriber, public ISteamData {
public:
    void Inject(Container& services) override;
    void Reaction(Message, const Parameters&) override;

    std::string AppID() const override;
    /// The store's own user is not known to this client: asking fails.
    std::string UserName() const override;
    std::string UserID() const override;

private:
    IGameData* m_gameData = nullptr;
};

}  // namespace Orv
