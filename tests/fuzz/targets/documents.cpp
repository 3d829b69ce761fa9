/*
 * Opens three doors to the game's readers of server JSON: the answers to its data requests, the
 * answer to a save, and the options. Each door plays the game to the hangar once, in its
 * constructor, and then takes input after input in that same game. The first two put a local HTTP
 * host in the server's place: Feed sets a body, makes the game ask, and runs a few frames while
 * the host serves it signed. The options, and the report at a battle's end, go straight to their
 * readers. Seeds come from the answers of a StagedServer.
 */
#include "app/app.h"
#include "backend/game_server.h"
#include "engine/assets/checkout.h"
#include "engine/core/crypto.h"
#include "engine/http/http_host.h"
#include "engine/storage/files.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/targets/staged_server.h"
#include "game/contracts/battle/i_awards.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/server_options.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/i_advertising_controller.h"
#include "game/foundation/launch_settings.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/catalogue/units_db.h"
#include "game/game_data/start_up/options_reader.h"
#include "game/server_link/http/battle_result_reader.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/server_link/http/manager.h"
#include "runner/playthrough.h"

namespace Fuzzing {
namespace {

using namespace Orv;

/// Until an answer has arrived and those who asked have heard of it.
constexpr int kAnswerFrames = 3;

// Text that is not JSON becomes a null document, which names no path and no section, so the doors
// below can drop it early.
Json ParsedOrNull(std::string_view text) {
    return Json::Parse(text).value_or(Json());
}

void StopGameServer(Testing::Playthrough& play) {
    if (Backend::GameServer* server = play.Game().EmbeddedServer()) server->Stop();
}

/// The game in its hangar, whose server has been replaced by one that signs whatever it is told to.
class DeceivedGame : public Door {
protected:
    // The order matters: the game gets through start-up with its own server, and only then is the
    // address changed. Any earlier, the impostor would meet the requests of start-up with its bare
    // success. The key is fetched before the address is given out, because Serve signs with it.
    DeceivedGame() {
        MuteLog();
        play.Play("skip to hangar");
        m_signingKey = play.Get<LaunchSettings>().signingKey;
        Http::Manager::Instance().server = m_impostor.Url();
    }

    void StopServers() override {
        m_impostor.Stop();
        StopGameServer(play);
    }

    /// Answers every request to `path` with `body` from now on, and any other with a bare success.
    void Answer(std::string path, std::string_view body) {
        // Serve takes the same lock, so a request sees a path and a body that belong together.
        const std::scoped_lock lock(m_mutex);
        m_path = std::move(path);
        m_body = body;
    }

private:
    HttpAnswer Serve(const HttpVisit& visit) {
        const std::scoped_lock lock(m_mutex);
        HttpAnswer answer{.body = visit.path == m_path ? m_body : R"({"status": 1})"};
        const std::string signature = visit.headers.Find(Http::Manager::kSignatureHeader).value_or("");
        // The signature covers the key, the request's own signature and the body, in that order,
        // so the same body is signed differently for differently signed requests.
        answer.headers.Set(Http::Manager::kSignatureHeader, Sha512Hex(m_signingKey + signature + answer.body));
        return answer;
    }

    std::mutex m_mutex;
    std::string m_signingKey;
    std::string m_path;
    std::string m_body;
    // Declared after the mutex and the strings that Serve reads, so that they exist before the
    // first visit and outlast the host.
    HttpHost m_impostor{"127.0.0.1", 0, [this](const HttpVisit& visit) { return Serve(visit); }};

protected:
    Testing::Playthrough play;
};

/// {"path": ..., "answer": ...}: the game asks at that path, and its services and screens get that answer.
class AnswersDoor final : public DeceivedGame {
public:
    AnswersDoor() {
        const auto folder = CheckoutFolder() / "data/resources/Entities/DataTransfers/ServerTransfers";
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            const Json table = ParsedOrNull(ReadWholeFile(file).value());
            for (const Json& route : table["routes"].Items())
                m_keys[route["path"].AsString()] = ParseEnum<DataKey>(route["dataKey"].AsString()).value();
        }
    }

    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds;
        for (const std::string& request : StagedServer::Requests()) {
            const std::string path = request.substr(0, request.find(' '));
            if (!m_keys.contains(path) && path != kEndReport) continue;
            // A new server for each request, so that no answer depends on the requests before it.
            seeds.push_back(Json::Object({{"path", path}, {"answer", ParsedOrNull(StagedServer().Ask(request))}}).Dump());
        }
        return seeds;
    }

    void Feed(std::string_view input) override {
        const Json document = ParsedOrNull(input);
        const std::string& path = document["path"].AsString();
        if (path == kEndReport)
            Guarded(
                [&] { Http::BattleResult(play.Get<IAwards>(), play.Get<IAdvertisingController>()).Load(document["answer"], 1); });
        // Besides skipping paths the game never asks at, this keeps the lookup below from adding
        // an entry for an unknown path.
        if (!m_keys.contains(path)) return;
        Answer(path, document["answer"].Dump());
        // The game sends the request itself, so the answer also passes its HTTP layer and
        // signature check before any service sees it.
        play.Get<IDataHandler>().Reaction(Message::DataRequest,
                                          Pack(DataRequestMessage{.key = m_keys[path], .name = "id", .number = 1}));
        play.RunFrames(kAnswerFrames);
    }

private:
    static constexpr std::string_view kEndReport = "/battle/end";

    std::map<std::string, DataKey> m_keys;  ///< By path.
};

/// The answer to a save, with the whole profile or with changes to it.
class ProfileDoor final : public DeceivedGame {
public:
    std::vector<std::string> Seeds() override {
        // One server takes all the requests in turn, so each answer reflects the changes made by
        // those before it.
        StagedServer server;
        std::vector<std::string> seeds;
        for (const std::string& request : StagedServer::Requests()) {
            if (std::string answer = server.Ask(request); ParsedOrNull(answer).Contains("profileChanges"))
                seeds.push_back(answer);
            if (request.starts_with("/player/save ") || request.starts_with("/clan/upkeep "))
                seeds.push_back(server.Ask("/player/save data={}&lastTimestamp=0"));
        }
        return seeds;
    }

    void Feed(std::string_view input) override {
        // The input is passed on unparsed, so malformed JSON reaches the game as well, under a
        // valid signature.
        Answer("/player/save", input);
        play.Get<IProfile>().SaveToServer();
        play.RunFrames(kAnswerFrames);
    }
};

/// Sections of the options, which take the place of the real ones.
class OptionsDoor final : public Door {
public:
    OptionsDoor() {
        MuteLog();
        m_play.Play("skip to hangar");
    }

    void StopServers() override { StopGameServer(m_play); }

    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds;
        for (const auto& [key, section] : m_real.Members()) seeds.push_back(Json::Object({{key, section}}).Dump());
        return seeds;
    }

    void Feed(std::string_view input) override {
        const Json sections = ParsedOrNull(input);
        if (sections.Members().empty()) return;
        Json document = m_real;
        // A section is replaced whole, not merged. An input with a single key leaves all the other
        // sections as the server gave them, so the reader gets past them to the changed one.
        for (const auto& [key, section] : sections.Members()) document[key] = section;

        // Made anew for each input, so that nothing read from one set of options is left for the
        // next.
        ServerOptions options;
        UnitsDB catalogue;
        ILogger& logger = Container::Project().Get<ILogger>("gameData");
        Guarded([&] { OptionsReader(options, catalogue, m_play.Get<IMainData>(), logger, "android").Read(document); });
    }

private:
    const Json m_real = ParsedOrNull(StagedServer().Ask("/options/load"))["options"];
    Testing::Playthrough m_play;
};

}  // namespace

std::unique_ptr<Door> OpenAnswers() {
    return std::make_unique<AnswersDoor>();
}

std::unique_ptr<Door> OpenProfile() {
    return std::make_unique<ProfileDoor>();
}

std::unique_ptr<Door> OpenOptions() {
    return std::make_unique<OptionsDoor>();
}

}  // namespace Fuzzing
