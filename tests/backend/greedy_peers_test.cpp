// One request, one address or one player that would take the game server from everyone else, tried over HTTP as he tried it:
// he stalls nobody, fills nothing and locks nobody out.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <numeric>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/game_server.h"
#include "engine/core/crypto.h"
#include "engine/http/url.h"
#include "support/backend_fixture.h"
#include "support/backend_speaker.h"
#include "support/engine_raw_connection.h"
#include "support/engine_temporary_folder.h"
#include "support/rounds.h"

namespace Backend {
namespace {

using Clock = std::chrono::steady_clock;
using Line = Testing::RawConnection;

/// Players who post 15 MB of unit ids each, signed as the game signs, over and over from one address, for as long as they
/// live. Parsed under the common lock, each such request held it for seconds.
class HugeSenders {
public:
    HugeSenders(GameServer& server, int senders) {
        Speaker attacker(server, "127.0.0.2");
        EXPECT_EQ(StatusOf(attacker.Post("/options/load")), 1);
        std::string ids = "[1";
        ids.reserve(15 << 20);
        while (ids.size() < (15 << 20) - 2) ids += ",1";
        ids += "]";
        const std::string body = attacker.Body({{"unitId", ids}});
        m_request = PostBytes("/units/unlock", body, attacker.Signature(body));
        for (int each = 0; each < senders; ++each) {
            m_senders.emplace_back([this, port = PortOf(server)](const std::stop_token& stop) {
                while (!stop.stop_requested()) {
                    Line line(port, "127.0.0.2");
                    line.Send(m_request);
                    m_served += line.ReadToEnd().starts_with("HTTP/1.1 200") ? 1 : 0;
                }
            });
        }
    }

    /// Stops them, and tells how many of their requests were served.
    int Stop() {
        m_senders.clear();
        return m_served;
    }

private:
    std::string m_request;
    std::atomic<int> m_served = 0;
    std::vector<std::jthread> m_senders;
};

/// A gzip stream of `runs` times 258 letters and one more, packed as tightly as fixed codes allow: the first letter, then copies
/// of 258 bytes from one back, 13 bits each.
std::string Packed(std::size_t runs) {
    std::string packed("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
    std::uint32_t pending = 0;
    int pendingBits = 0;
    const auto put = [&](std::uint32_t value, int bits) {
        pending |= value << pendingBits;
        for (pendingBits += bits; pendingBits >= 8; pendingBits -= 8, pending >>= 8) packed += static_cast<char>(pending & 0xFF);
    };
    // Codes go most significant bit first, all else least.
    const auto code = [&](std::uint32_t value, int bits) {
        for (int bit = bits - 1; bit >= 0; --bit) put((value >> bit) & 1, 1);
    };
    constexpr std::uint32_t kLetterCode = 0x30 + 'a';
    constexpr std::uint32_t kLongestCopyCode = 0xC5;
    put(1, 1);  // the last block
    put(1, 2);  // of fixed codes
    code(kLetterCode, 8);
    for (std::size_t run = 0; run < runs; ++run) {
        code(kLongestCopyCode, 8);
        code(0, 5);  // from one back
    }
    code(0, 7);  // the end of the block
    if (pendingBits > 0) put(0, 8 - pendingBits);
    const std::size_t size = 258 * runs + 1;
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t each = 0; each < size; ++each) {
        crc ^= 'a';
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    for (const std::uint32_t word : {~crc, static_cast<std::uint32_t>(size)}) {
        for (int shift = 0; shift < 32; shift += 8) packed += static_cast<char>((word >> shift) & 0xFF);
    }
    return packed;
}

/// Senders without the signing key, each from an address of its own, who post a packed body that unpacks to the most that
/// its route takes, four a second each, for as long as they live.
class PackedSenders {
public:
    PackedSenders(const GameServer& server, int senders) {
        const std::string body = Packed(((8 << 20) - 1) / 258);
        m_request = fmt::format("POST /upload/screenshot HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                "application/x-www-form-urlencoded\r\nContent-Encoding: gzip\r\nX-SIGNATURE: 0\r\n"
                                "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                                body.size(), body);
        for (int each = 0; each < senders; ++each) {
            m_senders.emplace_back(
                [this, port = PortOf(server), from = fmt::format("127.0.7.{}", each + 1)](const std::stop_token& stop) {
                    for (auto next = Clock::now(); !stop.stop_requested(); next += std::chrono::milliseconds(250)) {
                        Line line(port, from.c_str());
                        line.Send(m_request);
                        const std::string answer = line.ReadToEnd();
                        ++m_sent;
                        m_refused += answer.starts_with("HTTP/1.1 415") ? 1 : 0;
                        std::this_thread::sleep_until(next);
                    }
                });
        }
    }

    std::size_t RequestBytes() const { return m_request.size(); }
    /// Stops them, and tells how many of their requests were sent and how many refused as packed.
    std::pair<int, int> Stop() {
        for (std::jthread& sender : m_senders) sender.request_stop();
        m_senders.clear();
        return {m_sent, m_refused};
    }

private:
    std::string m_request;
    std::atomic<int> m_sent = 0;
    std::atomic<int> m_refused = 0;
    std::vector<std::jthread> m_senders;
};

/// Connections from one address that dribble the head of a request, a byte each half second, and come again once they are
/// cut, for as long as it lives.
class Dribblers {
public:
    Dribblers(const GameServer& server, int count) : m_lines(count) {
        m_dribbling = std::jthread([this, port = PortOf(server)](const std::stop_token& stop) {
            constexpr std::string_view kStart = "POST /options/photon HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
            while (!stop.stop_requested()) {
                int open = 0;
                for (auto& line : m_lines) {
                    if (!line || line->IsHungUp()) {
                        line = std::make_unique<Line>(port, "127.0.0.2");
                        line->Send(kStart);
                    } else {
                        open += line->Send("x") ? 1 : 0;
                    }
                }
                m_held = open;
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            }
        });
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    /// Those that the server was still hearing out at the last round.
    int Held() const { return m_held; }

private:
    std::vector<std::unique_ptr<Line>> m_lines;
    std::atomic<int> m_held = 0;
    std::jthread m_dribbling;
};

TEST(GreedyPeers, HugeRequestsAreRefusedUnreadAndHoldUpNobody) {
    GameServer server({.signingKey = "key", .seed = 1});
    const Bystander calm = Measure(server, 2);
    HugeSenders attack(server, 2);
    const Bystander seen = Measure(server, 2);
    fmt::print("while two senders post 15 MB each: {:.0f} requests a second, the longest waited {:.0f} ms; without: {:.0f}\n",
               seen.rate, seen.worstWait * 1000, calm.rate);
    EXPECT_LT(seen.worstWait, 1) << "one waited 2.2 s";
    EXPECT_GT(seen.rate, calm.rate * kShareServed);
    EXPECT_EQ(attack.Stop(), 0);

    // Within the bounds of its route, a list is no longer than the catalogue.
    Speaker player(server, "127.0.0.1");
    ASSERT_EQ(StatusOf(player.Post("/options/load")), 1);
    EXPECT_EQ(StatusOf(player.Post("/units/unlock", {{"unitId", "[1]"}})), 1);
    const Json refused = player.Post("/units/unlock", {{"unitId", "[1,1,1,1,1,1,1,1,1,1]"}});
    EXPECT_EQ(StatusOf(refused), 0);
    EXPECT_EQ(refused["error"].AsInt(), static_cast<int>(Error::InvalidParameters));
}

TEST(GreedyPeers, PackedBodiesAreRefusedUnpackedAndHoldUpNobody) {
    GameServer server({.signingKey = "key", .seed = 1});
    const Bystander calm = Measure(server, 2);
    // Each body was unpacked 159 to 1, to the 8 MB of its route, before its signature was looked at: 5 MB a second took a
    // bystander from 5,600 requests a second to 520.
    constexpr int kSenders = 24;
    PackedSenders attack(server, kSenders);
    const Bystander attacked = Measure(server, 2);
    const auto [sent, refused] = attack.Stop();
    // Measured again after, so that a machine that others keep busy for a while is not taken for the attack's doing.
    const Bystander calmAfter = Measure(server, 2);
    for (const auto& [what, seen] : {std::pair("unattacked", calm), std::pair("beside 24 senders of packed bodies", attacked)})
        fmt::print("{}: {:.0f} requests a second, the longest waited {:.0f} ms\n", what, seen.rate, seen.worstWait * 1000);
    fmt::print("they sent {} requests of {} kB\n", sent, attack.RequestBytes() / 1000);
    EXPECT_GT(attacked.rate, std::min(calm.rate, calmAfter.rate) / 3);
    EXPECT_GE(sent, kSenders);
    EXPECT_EQ(refused, sent) << "as a body packed in a way that this server does not take";
}

TEST(GreedyPeers, NoMethodGetsAPackedBodyUnpacked) {
    GameServer server({.signingKey = "key", .seed = 1});
    // A megabyte that unpacks to 166 MB. Sent by a method that nothing here serves, with no key and no token, each was
    // unpacked whole before its 404: three senders took the server to 3 GB.
    const std::string body = Packed((1 << 20) * 8 / 13);
    const long idle = ResidentKilobytes();
    std::atomic<int> refused = 0;
    {
        const ResidentPeak peak;
        std::vector<std::jthread> senders;
        for (const char* method : {"PUT", "PATCH", "DELETE"}) {
            senders.emplace_back([&, method, port = PortOf(server)] {
                for (int each = 0; each < 3; ++each) {
                    Line line(port);
                    line.Send(fmt::format("{} /player/save HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Encoding: gzip\r\n"
                                          "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                                          method, body.size(), body));
                    refused += line.ReadToEnd().starts_with("HTTP/1.1 405") ? 1 : 0;
                }
            });
        }
        senders.clear();
        fmt::print("beside three senders of packed bodies by PUT, PATCH and DELETE, the process held {} MB at most, {} MB idle\n",
                   peak.Kilobytes() / 1024, idle / 1024);
        EXPECT_LT(peak.Kilobytes() - idle, 50 << 10);
    }
    // The refusal may be lost to the reset that follows the unread body, but where it comes it says why.
    for (const char* method : {"PUT", "PATCH", "DELETE", "OPTIONS"}) {
        Line line(PortOf(server));
        line.Send(fmt::format("{} /player/save HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", method));
        EXPECT_THAT(line.ReadToEnd(), testing::StartsWith("HTTP/1.1 405")) << method;
    }
    Line packedQuestion(PortOf(server));
    packedQuestion.Send("GET /clan HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Encoding: br\r\nConnection: close\r\n\r\n");
    EXPECT_THAT(packedQuestion.ReadToEnd(), testing::StartsWith("HTTP/1.1 415"));
    Speaker player(server, "127.0.0.1");
    EXPECT_EQ(StatusOf(player.Post("/options/load")), 1) << "what the game sends is served";
    fmt::print("of nine packed bodies, {} were answered before the reset\n", refused.load());
}

TEST(GreedyPeers, ARefusedRequestForABattleDoesNotReadItsLargeBatchAgain) {
    GameServer server({.signingKey = "key", .seed = 1});
    Speaker player(server, "127.0.0.1");
    ASSERT_EQ(StatusOf(player.Post("/options/load")), 1);
    const Json started = player.Post("/battle/start", {{"json", R"({"room":{"name":"room-1"}})"}});
    const std::string battle = started["battleId"].Dump();
    Json::ItemList events(2'000, Json::Object({{"type", 2}, {"unitId", 1}, {"damage", 10.5}, {"odometr", 1}, {"ping", 50}}));
    const Json batch(events);
    ASSERT_EQ(StatusOf(player.Post("/battle/events", {{"battleId", battle}, {"json", batch.Dump()}})), 1);

    // Each of these read the whole batch again under the common lock: 0.15 s or more apiece for one of 30,000.
    const auto start = Clock::now();
    for (int each = 0; each < 40; ++each)
        EXPECT_EQ(StatusOf(player.Post("/battle/events", {{"battleId", battle}, {"json", "not a list"}})), 0);
    EXPECT_LT(SecondsSince(start), 3);

    // The batch sent again, and one event more, stores that one alone.
    events.push_back(Json::Object({{"type", 7}, {"unitId", 1}}));
    ASSERT_EQ(StatusOf(player.Post("/battle/events", {{"battleId", battle}, {"json", Json(events).Dump()}})), 1);
    EXPECT_EQ(CountStored(server, "SELECT COUNT(*) FROM battle_events"), 2'001);
}

TEST(GreedyPeers, SlowConnectionsFromOneAddressHoldUpNobodyElse) {
    GameServer server({.signingKey = "key", .seed = 1});
    const Bystander calm = Measure(server, 2);
    constexpr int kSlow = 450;
    auto slow = std::make_unique<Dribblers>(server, kSlow);
    const Bystander seen = Measure(server, 3);
    fmt::print("while {} slow connections come from one address: {:.0f} requests a second, the longest waited {:.0f} ms; "
               "without: {:.0f}\n",
               kSlow, seen.rate, seen.worstWait * 1000, calm.rate);
    EXPECT_LE(slow->Held(), 32) << "connections of one address that are served at once";
    EXPECT_LT(seen.worstWait, 2) << "one waited 10 s";
    EXPECT_GT(seen.rate, calm.rate * kShareServed);

    // Once they have gone, the address is served again.
    slow.reset();
    Line again(PortOf(server), "127.0.0.2");
    again.Send(PostBytes("/options/photon", "application=test"));
    EXPECT_THAT(again.ReadToEnd(), testing::StartsWith("HTTP/1.1 200"));
}

/// A server with a clock that the test moves, read on the server's threads.
class Shares : public testing::Test {
protected:
    ServerSettings Settings() {
        return {.stateFolder = folder.Path(),
                .signingKey = "key",
                .clock = [this] { return now.load(); },
                .seed = 1,
                .newPlayersPerAddress = {.count = 5, .seconds = 3600},
                .screenshotBytesPerPlayer = 1'000'000,
                .screenshotBytes = 2'500'000};
    }

    Testing::TemporaryFolder folder;
    std::atomic<double> now = 1'800'000'000;
    GameServer server{Settings()};
};

TEST_F(Shares, OneAddressMakesAFewPlayersAnHourAndKnownDevicesStillComeIn) {
    // 5,000 players were made in 19 s from one address.
    std::vector<Speaker> made;
    int refused = 0;
    for (int each = 0; each < 20; ++each) {
        Speaker newcomer(server, "127.0.0.2");
        const Json answer = newcomer.Post("/options/load");
        if (StatusOf(answer) == 1) made.push_back(newcomer);
        refused += answer["error"].AsInt() == static_cast<int>(Error::ServerError) ? 1 : 0;
    }
    EXPECT_EQ(made.size(), 5u);
    EXPECT_EQ(refused, 15);
    EXPECT_EQ(StatusOf(made.front().Post("/options/load")), 1) << "a device that has a player";
    EXPECT_EQ(StatusOf(Speaker(server, "127.0.0.3").Post("/options/load")), 1) << "another address";

    now = now + 3600;
    EXPECT_EQ(StatusOf(Speaker(server, "127.0.0.2").Post("/options/load")), 1);
}

/// Installations of the game from each of 18 addresses, 29 of them from each, that start the game one after another, each a
/// new device, until all have started once.
class PlayerMakers {
public:
    static constexpr int kAddresses = 18;
    static constexpr int kDevices = 29;

    explicit PlayerMakers(GameServer& server) : m_made(kAddresses, 0) {
        m_makers.reserve(kAddresses);
        for (int address = 0; address < kAddresses; ++address) {
            m_makers.emplace_back([this, &server, address] {
                const std::string from = fmt::format("127.0.6.{}", address + 1);
                for (int device = 0; device < kDevices; ++device) {
                    const Json answer = Speaker(server, from.c_str()).Post("/options/load");
                    m_made[address] += StatusOf(answer) == 1 ? 1 : 0;
                    m_refused += answer["error"].AsInt() == static_cast<int>(Error::ServerError) ? 1 : 0;
                }
            });
        }
    }

    /// Waits until all have started, and tells how many players each address made.
    const std::vector<int>& Made() {
        m_makers.clear();
        return m_made;
    }
    int Refused() const { return m_refused; }

private:
    std::vector<int> m_made;
    std::atomic<int> m_refused = 0;
    std::vector<std::jthread> m_makers;
};

TEST(GreedyPeers, AFewAddressesMakeAFewNewPlayersAMinuteAndANewcomerIsStillMade) {
    // 18 addresses made 522 players in 2.8 s, each a free ticket into the rooms.
    GameServer server({.signingKey = "key", .seed = 1});
    const Bystander calm = Measure(server, 2);
    PlayerMakers makers(server);
    const Bystander attacked = Measure(server, 2);
    const std::vector<int>& made = makers.Made();
    for (const auto& [attack, seen] : {std::pair("unattacked", calm), std::pair("while 18 addresses make players", attacked)})
        fmt::print("{}: {:.0f} requests a second, the longest waited {:.0f} ms\n", attack, seen.rate, seen.worstWait * 1000);
    const int madeInAll = std::accumulate(made.begin(), made.end(), 0);
    fmt::print("they made {} players\n", madeInAll);
    EXPECT_THAT(made, testing::Each(testing::Le(5))) << "a minute's share";
    EXPECT_EQ(makers.Refused(), PlayerMakers::kAddresses * PlayerMakers::kDevices - madeInAll) << "what the client tells of";
    EXPECT_LT(attacked.worstWait, 2);
    EXPECT_GT(attacked.rate, calm.rate * kShareServed) << "a hundred and ninetieth on a loaded machine";
    Speaker newcomer(server, "127.0.0.7");
    EXPECT_EQ(StatusOf(newcomer.Post("/options/load")), 1);
    EXPECT_FALSE(newcomer.device.empty());
}

TEST_F(Shares, OnePlayerTalksNoOtherOutOfTheChat) {
    TestClient other(server.Requests());
    TestClient talker(server.Requests());
    for (TestClient* each : {&other, &talker}) each->Edit([](Player& player) { player.profile["Experience"] = 20'000; });
    ASSERT_EQ(other.Refusal("/chat/send", {{"room", "country"}, {"message", "Anyone for a battle?"}}), std::nullopt);

    // A thousand lines in two seconds pushed every other line out of the room.
    Speaker flood(server, "127.0.0.2");
    flood.device = talker.device;
    flood.token = talker.token;
    int kept = 0;
    for (int line = 0; line < 100; ++line)
        kept += StatusOf(flood.Post("/chat/send", {{"room", "country"}, {"message", fmt::format("spam {}", line)}})) == 1;
    EXPECT_EQ(kept, 10);
    const Json lines = other.Post("/chat/get")["messages"]["country"]["messages"];
    ASSERT_EQ(lines.Size(), 11u);
    EXPECT_EQ(lines[0]["message"], "Anyone for a battle?");
    EXPECT_EQ(talker.Refusal("/chat/send", {{"room", "country"}, {"message", "one more"}}), Error::InvalidChatMessage);

    now = now + 6;
    EXPECT_EQ(talker.Refusal("/chat/send", {{"room", "country"}, {"message", "one more"}}), std::nullopt);
}

TEST_F(Shares, ScreenshotsKeepWithinEachPlayersShareAndTheWhole) {
    // Fifty of 4 MB in 18 s from one player, and nothing was ever deleted.
    Engine::Bytes picture(200'000, 0x5A);
    picture[0] = 0xFF, picture[1] = 0xD8, picture[2] = 0xFF;
    const std::string image = ToBase64(picture);
    const auto folderBytes = [&](const std::string& prefix) {
        std::uintmax_t bytes = 0;
        for (const auto& file : std::filesystem::directory_iterator(folder / "screenshots"))
            if (file.path().filename().string().starts_with(prefix)) bytes += file.file_size();
        return bytes;
    };
    std::vector<Speaker> players(3, Speaker(server, "127.0.0.1"));
    std::vector<std::string> latest;
    for (Speaker& player : players) {
        ASSERT_EQ(StatusOf(player.Post("/options/load")), 1);
        std::string url;
        for (int shot = 0; shot < 20; ++shot) url = player.Post("/upload/screenshot", {{"image", image}})["url"].AsString();
        latest.push_back(url.substr(url.rfind('/') + 1));
        EXPECT_LE(folderBytes(latest.back().substr(0, latest.back().find('-') + 1)), 1'000'000u);
    }
    EXPECT_LE(folderBytes(""), 2'500'000u);
    for (const std::string& name : latest) EXPECT_TRUE(std::filesystem::exists(folder / "screenshots" / name)) << name;
    const Json tooLarge = players[0].Post("/upload/screenshot", {{"image", ToBase64(Engine::Bytes(1'100'000, 0xFF))}});
    EXPECT_EQ(StatusOf(tooLarge), 0) << "a picture larger than a player's share";
}

TEST_F(BackendTest, TextThatIsNotUtf8IsRefusedWhereverPlayersWrite) {
    client.Edit([](Player& player) { player.profile["Experience"] = 20'000, player.profile["Silver"] = 30'000; });
    const std::string battle = client.Post("/battle/start", {{"json", R"({"room":{"name":"room-1"}})"}})["battleId"].Dump();
    // A lead byte without its follower, a lone follower, and a surrogate written out.
    for (const char* bad : {"Owls \xC3", "Owls \x80!", "Owls \xED\xA0\x80"}) {
        EXPECT_EQ(client.Refusal("/chat/send", {{"room", "country"}, {"message", bad}}), Error::InvalidChatMessage) << bad;
        EXPECT_EQ(client.Refusal("/battle/chat", {{"battleId", battle}, {"team", "1"}, {"message", bad}}),
                  Error::InvalidChatMessage)
            << bad;
        EXPECT_EQ(client.Refusal("/player/nickname", {{"nick", bad}}), Error::InvalidNickname) << bad;
        server.Post("/public/clan/found", EncodeForm({{"token", client.token}, {"name", bad}}), "");
        EXPECT_NE(client.Refusal("/clan/info", {{"clanId", "1"}}), std::nullopt) << bad;
    }
    EXPECT_EQ(client.Post("/chat/get")["messages"]["country"]["messages"].Size(), 0u);

    const std::string good = "Eulen \xC3\xBC \xF0\x9F\xA6\x89";
    EXPECT_EQ(client.Refusal("/chat/send", {{"room", "country"}, {"message", good}}), std::nullopt);
    EXPECT_EQ(client.Refusal("/battle/chat", {{"battleId", battle}, {"team", "1"}, {"message", good}}), std::nullopt);
    server.Post("/public/clan/found", EncodeForm({{"token", client.token}, {"name", good}}), "");
    EXPECT_EQ(client.Post("/clan/info", {{"clanId", "1"}})["clanInfo"]["name"], good);
}

/// Requests a second that the optimised server serves a bystander at least beside each attack, on a machine busy with the
/// rest of tools/stress.sh.
constexpr double kLeastRate = 20;

/// Adds a bystander's figures beside an attack to those that tools/stress.sh prints, and holds them to the least rate.
void Report(std::string_view attack, const Bystander& seen) {
    const std::string rate = fmt::format("a bystander's requests a second, {}: {:.0f}", attack, seen.rate);
    const std::string wait = fmt::format("a bystander's worst wait, {}: {:.0f} ms", attack, seen.worstWait * 1000);
    fmt::print("{}\n{}\n", rate, wait);
    Testing::Figure(rate);
    Testing::Figure(wait);
    EXPECT_GT(seen.rate, kLeastRate) << attack;
}

TEST(GreedyPeersLongForm, ABystanderIsServedBesideEachAttack) {
    if (!std::getenv("BRAKMOOR_STRESS")) GTEST_SKIP() << "the figures of tools/stress.sh";
    constexpr double kSeconds = 5;
    GameServer server({.signingKey = "key", .seed = 1});
    Report("unattacked", Measure(server, kSeconds));
    {
        HugeSenders attack(server, 2);
        Report("while two senders post 15 MB to /units/unlock", Measure(server, kSeconds));
        EXPECT_EQ(attack.Stop(), 0);
    }
    for (const int slow : {250, 450}) {
        const Dribblers attack(server, slow);
        Report(fmt::format("while {} slow connections dribble", slow), Measure(server, kSeconds));
    }
    {
        PlayerMakers makers(server);
        Report("while 18 addresses make players", Measure(server, kSeconds));
    }
    {
        PackedSenders attack(server, 24);
        Report("beside 24 senders of packed bodies", Measure(server, kSeconds));
        const auto [sent, refused] = attack.Stop();
        EXPECT_EQ(refused, sent);
    }
}

}  // namespace
}  // namespace Backend
