#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_client.h"
#include "engine/storage/files.h"
#include "game/contracts/game_data/i_body_kit.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/vehicles/vehicle_controller.h"
#include "runner/firing_range.h"
#include "runner/steps.h"
#include "support/engine_temporary_folder.h"
#include "support/game_edited_server.h"

namespace Orv {
namespace {

using namespace Testing;

constexpr int kRedPaint = 70;
constexpr int kStar = 71;
constexpr int kBotId = 979;
constexpr int kTank = 100;  ///< The tank of the vehicles' catalogue.

/// A battle whose catalogue sells a red paint and a star sticker, and whose player's soldier has gone.
class VehicleArt : public EditedServerTest {
protected:
    void SetUp() override {
        WriteWholeFile(overlay / "resources/Entities/Consumables" / fmt::format("{}.json", kRedPaint),
                       fmt::format(R"({{"type": "StandardCamouflageEntity", "id": {}, "textureMask": {{"size": 4}},
                           "colorSets": [{{"colors": {{"_Color": "#FF0000"}}}}]}})",
                                   kRedPaint));
        WriteWholeFile(overlay / "resources/Entities/Consumables" / fmt::format("{}.json", kStar),
                       fmt::format(R"({{"type": "DecalEntity", "id": {}}})", kStar));
        options.overlays = {overlay.Path()};
        LaunchWithOptions([](Json& options) {
            for (const auto& record :
                 {fmt::format(R"({{"id": {}, "slotType": 7}})", kRedPaint), fmt::format(R"({{"id": {}, "slotType": 6}})", kStar)})
                options["TanksData"]["consumables"].Push(Parsed(record));
        });
        Play("enter battle alone");
        loadout = OwnSoldier(*this).Data();
        loadout.unitId = kTank;
        loadout.unitBattle = Get<IMainData>().GetUnitBattle(kTank);
    }

    /// A bot's vehicle, which every client but the master shows as its loadout says.
    VehicleController& Spawn(int patternId, int decalId, Vec3 place) {
        UnitData data = loadout;
        data.playerId = kBotId;
        data.patternId = patternId;
        data.decalId = decalId;
        SceneObject* made =
            Rooms().Objects().Instantiate("Vehicles/Tank", place + kUp * 60.0f, Euler(0, 0, 0), ViewOwner::Room, {Box(data)});
        Require(made != nullptr, "the vehicle is not made");
        return *made->GetComponent<VehicleController>();
    }

    static std::shared_ptr<Material> BodyPaint(VehicleController& vehicle) {
        return vehicle.Transform().Find("Body")->GetComponent<MeshRenderer>()->SharedMaterial();
    }

    const TemporaryFolder overlay;
    UnitData loadout;
};

TEST_F(VehicleArt, AVehicleWearsThePaintAndTheStickerThatItsLoadoutNames) {
    VehicleController& plain = Spawn(0, 0, {0, 0, 0});
    VehicleController& painted = Spawn(kRedPaint, kStar, {10, 0, 0});
    IMainData& catalogue = Get<IMainData>();
    EXPECT_EQ(plain.Camouflage(), nullptr) << "an id below 1 is none";
    EXPECT_EQ(plain.Decal(), nullptr);
    EXPECT_EQ(painted.Camouflage(), catalogue.GetCamouflageByID(kRedPaint));
    EXPECT_EQ(painted.Decal(), catalogue.GetDecalByID(kStar));
    EXPECT_EQ(BodyPaint(painted)->GetColor("_Color"), Color::FromHex(0xFF0000));
    EXPECT_NE(BodyPaint(plain)->GetColor("_Color"), Color::FromHex(0xFF0000));
    EXPECT_EQ(painted.Transform().Find("Body/Turret")->GetComponent<MeshRenderer>()->SharedMaterial(), BodyPaint(painted))
        << "the turret shares the body's paint";

    painted.SetBodyArt(nullptr, nullptr);
    EXPECT_NE(BodyPaint(painted)->GetColor("_Color"), Color::FromHex(0xFF0000)) << "the model's own paint comes back";
}

}  // namespace
}  // namespace Orv
