#include "backend/rules/catalogue.h"
#include "support/backend_fixture.h"

namespace Backend {
namespace {

class Shop : public BackendTest {
protected:
    Json Profile() { return client.Stored().profile; }
    void Ask(const std::string& path, FormFields fields) {
        EXPECT_EQ(client.Refusal(path, std::move(fields)), std::nullopt) << path;
    }
};

TEST_F(Shop, AUnitIsResearchedBoughtArmedAndSold) {
    const FormFields bulwark = {{"unitId", "3"}};
    EXPECT_EQ(client.Refusal("/units/buy", bulwark), Error::InvalidParameters);
    EXPECT_EQ(client.Refusal("/units/research", bulwark), Error::NotEnoughMoney);
    client.Edit([](Player& player) {
        player.profile["ExperiencePoints"] = 600;
        player.profile["Silver"] = 6000;
    });
    Ask("/units/research", bulwark);
    Ask("/units/unlock", {{"unitId", "[5]"}});
    Ask("/units/buy", bulwark);
    EXPECT_EQ(Profile()["UnitsOrder"], Json::Array({1, 2, 3}));
    EXPECT_EQ(Profile()["Presets"][2]["coUnits"].Size(), 3u);
    EXPECT_EQ(Profile()["Zerez"]["5"]["status"], 1);

    Ask("/units/sell", bulwark);
    EXPECT_EQ(Profile()["Silver"], 3000);
    EXPECT_EQ(Profile()["Presets"].Size(), 2u);
    EXPECT_EQ(client.Refusal("/units/sell", bulwark), Error::PlayerTankNotFound);
}

TEST_F(Shop, AnUpgradeEndsWithTimeOrForGold) {
    const FormFields health = {{"unitId", "1"}, {"module", "Reloader"}};
    Ask("/modules/upgrade", health);
    EXPECT_EQ(client.Refusal("/modules/upgrade", health), Error::InvalidParameters);
    now += 15;
    Ask("/modules/upgrade", health);
    now += 30;
    Ask("/modules/boost", health);
    EXPECT_EQ(Profile()["Zerez"]["1"]["moduleLevels"]["Reloader"], 2);
    EXPECT_EQ(Profile()["Silver"], 5000 - 400 - 900);
    EXPECT_EQ(Profile()["Gold"], 49);
    // A soldier that the player does not own is refused, and nothing is paid.
    EXPECT_EQ(client.Refusal("/modules/upgrade", {{"unitId", "3"}, {"module", "Reloader"}}), Error::PlayerTankNotFound);
    EXPECT_EQ(Profile()["Silver"], 5000 - 400 - 900);
}

TEST_F(Shop, ATradeHappensWholeOrNotAtAll) {
    const auto trade = [&](const char* lines) {
        return client.Refusal("/consumables/trade", {{"unitId", "1"}, {"json", lines}});
    };
    // The second rank, from which the stimulant may be bought.
    client.Edit([](Player& player) { player.profile["Experience"] = 500; });
    const Json before = Profile();
    EXPECT_EQ(trade(R"([{"consumableId": 52, "slotId": 23, "count": 1}, {"consumableId": 1, "slotId": 8, "count": 1}])"),
              Error::CantInstallConsumable);
    EXPECT_EQ(Profile(), before);

    EXPECT_EQ(trade(R"([{"consumableId": 52, "slotId": 23, "count": 9}, {"consumableId": 51, "count": -1}])"), std::nullopt);
    EXPECT_EQ(Profile()["Silver"], 5000 - 3 * 90 + 60);

    // A kit that a battle used up is sold for nothing and leaves its slot free; one never held is still not found.
    const auto kits = [&] { return Profile()["Zerez"]["1"]["consumables"]; };
    client.Edit([](Player& player) {
        for (Json& item : player.profile["Zerez"]["1"]["consumables"].Items())
            if (item["id"] == 52) item["count"] = 0;
    });
    const Json silver = Profile()["Silver"];
    EXPECT_EQ(trade(R"([{"consumableId": 52, "count": -1}])"), std::nullopt);
    EXPECT_EQ(Profile()["Silver"], silver);
    EXPECT_TRUE(std::ranges::none_of(kits().Items(), [](const Json& item) { return item["id"] == 52; }));
    EXPECT_EQ(trade(R"([{"consumableId": 52, "count": -1}])"), Error::ConsumableNotFound);
}

TEST_F(Shop, AmmunitionBoughtRefillsAfterBattleUnlessThePlayerSaidNotBeforehand) {
    const auto weapon = [&](FormFields fields) {
        fields.emplace_back("unitId", "10000");
        fields.emplace_back("parentUnitId", "");
        return fields;
    };
    const auto refill = [&](int consumableId) {
        const Json profile = Profile();
        for (const Json& stock : profile["CoUnits"]["10000"]["consumables"].Items()) {
            if (stock["id"].AsInt() == consumableId) return stock["autoRefill"].AsBool();
        }
        ADD_FAILURE() << "no stock of " << consumableId;
        return false;
    };
    // Piercing rounds are paid in gold; their line shows the refill on, and so it is.
    Ask("/consumables/trade", weapon({{"json", R"([{"consumableId": 3, "slotId": 10, "count": 1}])"}}));
    EXPECT_TRUE(refill(3));

    // Switched off while the slot is still empty, the refill stays off for what is bought into it.
    Ask("/consumables/autoRefill", weapon({{"json", R"([{"slotType": 1, "autoRefill": false, "slotId": 9}])"}}));
    client.Edit([](Player& player) { player.profile["Experience"] = 500; });
    Ask("/consumables/trade", weapon({{"json", R"([{"consumableId": 2, "slotId": 9, "count": 1}])"}}));
    EXPECT_FALSE(refill(2));
}

TEST_F(Shop, ASoldierIsSentWithTheKindsOfRoundsThatHisWeaponsHold) {
    // As stored, the rounds lie on the weapons: 1,800 on the rifle, 600 on the pistol and 1 on the knife.
    const auto rounds = [](const Json& unit, int consumableId) {
        const Json* item = FindBy(unit["consumables"], "id", consumableId);
        return item ? std::pair((*item)["slotId"].AsInt(), (*item)["count"].AsInt()) : std::pair(-1, 0);
    };
    const Json sent = client.Post("/player/save", {{"lastTimestamp", "0"}})["profile"]["data"]["Zerez"];
    // The soldier lists their kind; the rounds are counted where they are, so that nothing is counted or sold twice.
    EXPECT_EQ(rounds(sent["1"], 1), std::pair(8, 0));
    EXPECT_EQ(rounds(sent["1"], 51), std::pair(22, 3)) << "its own first-aid kits stay";
    EXPECT_EQ(rounds(Profile()["Zerez"]["1"], 1), std::pair(-1, 0)) << "the record keeps them on the weapons";

    // A kind that the rifle is given is told with the soldier's changes, in a slot of its own.
    const Json changes =
        client.Post("/consumables/trade",
                    {{"unitId", "10000"}, {"parentUnitId", ""}, {"json", R"([{"consumableId": 3, "slotId": 10, "count": 1}])"}});
    EXPECT_EQ(rounds(changes["profileChanges"]["Zerez"]["1"], 3).first, 10);
    EXPECT_EQ(rounds(changes["profileChanges"]["Zerez"]["2"], 3).first, -1) << "the other soldier has another rifle";

    // The pistol's kind in the slot where the rifle has another takes the slot that is left.
    client.Edit([](Player& player) { player.profile["Experience"] = 500; });
    const Json pistol =
        client.Post("/consumables/trade",
                    {{"unitId", "11000"}, {"parentUnitId", ""}, {"json", R"([{"consumableId": 2, "slotId": 8, "count": 1}])"}});
    EXPECT_EQ(rounds(pistol["profileChanges"]["Zerez"]["1"], 2).first, 9);
    EXPECT_EQ(rounds(pistol["profileChanges"]["Zerez"]["1"], 1).first, 8);
}

TEST_F(Shop, APresetHoldsOnlyWhatIsOwned) {
    const FormFields preset = {{"presetId", "1"},
                               {"data", R"({"unitId": 1, "status": 2, "coUnits": [{"unitId": 10001, "status": 2}]})"}};
    EXPECT_EQ(client.Refusal("/presets/update", preset), Error::PlayerTankNotFound);
    Ask("/weapons/buy", {{"coUnitId", "10001"}});
    Ask("/presets/update", preset);
    EXPECT_EQ(Profile()["Presets"][0]["coUnits"][0]["unitId"], 10001);
    EXPECT_EQ(Profile()["Presets"][0]["coUnits"].Size(), 3u);

    Ask("/weapons/sell", {{"coUnitId", "10001"}});
    EXPECT_EQ(Profile()["Presets"][0]["coUnits"][2]["unitId"], 10000);
    EXPECT_EQ(client.Refusal("/weapons/sell", {{"coUnitId", "12000"}}), Error::InvalidParameters);
}

TEST_F(Shop, AReceiptPaysOnceAndAProductionTakesItsTime) {
    const std::string receipt = client.Post("/bank/receipt", {{"productCode", "gold_small"}})["receipt"].AsString();
    for (int attempt = 0; attempt < 2; ++attempt) Ask("/bank/credit", {{"productCode", "gold_small"}, {"receipt", receipt}});
    EXPECT_EQ(Profile()["Gold"], 150);

    const FormFields kits = {{"id", "2"}, {"tankId", "1"}};
    client.Edit([](Player& player) { player.profile["Zerez"]["1"]["consumables"][0]["count"] = 0; });
    Ask("/production/start", kits);
    EXPECT_EQ(client.Refusal("/production/take", kits), Error::ProductionReceivingNotAllowed);
    now += 900;
    Ask("/production/take", kits);
    EXPECT_EQ(Profile()["Zerez"]["1"]["consumables"][0]["count"], 3);
    EXPECT_EQ(client.Refusal("/production/take", kits), Error::ProductionNotPurchased);
}

TEST_F(Shop, APackMarkedWithABonusPaysTheBonusOnTop) {
    const std::pair<const char*, std::int64_t> packs[] = {{"silver_small", 10'000}, {"silver_medium", 55'000 + 5'000}};
    for (const auto& [pack, paid] : packs) {
        const std::int64_t before = Profile()["Silver"].AsInt64();
        const std::string receipt = client.Post("/bank/receipt", {{"productCode", pack}})["receipt"].AsString();
        Ask("/bank/credit", {{"productCode", pack}, {"receipt", receipt}});
        EXPECT_EQ(Profile()["Silver"].AsInt64() - before, paid) << pack;
    }
}

}  // namespace
}  // namespace Backend
