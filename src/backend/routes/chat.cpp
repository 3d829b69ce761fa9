#include "backend/routes/chat.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/rules/catalogue.h"
#include "backend/rules/clan.h"
#include "backend/rules/community.h"
#include "backend/rules/wallet.h"
#include "backend/server/well_formed_text.h"
#include "engine/core/text.h"

namespace Backend {
namespace {

constexpr int kRoomLinesKept = 1000;  ///< In each room.
constexpr int kLinesPerAnswer = 50;
constexpr int kRoomLongestLine = 200;  ///< Characters.
constexpr const char* kRooms[] = {"country", "friends", "private"};

std::string RoomOf(const Clan& clan) {
    return "clan " + std::to_string(clan.id);
}

/// What a line shows of its author, gathered again only every few seconds: his record read whole for each line of each poll
/// cost more than all else that the server did.
const Json& AuthorOf(Call& call, int playerId) {
    if (const Json* kept = call.Standings().Author(playerId)) return *kept;
    const PlayerSummary player = call.Summary(playerId).value_or(PlayerSummary{.id = playerId});
    Json author = Json::Object({{"record", PublicRecord(player)}, {"isModerator", player.isModerator}});
    if (const auto clan = Clan::Of(call, playerId)) {
        author["clanId"] = clan->id;
        author["clanName"] = clan->name;
    }
    call.Standings().KeepAuthor(playerId, std::move(author));
    return *call.Standings().Author(playerId);
}

/// The newest lines after that id which the caller may read, oldest first.
Json LinesAfter(Call& call, const std::string& room, int lastId) {
    constexpr Sql kVisibleLines = R"(
        SELECT id, time, player, message FROM chat_lines
        WHERE room = ?1 AND id > ?2 AND player NOT IN (SELECT blocked FROM blocks WHERE blocks.player = ?3)
            AND (player = ?3 OR CASE room
                WHEN 'friends' THEN player IN (SELECT friends.player FROM friends WHERE friend = ?3)
                WHEN 'private' THEN addressee = ?3
                ELSE 1 END)
        ORDER BY id DESC LIMIT ?4)";
    const auto rows = call.Db().Rows(kVisibleLines, {room, lastId, call.Me().id, kLinesPerAnswer});
    call.Standings().Age(call.Now());
    Json lines = Json::Array();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const Json& author = AuthorOf(call, static_cast<int>(row->Int(2)));
        Json& line = lines.Push(author["record"]);
        line["messageId"] = row->Int(0);
        line["createTime"] = row->Int(1);
        line["message"] = row->Text(3);
        line["isModerator"] = author["isModerator"];
        if (author.Contains("clanId") && !room.starts_with("clan")) {
            line["clanId"] = author["clanId"];
            line["clanName"] = author["clanName"];
        }
    }
    return lines;
}

/// How many lines after that id the caller may read in a clan's room, however many that is.
std::int64_t CountClanLinesAfter(Call& call, const std::string& room, int lastId) {
    constexpr Sql kVisibleLines = R"(
        SELECT COUNT(*) FROM chat_lines
        WHERE room = ?1 AND id > ?2 AND player NOT IN (SELECT blocked FROM blocks WHERE blocks.player = ?3))";
    return call.Db().FirstRow(kVisibleLines, {room, lastId, call.Me().id})->Int(0);
}

/// The friend with the longest name that the text begins with; 0 for none.
int Addressee(Call& call, std::string_view text) {
    if (text.starts_with('@')) text.remove_prefix(1);
    std::pair<std::size_t, int> best;
    for (const int id : FriendsOf(call)) {
        const std::string name = call.Summary(id).value_or(PlayerSummary{}).nickName.AsString();
        if (text.starts_with(name)) best = std::max(best, {name.size(), id});
    }
    return best.second;
}

/// One talker, or the many players of one address, write only a few lines a minute.
void TakeShareOfChat(Call& call) {
    const double now = static_cast<double>(call.Now());
    const std::string playerKey = fmt::format("chat lines of {}", call.Me().id);
    const std::string addressKey = "chat lines from " + call.from;
    Allowances& shares = call.Shares();
    const bool isFromInside = call.from.empty();
    Require(shares.Allows(playerKey, call.Settings().chatLinesPerPlayer, now) &&
                (isFromInside || shares.Allows(addressKey, call.Settings().chatLinesPerAddress, now)),
            Error::InvalidChatMessage);
    shares.Take(playerKey, call.Settings().chatLinesPerPlayer, now);
    if (!isFromInside) shares.Take(addressKey, call.Settings().chatLinesPerAddress, now);
}

/// A full room forgets the oldest line of whoever has the most lines in it, so that no flood pushes the others out.
void MakeRoomInHistory(Call& call, const std::string& room) {
    if (call.Db().FirstRow("SELECT COUNT(*) FROM chat_lines WHERE room = ?", {room})->Int(0) <= kRoomLinesKept) return;
    call.Db().Run(R"(
        DELETE FROM chat_lines WHERE id = (SELECT MIN(id) FROM chat_lines WHERE room = ?1 AND player =
            (SELECT player FROM chat_lines WHERE room = ?1 GROUP BY player ORDER BY COUNT(*) DESC, MIN(id) LIMIT 1)))",
                  {room});
}

void Write(Call& call, const std::string& room) {
    const Player& me = call.Me();
    const std::string& sent = call.form.Text("message");
    Require(IsUtf8(sent), Error::InvalidChatMessage);
    const std::string text = Trim(Substring(ShownLine(sent), 0, kRoomLongestLine));
    Require(!text.empty() && LevelOf(me) >= Option(call, "Chat")["minAccessLevel"].AsInt(), Error::InvalidChatMessage);
    if (const std::int64_t banEnd = me.ledger["chatBanEnd"].AsInt64(); banEnd > call.Now()) {
        call.answer["ban"] = banEnd;
        return;
    }
    TakeShareOfChat(call);
    call.Db().Run("INSERT INTO chat_lines VALUES (NULL, ?, ?, ?, ?, ?)",
                  {room, call.Now(), me.id, room == "private" ? Addressee(call, text) : 0, text});
    MakeRoomInHistory(call, room);
}

/// The newest line of the country's room, which the hangar's chat bar shows, goes with the answer as a change.
void ReportNewestLine(Call& call, const Json& countryLines) {
    if (countryLines.Size() == 0) return;
    Json newest = Json::Array();
    newest.Push(countryLines[countryLines.Size() - 1]);
    call.answer["profileChanges"]["Chat"]["channel"] = std::move(newest);
}

std::vector<int> ApplicantsShownTo(Call& call, const Clan& clan) {
    return clan.RankOf(call.Me().id) <= ClanRank::Deputy ? clan.applicants : std::vector<int>();
}

}  // namespace

void CreateChatTables(Database& database) {
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS chat_lines (id INTEGER PRIMARY KEY AUTOINCREMENT, room, time, player, addressee, message);
        CREATE INDEX IF NOT EXISTS chat_lines_by_room ON chat_lines (room, id);
        CREATE TABLE IF NOT EXISTS complaints (player INTEGER, accused INTEGER, time, PRIMARY KEY (player, accused));
    )");
}

void ReadChat(Call& call) {
    for (const char* room : kRooms) call.answer["messages"][room]["messages"] = LinesAfter(call, room, call.form.Int(room, 0));
    ReportNewestLine(call, call.answer["messages"]["country"]["messages"]);
}

void WriteChat(Call& call) {
    const std::string& room = call.form.Text("room");
    Require(std::ranges::count(kRooms, room) > 0);
    Write(call, room);
    call.answer["messages"][room]["messages"] = LinesAfter(call, room, call.form.Int("lastMessageId", 0));
    if (room == "country") ReportNewestLine(call, call.answer["messages"][room]["messages"]);
}

void ReadClanChat(Call& call) {
    // The tab is polled while it is shown, even when all it says is that the player has no clan.
    const auto clan = Clan::Of(call, call.Me());
    if (!clan) return;
    call.answer["messages"] = LinesAfter(call, RoomOf(*clan), call.form.Int("lastMessageId", 0));
    for (const int id : ApplicantsShownTo(call, *clan)) call.answer["requests"].Push(DescribeMember(call, {.id = id}));
}

void WriteClanChat(Call& call) {
    Write(call, RoomOf(Clan::OfCaller(call)));
    ReadClanChat(call);
}

void CountClanNews(Call& call) {
    const auto clan = Clan::Of(call, call.Me());
    call.answer["count"] = clan ? CountClanLinesAfter(call, RoomOf(*clan), call.form.Int("lastMessageId", 0)) : 0;
    call.answer["countRequests"] = clan ? ApplicantsShownTo(call, *clan).size() : 0;
}

void BanFromChat(Call& call) {
    const Json& rules = Option(call, "Chat");
    Player& accused = OtherPlayer(call);
    if (IsModerator(call.Me())) {
        accused.ledger["chatBanEnd"] = call.Now() + rules["moderatorAvailableBanTime"].AsInt64();
        return;
    }
    Require(rules["isComplaintsEnabled"].AsBool() && LevelOf(call.Me()) >= rules["minComplainLevel"].AsInt());
    call.Db().Run("INSERT OR REPLACE INTO complaints VALUES (?, ?, ?)", {call.Me().id, accused.id, call.Now()});
}

void BuySmileKit(Call& call) {
    const std::string& name = call.form.Text("productCode");
    const Json* kit = FindBy(Option(call, "ChatSmileKits"), "name", name);
    Require(kit != nullptr);
    call.Report("ChatSmileKits");
    if (ListHolds(call.Me().profile["ChatSmileKits"], name)) return;
    Pay(call.Me(), Money::From((*kit)["price"]));
    call.Me().profile["ChatSmileKits"].Push(name);
}

}  // namespace Backend
