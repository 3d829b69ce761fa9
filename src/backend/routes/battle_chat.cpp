/*
 * Keeps the lines that players send during a battle in one table shared by the battles, and
 * answers the sender with the stored line alone. The text is made fit to show before it is stored,
 * and the battle must be the sender's own.
 */
#include "backend/routes/battle_chat.h"

#include "backend/server/well_formed_text.h"
#include "engine/core/text.h"

namespace Backend {
namespace {

constexpr int kLinesKept = 10'000;
constexpr int kLongestLine = 120;  ///< Characters.

}  // namespace

void CreateBattleChatTables(Database& database) {
    database.Run("CREATE TABLE IF NOT EXISTS battle_chat (id INTEGER PRIMARY KEY, time, battle, team, player, message)");
}

void SendBattleChatMessage(Call& call) {
    const int player = call.Me().id;
    const int battle = call.form.Int("battleId");
    const int team = call.form.Int("team");
    const std::string& sent = call.form.Text("message");
    Require(IsUtf8(sent), Error::InvalidChatMessage);
    // Cut before it is trimmed, so that a space left at the cut goes too.
    const std::string message(Trim(Substring(ShownLine(sent), 0, kLongestLine)));
    Require(!message.empty(), Error::InvalidChatMessage);
    Require(call.Db().FirstRow("SELECT id FROM battles WHERE id = ? AND player = ?", {battle, player}).has_value(),
            Error::BattleNotFound);

    call.Db().Run("INSERT INTO battle_chat VALUES (NULL, ?, ?, ?, ?, ?)", {call.Now(), battle, team, player, message});
    // With 10,005 as the newest id, ids up to 5 go and 10,000 remain.
    call.Db().Run("DELETE FROM battle_chat WHERE id <= ?", {call.Db().LastInsertedId() - kLinesKept});
    Json line = Json::Object();
    line["message"] = message;
    line["team"] = team;
    line["playerId"] = player;
    line["createTime"] = call.Now();
    call.answer["messages"] = Json::ItemList{line};
}

}  // namespace Backend
