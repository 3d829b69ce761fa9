#include "engine/storage/database.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Database, AStatementRunsAgainAfterAFailureWithOnlyItsNewParameters) {
    Database database("");
    database.Run("CREATE TABLE names (id INTEGER PRIMARY KEY, name TEXT)");
    const auto insert = [&](Database::Parameters parameters) {
        return database.Run("INSERT INTO names VALUES (?, ?)", parameters);
    };
    EXPECT_EQ(insert({1, std::string("Rook")}), 1);
    EXPECT_THROW(insert({1, std::string("Dupe")}), DatabaseError);
    // A parameter that is not given this time is null, not the text of the call before, which is gone.
    EXPECT_EQ(insert({2}), 1);
    const std::vector<SqlRow> rows = database.Rows("SELECT id, name IS NULL FROM names ORDER BY id");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Int(1), 0);
    EXPECT_EQ(rows[1].Int(1), 1);
    // A transaction ends although a statement in it failed.
    {
        Transaction transaction(database);
        EXPECT_THROW(insert({2, std::string("Dupe")}), DatabaseError);
        EXPECT_EQ(insert({3, std::string("Owl")}), 1);
        transaction.Commit();
    }
    EXPECT_EQ(database.FirstRow("SELECT COUNT(*) FROM names")->Int(0), 3);
}

}  // namespace
}  // namespace Engine
