// The game server is killed in the middle of three clients' purchases and started again: every purchase that was answered is
// kept, none is paid twice, and the database is whole.
#include <atomic>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "backend/server/server_settings.h"
#include "engine/core/crypto.h"
#include "engine/core/json.h"
#include "engine/http/url.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"
#include "support/engine_child_process.h"
#include "support/engine_temporary_folder.h"
#include "support/rounds.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr char kKey[] = "killed-server";
constexpr std::int64_t kGold = 1'000'000;
constexpr std::int64_t kVipDayPrice = 25;
constexpr double kStartSeconds = 30;

/// One installation of the game, buying a day of VIP time again and again as the game does: a request that gets no answer
/// is tried again under a new number that names the first.
class Buyer {
public:
    explicit Buyer(int port) : m_port(port) {}

    /// True once it has a player and a session.
    bool SignIn() {
        const auto answer = Post("/options/load", {{"application", "test"}, {"device", m_device}});
        if (!answer || !(*answer)["token"].IsString()) return false;
        m_device = (*answer)["device"].AsString(m_device);
        m_token = (*answer)["token"].AsString();
        return true;
    }

    /// Buys until it is told to stop, and then finishes the purchase that it has begun.
    void BuyUntil(const std::atomic<bool>& stop) {
        while (!stop) {
            const int first = ++m_number;
            for (bool isAnswered = false; !isAnswered;) {
                Engine::FormFields fields{{"productCode", "vip_day"}, {"requestNum", std::to_string(m_number)}};
                if (m_number != first) fields.emplace_back("retryOf", std::to_string(first));
                const auto answer = Post("/bank/buy", std::move(fields));
                isAnswered = answer.has_value();
                if (!isAnswered) {
                    ++m_number;
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                } else if ((*answer)["status"].AsInt() == 1) {
                    ++bought;
                }
            }
        }
    }

    std::atomic<int> bought = 0;

private:
    std::optional<Json> Post(const std::string& path, Engine::FormFields fields) {
        if (!m_token.empty()) fields.insert(fields.end(), {{"application", "test"}, {"device", m_device}, {"token", m_token}});
        const std::string body = EncodeForm(fields);
        httplib::Client client("127.0.0.1", m_port);
        client.set_connection_timeout(2);
        client.set_read_timeout(5);
        const auto result =
            client.Post(path, {{"X-SIGNATURE", Sha512Hex(kKey + body)}}, body, "application/x-www-form-urlencoded");
        if (!result || result->status != 200) return std::nullopt;
        return Json::Parse(result->body);
    }

    int m_port;
    int m_number = 0;
    std::string m_device;
    std::string m_token;
};

class KilledServer : public testing::Test {
protected:
    KilledServer() { setenv("BRAKMOOR_SIGNING_KEY", kKey, 1); }

    void Start() {
        const std::string port = m_port ? std::to_string(m_port) : "0";
        const auto listens = [&] {
            if (!m_server || m_server->ExitCode())
                m_server.emplace("brakmoor-server",
                                 std::vector<std::string>{"--port", port, "--data-dir", m_folder.Path().string()});
            return m_server->HasSaid("Listening on ");
        };
        ASSERT_TRUE(WaitUntil(listens, kStartSeconds)) << m_server->Output();
        m_port = HostAndPortOf(m_server->Said("Listening on ").front()).port;
    }

    void Kill() {
        m_server->Kill();
        m_server.reset();
    }

    Engine::Database Stored() { return Engine::Database(m_folder / "server.db"); }

    TemporaryFolder m_folder;
    std::optional<ChildProcess> m_server;
    int m_port = 0;
};

TEST_F(KilledServer, KeepsEveryAnsweredPurchaseOnceAndStaysWhole) {
    Start();
    std::vector<std::unique_ptr<Buyer>> buyers;
    for (int count = 0; count < 3; ++count) {
        buyers.push_back(std::make_unique<Buyer>(m_port));
        ASSERT_TRUE(buyers.back()->SignIn());
    }
    Kill();
    Stored().Run("UPDATE players SET profile = json_set(profile, '$.Gold', ?)", {kGold});
    Start();

    std::atomic<bool> stop = false;
    std::vector<std::thread> threads;
    threads.reserve(buyers.size());
    for (auto& buyer : buyers) threads.emplace_back([&] { buyer->BuyUntil(stop); });
    const auto boughtInAll = [&] {
        int sum = 0;
        for (const auto& buyer : buyers) sum += buyer->bought;
        return sum;
    };
    std::mt19937 dice(7);
    const int kills = Rounds(3, 30);
    for (int kill = 0; kill < kills; ++kill) {
        // Each server is killed amid purchases: one at least is answered first, however long a loaded machine takes.
        const int before = boughtInAll();
        if (!WaitUntil([&] { return boughtInAll() > before; }, kStartSeconds)) {
            ADD_FAILURE() << "nothing was bought from the server of round " << kill;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(50, 400)(dice)));
        Kill();
        Start();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    stop = true;
    for (std::thread& thread : threads) thread.join();
    Kill();

    Engine::Database database = Stored();
    EXPECT_EQ(database.FirstRow("PRAGMA integrity_check")->Text(0), "ok");
    const auto players = database.Rows("SELECT profile FROM players ORDER BY id");
    ASSERT_EQ(players.size(), buyers.size());
    int bought = 0;
    for (std::size_t index = 0; index < buyers.size(); ++index) {
        const Json profile = Json::Parse(players[index].Text(0)).value();
        EXPECT_EQ(profile["Gold"].AsInt64(), kGold - kVipDayPrice * buyers[index]->bought) << "buyer " << index;
        bought += buyers[index]->bought;
    }
    EXPECT_GE(bought, kills);
    Figure(fmt::format("kills of the server amid three clients' purchases: {}, with {} purchases kept once", kills, bought));
}

}  // namespace
}  // namespace Testing
