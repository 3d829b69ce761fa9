/*
 * Checks how records from JSON prefs are loaded into scene components that are matched by the
 * number in their object's name. The fixture creates the named components and collects the log
 * lines, and the tests compare both the loaded fields and the exact lines in order. This covers
 * ids without an object, names without an id, data that is not a list and two objects with one id.
 */
#include "game/game_data/legacy/legacy_import.h"

#include <gmock/gmock.h>

#include "game/foundation/json/json_prefs.h"
#include "game/hangar/view/hangar_vehicle.h"
#include "game/hangar/view/hangar_vehicle_import.h"
#include "support/engine_world.h"

namespace Orv {
namespace {

using testing::ElementsAre;

/// An editor's scene of components named after their ids, and every line that the import logs.
class LegacyImport : public Testing::WorldTest {
protected:
    LegacyImport() {
        // Set in the constructor, before a test creates anything, so lines also holds what is
        // logged early in the test.
        Engine::Log::SetHandler([this](Engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }

    // The name matters because the import reads the id from it. The world owns the component and
    // the caller just borrows the pointer.
    template <class T>
    T* Made(const std::string& name) {
        return &world.CreateObject(name).AddComponent<T>();
    }

    std::vector<std::string> lines;
};

TEST_F(LegacyImport, FilesVehiclesByTheNumberInTheirNamesAndLoadsEachListedRecord) {
    // The number may stand before or after the underscore: 3_Tank gives 3 and Tiger_7 gives 7.
    HangarVehicle* before = Made<HangarVehicle>("3_Tank");
    HangarVehicle* after = Made<HangarVehicle>("Tiger_7");
    HangarVehicle* unnamed = Made<HangarVehicle>("Spare");
    const std::vector vehicles{before, after, unnamed};
    const JsonPrefs data(*Json::Parse(R"({"tanks": [{"id": 3, "position": 30}, {"id": 7, "position": 70},
                                                    {"id": 9, "position": 90}, {"position": 5}]})"));
    HelpTools::ImportComponentsVehicleInfo(vehicles, data, "tanks");
    EXPECT_EQ(before->Info().position, 30);
    EXPECT_EQ(after->Info().position, 70);
    EXPECT_EQ(unnamed->Info().position, 5) << "a name without an id is filed under 0, as a record without one";
    // The components are filed before the records are read, so the complaint about Spare comes
    // ahead of the one about id 9.
    EXPECT_THAT(lines, ElementsAre("No id specified in game object name (Spare)",
                                   "No gameobject on the scene for loading VehicleInfo (id=9)"));
}

TEST_F(LegacyImport, ABodyKitListThatIsMissingIsLoggedWithTheData) {
    BodykitInEditor* kit = Made<BodykitInEditor>("12_Sand");
    const std::vector kits{kit};
    HelpTools::ImportComponentsBodykitInEditor(
        kits, JsonPrefs(*Json::Parse(R"({"kits": [{"id": 12, "position": 4}, {"id": 13}]})")), "kits");
    EXPECT_EQ(kit->position, 4);
    // The function logs its own name first, even when the import succeeds.
    EXPECT_THAT(lines, ElementsAre("ImportComponentsBodykitInEditor", "No gameobject on the scene for loading BodyKit (id=13)"));

    // Without this the lines of the first import would be compared again with those of the second.
    lines.clear();
    // A number stands where a list is expected, so the key is logged as an empty list, followed by
    // the whole data.
    HelpTools::ImportComponentsBodykitInEditor(kits, JsonPrefs(*Json::Parse(R"({"kits": 5})")), "kits");
    EXPECT_THAT(lines,
                ElementsAre("ImportComponentsBodykitInEditor", "GameData.vehiclesDataStorage is corrupted in key 'kits'!!!",
                            "GameData.vehiclesDataStorage[kits] -> []", R"(GameData.vehiclesDataStorage -> {"kits":5})"));
}

TEST_F(LegacyImport, TheModuleTableTakesTheFirstRecordOfItsList) {
    auto* table = Made<TankModuleInfos>("Modules");
    // The table is a single object and is not matched by id, so its name needs no number. The
    // second record, with 6, is ignored.
    HelpTools::ImportComponentsModuleInfos(
        *table, JsonPrefs(*Json::Parse(R"({"m": [{"speedupPrices": [5]}, {"speedupPrices": [6]}]})")), "m");
    EXPECT_THAT(table->speedupPrices, ElementsAre(5));
}

TEST_F(LegacyImport, OfTwoComponentsWithOneIdTheLaterIsLeftOut) {
    BodykitInEditor* first = Made<BodykitInEditor>("4_a");
    BodykitInEditor* second = Made<BodykitInEditor>("b_4");
    const std::vector kits{first, second};
    const auto filed = HelpTools::FileComponentsById<BodykitInEditor>(kits);
    // The order in the list decides: 4_a comes first and keeps the id 4, whichever side of the
    // name the number is on.
    EXPECT_EQ(filed.at(4), first);
    EXPECT_THAT(lines, ElementsAre("Two components have the id 4: b_4 is left out"));
}

}  // namespace
}  // namespace Orv
