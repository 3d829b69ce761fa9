/*
 * Founds clans and changes who belongs to them and in what rank, partly through plain pages with
 * forms and partly through requests that fill fields of the answer. A handler loads a clan,
 * changes it in memory and has to call Store for the change to last, while invitations and the ban
 * on joining lie in the player's own profile. Applications and invitations both end in Admit,
 * which checks the conditions of entry anew. The page handlers show a sentence when a condition
 * fails, and the others refuse the request with an error.
 */
#include "backend/routes/clan_membership.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/rules/catalogue.h"
#include "backend/rules/clan.h"
#include "backend/rules/community.h"
#include "backend/rules/tournament.h"
#include "backend/server/page.h"
#include "backend/server/well_formed_text.h"
#include "engine/core/text.h"

namespace Backend {
namespace {

// Unix seconds until which the player may join no clan; LeaveClan writes it and RequireAdmissible
// reads it.
constexpr auto kBanKey = "EndBanTimeForJoinClan";
/// Invitations that a player keeps, the latest: each carries its clan's whole description, and other players may send
/// any number of them.
constexpr std::ptrdiff_t kInvitationsKept = 3;

int Rule(const Call& call, std::string_view name) {
    return Option(call, "ClanSettings")[name].AsInt();
}

// Both lengths are included in the range. Bytes are taken as unsigned, since the bytes of a letter
// beyond ASCII could otherwise be negative and count as control characters.
bool IsPlainText(const std::string& text, int shortest, int longest) {
    const auto isMarkup = [](unsigned char c) { return c < ' ' || c == '<' || c == '>'; };
    return IsUtf8(text) && TextLength(text) >= shortest && TextLength(text) <= longest && std::ranges::none_of(text, isMarkup);
}

Clan ClanNamedBy(Call& call, std::string_view field) {
    auto clan = Clan::Find(call, call.form.Int(field));
    Require(clan.has_value());
    return std::move(*clan);
}

// Shared by applying, inviting and admitting, so the player is checked again on entry: between an
// application and its acceptance he may have joined another clan, or the clan may have filled up.
// The first condition that fails decides the error. A ban that ends exactly now no longer holds,
// and a refusal for a ban carries its end.
void RequireAdmissible(Call& call, const Clan& clan, const Player& player) {
    Require(!Clan::Of(call, player), Error::ClanMemberAlreadyInClan);
    Require(LevelOf(player) >= Rule(call, "minLevelRequest"), Error::ClanLowLevelForJoinClan);
    if (const std::int64_t banEnd = player.profile[kBanKey].AsInt64(); banEnd > call.Now())
        throw Refusal{Error::ClanBanOnEntry, Json::Object({{kBanKey, banEnd}})};
    Require(!clan.IsFull(call), Error::ClanIsFull);
}

void Admit(Call& call, Clan& clan, const Player& player) {
    // Accepting a member again changes nothing, and is no error.
    if (clan.RankOf(player.id) != ClanRank::Stranger) return;
    RequireAdmissible(call, clan, player);
    clan.members.push_back({.id = player.id});
    clan.Store(call);
}

void RemoveMember(Clan& clan, int playerId) {
    std::erase_if(clan.members, [playerId](const ClanMember& member) { return member.id == playerId; });
}

std::string Headline(const Call& call, const Clan& clan) {
    return fmt::format("{}: level {}, {} of {} members. {}", clan.name, clan.state["level"].AsInt(), clan.members.size(),
                       clan.Terms(call)["places"].AsInt(), clan.state["slogan"].AsString());
}

/// A new clan starts with the first bonus of the catalogue in force.
int FirstClanBonus(const Call& call) {
    // Entries without levels are passed over: of entry 4 with none and entry 7 with two, the
    // answer is 7. With no entry that has levels it is -1.
    for (const Json& entry : call.Content("catalogue/buffs").Items()) {
        if (entry["levels"].Size() > 0) return entry["id"].AsInt();
    }
    return -1;
}

// Read both ways: NameOf looks up the name of a rank, and SetMemberRank the rank of a typed name,
// which it puts in lower case first, so names here must be in lower case.
constexpr std::pair<const char*, ClanRank> kRankNames[] = {{"commander", ClanRank::Commander},
                                                           {"deputy", ClanRank::Deputy},
                                                           {"officer", ClanRank::Officer},
                                                           {"soldier", ClanRank::Soldier}};

const char* NameOf(ClanRank rank) {
    const auto* named = std::ranges::find(kRankNames, rank, &std::pair<const char*, ClanRank>::second);
    return named != std::end(kRankNames) ? named->first : "stranger";
}

std::string NickName(Call& call, int playerId) {
    return call.Summary(playerId).value_or(PlayerSummary{}).nickName.AsString();
}

/// Leaves the latest `kept` of the clan notices that are invitations, and every other notice.
void ForgetOldestInvitations(Json& notices, std::ptrdiff_t kept) {
    const auto isInvitation = [](const Json& notice) { return notice["Event"] == "invite"; };
    auto& items = notices.Items();
    // New notices are pushed at the end, so the first invitation found is the oldest. With three
    // invitations and two to keep, the surplus is 1 and one goes; a surplus of zero or less
    // removes nothing.
    for (std::ptrdiff_t surplus = std::ranges::count_if(items, isInvitation) - kept; surplus > 0; --surplus)
        items.erase(std::ranges::find_if(items, isInvitation));
}

}  // namespace

void ShowClanPage(Call& call) {
    if (const auto clan = Clan::Of(call, call.Me())) {
        std::vector<std::string> lines{Headline(call, *clan)};
        for (const ClanMember& member : clan->members)
            lines.push_back(fmt::format("{} ({})", NickName(call, member.id), NameOf(member.rank)));
        ShowPage(call, clan->name, lines);
        // A higher rank compares as smaller, so this holds for the commander and the deputies.
        // Hiding the form is not the check: SetMemberRank tests the ranks itself.
        if (clan->RankOf(call.Me().id) <= ClanRank::Deputy) {
            call.answer[kPageKey] = call.answer[kPageKey].AsString() +
                                    "<p>To set a member's rank, give the name and one of deputy, officer or soldier.</p>";
            AddPageForm(call, "/public/clan/rank", {"member", "rank"});
        }
        return;
    }
    const Money price = Money::From(Option(call, "ClanSettings")["createPrice"]);
    ShowPage(call, "Found a clan",
             {fmt::format("It takes level {} and costs {} {}.", Rule(call, "minLevelCreator"), price.amount, price.currency)});
    AddPageForm(call, "/public/clan/found", {"name", "slogan"});
}

void ShowClanSearchPage(Call& call) {
    std::vector<std::string> lines{"To ask to join a clan, pick one of its members in the chat."};
    for (const Clan& clan : Clan::All(call)) lines.push_back(Headline(call, clan));
    ShowPage(call, "Clans", lines);
}

void FoundClan(Call& call) {
    Player& me = call.Me();
    // A form that is sent twice shows the clan that the first one founded, and costs nothing more.
    if (Clan::Of(call, me)) return ShowClanPage(call);
    const std::string name = Trim(call.form.Text("name"));
    const std::string slogan = Trim(call.form.Text("slogan", ""));
    const Money price = Money::From(Option(call, "ClanSettings")["createPrice"]);
    // The whole list is worked out before the loop reads it, and the first that fails gives the
    // message. Nothing is paid or stored until all of them hold.
    const std::pair<bool, const char*> conditions[] = {
        {LevelOf(me) >= Rule(call, "minLevelCreator"), "Your level is too low."},
        {Balance(me, price.currency) >= price.amount, "You cannot afford it."},
        {IsPlainText(name, Rule(call, "minLengthClanName"), Rule(call, "maxLengthClanName")), "That name will not do."},
        {IsPlainText(slogan, 0, Rule(call, "maxLengthClanDescription")), "That slogan will not do."},
        {!call.Db().FirstRow("SELECT id FROM clans WHERE name = ?", {name}), "That name is taken."}};
    for (const auto& [holds, otherwise] : conditions) {
        if (!holds) return ShowPage(call, "No clan was founded", {otherwise});
    }

    Pay(me, price);
    // The row is inserted with the name alone to get an id, which must be read before any other
    // insert; Store then writes the rest.
    call.Db().Run("INSERT INTO clans (name) VALUES (?)", {name});
    const Clan clan{.id = static_cast<int>(call.Db().LastInsertedId()),
                    .name = name,
                    .members = {{.id = me.id, .rank = ClanRank::Commander}},
                    .state = Json::Object({{"slogan", slogan},
                                           {"level", 1},
                                           {"commonFee", 0},
                                           {"maintenanceEnds", call.Now() + Rule(call, "maintenanceInterval") * kSecondsPerDay},
                                           {"maintenancePremium", false},
                                           {"enabledBuff", FirstClanBonus(call)},
                                           {"contributions", Json::Array()},
                                           {"coffers", Json::Object({{"Silver", 0}, {"Gold", 0}})}})};
    clan.Store(call);
    ShowClanPage(call);
}

void SetMemberRank(Call& call) {
    auto clan = Clan::Of(call, call.Me());
    if (!clan) return ShowClanPage(call);
    const std::string name = Trim(call.form.Text("member", ""));
    const std::string rankName = ToLower(Trim(call.form.Text("rank", "")));
    const auto member =
        std::ranges::find_if(clan->members, [&](const ClanMember& each) { return NickName(call, each.id) == name; });
    const auto* rank = std::ranges::find(kRankNames, rankName, &std::pair<const char*, ClanRank>::first);
    const ClanRank mine = clan->RankOf(call.Me().id);
    // Only a higher rank may change a member's, and only to a rank below its own.
    const std::pair<bool, const char*> conditions[] = {
        {member != clan->members.end(), "No member has that name."},
        {rank != std::end(kRankNames) && rank->second != ClanRank::Commander, "That is no rank that can be given."},
        {member != clan->members.end() && mine < member->rank, "You may not change that member's rank."},
        {rank != std::end(kRankNames) && mine < rank->second, "You may not give that rank."}};
    // All four are worked out even when the first fails, which is why the later ones test the
    // iterators again before they follow them. A member's own rank is not below itself, so nobody
    // can change his own; a deputy can make a soldier an officer, but not a deputy.
    for (const auto& [holds, otherwise] : conditions) {
        if (!holds) return ShowPage(call, "No rank was changed", {otherwise});
    }
    member->rank = rank->second;
    clan->Store(call);
    ShowClanPage(call);
}

void DescribeAnyClan(Call& call) {
    call.answer["clanInfo"] = DescribeClan(call, ClanNamedBy(call, "clanId"));
}

void DescribeClanTournament(Call& call) {
    call.answer["tournament"] = DescribeTournament(call);
}

void ApplyToClan(Call& call) {
    Clan clan = ClanNamedBy(call, "clanId");
    RequireAdmissible(call, clan, call.Me());
    Require(std::ranges::count(clan.applicants, call.Me().id) == 0, Error::ClanPlayerAlreadyAddedRequest);
    clan.applicants.push_back(call.Me().id);
    clan.Store(call);
}

void AcceptApplicant(Call& call) {
    Clan clan = Clan::OfCaller(call, ClanRank::Deputy);
    const Player& applicant = OtherPlayer(call);
    // Somebody who has not applied, or whose application was withdrawn by a refusal, is passed
    // over without an error.
    if (std::ranges::count(clan.applicants, applicant.id) > 0) Admit(call, clan, applicant);
}

void RefuseApplicant(Call& call) {
    Clan clan = Clan::OfCaller(call, ClanRank::Deputy);
    // An id that is not in the list erases nothing, so a repeated refusal does no harm.
    std::erase(clan.applicants, call.form.Int("playerId"));
    clan.Store(call);
}

void InviteToClan(Call& call) {
    const Clan clan = Clan::OfCaller(call, ClanRank::Officer);
    Player& guest = OtherPlayer(call);
    RequireAdmissible(call, clan, guest);
    Json& notices = guest.profile["ClanNotification"];
    // The notice's id is the clan's id as text, which allows one open invitation from each clan
    // and lets AnswerClanNotice find the clan again from it.
    const std::string id = std::to_string(clan.id);
    Require(!FindBy(notices, "id", id), Error::ClanPlayerAlreadyAddedRequest);
    // One fewer than the limit is left, to make place for the notice pushed next. This comes after
    // the checks, so a refused invitation pushes no older one out.
    ForgetOldestInvitations(notices, kInvitationsKept - 1);
    notices.Push(
        Json::Object({{"id", id}, {"Event", "invite"}, {"IsShowHoldOverButton", true}, {"ClanInfo", DescribeClan(call, clan)}}));
}

void AnswerClanNotice(Call& call) {
    const std::string& id = call.form.Text("id");
    const std::string& action = call.form.Text("action");
    Json& notices = call.Me().profile["ClanNotification"];
    Json* notice = FindBy(notices, "id", id);
    // The notice must be in the caller's own profile, so an id without one admits him nowhere.
    if (!notice) return;
    if (action == "ClanAwardReceive") return ReceiveClanAward(call, id);
    // A postponed notice stays in the list and can still be accepted later.
    if (action == "PostponeClan") {
        (*notice)["IsShowHoldOverButton"] = false;
        return;
    }
    // Accepting and any action not named above both remove the notice. The pointer found above
    // leads into this list, and must not be used from here on.
    std::erase_if(notices.Items(), [&](const Json& each) { return each["id"] == id; });
    if (action != "AcceptClan") return;
    if (auto clan = Clan::Find(call, call.form.Int("id"))) Admit(call, *clan, call.Me());
}

void ExcludeMembers(Call& call) {
    Clan clan = Clan::OfCaller(call, ClanRank::Deputy);
    const Json ids = call.form.Document("playerId");
    for (const Json& id : ids.Items()) {
        // Only members of a lower rank than the caller's can be excluded, which also keeps him
        // from naming himself. The clan is stored once after the loop, so one forbidden id leaves
        // the stored clan as it was, even when earlier ids were allowed.
        Require(clan.RankOf(id.AsInt()) > clan.RankOf(call.Me().id), Error::ClanMemberPermissionDenied);
        RemoveMember(clan, id.AsInt());
    }
    clan.Store(call);
}

void LeaveClan(Call& call) {
    auto clan = Clan::Of(call, call.Me());
    if (!clan) return RefreshClanInfo(call);
    // Read before the removal, after which the list no longer tells his rank.
    const bool wasCommander = clan->RankOf(call.Me().id) == ClanRank::Commander;
    RemoveMember(*clan, call.Me().id);
    // The first member left takes over whatever his rank, even when a deputy stands later in the
    // list. The last member to leave has no successor, and front() must not be called on an empty
    // list.
    if (wasCommander && !clan->members.empty()) clan->members.front().rank = ClanRank::Commander;
    // The ban holds for every clan, the one just left included. ExcludeMembers sets none, so an
    // excluded player may join another at once.
    call.Me().profile[kBanKey] = call.Now() + kSecondsPerDay;
    clan->Store(call);
}

}  // namespace Backend
