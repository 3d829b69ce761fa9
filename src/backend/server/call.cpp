#include "backend/server/call.h"

#include <algorithm>

#include "backend/rules/loadouts.h"
#include "backend/server/machine_guest.h"
#include "backend/server/money_tally.h"
#include "engine/core/crypto.h"

namespace Backend {

const std::string& Call::Slowly(const std::string& key, std::function<std::string()> work) {
    if (!HasDoneSlowly(key)) throw SlowWork{key, std::move(work)};
    return m_slowResults->at(key);
}

Player& Call::Me() {
    if (!m_me) m_me = FindPlayer(MyId());
    return *m_me;
}

int Call::MyId() {
    if (m_me) return m_me->id;
    if (m_myId) return m_myId;
    auto session =
        Db().FirstRow("SELECT player_id, digest FROM devices WHERE token_digest = ?", {Sha512Hex(form.Text("token", ""))});
    Require(session.has_value(), Error::PlayerUnknownToken);
    m_deviceDigest = session->Text(1);
    m_myId = static_cast<int>(session->Int(0));
    return m_myId;
}

std::optional<std::string> Call::MyProfileMemberText(std::string_view key) {
    if (m_me || m_players.contains(MyId())) {
        const Json* member = std::as_const(Me().profile).Find(key);
        return member ? std::optional(member->Dump()) : std::nullopt;
    }
    // The stored profile was written by `Json::Dump`, and the database gives a member's text as it stands there.
    const auto row = Db().FirstRow("SELECT CASE WHEN json_valid(profile) THEN profile -> ? END FROM players WHERE id = ?",
                                   {"$." + std::string(key), MyId()});
    if (!row || !std::holds_alternative<std::string>(row->cells.at(0))) return std::nullopt;
    return row->Text(0);
}

bool Call::HasUntoldNotices() {
    if (m_me) return m_me->ledger.Contains("noticesUntold");
    // A ledger that is no document counts, so that `Me` mends it.
    const auto row = Db().FirstRow(
        "SELECT CASE WHEN json_valid(ledger) THEN json_type(ledger, '$.noticesUntold') IS NOT NULL ELSE 1 END FROM players "
        "WHERE id = ?",
        {MyId()});
    return row && row->Int(0) != 0;
}

Player& Call::MeByDevice() {
    if (m_me) return *m_me;
    m_deviceDigest = Sha512Hex(form.Text("device", ""));
    if (auto known = Db().FirstRow("SELECT player_id FROM devices WHERE digest = ?", {m_deviceDigest})) {
        m_me = FindPlayer(static_cast<int>(known->Int(0)));
        return *m_me;
    }
    // A request from inside the process has no address and no share to keep to.
    Require(m_world.NewPlayers().Allows(from, static_cast<double>(m_now)), Error::ServerError);
    m_isNewPlayer = true;
    const std::string device = RandomToken();
    answer["device"] = device;
    m_deviceDigest = Sha512Hex(device);
    m_me = &CreatePlayer();
    Db().Run("INSERT INTO devices (digest, player_id) VALUES (?, ?)", {m_deviceDigest, m_me->id});
    return *m_me;
}

std::string Call::OpenSession() {
    MeByDevice();
    std::string token = RandomToken();
    Db().Run("UPDATE devices SET token_digest = ? WHERE digest = ?", {Sha512Hex(token), m_deviceDigest});
    return token;
}

void Call::SwitchDeviceTo(int playerId) {
    MeByDevice();
    m_me = FindPlayer(playerId);
    Require(m_me != nullptr);
    Db().Run("UPDATE devices SET player_id = ? WHERE digest = ?", {playerId, m_deviceDigest});
}

Player Call::NewPlayer(int id) const {
    Player player{id, Content("starting_profile"), Json::Object()};
    if (std::as_const(player.profile)["NickName"].AsString().empty()) player.profile["NickName"] = "Recruit" + std::to_string(id);
    return player;
}

Player Call::RemadePlayer(int id) const {
    // The account had its starting money before its record was damaged, and may have had the day's rewards.
    Player player = NewPlayer(id);
    player.profile["Silver"] = 0;
    player.profile["Gold"] = 0;
    player.ledger[kRemadeAt] = m_now;
    return player;
}

Player& Call::CreatePlayer() {
    Db().Run("INSERT INTO players (profile, ledger) VALUES ('{}', '{}')");
    const int id = static_cast<int>(Db().LastInsertedId());
    const Player player = NewPlayer(id);
    StorePlayerRecord(Db(), player);
    if (Settings().isMachinesOwn) MarkMachinePlayer(Db(), id);
    Loaded& loaded = m_players[id] = {player, player};
    return loaded.current;
}

Player* Call::FindPlayer(int id) {
    if (!m_players.contains(id)) {
        auto row = Db().FirstRow("SELECT profile, ledger FROM players WHERE id = ?", {id});
        if (!row) return nullptr;
        const std::string profile = row->Text(0);
        const std::string ledger = row->Text(1);
        std::optional<Player> player = ReadPlayerRecord(id, profile, ledger);
        if (!player) player = RecoverPlayerRecord(Db(), id, profile, ledger, RemadePlayer(id), m_now);
        Player stored = *player;
        m_players[id] = {std::move(*player), std::move(stored)};
    }
    return &m_players[id].current;
}

std::optional<PlayerSummary> Call::Summary(int id) {
    if (const auto loaded = m_players.find(id); loaded != m_players.end()) {
        PlayerSummary summary = SummaryOf(loaded->second.current);
        if (const auto stored = ReadPlayerSummary(Db(), id))
            summary.lastActive = std::max(summary.lastActive, stored->lastActive);
        return summary;
    }
    if (auto summary = ReadPlayerSummary(Db(), id)) return summary;
    const Player* player = FindPlayer(id);
    return player ? std::optional(SummaryOf(*player)) : std::nullopt;
}

bool Call::FirstTime(std::string_view deed) {
    return Db().Run("INSERT OR IGNORE INTO deeds VALUES (?, ?)", {Me().id, std::string(deed)}) > 0;
}

void Call::Conclude() {
    // Taken only now: a request can be run again after slow work, and one that is refused makes nobody.
    if (m_isNewPlayer) m_world.NewPlayers().Take(from, static_cast<double>(m_now));
    // An answer that carries the whole profile needs no changes, and the one that opens a session comes too early for any.
    const bool hasChanges = (m_me || m_myId) && !answer.Contains("profile") && !answer.Contains("token");
    if (hasChanges && HasUntoldNotices()) {
        Me().ledger.Erase("noticesUntold");
        Report("Notifications");
    }
    bool isMyProfileChanged = false;
    for (auto& [id, player] : m_players) {
        // Looking up an absent member through a mutable document leaves a null behind.
        player.current.profile.Members().EraseIf([](const auto& member) { return member.second.IsNull(); });
        const bool isProfileChanged = player.current.profile != player.stored.profile;
        isMyProfileChanged = isMyProfileChanged || (m_me && id == m_me->id && isProfileChanged);
        if (!isProfileChanged && player.current.ledger == player.stored.ledger) continue;
        Require(ReadsBack(player.current));
        TallyReceived(Db(), player.stored, player.current);
        StorePlayerRecord(Db(), player.current);
    }
    if (hasChanges && m_me && (isMyProfileChanged || !m_reported.empty())) AddProfileChanges(m_players.at(m_me->id));
    answer["status"] = 1;
}

void Call::AddProfileChanges(const Loaded& player) {
    for (const auto& [key, value] : player.current.profile.Members()) {
        if (key == "Zerez") {
            // The units are sent with the ammunition of their weapons, which changes with the weapons and the presets.
            Json units = UnitsAsSent(*this, player.current);
            if (units != UnitsAsSent(*this, player.stored) || m_reported.contains(key))
                answer["profileChanges"].Members().TryAdd(key, std::move(units));
            continue;
        }
        if (value == player.stored.profile[key] && !m_reported.contains(key)) continue;
        answer["profileChanges"].Members().TryAdd(key, value);
    }
}

}  // namespace Backend
