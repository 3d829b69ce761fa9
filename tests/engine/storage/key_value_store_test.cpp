/*
 * Checks a store of typed keys by writing with one instance and reading back with another opened
 * on the same path. It also covers a file that is no store and a path where no file can be made.
 */
#include "engine/storage/key_value_store.h"

#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "support/engine_temporary_folder.h"

namespace Engine {
namespace {

TEST(KeyValueStore, KeepsEachKindApartAcrossRuns) {
    const Testing::TemporaryFolder folder;
    // The length of 8 is given because a plain literal would end at the zero byte, after five
    // characters.
    const std::string awkward("it's \0 \xff", 8);
    {
        KeyValueStore store(folder / "new/store.db");
        store.SetInt("int", -3);
        store.SetFloat("float", 2);
        store.SetString("text", awkward);
        store.SetString("digits", "12");
        store.SetInt("gone", 1);
        store.Save();
        // Comes after Save(), so the deletion must reach the file without a further call.
        store.DeleteKey("gone");
    }
    const KeyValueStore store(folder / "new/store.db");
    EXPECT_EQ(store.GetInt("int"), -3);
    EXPECT_EQ(store.GetFloat("float"), 2);
    EXPECT_EQ(store.GetString("text"), awkward);
    EXPECT_EQ(store.GetInt("float", 7), 7);
    EXPECT_EQ(store.GetInt("digits", 7), 7);
    EXPECT_FALSE(store.HasKey("gone"));
}

TEST(KeyValueStore, SetsADamagedFileAsideAndStartsAgain) {
    const Testing::TemporaryFolder folder;
    const std::string rubbish(500, 'x');
    WriteWholeFile(folder / "store.db", rubbish);
    KeyValueStore(folder / "store.db").SetInt("runs", 1);

    EXPECT_EQ(ReadWholeFile(folder / "store.db.damaged"), rubbish);
    EXPECT_EQ(KeyValueStore(folder / "store.db").GetInt("runs"), 1);
}

TEST(KeyValueStore, WorksInMemoryWhenItsFileCannotBeMade) {
    KeyValueStore store("/dev/null/store.db");
    store.SetInt("runs", 1);
    store.Save();
    // Nothing on disk can supply this 1: Current() has to be the store still in scope.
    EXPECT_EQ(KeyValueStore::Current().GetInt("runs"), 1);
}

}  // namespace
}  // namespace Engine
