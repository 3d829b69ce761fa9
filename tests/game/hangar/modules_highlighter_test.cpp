/*
 * Checks how a vehicle marks the chosen module, either by swapping the material of its parts for a
 * hologram or by switching an object on. SetUp builds a vehicle with both kinds and remembers the
 * materials of the armour and the tracks before anything is selected. The tests then select
 * modules directly, through screen events or through page messages, and compare the materials by
 * identity. The last test covers the store's answers, after which the remembered looks may have to
 * be taken anew.
 */
#include "game/hangar/view/modules_highlighter.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "game/contracts/economy/store_action.h"
#include "game/contracts/messages/store_call_back_message.h"
#include "game/contracts/profile/consumable_line.h"
#include "game/contracts/profile/universal_params.h"
#include "game/contracts/ui_layer/page.h"
#include "game/ui_framework/core/kel_gui.h"
#include "support/hangar_fixture.h"

namespace Orv {
namespace {

/// A vehicle whose armour and tracks take the hologram and whose gun has a glow to switch on.
class Highlighting : public Testing::HangarTest {
protected:
    void SetUp() override {
        HangarTest::SetUp();
        // Body and BlobShadow are named by no highlighter. Armor and Tracks start with different
        // materials, so a mix-up between the two would be noticed.
        vehicle = Instantiate(*Template::Parse(R"({"components": {"ModulesHighlighter": {
            "hologramMaterial": "Materials/Hologram",
            "highlighters": [
              {"type": "Armor", "switchType": "SwitchShader", "models": ["Armor"]},
              {"type": "Speed", "switchType": "SwitchShader", "models": ["Tracks"]},
              {"type": "Damage", "switchType": "SwitchObjects", "models": ["GunGlow"]}]}},
          "children": [
            {"name": "Body", "components": {"MeshRenderer": {}}},
            {"name": "Armor", "components": {"MeshRenderer": {"material": "Materials/Soldier"}}},
            {"name": "Tracks", "components": {"MeshRenderer": {"material": "Materials/Foliage"}}},
            {"name": "GunGlow", "components": {"MeshRenderer": {}}},
            {"name": "BlobShadow", "components": {"MeshRenderer": {}}}]})"));
        RunFrames(2);
        highlighter = vehicle->GetComponent<ModulesHighlighter>();
        // Read before any selection, so these are the looks that the parts must return to.
        own = {Look("Armor"), Look("Tracks")};
    }

    // Gives the shared material itself and not a copy, so two results are equal exactly when the
    // parts wear the same object.
    std::shared_ptr<Material> Look(const std::string& part) const {
        return vehicle->Find(part)->GetComponent<Renderer>()->SharedMaterial();
    }
    bool Glows() const { return vehicle->Find("GunGlow")->IsActive(); }

    Handle<SceneObject> vehicle;
    Handle<ModulesHighlighter> highlighter;
    // The armour's own material comes first and that of the tracks second.
    std::pair<std::shared_ptr<Material>, std::shared_ptr<Material>> own;
};

TEST_F(Highlighting, TheChosenModuleWearsTheHologramWithItsOwnPicturesAndTheRestTheirOwnLook) {
    // The template does not set GunGlow inactive, so the highlighter itself has switched it off by
    // now.
    EXPECT_FALSE(Glows());
    highlighter->SelectModule(ModuleType::Armor);
    const auto hologram = Look("Armor");
    EXPECT_NE(hologram, own.first);
    // The hologram replaces the material but carries over the main texture of the part that it
    // covers.
    EXPECT_EQ(hologram->GetTexture("_MainTex"), own.first->GetTexture("_MainTex"));
    EXPECT_EQ(Look("Tracks"), own.second);

    highlighter->SelectModule(ModuleType::Speed);
    EXPECT_EQ(Look("Armor"), own.first);
    // The same hologram object has moved from the armour to the tracks.
    EXPECT_EQ(Look("Tracks"), hologram);

    highlighter->SelectModule(ModuleType::None);
    EXPECT_EQ(Look("Armor"), own.first);
    EXPECT_EQ(Look("Tracks"), own.second);
    EXPECT_FALSE(Glows());
}

TEST_F(Highlighting, FollowsTheScreensButNotTheKindsOfAttachment) {
    Raise(KelEvent::ModuleTypeSelected, {ModuleType::Damage});
    EXPECT_TRUE(Glows());
    // The same event also carries kinds of attachment, which are values of another enum. Such a
    // value ends the glow of the gun and must not be read as a module.
    Raise(KelEvent::ModuleTypeSelected, {WeaponModuleType::Muzzle});
    EXPECT_FALSE(Glows());
    // The attachments page lights the gun with no module selected, and going to another page puts
    // the glow out.
    highlighter->Reaction(Message::Page, {BKPage::WeaponModules});
    EXPECT_TRUE(Glows());
    highlighter->Reaction(Message::Page, {BKPage::Hangar});
    EXPECT_FALSE(Glows());
}

TEST_F(Highlighting, AnInstallRecordsWhatThePartsWearNowButTheHologram) {
    highlighter->SelectModule(ModuleType::Armor);
    const auto hologram = Look("Armor");
    // The answer comes while the armour wears the hologram. If the hologram were recorded as the
    // armour's own look, deselecting could never bring the real material back.
    highlighter->Reaction(Message::StoreCallBack,
                          Pack(StoreCallBackMessage{
                              .action = StoreActionType::Install,
                              .lines = std::vector{ConsumableLine{.consumableId = 3, .slotId = 0, .count = 1}.ToParameters()}}));
    EXPECT_EQ(Look("Armor"), hologram);
    highlighter->SelectModule(ModuleType::None);
    EXPECT_EQ(Look("Armor"), own.first);

    // What the parts wear when the install is answered becomes their look.
    const auto painted = vehicle->Find("Body")->GetComponent<Renderer>()->SharedMaterial();
    // With the armour selected the tracks wear their own material, so the new one set below stands
    // for a change made by the install.
    highlighter->SelectModule(ModuleType::Armor);
    vehicle->Find("Tracks")->GetComponent<Renderer>()->SetMaterial(painted);
    highlighter->Reaction(Message::StoreCallBack,
                          Pack(StoreCallBackMessage{
                              .action = StoreActionType::Install,
                              .lines = std::vector{ConsumableLine{.consumableId = 3, .slotId = 0, .count = 1}.ToParameters()}}));
    EXPECT_EQ(Look("Tracks"), painted);
    highlighter->SelectModule(ModuleType::None);
    // Had the install not recorded the new material, deselecting would have put own.second back on
    // the tracks.
    EXPECT_EQ(Look("Tracks"), painted);
    EXPECT_EQ(Look("Armor"), own.first);

    // A completed purchase without lines and a sale are answers of other kinds, and neither may
    // disturb the armour's look.
    highlighter->Reaction(Message::StoreCallBack, Pack(StoreCallBackMessage{.action = StoreActionType::SuccessBuy}));
    highlighter->Reaction(Message::StoreCallBack,
                          Pack(StoreCallBackMessage{
                              .action = StoreActionType::Sell,
                              .lines = std::vector{ConsumableLine{.consumableId = 3, .slotId = 0, .count = 1}.ToParameters()}}));
    EXPECT_EQ(Look("Armor"), own.first);
}

}  // namespace
}  // namespace Orv
