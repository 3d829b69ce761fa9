#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "backend/server/form.h"
#include "backend/server/player.h"
#include "backend/server/player_records.h"
#include "backend/server/refusal.h"
#include "backend/server/world.h"

namespace Backend {

/// Thrown by `Call::Slowly` for the router to do.
struct SlowWork {
    std::string key;
    std::function<std::string()> work;
};

/// One request as its handler sees it. It is one transaction: all of it is stored, or, after a `Refusal`, none.
class Call {
public:
    using SlowResults = std::map<std::string, std::string>;
    using LaterPart = std::function<void(Json& answer, const World& world)>;

    Call(World& world, std::string path, const Form& form, std::string from = {}, const SlowResults* slowResults = nullptr)
        : form(form), path(std::move(path)), from(std::move(from)), m_world(world), m_slowResults(slowResults) {}

    const Form& form;
    const std::string path;
    const std::string from;        ///< The address that the request came from; empty for one from inside.
    Json answer = Json::Object();  ///< "status" and "profileChanges" are added afterwards.

    /// The player whose session token came with the request. Refuses the request when the token is unknown.
    Player& Me();
    /// His id, found without reading his record.
    int MyId();
    /// The text of a member of his profile as this request has it so far, as `Json::Dump` writes it, read without the rest
    /// of his record unless the request has read it already. None when it is absent, and when the stored profile is no
    /// document, which `Me` then mends.
    std::optional<std::string> MyProfileMemberText(std::string_view key);
    /// For requests that come before there is a token: the player of the device. An unknown device gets a new player, and
    /// its id in the answer, unless its address has made as many as it may lately. `Me` is that player from then on.
    Player& MeByDevice();
    /// Ends the device's session, if it has one, and gives the token of a new one. Implies `MeByDevice`.
    std::string OpenSession();
    /// Hands the device and its session over to another player.
    void SwitchDeviceTo(int playerId);

    /// Any player, to read or to change; null when there is none.
    Player* FindPlayer(int id);
    /// Whether this request has read the player's record, and so may have changed what others see of him.
    bool HasRead(int id) const { return m_players.contains(id); }
    /// What others see of a player, as this request has changed it so far, read without the rest of his record unless he
    /// has no summary yet. None when there is no such player.
    std::optional<PlayerSummary> Summary(int id);

    /// True only the first time that this player is said to do `deed`, so that a repeated request pays nothing twice.
    bool FirstTime(std::string_view deed);
    /// Puts a member of the profile among the changes even if it is as it was.
    void Report(std::string key) { m_reported.insert(std::move(key)); }

    const Json& Content(std::string_view name) const { return m_world.Content(name); }
    const ServerSettings& Settings() const { return m_world.Settings(); }
    Database& Db() { return m_world.Db(); }
    Random& Dice() { return m_world.Dice(); }
    std::int64_t Now() const { return m_now; }  ///< Unix seconds; the same throughout the request.

    /// Work that takes long and needs nothing stored, such as a password's hash. It runs outside the lock that every request
    /// takes, and then the request starts again and finds its result here under `key`. `work` must own what it uses.
    const std::string& Slowly(const std::string& key, std::function<std::string()> work);
    bool HasDoneSlowly(const std::string& key) const { return m_slowResults && m_slowResults->contains(key); }

    /// A part of the answer that takes long to make and reads only the content and what `part` owns, such as values taken now.
    /// It is made once the request is stored and the lock that every request takes is let go, and such an answer is not kept
    /// for a retry.
    void AnswerLater(LaterPart part) { m_laterParts.push_back(std::move(part)); }
    bool HasLaterParts() const { return !m_laterParts.empty(); }
    std::vector<LaterPart> TakeLaterParts() { return std::exchange(m_laterParts, {}); }

    SignInGuard& SignIns() { return m_world.SignIns(); }
    /// Of rates that senders share out, such as chat lines.
    Allowances& Shares() { return m_world.Shares(); }
    SummedStandings& Standings() { return m_world.Standings(); }
    const BattleWitness* Witness() const { return m_world.Settings().witness.get(); }

    /// Stores the players that were changed and completes the answer.
    void Conclude();

private:
    /// A player as the call changes it, beside the stored copy that the changes are found against.
    struct Loaded {
        Player current;
        Player stored;
    };

    /// A new soldier, as the starting profile makes him.
    Player NewPlayer(int id) const;
    /// A new soldier for an account whose record cannot be read and has no good copy: he brings no money.
    Player RemadePlayer(int id) const;
    Player& CreatePlayer();
    void AddProfileChanges(const Loaded& player);
    /// Whether the caller's ledger holds notices that he has not been told of, read without his record if it is not loaded.
    bool HasUntoldNotices();

    World& m_world;
    const SlowResults* m_slowResults;
    std::int64_t m_now = m_world.Now();
    std::map<int, Loaded> m_players;
    Player* m_me = nullptr;
    int m_myId = 0;              ///< Of the session, once its token has been checked.
    bool m_isNewPlayer = false;  ///< Counted against the address once the request is stored.
    std::string m_deviceDigest;
    std::set<std::string> m_reported;
    std::vector<LaterPart> m_laterParts;
};

}  // namespace Backend
