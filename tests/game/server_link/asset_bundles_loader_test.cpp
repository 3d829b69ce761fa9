/*
 * Runs an AssetBundlesLoader against a host on loopback whose second file can be refused a chosen
 * number of times. SetUp writes the catalog, connects, binds the game data and the broker that the
 * test controls, and only then adds the loader. Load starts the download, checks that nothing is
 * reported while the game data is not ready, then lets enough time pass for the attempts to end.
 * The tests read the outcome from the loader, the signal count and the messages heard.
 */
#include "game/server_link/assets/asset_bundles_loader.h"

#include "engine/core/broker.h"
#include "engine/core/crypto.h"
#include "engine/http/http_client.h"
#include "engine/scene/template.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/server_link/assets/asset_manager.h"
#include "support/link_fixture.h"

namespace Orv {
namespace {

constexpr auto kContent = R"({"name": "Downloaded"})";

/// Game data that is ready when the test says so.
struct ScriptedGameData final : SenderBase, SubscriberBase, IGameData {
    bool Inited() const override { return isReady; }
    Game CurrentGame() const override { return {}; }
    bool ImportantUpdate() const override { return false; }
    const std::string& AuthenticationKey() const override { return none; }
    const std::string& GetBundleId() const override { return none; }
    unsigned SteamAppId() const override { return 0; }
    const std::string& PevrinAppId() const override { return none; }
    void OpenMarket() override {}
    std::string HangarSceneName() const override { return {}; }
    void ShowCriticalError(const std::string&) override {}

    bool isReady = false;
    // The getters that return a reference need a string that outlives the call, so they share this
    // member.
    std::string none;
};

/// A loader of its own, with two files of one size to download from a server on loopback.
class AssetBundlesLoaderTest : public Testing::LinkTest {
protected:
    void SetUp() override {
        Json list;
        // Size and hash are computed from the same text the host serves, so a completed download
        // matches its catalog entry.
        for (const std::string name : {"One", "Two"}) {
            list[name] = Json::Object({{"url", "CDN/" + name + ".json"},
                                       {"bytes", std::strlen(kContent)},
                                       {"sha512", Sha512Hex(kContent)},
                                       {"labels", Json::Array({"LoadOnLaunch"})}});
        }
        Write("catalog/remote.json", list.Dump());
        Connect();
        Container::Project().Bind<IGameData>().ToInstance(gameData);
        Container::Project().Bind<Broker>().ToInstance(signals);
        loader = &World::Current().CreateObject("Loader").AddComponent<AssetBundlesLoader>();
        RunFrames(1);
        // The frame before this lets the new component start. Clearing the list then leaves the
        // test's listener as the sole receiver of the loader's messages.
        loader->Subscribers().clear();
        loader->AddSubscriber(heard);
        signals.Subscribe<Signals::BundlesLoadedSignal>(heard, [this](const auto&) { ++signalCount; });
    }

    void Load(int refusals) {
        // Only addresses with "/Two" are refused, so "One" arrives at the first attempt and later
        // attempts have just "Two" left to fetch.
        HttpClient::Current().AddFault({.kind = HttpFault::Kind::Refuse, .urlPart = "/Two", .count = refusals});
        // The two extra slashes must be trimmed before the address replaces "CDN". Otherwise the
        // path would begin with "//" and the host would answer 404.
        loader->LoadingAsync(m_host.Url() + "//");
        RunSeconds(2);
        EXPECT_THAT(heard.messages, testing::IsEmpty()) << "before the game data is ready";
        gameData.isReady = true;
        RunSeconds(6);
    }

    ScriptedGameData gameData;
    Broker signals;
    AssetBundlesLoader* loader = nullptr;
    int signalCount = 0;

private:
    HttpHost m_host{"127.0.0.1", 0, [](const HttpVisit& visit) {
                        return HttpAnswer{.status = visit.path.starts_with("//") ? 404 : 200, .body = kContent};
                    }};
};

TEST_F(AssetBundlesLoaderTest, SucceedsAtTheThirdAttemptAndCountsOnlyWhatWasStillMissing) {
    Load(2);
    EXPECT_TRUE(loader->Loaded());
    EXPECT_EQ(signalCount, 1);
    const auto reports = heard.Of(Message::PreLoading);
    // The next check indexes from the end, so too short a list has to stop the test here.
    ASSERT_GE(reports.size(), 5u);
    EXPECT_EQ(reports[reports.size() - 2].Values(), (ValueList{"Осталось скачать: 0.00 MB", 0.0f}));
    EXPECT_EQ(reports.back().Values(), (ValueList{true, 1.0f}));
    EXPECT_TRUE(AssetManager::LoadAsync<Template>("Two").WaitForCompletion());
}

TEST_F(AssetBundlesLoaderTest, GivesUpAfterThreeAttempts) {
    Load(3);
    EXPECT_FALSE(loader->Loaded());
    EXPECT_EQ(signalCount, 0);
    EXPECT_TRUE(log.TakeErrors("Can't load bundles!"));
}

}  // namespace
}  // namespace Orv
