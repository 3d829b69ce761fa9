/*
 * Checks asset look-up, load handles and the template registry against a small catalog written to
 * disk. The fixture's constructor writes the files, and the tests then call AssetManager or
 * AddressablesExtension and run a few frames so that pending handles can finish. Many checks are
 * about ownership: which handles are still valid after a group ends or a chain is released.
 */
#include "game/server_link/assets/asset_manager.h"
#include "game/server_link/assets/resources_container.h"
#include "support/engine_world.h"

namespace Orv {
namespace {

/// A registry with one good row, its duplicate and one without a template.
class Registry final : public ResourcesContainer {
    ResourceList GetResources() const override {
        ResourceList rows;
        // The first element is spelled as a pair because the element type is deduced from it, and
        // the braced ones after it convert to that type. Only "Puff" has a file under
        // resources/FX.
        for (const auto& [id, path] : {std::pair(5, "Puff"), {5, "Twin"}, {6, "Nowhere"}}) {
            rows.push_back(std::make_shared<Resource>());
            rows.back()->id = id;
            rows.back()->resource = path;
        }
        return rows;
    }
};

class AssetsTest : public Testing::WorldTest {
protected:
    AssetsTest() {
        // The names probe the id rule: 905 must find "905_Heavy" and not the icon that shares its
        // number, while "Heavy_906" has its number at the end and must not be found by id.
        for (const char* address : {"905_Heavy", "905_Heavy_Icon", "Heavy_906", "Far/Blast_01"}) {
            Write(fmt::format("catalog/SystemPrefabs/{}.json", address), R"({"name": "Thing"})");
        }
        Write("resources/FX/Puff.json", R"({"name": "Puff"})");
        // "Big" is listed as remote and has no local file, which makes it the asset that still has
        // to be downloaded.
        Write("catalog/remote.json",
              R"({"Big": {"url": "CDN/big.json", "bytes": 9, "sha512": "0", "labels": ["LoadOnLaunch"]}})");
    }

    static std::string AddressOf(const AssetLocation* location) { return location ? location->address : "none"; }
};

TEST_F(AssetsTest, FindsAssetsByIdAndByName) {
    constexpr auto kLabel = AddressableLabel::SystemPrefabs;
    EXPECT_EQ(AddressOf(AssetManager::FindLocationByIdInGroup<Template>(kLabel, 905)), "905_Heavy");
    EXPECT_EQ(AddressOf(AssetManager::FindLocationByIdInGroup<Template>(kLabel, 906)), "none");
    EXPECT_EQ(AddressOf(AssetManager::FindLocationByIdInGroup<Template>(AddressableLabel::Music, 905)), "none");
    // With true the name must equal the whole last part of the address, so "Blast" misses
    // "Far/Blast_01". With false a part of the name is enough.
    EXPECT_EQ(AddressOf(AssetManager::FindLocationByNameInGroup<Template>(kLabel, "Blast_01", true)), "Far/Blast_01");
    EXPECT_EQ(AddressOf(AssetManager::FindLocationByNameInGroup<Template>(kLabel, "Blast", true)), "none");
    EXPECT_EQ(AddressOf(AssetManager::FindLocationByNameInGroup<Template>(kLabel, "Blast", false)), "Far/Blast_01");
    EXPECT_TRUE(AssetManager::IsAssetExist<Template>(905));
}

TEST_F(AssetsTest, TheStartIndexesEachLabelInAGroupThatReleasesItself) {
    constexpr auto kLabel = AddressableLabel::SystemPrefabs;
    ASSERT_TRUE(AssetManager::IsAssetExist(kLabel));  // a look-up before the start indexes at once

    const LoadHandle start = AssetManager::InitializeAsync();
    // No frame has run yet, so the look-up below happens while the start is still under way.
    EXPECT_FALSE(start.IsDone());
    EXPECT_EQ(AddressOf(AssetManager::FindLocationByNameInGroup<Template>(kLabel, "Blast_01", true)), "Far/Blast_01")
        << "a look-up while the label's query runs indexes it at once";
    RunFrames(3);
    EXPECT_TRUE(start.IsDone());
    EXPECT_FALSE(start.IsValid()) << "the group and its queries are released once all have ended";
    EXPECT_EQ(AddressOf(AssetManager::FindLocationByIdInGroup<Template>(kLabel, 905)), "905_Heavy");
    EXPECT_TRUE(AssetManager::IsAssetExist(kLabel));
}

TEST_F(AssetsTest, TheDownloadCheckRefusesWhatIsNotOnTheDevice) {
    const auto load = AssetManager::LoadAsync<Template>("Big");
    const auto size = AssetManager::GetDownloadSizeAsync(AddressableLabel::LoadOnLaunch, false);
    RunFrames(4);
    EXPECT_EQ(load.Error(), "Asset key [Big] can't be loaded, becouse must be downloaded first");
    // The 9 is the "bytes" value of "Big", the one entry in the catalog that carries this label.
    EXPECT_EQ(size.Result(), 9);
}

TEST_F(AssetsTest, AChainFollowsItsSecondLoadAndOwnsBoth) {
    const auto first = AssetManager::LoadAsync<Template>("missing");
    // The first load fails, as no asset is called "missing", and the second step still runs and
    // gives the chain its result.
    const auto chain =
        AddressablesExtension::DoNext(first, [](const auto&) { return AssetManager::InstantiateAsync(905, nullptr); });
    RunFrames(6);
    const Handle<SceneObject> made = chain.Result();
    ASSERT_TRUE(made) << chain.Error();
    // Releasing the chain must release both loads: the first handle turns invalid and the object
    // made by the second is gone a frame later.
    chain.Release();
    RunFrames(1);
    EXPECT_FALSE(first.IsValid());
    EXPECT_FALSE(made);
}

TEST_F(AssetsTest, AGroupReleasesItsMembersOnlyWhenAskedTo) {
    for (const bool keepsMembers : {true, false}) {
        const auto member = AssetManager::LoadAsync<Template>(905);
        // The two flags are passed as opposites. The group's own handle ends up invalid in both
        // rounds, so the member's handle is what tells them apart.
        const auto group = AddressablesExtension::DoGroup(std::vector{member}, !keepsMembers, keepsMembers);
        RunFrames(5);
        EXPECT_FALSE(group.IsValid());
        EXPECT_EQ(member.IsValid(), keepsMembers);
    }
}

TEST_F(AssetsTest, ARegistryLoadsEachTemplateOnceAndMakesANewObjectEachTime) {
    auto& registry = world.CreateObject("Effects").AddComponent<Registry>();
    const auto first = registry.InstantiateAsync(5, {1, 2, 3});
    const auto broken = registry.InstantiateAsync(6);
    RunFrames(5);
    EXPECT_EQ(first.Result()->Position(), Vec3(1, 2, 3));
    EXPECT_TRUE(broken.Failure());

    // The result is read without running a frame, which works only because the template for 5 was
    // loaded by the first request.
    const Handle<SceneObject> second = registry.InstantiateAsync(5).Result();
    EXPECT_EQ(second->Name(), "Puff");
    EXPECT_FALSE(second == first.Result());
    EXPECT_FALSE(registry.InstantiateAsync(7).Result());
    // The duplicate row and the unknown id 7 each log an error, in this order. Id 6 adds none to
    // this list: its missing template shows up as a failed handle. The exchange also empties the
    // list.
    EXPECT_THAT(std::exchange(errors, {}),
                testing::ElementsAre("Effect 'Twin' already added to dictionary! ID: 5", "Effect 7 is not found"));
}

}  // namespace
}  // namespace Orv
