// Each break that a hostile player found, tried again as he tried it: he gains nothing, stalls nobody and locks nobody out.
#include <chrono>
#include <future>
#include <thread>

#include <enet/enet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/game_server.h"
#include "backend/room_server.h"
#include "engine/assets/checkout.h"
#include "engine/core/crypto.h"
#include "engine/http/url.h"
#include "engine/rooms/protocol.h"
#include "engine/storage/files.h"
#include "support/backend_fixture.h"
#include "support/engine_raw_connection.h"
#include "support/engine_temporary_folder.h"

namespace Backend {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

using Testing::RawConnection;

std::string PostBytes(std::string_view path, std::string_view body) {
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
        for (const auto start = Clock::now(); SecondsSince(start) < seconds;) {
            RawConnection connection(Port());
            connection.Send(PostBytes("/options/photon", "application=test"));
            answered += connection.ReadToEnd().starts_with("HTTP/1.1 200") ? 1 : 0;
        }
        return answered / seconds;
    }

    GameServer server{{.signingKey = "key", .seed = 1}};
};

TEST_F(HostilePeers, SlowConnectionsLeaveRoomForEveryoneElse) {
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
    fmt::print("requests a second on loopback while {} slow connections are held: {:.0f}\n", slow.size(), rate);
    EXPECT_GT(rate, 20);

    // A connection that goes quiet, or a body that dribbles in, is given up: its thread is free again soon.
    const auto start = Clock::now();
    EXPECT_THAT(slow.front()->ReadToEnd(), testing::Not(testing::HasSubstr("200 OK")));
    EXPECT_LT(SecondsSince(start), 12);
}

TEST_F(HostilePeers, ARequestHasADeadlineForItsHeadAndOneForTheWholeHoweverSlowlyItDribblesIn) {
    // A byte a second never keeps quiet for long enough to be given up; headers have no end, and the body is long.
    const auto secondsHeard = [this](std::string_view start) {
        RawConnection dribbler(Port());
        bool isHeard = dribbler.Send(start);
        const auto since = Clock::now();
        while (isHeard && SecondsSince(since) < 30) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            isHeard = dribbler.Send("x");
        }
        // Bytes sent to a socket that has been shut down are answered with a reset: the second send at the latest fails.
        return isHeard ? 30.0 : SecondsSince(since);
    };
    auto head = std::async(std::launch::async, secondsHeard, "POST /options/photon HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
    auto body = std::async(std::launch::async, secondsHeard,
                           "POST /options/photon HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\nappl");
    const double headSeconds = head.get();
    EXPECT_LT(headSeconds, 6);
    EXPECT_GT(headSeconds, 2) << "a head that is on time is not cut";
    const double bodySeconds = body.get();
    EXPECT_LT(bodySeconds, 14);
    EXPECT_GT(bodySeconds, 8) << "a request that is on time is not cut";
}

TEST_F(HostilePeers, AHugeDocumentIsReadAndWrittenInLinearTime) {
    Json huge = Json::Object();
    for (int member = 0; member < 200'000; ++member) huge[fmt::format("m{}", member)] = member;
    const auto start = Clock::now();
    const std::string text = huge.Dump();
    EXPECT_EQ(Json::Parse(text)->Size(), 200'000u);
    EXPECT_LT(SecondsSince(start), 5) << "writing once took 49 s for a fifth of this";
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

/// Kept when the quick request has been served; the slow one waits for it.
std::promise<void>* g_quickServed = nullptr;

void WaitForTheOther(Call& call) {
    // Its slow work waits until another request has been served: held under the common lock, it would wait for ever.
    std::promise<void>* other = g_quickServed;
    call.Slowly("wait", [other] {
        const bool isServed = other->get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        return isServed ? "served" : "stalled";
    });
    call.answer["other"] = call.Slowly("wait", {});
}

void Answer(Call&) {}

constexpr Route kSlowRoutes[] = {{"/slow", WaitForTheOther, Access::Unsigned}, {"/quick", Answer, Access::Unsigned}};

TEST(Router, SlowWorkHoldsUpNobody) {
    Router router({}, kSlowRoutes);
    std::promise<void> served;
    g_quickServed = &served;
    auto slow = std::async(std::launch::async, [&] { return router.Post("/slow", "", "").body; });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(router.Post("/quick", "", "").body, R"({"status":1})");
    served.set_value();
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
    const auto hashStart = Clock::now();
    VerifyPassword("guess", HashPassword("secret1"));
    const double hashSeconds = SecondsSince(hashStart) / 2;
    int heard = 0;
    for (int guess = 0; guess < 16 * 600; ++guess, now += 1.0 / 16) {
        const auto start = Clock::now();
        EXPECT_EQ(LogIn(guesser, fmt::format("guess{}", guess)), Error::IsNotMatchedAccounts);
        heard += SecondsSince(start) > hashSeconds / 2 ? 1 : 0;  // What is not heard costs no hash.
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

/// One ENet connection to the room service from an address of the loopback range.
class RoomPeer {
public:
    RoomPeer(const char* from, int port) {
        ENetAddress local{.host = 0, .port = 0};
        enet_address_set_host_ip(&local, from);
        m_host = enet_host_create(&local, 1, 1, 0, 0);
        ENetAddress service{.host = 0, .port = static_cast<enet_uint16>(port)};
        enet_address_set_host_ip(&service, "127.0.0.1");
        if (m_host) m_peer = enet_host_connect(m_host, &service, 1, 0);
    }
    RoomPeer(const RoomPeer&) = delete;
    ~RoomPeer() {
        if (m_host) enet_host_destroy(m_host);
    }

    /// Keeps the connection alive, and tells what the service has said since, and whether it hung up.
    void Pump() {
        ENetEvent event{};
        while (m_host && enet_host_service(m_host, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) isConnected = true;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) isHungUp = true;
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            const auto notice =
                Engine::Protocol::DecodeNotice({event.packet->data, event.packet->data + event.packet->dataLength});
            isWelcome |= notice && std::holds_alternative<Engine::Protocol::Welcome>(*notice);
            enet_packet_destroy(event.packet);
        }
    }

    void Greet() {
        const Engine::Packet hello = Engine::Protocol::EncodeRequest(Engine::Protocol::Hello{"test", ""});
        enet_peer_send(m_peer, 0, enet_packet_create(hello.data(), hello.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    bool isConnected = false;
    bool isHungUp = false;
    bool isWelcome = false;

private:
    ENetHost* m_host = nullptr;
    ENetPeer* m_peer = nullptr;
};

bool PumpUntil(std::vector<std::unique_ptr<RoomPeer>>& peers, const std::function<bool()>& condition, double seconds) {
    for (const auto start = Clock::now(); SecondsSince(start) < seconds;
         std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
        for (auto& peer : peers) peer->Pump();
        if (condition()) return true;
    }
    return false;
}

TEST_F(HostilePeers, SilentRoomPeersAndSlowConnectionsLockNobodyOut) {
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
    fmt::print("requests a second on loopback while {} slow connections and {} silent peers are held: {:.0f}\n", slow.size(),
               silent.size(), rate);
    EXPECT_GT(rate, 20);

    // Those that never greet are hung up, which lets in newcomers from their address too.
    EXPECT_TRUE(PumpUntil(silent, [&] { return held() == 0; }, 10));
    newcomers.push_back(std::make_unique<RoomPeer>("127.0.0.1", rooms.Port()));
    ASSERT_TRUE(PumpUntil(newcomers, [&] { return newcomers[1]->isConnected; }, 5));
    newcomers[1]->Greet();
    EXPECT_TRUE(PumpUntil(newcomers, [&] { return newcomers[1]->isWelcome; }, 5));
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
    EXPECT_EQ(opened, 16);
    EXPECT_TRUE(create("203.0.113.5"));
}

}  // namespace
}  // namespace Backend
