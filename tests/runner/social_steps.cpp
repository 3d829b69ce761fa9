#include <array>
#include <map>
#include <ranges>

#include "app/app.h"
#include "backend/game_server.h"
#include "backend/rules/clan.h"
#include "backend/rules/passing_time.h"
#include "backend/rules/tournament.h"
#include "backend/rules/wallet.h"
#include "backend/server/router.h"
#include "engine/core/crypto.h"
#include "engine/core/text.h"
#include "engine/http/url.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/window/window.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/player_action_request.h"
#include "game/menus/chat/item_chat.h"
#include "game/menus/chat/item_time_separator.h"
#include "game/social/analytics/analytics_report.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using Backend::Call;
using Engine::Json;
constexpr std::int64_t kSecondsPerDay = 86'400;

/// The other players of the week: a name, this week's rating, a clan by position in `kClans` (-1 for none) and its rank.
struct Rival {
    const char* name;
    int score;
    int clan;
    Backend::ClanRank rank;
};

struct RivalClan {
    const char* name;
    const char* slogan;
    int level;
};

// Names as players type them: markup, patterns and text keys are theirs, and are shown as they are.
constexpr RivalClan kClans[] = {
    {"Salt {0} Steel", "<b>No</b> retreat", 2}, {"Iron Owls", "We hold the line", 1}, {"Nightjars", "UI_Back", 1}};
constexpr auto kRivals = [] {
    using enum Backend::ClanRank;
    return std::to_array<Rival>({{"Kestrel", 4200, 1, Commander},
                                 {"Marla {0}", 3100, 0, Commander},
                                 {"<i>Dusk</i>", 2600, 1, Officer},
                                 {"Brannock", 1900, 2, Commander},
                                 {"UI_OK", 1400, 0, Soldier},
                                 {"Tamsin", 900, 1, Soldier},
                                 {"Oskar_77", 640, 2, Soldier},
                                 {"Rook", 410, -1, Soldier},
                                 {"Vesna", 260, 0, Deputy},
                                 {"Hale#Night", 120, -1, Soldier},
                                 {"Pip", 60, 1, Soldier},
                                 {"Ludo", 2, -1, Soldier}});
}();
constexpr int kPlayersOwnRating = 1;  ///< Below every rival but the last, whom any battle passes.
constexpr char kOldLine[] = "Good hunting last night, all";
constexpr int kVeteransExperience = 20'000;  ///< Enough to write in the chat and to found or join a clan.

Backend::Router& Server(Playthrough& play) {
    Backend::GameServer* server = play.Game().EmbeddedServer();
    Require(server != nullptr, "the game runs without a server of its own");
    return server->Requests();
}

/// Brings the game's copy of the profile up to what the server holds.
void ReloadProfile(Playthrough& play) {
    const auto done = std::make_shared<bool>(false);
    play.Get<Orv::IProfile>().SaveToServer([done](const auto&, bool) { *done = true; });
    Require(play.RunUntil([&] { return *done; }), "the profile did not come");
    play.RunSeconds(0.5f);
}

Backend::Player& NewPlayer(Call& call, const std::string& name) {
    call.Db().Run("INSERT INTO players (profile, ledger) VALUES (?, '{}')", {call.Content("starting_profile").Dump()});
    Backend::Player& player = *call.FindPlayer(static_cast<int>(call.Db().LastInsertedId()));
    player.profile["NickName"] = name;
    player.profile["NickEntered"] = true;
    player.profile["Experience"] = 6'000 + 300 * player.id;
    player.profile["LastVisit"] = call.Now() - 3'600;
    return player;
}

void AddBattle(Call& call, int playerId, int rating, std::int64_t endedAt) {
    call.Db().Run("INSERT INTO battles (player, result, ended_at, rating, experience) VALUES (?, '{}', ?, ?, 0)",
                  {playerId, endedAt, rating});
}

/// Twelve rivals on this week's board and three clans of them, and a line in the country room from yesterday. The local
/// player becomes a veteran with a battle of this week that places them last but one; `seed rivals in clan` also makes them
/// a soldier of the first clan, and `seed rivals in clan as deputy` its deputy commander.
void SeedRivals(Playthrough& play, const Arguments& arguments) {
    const bool joinsClan = arguments.Count() > 0 && arguments.Text(0) == "in";
    const bool asDeputy = arguments.Count() > 3 && arguments.Text(3) == "deputy";
    const int me = play.Get<Orv::IProfile>().ID();
    Require(me > 0, "the player has no id yet");
    const Json answer = Server(play).Run("", "", [&](Call& call) {
        call.OpenSession();
        const std::int64_t weekStart = Backend::EndOfWeek(call.Now()) - Backend::kSecondsPerWeek;
        const std::int64_t played = std::max(weekStart, call.Now() - 2 * kSecondsPerDay);
        std::vector<Backend::Clan> clans;
        for (const RivalClan& each : kClans) {
            call.Db().Run("INSERT INTO clans (name) VALUES (?)", {each.name});
            clans.push_back({.id = static_cast<int>(call.Db().LastInsertedId()),
                             .name = each.name,
                             .state = Json::Object({{"slogan", each.slogan},
                                                    {"level", each.level},
                                                    {"commonFee", 5},
                                                    {"maintenanceEnds", call.Now() + 7 * kSecondsPerDay},
                                                    {"maintenancePremium", false},
                                                    {"enabledBuff", -1},
                                                    {"contributions", Json::Array()},
                                                    {"coffers", Json::Object({{"Silver", 0}, {"Gold", 0}})}})});
        }
        std::vector<int> ids;
        for (const Rival& rival : kRivals) {
            const Backend::Player& player = NewPlayer(call, rival.name);
            ids.push_back(player.id);
            AddBattle(call, player.id, rival.score, played);
            if (rival.clan >= 0) clans[rival.clan].members.push_back({.id = player.id, .rank = rival.rank});
        }
        if (joinsClan)
            clans.front().members.push_back(
                {.id = me, .rank = asDeputy ? Backend::ClanRank::Deputy : Backend::ClanRank::Soldier});
        for (const Backend::Clan& clan : clans) clan.Store(call);
        AddBattle(call, me, kPlayersOwnRating, played);
        Backend::Player& local = *call.FindPlayer(me);
        local.profile["Experience"] = kVeteransExperience;
        // A veteran has taken the awards of the ranks on the way.
        local.profile["LastLevelUpAward"] = Backend::LevelOf(local);
        call.Db().Run("INSERT INTO chat_lines VALUES (NULL, 'country', ?, ?, 0, ?)",
                      {call.Now() - kSecondsPerDay, ids[1], kOldLine});
    });
    Require(answer["status"].AsInt() == 1, "the rivals could not be seeded: " + answer.Dump());
    ReloadProfile(play);
}

/// A second installation of the game, which only speaks to the server.
class GuestClient {
public:
    explicit GuestClient(Backend::Router& router) : m_router(router) {
        const Json answer = m_router.Run("", "", [this](Call& call) {
            m_token = call.OpenSession();
            Backend::Player& me = call.Me();
            m_id = me.id;
            me.profile["NickName"] = "Wren [guest]";
            me.profile["NickEntered"] = true;
            me.profile["Experience"] = 9'000;
        });
        m_device = answer["device"].AsString();
    }

    Json Post(const std::string& path, Engine::FormFields fields) {
        fields.insert(fields.end(), {{"application", "guest"}, {"device", m_device}, {"token", m_token}});
        const std::string body = Engine::EncodeForm(fields);
        const Backend::Reply reply = m_router.Post(path, body, Engine::Sha512Hex(m_router.Settings().signingKey + body));
        return Json::Parse(reply.body).value_or(Json());
    }
    int Id() const { return m_id; }

private:
    Backend::Router& m_router;
    int m_id = 0;
    std::string m_device;
    std::string m_token;
};

GuestClient& Guest(Playthrough& play) {
    static std::map<const Playthrough*, std::unique_ptr<GuestClient>> guests;
    auto& guest = guests[&play];
    if (!guest) guest = std::make_unique<GuestClient>(Server(play));
    return *guest;
}

/// `guest says "TEXT"` writes into the country room.
void GuestSays(Playthrough& play, const Arguments& arguments) {
    const Json answer = Guest(play).Post("/chat/send", {{"room", "country"}, {"message", arguments.Text(0)}});
    Require(answer["status"].AsInt() == 1, "the guest could not write: " + answer.Dump());
}

/// Asks for the clan window as the game's clan actions do; no screen of the hangar asks for it.
void OpenClans(Playthrough& play, const Arguments&) {
    play.Get<Orv::IPageManager>().Event(Orv::KelEvent::PlayerRequest, {Orv::PlayerActionRequest::OpenClans});
    play.RunFrames(2);
}

/// `seed wallet SILVER GOLD [EXPERIENCE]`: the local player's savings, as the server keeps them; experience counts for his
/// rank and is his to spend.
void SeedWallet(Playthrough& play, const Arguments& arguments) {
    const int me = play.Get<Orv::IProfile>().ID();
    const Json answer = Server(play).Run("", "", [&](Call& call) {
        call.OpenSession();
        Backend::Player& local = *call.FindPlayer(me);
        local.profile["Silver"] = static_cast<std::int64_t>(arguments.Number(0));
        local.profile["Gold"] = static_cast<std::int64_t>(arguments.Number(1));
        if (arguments.Count() > 2) {
            local.profile["Experience"] = local.profile["ExperiencePoints"] = static_cast<std::int64_t>(arguments.Number(2));
        }
    });
    Require(answer["status"].AsInt() == 1, "the wallet could not be filled: " + answer.Dump());
    ReloadProfile(play);
}

/// The path of the page that the game last opened in the browser, and the session token in its address.
std::pair<std::string, std::string> LastOpenedPage() {
    const std::string& url = Engine::System<Engine::Window>().LastOpenedUrl();
    Require(!url.empty(), "the game opened no page");
    const std::size_t query = std::min(url.find('?'), url.size());
    const std::size_t start = url.find('/', url.find("//") + 2);
    std::string token;
    for (const auto& [name, value] : Engine::DecodeForm(query < url.size() ? url.substr(query + 1) : "")) {
        if (name == "token") token = value;
    }
    return {url.substr(start, query - start), token};
}

/// `on the page send PATH FIELD "VALUE" ...` fills in and sends the form of the page that the game last opened, as its
/// player would in the browser. The answer must be no refusal.
void SendPageForm(Playthrough& play, const Arguments& arguments) {
    play.RunFrames(1);
    const auto [page, token] = LastOpenedPage();
    const std::string& path = arguments.Text(0);
    const Backend::Reply shown = Server(play).Get(page, Engine::EncodeForm({{"token", token}}));
    Require(shown.body.find(path) != std::string::npos, "the page " + page + " has no form for " + path);
    Engine::FormFields fields{{"token", token}};
    for (std::size_t i = 1; i + 1 < arguments.Count(); i += 2) fields.emplace_back(arguments.Text(i), arguments.Text(i + 1));
    const Backend::Reply answer = Server(play).Post(path, Engine::EncodeForm(fields), "");
    Require(answer.status == 200 && answer.body.find("<h1>No ") == std::string::npos, "the page refused it: " + answer.body);
}

/// `expect opened page PATH`: the last page that the game opened in the browser is the server's page at this path, and the
/// server shows it to the player; `expect opened page PATH "TEXT"`: and the page says this.
void ExpectOpenedPage(Playthrough& play, const Arguments& arguments) {
    play.RunFrames(1);
    const auto [page, token] = LastOpenedPage();
    Require(page == arguments.Text(0), "the last page opened is " + page);
    const Backend::Reply shown = Server(play).Get(page, Engine::EncodeForm({{"token", token}}));
    Require(shown.status == 200, fmt::format("the server answers {} with {}: {}", page, shown.status, shown.body));
    if (arguments.Count() > 1)
        Require(Engine::Contains(shown.body, arguments.Text(1)), fmt::format("the page {} says: {}", page, shown.body));
}

/// `the browser fails`: the desktop's opener gives up on the page that the game last opened, as it does without a browser.
void BrowserFails(Playthrough& play, const Arguments&) {
    auto& window = play.Game().GetWorld().Get<Engine::Window>();
    window.urlNotOpened.Emit(window.LastOpenedUrl());
    // A desktop without a browser is a case that the game expects and handles, so it is a warning and no error.
    const auto notes = [](const std::vector<std::string>& lines) {
        return std::ranges::any_of(lines, [](const std::string& line) { return Engine::Contains(line, "Cannot open"); });
    };
    Require(!notes(play.log.Errors()), "the game logged it as an error");
    Require(notes(play.log.Warnings()), "the game took no note of it");
    play.RunFrames(1);
}

/// `expect feedback kept "TEXT"`: the server keeps this message of the local player's.
void ExpectFeedbackKept(Playthrough& play, const Arguments& arguments) {
    std::vector<std::string> kept;
    Server(play).Run("", "", [&](Call& call) {
        for (const Engine::SqlRow& row :
             call.Db().Rows("SELECT message FROM feedback WHERE player = ? ORDER BY id", {play.Get<Orv::IProfile>().ID()}))
            kept.push_back(row.Text(0));
    });
    Require(std::ranges::count(kept, arguments.Text(0)) == 1,
            fmt::format("the server keeps {} message(s) of the player: {}", kept.size(), fmt::join(kept, " | ")));
}

int LocalClanId(Playthrough& play) {
    const auto& clan = play.Get<Orv::IProfile>().Clan();
    Require(clan != nullptr, "the player has no clan");
    return clan->ID();
}

/// `guest applies to the clan`: the guest asks to join the local player's clan, and waits for its commander's answer.
void GuestAppliesToClan(Playthrough& play, const Arguments&) {
    const Json asked = Guest(play).Post("/clan/apply", {{"clanId", std::to_string(LocalClanId(play))}});
    Require(asked["status"].AsInt() == 1, "the guest could not ask: " + asked.Dump());
}

/// `expect guest in the clan` or `expect guest not in the clan`: what the server keeps of the guest's membership. The guest
/// is no applicant either way: the commander has answered.
void ExpectGuestInClan(Playthrough& play, const Arguments& arguments) {
    const bool wanted = arguments.Text(0) == "in";
    const int clanId = LocalClanId(play);
    const int guest = Guest(play).Id();
    Server(play).Run("", "", [&](Call& call) {
        const auto clan = Backend::Clan::Find(call, clanId);
        Require(clan.has_value(), "the clan is gone");
        Require(std::ranges::count(clan->applicants, guest) == 0, "the guest's application is still open");
        const bool isMember = std::ranges::count(clan->members, guest, &Backend::ClanMember::id) > 0;
        Require(isMember == wanted, isMember ? "the guest is a member" : "the guest is no member");
    });
}

/// `guest joins the clan`: the guest asks to join the local player's clan, and is taken in.
void GuestJoinsClan(Playthrough& play, const Arguments& arguments) {
    const int clanId = LocalClanId(play);
    GuestAppliesToClan(play, arguments);
    const Json answer = Server(play).Run("", "", [&](Call& call) {
        call.OpenSession();
        auto clan = Backend::Clan::Find(call, clanId);
        Require(clan.has_value() && !clan->applicants.empty(), "the guest's request is missing");
        clan->members.push_back({.id = clan->applicants.back()});
        clan->applicants.pop_back();
        clan->Store(call);
    });
    Require(answer["status"].AsInt() == 1, "the guest could not be taken in: " + answer.Dump());
}

/// `end clan upkeep`: the paid upkeep of the local player's clan ran out an hour ago.
void EndClanUpkeep(Playthrough& play, const Arguments&) {
    const int clanId = LocalClanId(play);
    const Json answer = Server(play).Run("", "", [&](Call& call) {
        call.OpenSession();
        call.Db().Run("UPDATE clans SET state = json_set(state, '$.maintenanceEnds', ?) WHERE id = ?",
                      {call.Now() - kSecondsPerDay / 24, clanId});
    });
    Require(answer["status"].AsInt() == 1, "the upkeep could not be ended: " + answer.Dump());
    ReloadProfile(play);
}

/// The guest's form fields, where "me" stands for the local player's id.
Engine::FormFields GuestFields(Playthrough& play, const Arguments& arguments, std::size_t first) {
    const std::string me = std::to_string(play.Get<Orv::IProfile>().ID());
    Engine::FormFields fields;
    for (std::size_t i = first; i + 1 < arguments.Count(); i += 2)
        fields.emplace_back(arguments.Text(i), Engine::Replace(arguments.Text(i + 1), "me", me));
    return fields;
}

/// `guest is refused PATH FIELD "VALUE" ...`: the server refuses the guest for want of rank.
void GuestIsRefused(Playthrough& play, const Arguments& arguments) {
    const Json answer = Guest(play).Post(arguments.Text(0), GuestFields(play, arguments, 1));
    Require(answer["error"].AsInt() == static_cast<int>(Backend::Error::ClanMemberPermissionDenied),
            "the server did not refuse it for his rank: " + answer.Dump());
}

/// `guest sends PATH FIELD "VALUE" ...`: the server grants it.
void GuestSends(Playthrough& play, const Arguments& arguments) {
    const Json answer = Guest(play).Post(arguments.Text(0), GuestFields(play, arguments, 1));
    Require(answer["status"].AsInt() == 1, "the server refused it: " + answer.Dump());
}

/// `guest sees contribution N CURRENCY`: this week's transfers of the clan, as the guest is told them, hold that one from
/// the local player.
void GuestSeesContribution(Playthrough& play, const Arguments& arguments) {
    const int me = play.Get<Orv::IProfile>().ID();
    std::string name;
    Server(play).Run("", "", [&](Call& call) { name = call.FindPlayer(me)->profile["NickName"].AsString(); });
    const Json clan = Guest(play).Post("/clan/info", {{"clanId", std::to_string(LocalClanId(play))}})["clanInfo"];
    for (const Json& transfer : clan["contributions"].Items()) {
        if (transfer["nickName"] == name && transfer["price"]["value"].AsInt64() == arguments.Number(0) &&
            transfer["price"]["currency"] == arguments.Text(1))
            return;
    }
    Require(false, "the transfers are " + clan["contributions"].Dump());
}

/// `add rating N` adds a battle of this week with that rating to the local player's.
void AddRating(Playthrough& play, const Arguments& arguments) {
    const int me = play.Get<Orv::IProfile>().ID();
    const Json answer = Server(play).Run("", "", [&](Call& call) {
        call.OpenSession();
        AddBattle(call, me, static_cast<int>(arguments.Number(0)), call.Now());
    });
    Require(answer["status"].AsInt() == 1, "the battle could not be added: " + answer.Dump());
}

/// `clan invites player` has the first seeded clan invite the local player, as its commander would.
void ClanInvitesPlayer(Playthrough& play, const Arguments&) {
    const int me = play.Get<Orv::IProfile>().ID();
    const Json answer = Server(play).Run("", "", [&](Call& call) {
        call.OpenSession();
        const auto row = call.Db().FirstRow("SELECT id FROM clans WHERE name = ?", {kClans[0].name});
        Require(row.has_value(), "there is no seeded clan");
        const auto clan = Backend::Clan::Find(call, static_cast<int>(row->Int(0)));
        Require(clan.has_value(), "there is no seeded clan");
        call.FindPlayer(me)->profile["ClanNotification"].Push(Json::Object({{"id", std::to_string(clan->id)},
                                                                            {"Event", "invite"},
                                                                            {"IsShowHoldOverButton", true},
                                                                            {"ClanInfo", Backend::DescribeClan(call, *clan)}}));
    });
    Require(answer["status"].AsInt() == 1, "the invitation could not be made: " + answer.Dump());
}

/// Closes the running week as if it had ended now.
void SettleWeek(Playthrough& play, const Arguments&) {
    const Json answer = Server(play).Run("", "", [](Call& call) {
        call.OpenSession();
        Backend::SettleWeek(call, 0);
    });
    Require(answer["status"].AsInt() == 1, "the week could not be closed: " + answer.Dump());
}

std::vector<Engine::SceneObject*> Tops(Playthrough& play) {
    Engine::World& world = play.Game().GetWorld();
    std::vector<Engine::SceneObject*> tops{&world.PersistentScene().Top()};
    for (const auto& scene : world.Scenes()) tops.push_back(&scene->Top());
    return tops;
}

/// The chat lines on screen that show this text or sticker, in their order.
std::vector<Orv::ItemChat*> ChatLines(Playthrough& play, const std::string& message) {
    std::vector<Orv::ItemChat*> lines;
    for (Engine::SceneObject* top : Tops(play)) {
        for (Engine::SceneObject* object : top->Subtree(Engine::Search::ActiveOnly)) {
            auto* line = object->GetComponent<Orv::ItemChat>();
            if (line && !object->IsDoomed() && line->Content() && line->Content()->Message() == message) lines.push_back(line);
        }
    }
    return lines;
}

/// `expect chat line "TEXT" on left|right [under a date line]`, `expect chat line "TEXT" as a sticker` and
/// `expect no chat line "TEXT"`. A line is there once.
void ExpectChatLine(Playthrough& play, const Arguments& arguments) {
    const std::vector<Orv::ItemChat*> lines = ChatLines(play, arguments.Text(0));
    Require(lines.size() == 1, fmt::format("{} lines show it", lines.size()));
    const Orv::ItemChat& line = *lines.front();
    const std::string& how = arguments.Count() > 2 ? arguments.Text(2) : "";
    if (how == "sticker") Require(line.sticker->Owner().IsActive() && line.Content()->Sticker(), "it is no picture");
    if (how == "left" || how == "right") {
        const Orv::KelItem kind = how == "left" ? Orv::KelItem::ChatL : Orv::KelItem::ChatR;
        Require(line.View().item == kind, "it is on the other side");
    }
    if (arguments.Count() > 3 && arguments.Text(3) == "under") {
        const Engine::SceneObject* parent = line.Owner().Parent();
        const int index = line.Owner().SiblingIndex();
        const Engine::SceneObject* above = index > 0 ? &parent->Child(index - 1) : nullptr;
        Require(above && above->GetComponent<Orv::ItemTimeSeparator>(), "no date line is above it");
    }
}

void ExpectNoChatLine(Playthrough& play, const Arguments& arguments) {
    Require(ChatLines(play, arguments.Text(0)).empty(), "the line is there");
}

const Orv::KelView& ViewAt(Playthrough& play, const std::string& path) {
    const Orv::KelView* found = nullptr;
    for (Engine::SceneObject* top : Tops(play)) {
        for (Engine::SceneObject* object : top->Subtree(Engine::Search::ActiveOnly)) {
            if (object->Path().ends_with(path) && object->GetComponent<Orv::KelView>())
                found = object->GetComponent<Orv::KelView>();
        }
    }
    Require(found != nullptr, "there is no view at " + path);
    return *found;
}

/// `expect enabled PATH` and `expect disabled PATH`, where the path ends the object's own.
void ExpectEnabled(Playthrough& play, const Arguments& arguments) {
    Require(ViewAt(play, arguments.Text(0)).IsEnabled(), "it is disabled");
}

void ExpectDisabled(Playthrough& play, const Arguments& arguments) {
    Require(!ViewAt(play, arguments.Text(0)).IsEnabled(), "it is enabled");
}

/// `expect view opened PATH` and `expect view closed PATH`: whether the view there answers the pointer at all.
void ExpectViewOpened(Playthrough& play, const Arguments& arguments) {
    Require(ViewAt(play, arguments.Text(0)).IsOpened(), "it is closed");
}

void ExpectViewClosed(Playthrough& play, const Arguments& arguments) {
    Require(!ViewAt(play, arguments.Text(0)).IsOpened(), "it is open");
}

/// `expect report N "TEXT" ...`: exactly N lines of the analytics report hold every one of the texts; `N+` is at least N.
void ExpectReport(Playthrough& play, const Arguments& arguments) {
    play.RunFrames(1);
    const std::string content = Engine::ReadWholeFile(Orv::AnalyticsReport::DefaultFile()).value_or("");
    int count = 0;
    std::vector<std::string_view> lines;
    for (const auto line : std::views::split(content, '\n')) {
        const std::string_view text(line.begin(), line.end());
        if (text.empty()) continue;
        lines.push_back(text);
        bool holds = true;
        for (std::size_t i = 1; i < arguments.Count() && holds; ++i) holds = text.find(arguments.Text(i)) != text.npos;
        count += holds ? 1 : 0;
    }
    constexpr std::size_t kShown = 12;
    const auto last = lines.size() > kShown ? lines.end() - kShown : lines.begin();
    const bool isAtLeast = arguments.Text(0).ends_with('+');
    const int wanted = std::stoi(arguments.Text(0));
    Require(isAtLeast ? count >= wanted : count == wanted,
            fmt::format("{} lines hold it; the report ends with\n  {}", count,
                        fmt::join(std::vector<std::string_view>(last, lines.end()), "\n  ")));
}

/// `install app PACKAGE`: the desktop now has a launcher for the application, as its installer would leave.
void InstallApp(Playthrough& play, const Arguments& arguments) {
    const auto share = play.options.dataFolder / "share";
    Engine::WriteWholeFile(share / "applications" / (arguments.Text(0) + ".desktop"), "[Desktop Entry]\nType=Application\n");
    const char* folders = std::getenv("XDG_DATA_DIRS");
    const std::string searched = share.string() + ":" + (folders ? folders : "/usr/local/share:/usr/share");
    setenv("XDG_DATA_DIRS", searched.c_str(), 1);
}

/// `expect opened "ADDRESS"`: the last page that the game opened in the browser.
void ExpectOpened(Playthrough& play, const Arguments& arguments) {
    const std::string& opened = play.Game().GetWorld().Get<Engine::Window>().LastOpenedUrl();
    Require(opened == arguments.Text(0), "the last page opened is '" + opened + "'");
}

}  // namespace

Steps SocialSteps() {
    return {{"seed rivals", SeedRivals},
            {"guest says", GuestSays},
            {"on the page send", SendPageForm},
            {"expect opened page", ExpectOpenedPage},
            {"expect feedback kept", ExpectFeedbackKept},
            {"the browser fails", BrowserFails},
            {"seed wallet", SeedWallet},
            {"open clans", OpenClans},
            {"end clan upkeep", EndClanUpkeep},
            {"guest joins the clan", GuestJoinsClan},
            {"guest applies to the clan", GuestAppliesToClan},
            {"expect guest", ExpectGuestInClan},
            {"guest is refused", GuestIsRefused},
            {"guest sends", GuestSends},
            {"guest sees contribution", GuestSeesContribution},
            {"expect view opened", ExpectViewOpened},
            {"expect view closed", ExpectViewClosed},
            {"settle week", SettleWeek},
            {"add rating", AddRating},
            {"clan invites player", ClanInvitesPlayer},
            {"expect chat line", ExpectChatLine},
            {"expect no chat line", ExpectNoChatLine},
            {"expect enabled", ExpectEnabled},
            {"expect disabled", ExpectDisabled},
            {"expect report", ExpectReport},
            {"install app", InstallApp},
            {"expect opened", ExpectOpened}};
}

}  // namespace Testing
