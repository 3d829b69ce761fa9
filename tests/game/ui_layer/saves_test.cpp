/*
 * Checks that a saved value keeps its first default without writing it to the store, and that a
 * chain of keys survives the trip through the JSON file, even when that file is damaged later.
 */
#include "game/ui_layer/saves/saves.h"

#include "engine/storage/files.h"
#include "engine/storage/key_value_store.h"
#include "support/game_fixture.h"

namespace Orv {
namespace {

class SavedValues : public Testing::GameTest {
protected:
    void SetUp() override { Game(); }
};

TEST_F(SavedValues, TheFirstDefaultHoldsUntilAValueIsSet) {
    auto& store = Get<KeyValueStore>();
    PrefsSaves saves(store);
    EXPECT_EQ(saves.Get(SaveKey::Unit, 5), 5);
    EXPECT_EQ(saves.Get(SaveKey::Unit, 9), 5);
    EXPECT_FALSE(store.HasKey("_Unit"));
    saves.Set(SaveKey::Unit, 7);
    EXPECT_EQ(store.GetInt("_Unit"), 7);
    EXPECT_EQ(saves.Get(SaveKey::Unit, 9), 7);
    EXPECT_THROW(saves.Set(SaveKey::Unit, "seven"), std::invalid_argument);
}

TEST_F(SavedValues, AChainIsReadBackFromTheFileAndADamagedFileChangesNothing) {
    const Testing::TemporaryFolder folder;
    SaveParameter chain(SaveKey::Unit, 5);
    chain.SetDepth({SaveKey::Weapon, 2.0f});
    auto& store = Get<KeyValueStore>();
    JSONSaves written(store, folder.Path());
    written.SetParameter(chain);
    written.Save();
    // The key joins both names with the value 5 between them. With the store's copy gone, 2.0 can
    // come back from the file alone.
    store.DeleteKey("_Unit_5_Weapon");

    JSONSaves read(store, folder.Path());
    read.Load();
    WriteWholeFile(read.FullPath(), "[[{}]]");
    read.Load();
    // Zero in the chain itself shows that 2.0 is read from the loaded saves.
    chain.SetValue(0.0f);
    EXPECT_TRUE(read.Contains("_Unit_5_Weapon"));
    EXPECT_EQ(read.GetParameter(chain), SaveValue(2.0f));
}

}  // namespace
}  // namespace Orv
