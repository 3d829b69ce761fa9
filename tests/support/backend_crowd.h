#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/backend_speaker.h"

namespace Backend {

/// Longer than any request of a bystander takes beside an attack, in seconds; one waited 10 s.
inline constexpr double kPromptly = 0.5 * kSlowdown;
/// The share beside an attack of what he is served beside as many players asking for something else. Two measures of two
/// seconds each differ by half on their own on a machine busy with other work; the board summed at each request left him a
/// hundredth.
inline constexpr double kShareBesideOthers = 0.25;

/// The attacked server on a clock that the test moves, and the attackers, each a thread of its own that repeats an attack
/// from its address of the loopback range until the test stops them.
class Crowd : public testing::Test {
protected:
    ServerSettings Settings() {
        return {.signingKey = "key", .clock = [this] { return now.load(); }, .seed = 1, .newPlayersPerAddress = {200, 3600}};
    }

    /// A signed-in player of a level that may chat, from `address`.
    Speaker& Player(const char* address) {
        Speaker& speaker = players.emplace_back(server, address);
        speaker.SignUp();
        return speaker;
    }
    void Attack(Speaker& attacker, std::function<void(Speaker&)> round) {
        attackers.emplace_back([&attacker, round = std::move(round)](const std::stop_token& stop) {
            while (!stop.stop_requested()) round(attacker);
        });
    }
    void StopAttacks() { attackers.clear(); }
    /// Senders from addresses of their own who start battle after battle, each with a batch of 40,000 tiny events, then
    /// one of as many as a batch may hold.
    void FloodWithEvents(int senders);
    /// Players from four addresses who ask for `path` over and over.
    void AskOverAndOver(const char* path);
    /// Readers from four addresses, each the friend of every one of `friends`: a friendship need not be mutual.
    std::vector<Speaker*> ReadersOf(const std::vector<int>& friends);
    /// `askers` ask for `path` over and over and read no answer, so that only the server's work counts.
    void AskUnread(const std::vector<Speaker*>& askers, const char* path);
    /// The bystander beside `askers` asking for `first`, and beside them asking for `second`, measured in turns of short
    /// rounds, so that a change of the machine's load counts for both alike: the median rate and the longest wait of each.
    std::pair<Bystander, Bystander> BystandingInTurns(const std::vector<Speaker*>& askers, const char* first, const char* second);
    /// The commander of a clan of nine, whose records are all swollen to the most that a save keeps.
    Speaker& SwollenClansCommander();
    /// A guest whom a founder invited into a clan, left it and founded the next, `invitations` times.
    Speaker& InvitedClanAfterClan(int invitations);

    Bystander Bystanding(double seconds = 2) { return Measure(server, seconds); }
    /// Asserts that the bystander fared nearly as well as beside the baseline, which is the quiet server unless it is given.
    void ExpectServedPromptly(const Bystander& seen, std::string_view attack, std::optional<Bystander> baseline = {}) {
        const Bystander usual = baseline.value_or(quiet);
        fmt::print("beside {}: {:.0f} requests a second, the longest waited {:.0f} ms; without: {:.0f} a second\n", attack,
                   seen.rate, seen.worstWait * 1000, usual.rate);
        EXPECT_LT(seen.worstWait, kPromptly) << attack;
        EXPECT_GT(seen.rate, usual.rate * (baseline ? kShareBesideOthers : kShareServed)) << attack;
    }

    void SetUp() override { quiet = Bystanding(1); }

    std::atomic<double> now = 1'800'000'000;
    GameServer server{Settings()};
    std::deque<Speaker> players;
    std::vector<std::jthread> attackers;
    Bystander quiet;
};

/// Swells a record to the most that a save keeps: 16 kB each of battle statistics, achievements and lessons.
void Swell(Backend::Player& player);
/// Gives `authors` new players records swollen to the most that a save keeps, and a line of each in the country's room and a
/// battle on this week's board. Gives their ids.
std::vector<int> SwellAuthors(GameServer& server, int authors);
/// Changes a signed-in player's record between requests.
void Edit(GameServer& server, Speaker& player, const std::function<void(Backend::Player&)>& change);
int IdOf(GameServer& server, Speaker& player);
/// Founds a clan through the form of the clan's page, as a browser posts it.
void FoundClan(GameServer& server, Speaker& founder, const std::string& name);
/// Seconds that a request of `first` for `firstPath` takes, and one of `second` for `secondPath`: the medians of a few, asked
/// in turns, so that a busy moment of the machine counts little and for both alike.
std::pair<double, double> TypicalSeconds(Speaker& first, std::string_view firstPath, Speaker& second,
                                         std::string_view secondPath);

}  // namespace Backend
