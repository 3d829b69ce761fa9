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
    EXPECT_EQ(Saves::Get(SaveKey::Unit, 5), 5);
    EXPECT_EQ(Saves::Get(SaveKey::Unit, 9), 5);
    EXPECT_FALSE(KeyValueStore::Current().HasKey("_Unit"));
    Saves::Set(SaveKey::Unit, 7);
    EXPECT_EQ(KeyValueStore::Current().GetInt("_Unit"), 7);
    EXPECT_EQ(Saves::Get(SaveKey::Unit, 9), 7);
    EXPECT_THROW(Saves::Set(SaveKey::Unit, "seven"), std::invalid_argument);
}

TEST_F(SavedValues, AChainIsReadBackFromTheFileAndADamagedFileChangesNothing) {
    const Testing::TemporaryFolder folder;
    SaveParameter chain(SaveKey::Unit, 5);
    chain.SetDepth({SaveKey::Weapon, 2.0f});
    JSONSaves written(folder.Path());
    written.SetParameter(chain);
    written.Save();
    KeyValueStore::Current().DeleteKey("_Unit_5_Weapon");

    JSONSaves read(folder.Path());
    read.Load();
    WriteWholeFile(read.FullPath(), "[[{}]]");
    read.Load();
    chain.SetValue(0.0f);
    EXPECT_TRUE(read.Contains("_Unit_5_Weapon"));
    EXPECT_EQ(read.GetParameter(chain), SaveValue(2.0f));
}

}  // namespace
}  // namespace Orv
