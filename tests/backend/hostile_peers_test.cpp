// Each break that a hostile player found, tried again as he tried it: he gains nothing, stalls nobody and locks nobody out.
#include <chrono>
#include <ctime>
#include <future>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/game_server.h"
#include "backend/room_server.h"
#include "engine/assets/checkout.h"
#include "engine/core/crypto.h"
#include "engine/http/url.h"
#include "engine/rooms/protocol.h"
#include "engine/rooms/room_ticket.h"
#include "engine/rooms/send_budget.h"
#include "engine/storage/files.h"
#include "support/backend_fixture.h"
#include "support/backend_speaker.h"
#include "support/engine_raw_connection.h"
#include "support/engine_room_peer.h"
#include "support/engine_temporary_folder.h"
#include "support/rounds.h"

namespace Backend {
namespace {

using Clock = std::chrono::steady_clock;

/// The processor time that the calling thread has used.
double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double WallSecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

using Testing::RawConnection;

std::string UnsignedPostBytes(std::string_view path, std::string_view body) {
    return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                       "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                       path, body.size(), body);
}

class HostilePeers : public testing::Test {
protected:
    int Port() const { return std::stoi(server.Url().substr(server.Url().rfind(':') + 1)); }

    /// Asks for the room service's address over and over for `seconds`, and counts the answers.
    double RequestsPerSecond(double seconds) {
        int answered = 0;
        for (const auto start = Clock::now(); WallSecondsSince(start) < seconds;) {
            RawConnection connection(Port());
            connection.Send(UnsignedPostBytes("/options/photon", "application=test"));
            answered += connection.ReadToEnd().starts_with("HTTP/1.1 200") ? 1 : 0;
        }
        return answered / seconds;
    }

    GameServer server{{.signingKey = "key", .seed = 1}};
};

TEST_F(HostilePeers, SlowConnectionsLeaveRoomForEveryoneElse) {
    const double calm = RequestsPerSecond(1);
    // Fourteen used to take every thread; three times as many dribble the start of a request and then keep quiet. They come
    // from an address of their own, which is served only some of them at once.
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int count = 0; count < 42; ++count) {
        slow.push_back(std::make_unique<RawConnection>(Port(), "127.0.0.2"));
        ASSERT_TRUE(slow.back()->IsOpen());
        slow.back()->Send("POST /options/photon HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\nappl");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const double rate = RequestsPerSecond(2);
    fmt::print("requests a second on loopback while {} slow connections are held: {:.0f}; without: {:.0f}\n", slow.size(), rate,
               calm);
    // Under one a second when slow connections held every thread.
    EXPECT_GT(rate, calm * kShareServed);

    // A connection that goes quiet, or a body that dribbles in, is given up: its thread is free again soon, well before the
    // reader itself would give up after 20 s.
    const auto start = Clock::now();
    EXPECT_THAT(slow.front()->ReadToEnd(), testing::Not(testing::HasSubstr("200 OK")));
    EXPECT_LT(WallSecondsSince(start), 18);
}

TEST_F(HostilePeers, ARequestHasADeadlineForItsHeadAndOneForTheWholeHoweverSlowlyItDribblesIn) {
    // A byte a second never keeps quiet for long enough to be given up; headers have no end, and the body is long.
    const auto secondsHeard = [this](std::string_view start) {
        RawConnection dribbler(Port());
        bool isHeard = dribbler.Send(start);
        const auto since = Clock::now();
        while (isHeard && WallSecondsSince(since) < 40) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            isHeard = dribbler.Send("x");
        }
        // Bytes sent to a socket that has been shut down are answered with a reset: the second send at the latest fails.
        return isHeard ? 40.0 : WallSecondsSince(since);
    };
    auto head = std::async(std::launch::async, secondsHeard, "POST /options/photon HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
    auto body = std::async(std::launch::async, secondsHeard,
                           "POST /options/photon HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\nappl");
    // The head has 3 s and the whole request 10 s. A loaded machine may take seconds more to cut them and to tell, so the
    // bounds above keep apart only a head cut before the whole request's time, and a dribble that lasts for good.
    const double headSeconds = head.get();
    EXPECT_LT(headSeconds, 9);
    EXPECT_GT(headSeconds, 2) << "a head that is on time is not cut";
    const double bodySeconds = body.get();
    EXPECT_LT(bodySeconds, 30);
    EXPECT_GT(bodySeconds, 8) << "a request that is on time is not cut";
}

TEST_F(HostilePeers, ABodyThatWaitsToBeAskedForIsRefusedAtOnceWhenTooLargeAndAskedForOtherwise) {
    constexpr std::string_view kHead = "POST /options/photon HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                       "application/x-www-form-urlencoded\r\nExpect: 100-continue\r\nContent-Length: {}\r\n"
                                       "Connection: close\r\n\r\n";
    // A declared gigabyte waited 10 s for its body before its 408.
    RawConnection huge(Port());
    huge.Send(fmt::format(kHead, 1 << 30));
    const auto start = Clock::now();
    EXPECT_THAT(huge.ReadToEnd(), testing::StartsWith("HTTP/1.1 413"));
    EXPECT_LT(WallSecondsSince(start), 5);

    const std::string_view body = "application=test";
    RawConnection modest(Port());
    modest.Send(fmt::format(kHead, body.size()));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    modest.Send(body);
    const std::string answer = modest.ReadToEnd();
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200"));
}

TEST_F(HostilePeers, AHugeDocumentIsReadAndWrittenInLinearTime) {
    Json huge = Json::Object();
    for (int member = 0; member < 200'000; ++member) huge[fmt::format("m{}", member)] = member;
    const auto start = Clock::now();
    const std::string text = huge.Dump();
    EXPECT_EQ(Json::Parse(text)->Size(), 200'000u);
    // A fraction of a second here; time that grows with the square of the size would take over twenty minutes.
    EXPECT_LT(WallSecondsSince(start), 30) << "writing once took 49 s for a fifth of this";
}

TEST_F(BackendTest, AProfileKeepsNoHugeStatisticsOfTheClient) {
    client.Post("/player/save", {{"lastTimestamp", "0"}});
    Json statistics = Json::Object();
    // Less than the longest body of a save, and far more than the profile keeps.
    for (int member = 0; member < 8'000; ++member) statistics[fmt::format("Total{}", member)] = member;
    const Json data = Json::Object({{"OverallBattleStatisticsJson", statistics.Dump()}, {"LaunchesCount", 3}});
    const std::string nickname = client.Stored().profile["NickName"].AsString();
    client.Post("/player/save", {{"data", data.Dump()}, {"lastTimestamp", "1"}, {"nickName", nickname}});
    EXPECT_EQ(client.Stored().profile["LaunchesCount"], 3) << "the save was taken";
    EXPECT_LT(client.Stored().profile.Dump().size(), 100'000u);
}

/// The two ends of the handshake: the slow work says that it has begun, and waits until the quick request has been served.
struct SlowAndQuick {
    std::promise<void> begun;
    std::promise<void> served;
};
SlowAndQuick* g_slowAndQuick = nullptr;

void WaitForTheOther(Call& call) {
    // Its slow work waits until another request has been served: held under the common lock, it would wait for ever.
    SlowAndQuick* handshake = g_slowAndQuick;
    call.Slowly("wait", [handshake] {
        handshake->begun.set_value();
        const bool isServed = handshake->served.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        return isServed ? "served" : "stalled";
    });
    call.answer["other"] = call.Slowly("wait", {});
}

void Answer(Call&) {}

constexpr Route kSlowRoutes[] = {{"/slow", WaitForTheOther, Access::Unsigned}, {"/quick", Answer, Access::Unsigned}};

TEST(Router, SlowWorkHoldsUpNobody) {
    Router router({}, kSlowRoutes);
    SlowAndQuick handshake;
    g_slowAndQuick = &handshake;
    auto slow = std::async(std::launch::async, [&] { return router.Post("/slow", "", "").body; });
    handshake.begun.get_future().wait();
    EXPECT_EQ(router.Post("/quick", "", "").body, R"({"status":1})");
    handshake.served.set_value();
    EXPECT_EQ(slow.get(), R"({"other":"served","status":1})");
}

TEST_F(BackendTest, OnlyAReceiptThatTheServerIssuedToThePlayerForTheProductPays) {
    const auto receipt = [](TestClient& who, const std::string& product) {
        return who.Post("/bank/receipt", {{"productCode", product}})["receipt"].AsString();
    };
    TestClient other(server);
    const std::string mine = receipt(client, "gold_small");
    Json forged = *Json::Parse(mine);
    forged["TransactionID"] = "t1";
    const std::string cases[] = {
        "r1",                                                                       // no receipt at all
        R"({"Store":"Local","TransactionID":"t1","Payload":"{\"json\":\"{}\"}"})",  // shaped, and issued to nobody
        forged.Dump(),                                                              // its order names another transaction
        receipt(client, "gold_medium"),                                             // for another product
        receipt(other, "gold_small"),                                               // issued to somebody else
    };
    const Json gold = client.Stored().profile["Gold"];
    for (const std::string& each : cases)
        EXPECT_EQ(client.Refusal("/bank/credit", {{"productCode", "gold_small"}, {"receipt", each}}), Error::BillingWrongPayment)
            << each;
    EXPECT_EQ(client.Stored().profile["Gold"], gold);
    client.Post("/bank/credit", {{"productCode", "gold_small"}, {"receipt", mine}});
    EXPECT_GT(client.Stored().profile["Gold"].AsInt(), gold.AsInt());
}

/// The real content, but with a hidden weapon (the Badger) and one for premium players (the Boar) in the catalogue.
class ShopOfWeapons : public testing::Test {
protected:
    static std::filesystem::path Content(const Testing::TemporaryFolder& folder) {
        std::filesystem::copy(Engine::CheckoutFolder() / "data/server", folder.Path(), std::filesystem::copy_options::recursive);
        const auto file = folder / "catalogue/coUnits.json";
        Json weapons = *Json::Parse(*Engine::ReadWholeFile(file));
        weapons["10001"]["hidden"] = true;
        weapons["10801"]["vip"] = true;
        Engine::WriteWholeFile(file, weapons.Dump());
        return folder.Path();
    }

    std::optional<Error> Buy(const std::string& id) { return client.Refusal("/weapons/buy", {{"coUnitId", id}}); }
    void Rise(int experience) {
        client.Edit([=](Player& player) {
            player.profile["Experience"] = experience;
            player.profile["Silver"] = 100'000;
        });
    }

    Testing::TemporaryFolder folder;
    double now = 1'800'000'000;
    Router server{{.contentFolder = Content(folder), .clock = [this] { return now; }, .seed = 1}};
    TestClient client{server};
};

TEST_F(ShopOfWeapons, SellsNoWeaponThatTheShopWouldNotOffer) {
    Rise(0);
    const Json before = client.Stored().profile;
    // The Heron asks for the third rank.
    for (const char* id : {"10001", "10801", "10007"}) EXPECT_EQ(Buy(id), Error::InvalidParameters) << id;
    EXPECT_EQ(client.Stored().profile, before);

    Rise(1000);
    EXPECT_EQ(Buy("10007"), std::nullopt);
    EXPECT_EQ(Buy("10801"), Error::InvalidParameters);
    client.Edit([&](Player& player) { player.profile["VipExpiration"] = static_cast<std::int64_t>(now) + 60; });
    EXPECT_EQ(Buy("10801"), std::nullopt);
    EXPECT_EQ(Buy("10001"), Error::InvalidParameters);
    EXPECT_EQ(client.Stored().profile["Silver"], 100'000 - 7500 - 6500);
}

TEST_F(BackendTest, ConsumablesAreSoldFromTheirRankAndRefillOnlyTheSlotsOfTheirKind) {
    const auto ask = [&](const char* path, const char* unit, const std::string& lines) {
        FormFields fields{{"unitId", unit}, {"json", lines}};
        if (std::string_view(unit) != "1") fields.emplace_back("parentUnitId", "");
        return client.Refusal(path, std::move(fields));
    };
    // The stimulant and the incendiary rounds ask for the second rank.
    const std::string stimulant = R"([{"consumableId": 52, "slotId": 22, "count": 1}])";
    const std::string incendiary = R"([{"consumableId": 2, "slotId": 9, "count": 1}])";
    const Json before = client.Stored().profile;
    EXPECT_EQ(ask("/consumables/trade", "1", stimulant), Error::CantInstallConsumable);
    EXPECT_EQ(ask("/consumables/trade", "10000", incendiary), Error::CantInstallConsumable);

    // A slot type that no slot has, a slot of another type, and the right type on a slot of another.
    for (const char* line :
         {R"([{"slotType": 99999, "autoRefill": true, "slotId": 2}])", R"([{"slotType": 1, "autoRefill": false, "slotId": 2}])",
          R"([{"slotType": 2, "autoRefill": false, "slotId": 8}])"}) {
        EXPECT_NE(ask("/consumables/autoRefill", "1", line), std::nullopt) << line;
        EXPECT_NE(ask("/consumables/autoRefill", "10000", line), std::nullopt) << line;
    }
    EXPECT_EQ(client.Stored().profile, before);

    client.Edit([](Player& player) { player.profile["Experience"] = 500; });
    EXPECT_EQ(ask("/consumables/trade", "1", stimulant), std::nullopt);
    EXPECT_EQ(ask("/consumables/trade", "10000", incendiary), std::nullopt);
    EXPECT_EQ(ask("/consumables/autoRefill", "1", R"([{"slotType": 2, "autoRefill": false, "slotId": 2}])"), std::nullopt);
    EXPECT_EQ(client.Stored().profile["Zerez"]["1"]["autoRefill"], Json::Object({{"2", false}}));
    EXPECT_EQ(ask("/consumables/autoRefill", "10000", R"([{"slotType": 1, "autoRefill": false, "slotId": 9}])"), std::nullopt);
}

class Guessing : public BackendTest {
protected:
    void SetUp() override {
        ASSERT_EQ(owner.Refusal("/account/register", {{"email", "ann@b.example"}, {"password", "secret1"}}), std::nullopt);
        owner.address = "192.0.2.1";
        guesser.address = "198.51.100.9";
    }

    std::optional<Error> LogIn(TestClient& who, const std::string& password) {
        return who.Refusal("/account/login", {{"email", "ann@b.example"}, {"password", password}});
    }

    TestClient owner{server};
    TestClient guesser{server};
};

TEST_F(Guessing, PasswordGuessesSlowDownAndTheOwnerStillGetsIn) {
    // Sixteen guesses a second for ten minutes, with the right one among the last: by then each guess must wait minutes.
    // The server answers on the asking thread, so the thread's own time tells a hash from a quick answer on any machine.
    const double hashStart = ThreadSeconds();
    VerifyPassword("guess", HashPassword("secret1"));
    const double hashSeconds = (ThreadSeconds() - hashStart) / 2;
    int heard = 0;
    for (int guess = 0; guess < 16 * 600; ++guess, now += 1.0 / 16) {
        const double start = ThreadSeconds();
        EXPECT_EQ(LogIn(guesser, fmt::format("guess{}", guess)), Error::IsNotMatchedAccounts);
        heard += ThreadSeconds() - start > hashSeconds / 2 ? 1 : 0;  // What is not heard costs no hash.
    }
    EXPECT_EQ(LogIn(guesser, "secret1"), Error::IsNotMatchedAccounts);
    EXPECT_LT(heard, 20) << "of 9,600 guesses";

    // The owner, from an address of his own, waits seconds at most.
    const int ownerId = owner.Stored().id;
    std::optional<Error> refusal = LogIn(owner, "secret1");
    for (int wait = 0; refusal && wait < 8; ++wait, now += 1) refusal = LogIn(owner, "secret1");
    EXPECT_EQ(refusal, std::nullopt);
    EXPECT_EQ(owner.Stored().id, ownerId);
}

using Testing::PumpUntil;
using Testing::RoomPeer;
using Testing::RoomPeers;

TEST_F(HostilePeers, SilentRoomPeersAndSlowConnectionsLockNobodyOut) {
    const double calm = RequestsPerSecond(1);
    RoomServer rooms("127.0.0.1", 0, {"local"});
    std::vector<std::unique_ptr<RoomPeer>> silent;
    silent.reserve(512);
    for (int count = 0; count < 512; ++count) silent.push_back(std::make_unique<RoomPeer>("127.0.0.1", rooms.Port()));
    // Fourteen used to take every thread: these dribble their headers, a byte every half second, until they are cut.
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int count = 0; count < 14; ++count) {
        slow.push_back(std::make_unique<RawConnection>(Port()));
        slow.back()->Send("POST /options/photon HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
    }
    std::jthread dribbling([&slow](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (auto& connection : slow) connection->Send("x");
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    });
    const auto held = [&] {
        return std::ranges::count_if(silent, [](const auto& peer) { return peer->isConnected && !peer->isHungUp; });
    };
    PumpUntil(silent, [] { return false; }, 1.5);
    EXPECT_LE(held(), 32) << "one address holds no more than that";

    // A newcomer from another address is served at once, and so are the game server's requests.
    std::vector<std::unique_ptr<RoomPeer>> newcomers;
    newcomers.push_back(std::make_unique<RoomPeer>("127.0.0.2", rooms.Port()));
    ASSERT_TRUE(PumpUntil(newcomers, [&] { return newcomers[0]->isConnected; }, 5));
    newcomers[0]->Greet();
    EXPECT_TRUE(PumpUntil(newcomers, [&] { return newcomers[0]->isWelcome; }, 5));
    const double rate = RequestsPerSecond(2);
    fmt::print("requests a second on loopback while {} slow connections and {} silent peers are held: {:.0f}; without: {:.0f}\n",
               slow.size(), silent.size(), rate, calm);
    EXPECT_GT(rate, calm * kShareServed);

    // Those that never greet are hung up, which lets in newcomers from their address too.
    EXPECT_TRUE(PumpUntil(silent, [&] { return held() == 0; }, 10));
    newcomers.push_back(std::make_unique<RoomPeer>("127.0.0.1", rooms.Port()));
    ASSERT_TRUE(PumpUntil(newcomers, [&] { return newcomers[1]->isConnected; }, 5));
    newcomers[1]->Greet();
    EXPECT_TRUE(PumpUntil(newcomers, [&] { return newcomers[1]->isWelcome; }, 5));
}

constexpr char kTicketKey[] = "rooms";

Engine::Protocol::CreateRoom RoomFor(int player) {
    return {.room = {},
            .listedKeys = {},
            .player = {.nickname = "p"},
            .ticket = Engine::IssueRoomTicket(kTicketKey, std::to_string(player)),
            .memberKeys = {}};
}

TEST(RoomServerUnderAttack, GreetedIdlePeersFromSixteenAddressesFillNothing) {
    RoomServer rooms("127.0.0.1", 0, {"local"}, nullptr, kTicketKey);
    const long before = ResidentKilobytes();
    // Sixteen addresses with thirty-two greeted peers each used to take all 512 places, for as long as they stayed.
    std::vector<std::unique_ptr<RoomPeer>> idle;
    idle.reserve(512);
    for (int address = 0; address < 16; ++address) {
        for (int count = 0; count < 32; ++count)
            idle.push_back(std::make_unique<RoomPeer>(fmt::format("127.0.1.{}", address + 1).c_str(), rooms.Port()));
    }
    std::vector<bool> greeted(idle.size(), false);
    PumpUntil(
        idle,
        [&] {
            for (std::size_t index = 0; index < idle.size(); ++index) {
                if (idle[index]->isConnected && !greeted[index]) idle[index]->Greet();
                greeted[index] = greeted[index] || idle[index]->isConnected;
            }
            return false;
        },
        2);
    const auto held = std::ranges::count_if(idle, [](const auto& peer) { return peer->isWelcome && !peer->isHungUp; });
    EXPECT_LE(held, 16 * 8) << "an address holds eight peers at most outside the rooms";

    // A newcomer from another address gets in, makes a room, and a friend of his joins it.
    std::vector<std::unique_ptr<RoomPeer>> newcomers;
    const auto start = Clock::now();
    newcomers.push_back(std::make_unique<RoomPeer>("127.0.0.2", rooms.Port()));
    ASSERT_TRUE(PumpUntil(newcomers, [&] { return newcomers[0]->isConnected; }, 5));
    newcomers[0]->Greet();
    newcomers[0]->Say(RoomFor(1));
    ASSERT_TRUE(PumpUntil(newcomers, [&] { return !newcomers[0]->room.empty(); }, 5));
    const double joinSeconds = WallSecondsSince(start);
    newcomers.push_back(std::make_unique<RoomPeer>("127.0.0.2", rooms.Port()));
    ASSERT_TRUE(PumpUntil(newcomers, [&] { return newcomers[1]->isConnected; }, 5));
    newcomers[1]->Greet();
    newcomers[1]->Say(Engine::Protocol::JoinRoom{
        .name = newcomers[0]->room, .player = {.nickname = "q"}, .ticket = Engine::IssueRoomTicket(kTicketKey, "2")});
    EXPECT_TRUE(PumpUntil(newcomers, [&] { return newcomers[1]->room == newcomers[0]->room; }, 5));
    fmt::print(
        "while {} idle peers are held of {}: a newcomer is in a room after {:.0f} ms; the process holds {} MB, {} MB before\n",
        held, idle.size(), joinSeconds * 1000, ResidentKilobytes() / 1024, before / 1024);
}

/// An event of 30 kB for the others in the room, sent reliably.
Engine::Protocol::Raise EventToOthers(Engine::Caching caching) {
    return {.event = {.sender = Engine::kNoActor, .code = 1, .content = Engine::Packet(30'000, 'x')},
            .receivers = Engine::Receivers::Others,
            .actors = {},
            .caching = caching,
            .cacheKey = 0,
            .isReliable = true};
}

TEST(RoomServerUnderAttack, AMemberThatStopsAcknowledgingIsHungUpBeforeItFillsTheMemory) {
    RoomServer rooms("127.0.0.1", 0, {"local"}, nullptr, kTicketKey);
    // Each sender stays within what it may send into the room at once, and the twenty together fill the sink's queue.
    constexpr int kSenders = 20;
    constexpr int kEventsEach = static_cast<int>(Engine::SendBudget::kByteBurst / 31'000);
    RoomPeers senders;
    RoomPeers sink;
    for (int each = 0; each < kSenders; ++each)
        senders.push_back(std::make_unique<RoomPeer>(fmt::format("127.0.7.{}", each / 2 + 1).c_str(), rooms.Port()));
    sink.push_back(std::make_unique<RoomPeer>("127.0.0.4", rooms.Port()));
    ASSERT_TRUE(
        PumpUntil(senders, [&] { return std::ranges::all_of(senders, [](auto& peer) { return peer->isConnected; }); }, 5));
    ASSERT_TRUE(PumpUntil(sink, [&] { return sink[0]->isConnected; }, 5));
    senders[0]->Greet();
    senders[0]->Say(RoomFor(1));
    ASSERT_TRUE(PumpUntil(senders, [&] { return !senders[0]->room.empty(); }, 5));
    const auto join = [&](RoomPeer& peer, int player) {
        peer.Greet();
        peer.Say(Engine::Protocol::JoinRoom{.name = senders[0]->room,
                                            .player = {.nickname = "q"},
                                            .ticket = Engine::IssueRoomTicket(kTicketKey, std::to_string(player))});
    };
    for (int each = 1; each < kSenders; ++each) join(*senders[each], 10 + each);
    join(*sink[0], 2);
    ASSERT_TRUE(
        PumpUntil(senders, [&] { return std::ranges::all_of(senders, [](auto& peer) { return !peer->room.empty(); }); }, 5));
    ASSERT_TRUE(PumpUntil(sink, [&] { return !sink[0]->room.empty(); }, 5));

    // The sink acknowledges nothing from now on, while the senders send it, and it alone, 10 MB.
    const long before = ResidentKilobytes();
    Engine::Protocol::Raise raise = EventToOthers(Engine::Caching::None);
    raise.receivers = Engine::Receivers::Listed;
    raise.actors = {sink[0]->actor};
    for (int event = 0; event < kEventsEach; ++event) {
        for (auto& sender : senders) sender->Say(raise);
        for (auto& sender : senders) sender->Pump();
    }
    // For what it holds, not for the silence after which the link would give it up too, however long a busy machine takes
    // to send.
    const auto hasSeenTheSinkLeave = [&] { return !senders[0]->leavers.empty(); };
    EXPECT_TRUE(PumpUntil(senders, hasSeenTheSinkLeave, 60)) << "the sink was hung up";
    EXPECT_EQ(rooms.OverfullHangUps(), 1U) << "for what it holds unacknowledged";
    fmt::print("a member that acknowledges nothing was hung up; the process grew by {} MB\n",
               (ResidentKilobytes() - before) / 1024);
    EXPECT_THAT(senders[0]->leavers, testing::ElementsAre(sink[0]->actor)) << "the senders are served on";
    for (auto& sender : senders) EXPECT_FALSE(sender->isHungUp);
}

TEST(RoomHost, OneAddressOpensOnlySomeOfTheRooms) {
    Engine::RoomHost host([] { return 0.0; });
    const auto create = [&](const std::string& address) {
        auto refused = std::make_shared<bool>(false);
        const Engine::PeerId peer = host.Connect(
            [refused](const Engine::Packet& packet, Engine::Delivery) {
                const auto notice = Engine::Protocol::DecodeNotice(packet);
                *refused |= notice && std::holds_alternative<Engine::Protocol::Refused>(*notice);
            },
            address);
        EXPECT_TRUE(host.Receive(peer, Engine::Protocol::EncodeRequest(Engine::Protocol::Hello{"test", ""})));
        EXPECT_TRUE(host.Receive(peer, Engine::Protocol::EncodeRequest(Engine::Protocol::CreateRoom{})));
        return !*refused;
    };
    int opened = 0;
    for (int room = 0; room < 256; ++room) opened += create("198.51.100.7") ? 1 : 0;
    EXPECT_EQ(opened, 12);
    EXPECT_TRUE(create("203.0.113.5"));
}

/// Peers that attack the room service from a thread of their own for as long as it lives. Each round, every few milliseconds,
/// `step` makes, feeds and pumps them.
class RoomAttack {
public:
    using Peers = std::vector<std::unique_ptr<RoomPeer>>;
    explicit RoomAttack(std::function<void(Peers&)> step)
        : m_thread([step = std::move(step)](const std::stop_token& stop) {
              Peers peers;
              for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(5))) step(peers);
          }) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }

private:
    std::jthread m_thread;
};

/// Sixteen addresses with thirty-two greeted peers each, which stay out of the rooms and come again when they are hung up.
void IdlePeers(RoomAttack::Peers& peers, int port) {
    if (peers.empty()) {
        for (int index = 0; index < 16 * 32; ++index)
            peers.push_back(std::make_unique<RoomPeer>(fmt::format("127.0.1.{}", index / 32 + 1).c_str(), port));
    }
    for (std::size_t index = 0; index < peers.size(); ++index) {
        auto& peer = peers[index];
        if (peer->isHungUp) peer = std::make_unique<RoomPeer>(fmt::format("127.0.1.{}", index / 32 + 1).c_str(), port);
        peer->Pump();
        if (peer->isConnected && !peer->hasGreeted) peer->Greet();
    }
}

/// Players from eight addresses, each in a room of his own, who try to cache twice what a room may hold for its life. Six
/// rooms of an address fill their caches within what the address may send at once.
void CachingRooms(RoomAttack::Peers& peers, int port) {
    constexpr int kRooms = 8 * 6;
    constexpr int kEventsEach = 2 * 512 * 1024 / 30'000;
    if (peers.empty()) {
        for (int index = 0; index < kRooms; ++index)
            peers.push_back(std::make_unique<RoomPeer>(fmt::format("127.0.2.{}", index / 6 + 1).c_str(), port));
    }
    const Engine::Protocol::Raise raise = EventToOthers(Engine::Caching::WhileRoomLives);
    for (std::size_t index = 0; index < peers.size(); ++index) {
        RoomPeer& peer = *peers[index];
        peer.Pump();
        if (peer.isConnected && !peer.hasGreeted) {
            peer.Greet();
            peer.Say(RoomFor(100 + static_cast<int>(index)));
        }
        // A few a round, so that the host is fed steadily rather than all at once.
        for (int each = 0; each < 2 && !peer.room.empty() && peer.asked < kEventsEach; ++each, ++peer.asked) peer.Say(raise);
    }
}

/// A peer that asks for the room list a thousand times and then acknowledges nothing.
void DeafLobbyPeer(RoomAttack::Peers& peers, int port) {
    if (peers.empty()) peers.push_back(std::make_unique<RoomPeer>("127.0.0.5", port));
    RoomPeer& peer = *peers.front();
    if (peer.asked > 0) return;
    peer.Pump();
    if (peer.isConnected && !peer.hasGreeted) peer.Greet();
    if (!peer.isWelcome) return;
    for (int request = 0; request < 1000; ++request) peer.Say(Engine::Protocol::JoinLobby{});
    peer.Flush();
    peer.asked = 1000;
}

/// How a bystander of the room service fares: whole room lists and joins answered, and the longest wait for each.
struct RoomBystander {
    double listsASecond = 0;
    double worstListWait = 0;
    double joinsASecond = 0;
    double worstJoinWait = 0;
};

/// A room numbers its actors below 900 and never uses a number twice, so a room that is joined over and over is made anew now
/// and then.
constexpr int kJoinsARoom = 800;

/// Leaves the room that the peer is in, and makes another.
void Reopen(RoomPeer& host) {
    const int left = host.lefts;
    host.Say(Engine::Protocol::LeaveRoom{});
    host.Pump();
    const int entered = host.entries;
    host.Say(RoomFor(1));
    const auto start = Clock::now();
    while (host.entries == entered && WallSecondsSince(start) < 10) {
        host.Pump();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_GT(host.lefts, left);
}

/// A player who keeps a room open from an address of his own, and a friend who asks for the lobby, joins him and leaves again,
/// over and over for `seconds`.
RoomBystander MeasureRooms(int port, double seconds) {
    std::vector<std::unique_ptr<RoomPeer>> peers(2);
    for (auto& peer : peers) peer = std::make_unique<RoomPeer>("127.0.0.9", port);
    RoomPeer& host = *peers[0];
    RoomPeer& guest = *peers[1];
    RoomBystander seen;
    // Seconds that the condition took to hold, and the whole time allowed where it never did.
    const auto waited = [&](const std::function<bool()>& condition) {
        constexpr double kPatience = 10;
        const auto start = Clock::now();
        while (!condition() && WallSecondsSince(start) < kPatience) {
            for (auto& peer : peers) peer->Pump();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return WallSecondsSince(start);
    };
    waited([&] { return host.isConnected && guest.isConnected; });
    host.Greet();
    host.Say(RoomFor(1));
    guest.Greet();
    waited([&] { return !host.room.empty() && guest.isWelcome; });
    int lists = 0;
    int joins = 0;
    for (const auto start = Clock::now(); WallSecondsSince(start) < seconds && !host.room.empty();) {
        guest.Say(Engine::Protocol::JoinLobby{});
        const int listsBefore = guest.lists;
        seen.worstListWait = std::max(seen.worstListWait, waited([&] { return guest.lists > listsBefore; }));
        lists += guest.lists > listsBefore ? 1 : 0;
        const int entriesBefore = guest.entries;
        guest.Say(Engine::Protocol::JoinRoom{
            .name = host.room, .player = {.nickname = "q"}, .ticket = Engine::IssueRoomTicket(kTicketKey, "2")});
        seen.worstJoinWait = std::max(seen.worstJoinWait, waited([&] { return guest.entries > entriesBefore; }));
        joins += guest.entries > entriesBefore ? 1 : 0;
        const int leftBefore = guest.lefts;
        guest.Say(Engine::Protocol::LeaveRoom{});
        waited([&] { return guest.lefts > leftBefore; });
        if (joins % kJoinsARoom == 0) Reopen(host);
    }
    seen.listsASecond = lists / seconds;
    seen.joinsASecond = joins / seconds;
    return seen;
}

/// Adds a room bystander's figures beside an attack to those that tools/stress.sh prints.
void Report(std::string_view attack, const RoomBystander& seen) {
    const std::string lines[] = {
        fmt::format("a room bystander's lobby requests a second, {}: {:.0f}", attack, seen.listsASecond),
        fmt::format("a room bystander's worst lobby wait, {}: {:.0f} ms", attack, seen.worstListWait * 1000),
        fmt::format("a room bystander's joins a second, {}: {:.0f}", attack, seen.joinsASecond),
        fmt::format("a room bystander's worst join wait, {}: {:.0f} ms", attack, seen.worstJoinWait * 1000),
    };
    for (const std::string& line : lines) {
        fmt::print("{}\n", line);
        Testing::Figure(line);
    }
}

TEST(RoomServerLongForm, ABystanderIsServedBesideEachAttack) {
    if (!std::getenv("BRAKMOOR_STRESS")) GTEST_SKIP() << "the figures of tools/stress.sh";
    constexpr double kSeconds = 5;
    RoomServer rooms("127.0.0.1", 0, {"local"}, nullptr, kTicketKey);
    const int port = rooms.Port();
    const auto measured = [&](std::string_view attack) {
        const RoomBystander seen = MeasureRooms(port, kSeconds);
        Report(attack, seen);
        EXPECT_GT(seen.joinsASecond, 1) << attack;
    };
    measured("unattacked");
    {
        const RoomAttack idle([port](RoomAttack::Peers& peers) { IdlePeers(peers, port); });
        measured("while 16 addresses hold 32 idle peers each");
    }
    {
        const RoomAttack caching([port](RoomAttack::Peers& peers) { CachingRooms(peers, port); });
        measured("while 48 rooms try to cache 1 MB each");
    }
    {
        const RoomAttack deaf([port](RoomAttack::Peers& peers) { DeafLobbyPeer(peers, port); });
        measured("while a peer that acknowledges nothing asks for the lobby 1,000 times");
    }
    const RoomAttack idle([port](RoomAttack::Peers& peers) { IdlePeers(peers, port); });
    const RoomAttack caching([port](RoomAttack::Peers& peers) { CachingRooms(peers, port); });
    const RoomAttack deaf([port](RoomAttack::Peers& peers) { DeafLobbyPeer(peers, port); });
    measured("while all three run");
    fmt::print("the process holds {} MB\n", ResidentKilobytes() / 1024);
}

}  // namespace
}  // namespace Backend
