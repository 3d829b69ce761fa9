#include "game/contracts/clans/clan.h"
#include "game/contracts/profile/consumables.h"
#include "game/profile/profile_fixture.h"
#include "game/server_link/http/manager.h"

namespace Orv {
namespace {

constexpr int kRations = 180;
constexpr int kSupplySlot = 11;

/// The first soldier carries field rations in a supply slot; the player's clan is as each case describes it.
class ClanSupplies : public ProfileTest {
protected:
    /// The clan's upkeep runs for so many seconds more (it is over at 0 or less), and it has researched these items.
    void KeepClan(int upkeep, bool isPremium, std::string_view researched) {
        Json envelope;
        Player().SaveToServer([&](const Http::Response& answer, bool) { envelope = answer.Data()["profile"]; });
        ASSERT_TRUE(RunUntil([&] { return !envelope.IsNull(); }));
        envelope["data"]["ClanInfo"] = Json::Object({{"maintenanceEnds", ToInt(IGameData::CorrectedCurrentTimeStamp()) + upkeep},
                                                     {"maintenancePremium", isPremium},
                                                     {"members", Json::Array({Json::Object({{"id", Player().ID()}})})},
                                                     {"consumables", Parsed(researched)}});
        Player().LoadProfile(envelope);
        ASSERT_NE(Player().Clan(), nullptr);
    }

    bool Listed(int id) { return std::ranges::count(Catalogue().UIConsumables(), id, &IUIEntity::ID) > 0; }
    float Health() { return Soldier(1).Settings()[Setting::HP].Current(); }
};

TEST_F(ClanSupplies, ASupplyIsListedAndActsOnlyAtTheLevelOfARunningClanItem) {
    const float base = Soldier(1).UnconsumabledSettings()[Setting::HP].Current();
    ASSERT_GT(base, 0);
    struct Case {
        const char* what;
        int upkeep;
        bool isPremium;
        const char* researched;
        float share;  ///< Of the soldier's health that the rations add; 0 where they are not listed either.
    };
    const Case cases[] = {
        {"nothing researched", 600, false, "[]", 0},
        {"only the announced drone", 600, false, R"([{"consumableId": 183, "level": 0}])", 0},
        {"the upkeep has lapsed", -5, true, R"([{"consumableId": 180, "level": 1}])", 0},
        {"the second level", 600, false, R"([{"consumableId": 180, "level": 1}])", 0.1f},
        {"the third level on premium upkeep", 600, true, R"([{"consumableId": 180, "level": 2}])", 0.225f},
    };
    for (const Case& each : cases) {
        // A loaded profile sets the soldier up anew, so the rations go into his slot after it.
        KeepClan(each.upkeep, each.isPremium, each.researched);
        Soldier(1).OnInstallConsumable(kSupplySlot, kRations, 1, 0, true);
        EXPECT_EQ(Listed(kRations), each.share > 0) << each.what;
        EXPECT_FALSE(Listed(183)) << each.what;
        if (each.share > 0) {
            EXPECT_FLOAT_EQ(Catalogue().GetConsumableByID(kRations)->Parameters()[Setting::HP].Current(), each.share)
                << each.what;
        }
        EXPECT_FLOAT_EQ(Health(), base * (1 + each.share)) << each.what;
    }

    // Without a clan at all, the rations stay in their slot and give nothing.
    Change(R"({"ClanInfo": {"members": []}})");
    ASSERT_EQ(Player().Clan(), nullptr);
    Soldier(1).RefreshParameters();
    EXPECT_FLOAT_EQ(Health(), base);
    EXPECT_NE(Soldier(1).InstalledConsumables().GetBySlot(kSupplySlot), nullptr);
}

}  // namespace
}  // namespace Orv
