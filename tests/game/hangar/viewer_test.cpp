/*
 * Drives the hangar's model viewer through UI events and simulated time, then reads back what it
 * shows. In the fixture tests a selection goes in by event or by script, time runs while models
 * load or turn, and the results come from the models dispatcher and the scene below its rotatable
 * transform. Helpers that look at that scene search it anew on each call, because a selection can
 * replace the model. Two tests go beneath the viewer: one builds its own loader to check caching,
 * the other paints an object made from a template.
 */
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/combat/modules/weapon_module.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/game_data/entities/body_kit_entities.h"
#include "game/hangar/view/hangar_camera_controller.h"
#include "game/hangar/view/i_models_dispatcher.h"
#include "game/hangar/view/materials_container.h"
#include "game/hangar/view/model.h"
#include "game/hangar/view/models_loader_with_cache.h"
#include "support/hangar_fixture.h"

namespace Orv {
namespace {

using testing::ElementsAre;

// The viewer is expected to show kWarden with kTern and kJackal with kWasp. kMastiff belongs to
// neither pair and is selected as a weapon on its own.
constexpr int kWarden = 1, kJackal = 2, kTern = 10000, kWasp = 10301, kMastiff = 10400;

class Viewer : public Testing::HangarTest {
protected:
    IModelsDispatcher& Models() { return Get<IModelsDispatcher>(); }
    std::pair<int, int> Shown() {
        return {Models().GetSelectedUnitID(ModelType::Unit), Models().GetSelectedUnitID(ModelType::Weapon)};
    }
    // Searches active objects alone. A name that isn't there gives an index equal to the list's
    // size, which at() rejects, so end() is never dereferenced. The reference is to the scene's
    // object, not to the temporary list.
    SceneObject& Below(const std::string& name) {
        const auto shown = Models().RotatableTransform().Subtree(Search::ActiveOnly);
        return *shown.at(std::ranges::find(shown, name, &SceneObject::Name) - shown.begin());
    }

    /// Degrees in the next tenth of a second.
    float Turn() {
        // DeltaAngle takes the short way round, so passing from 359.9 to 0.1 counts as 0.2 degrees
        // and not as nearly a full turn back.
        const float before = Models().RotatableTransform().EulerAngles().y;
        RunSeconds(0.1f);
        return DeltaAngle(before, Models().RotatableTransform().EulerAngles().y);
    }

    // The event carries just the id, so the type has to be set on the UI before it is raised.
    void Select(EntityType type, int id) {
        Get<IUI>().SetCurrentEntityType(type);
        Raise(KelEvent::EntitySelected, {id});
    }
};

TEST_F(Viewer, EachSoldierHoldsHisOwnWeaponWithBothHands) {
    // Starts on the soldier already shown. The third pair repeats the first, so two presses of
    // Previous must lead back to where they began.
    for (const auto& expected : {std::pair(kWarden, kTern), std::pair(kJackal, kWasp), std::pair(kWarden, kTern)}) {
        EXPECT_EQ(Shown(), expected);
        const SceneObject& weapon = Below("WeaponRoot");
        // The weapon's model has a LeftHand of its own that marks the grip; the soldier's real
        // hand has to lie on it.
        EXPECT_LT(Distance(Below("LeftForearm").Find("LeftHand")->Position(), weapon.FindDescendant("LeftHand")->Position()),
                  0.03f);
        EXPECT_LT(Distance(Below("RightHand").Position(), weapon.Position()), 0.12f);
        Play("click Hangar/Previous\nwait 0.6");
    }
}

TEST_F(Viewer, TheLastChoiceWinsOverALoadThatIsStillRunning) {
    KelGUI::Event(KelEvent::UnitHangarSelected, {kJackal});
    // No time is run here between the two events. A late finish of the first load must not replace
    // the second choice.
    Raise(KelEvent::UnitHangarSelected, {kWarden});
    EXPECT_EQ(Shown(), std::pair(kWarden, kTern));
}

TEST_F(Viewer, AnEmptySlotShowsAnUnarmedHologram) {
    Raise(KelEvent::EmptyHangarSlotSelected);
    EXPECT_EQ(Shown().first, 666);
    // Below has already required a WeaponRoot, so the place for a weapon exists and merely holds
    // nothing that shoots.
    EXPECT_EQ(Below("WeaponRoot").FindDescendant("ShotPoint"), nullptr);
}

TEST_F(Viewer, EveryItemOfTheLoadoutIsShownByItsOwnModel) {
    const std::pair<EntityType, int> items[] = {
        {EntityType::Support, 51},  {EntityType::Support, 52},  {EntityType::Support, 53}, {EntityType::Support, 212},
        {EntityType::Tactics, 150}, {EntityType::Offense, 160}, {EntityType::Perk, 170}};
    // The viewer isn't reset between items, so each one has to replace the model before it, also
    // when the type stays the same.
    for (auto [type, id] : items) {
        Select(type, id);
        RunSeconds(1);
        EXPECT_EQ(Models().CurrentType(), ModelType::Equipment) << id;
        EXPECT_EQ(Models().GetSelectedUnitID(ModelType::Equipment), id);
    }
}

TEST_F(Viewer, AnItemWithoutAModelIsAnError) {
    Select(EntityType::Perk, 999);
    RunSeconds(1);
    EXPECT_TRUE(log.TakeErrors("Can't find 999 in ConsumableConfigs"));
}

TEST_F(Viewer, ADragSpinsTheSoldierUprightAndHeIdlesOnThatWay) {
    // About 2 degrees a second while idle. The drag must push it beyond 50 a second the other way,
    // and after 12 seconds it has slowed to the idle pace but kept the drag's direction.
    EXPECT_NEAR(Turn(), 0.2f, 0.1f);
    Play("drag Hangar 80 60");
    EXPECT_LT(Turn(), -5);
    // The drag also moved 60 vertically, which must not tilt him.
    EXPECT_NEAR(Models().RotatableTransform().Up().y, 1, 1e-4f);
    RunSeconds(12);
    EXPECT_NEAR(Turn(), -0.2f, 0.02f);

    // A drag this way would turn him back to a positive spin if it counted, so an unchanged
    // negative pace proves it was ignored.
    Play("drag Hangar/Battle -300 0");
    EXPECT_NEAR(Turn(), -0.2f, 0.02f) << "the foot of the screen does not take hold of him";
    Get<IUI>().SetIsCameraLocked(true);
    EXPECT_EQ(Turn(), 0);
}

TEST_F(Viewer, AWeaponIsFramedInViewAndTakesOneAttachmentASlot) {
    Select(EntityType::WeaponMain, kMastiff);
    EXPECT_EQ(Shown(), std::pair(-1, kMastiff));
    const Camera& camera = World::Current().FindComponent<HangarCameraController>()->Camera();
    // Viewport coordinates run from 0 to 1. The muzzle may point to either side, so x has to fall
    // in 0.16 to 0.30 or in 0.70 to 0.84, which leaves the weapon large but inside the picture.
    const Vec3 muzzle = camera.WorldToViewportPoint(Below("ShotPoint").Position());
    EXPECT_NEAR(std::abs(muzzle.x - 0.5f), 0.27f, 0.07f);
    EXPECT_NEAR(muzzle.y, 0.55f, 0.15f);

    Select(EntityType::WeaponMain, kTern);
    const auto attached = [&] {
        std::vector<WeaponModuleType> types;
        for (const auto& module : Models().RotatableTransform().GetComponentsInChildren<WeaponModule>())
            types.push_back(module->Type());
        return types;
    };
    // Offers every module with an id from 3000 to 3099 in turn. One Muzzle entry at the end means
    // each replaced the one before instead of piling up.
    for (const auto& [id, module] : Get<IMainData>().WeaponModules()) {
        if (id / 100 == 30) Select(EntityType::WeaponModule, id);
    }
    EXPECT_THAT(attached(), ElementsAre(WeaponModuleType::Muzzle));

    Raise(KelEvent::UnitHangarSelected, {kJackal});
    EXPECT_EQ(Models().CurrentType(), ModelType::Unit);
    EXPECT_THAT(attached(), ElementsAre());
}

TEST_F(Viewer, TheCacheKeepsTheModelsReleasedLastAndNoUnfinishedOne) {
    ModelsLoaderWithCache loader(2);
    const SharedModel cancelled = loader.LoadAsync(ModelType::Unit, 4);
    // Released before any time has run, so the load is still unfinished. It must end without a
    // model and take no place in the cache.
    cancelled->UnloadModel(false);
    std::vector<SharedModel> models;
    for (const int id : {1, 2, 3}) models.push_back(loader.LoadAsync(ModelType::Unit, id));
    RunSeconds(0.5f);
    EXPECT_TRUE(cancelled->IsDeleting() && !cancelled->Model());

    // Released in the order 1, 2, 3 into a cache of two, so model 1 is pushed out while 2 and 3
    // stay, inactive.
    for (const SharedModel& model : models) model->UnloadModel(false);
    RunFrames(1);
    EXPECT_EQ(models[0]->Model(), nullptr);
    EXPECT_FALSE(models[1]->Model()->IsActive());
    // The same shared object comes back, not a second load. Model 2 is in use again from here, so
    // clearing the cache destroys just model 3.
    EXPECT_EQ(loader.LoadAsync(ModelType::Unit, 2), models[1]);
    loader.ClearCache();
    RunFrames(1);
    EXPECT_TRUE(models[1]->IsLoaded() && !models[2]->Model());

    EXPECT_THROW(loader.LoadAsync(ModelType::Weapon, 1), std::invalid_argument);
    EXPECT_THROW(loader.LoadAsync(ModelType::None, 1), std::invalid_argument);
}

/// Paints with a plain copy.
class PlainCamouflage final : public CamouflageEntity {
    // Each call returns a new object, so a repaint shows up as a different pointer although the
    // copy looks the same.
    std::shared_ptr<Material> CreateCamouflage(const Material& material, FXLocation) const override {
        return std::make_shared<Material>(material);
    }
};

TEST_F(Viewer, ACamouflagePaintsWhatSharesTheBodysMaterialAndComesOffAgain) {
    // Body and Turret name no material and share the default. Tracks has its own, and BlobShadow
    // shares the default but must stay unpainted, which is why three of the four renderers are
    // counted.
    SceneObject& tank = Instantiate(*Template::Parse(R"({"components": {"MaterialsContainer": {}}, "children": [
        {"name": "Body", "components": {"MeshRenderer": {}}},
        {"name": "Turret", "components": {"MeshRenderer": {}}},
        {"name": "Tracks", "components": {"MeshRenderer": {"material": "Materials/Soldier"}}},
        {"name": "BlobShadow", "components": {"MeshRenderer": {}}}]})"));
    auto& container = *tank.GetComponent<MaterialsContainer>();
    const auto materials = [&] {
        std::vector<std::shared_ptr<Material>> all;
        for (const auto& renderer : tank.GetComponentsInChildren<Renderer>()) all.push_back(renderer->SharedMaterial());
        return all;
    };
    EXPECT_EQ(container.Renderers().size(), 3U);
    const auto plain = materials();
    const PlainCamouflage camouflage;
    // The second coat goes over the first. It must still find the parts that had the body's
    // material, and Recover must return to the plain one and not to the first coat.
    for (int coat = 0; coat < 2; ++coat) {
        const auto before = materials();
        container.DrawCamouflage(&camouflage, FXLocation::Desert);
        EXPECT_THAT(materials(), ElementsAre(testing::Ne(before[0]), materials()[0], plain[2], plain[3]));
    }
    container.Recover();
    EXPECT_EQ(materials(), plain);
}

}  // namespace
}  // namespace Orv
