#include "runner/errand_steps.h"

#include "engine/storage/key_value_store.h"
#include "game/contracts/profile/i_profile.h"
#include "game/server_link/http/manager.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using namespace Orv;

constexpr int kTries = 2;

Http::Response Post(Playthrough& play, std::string_view path, const TextFields& fields) {
    const auto request = Http::Manager::CreateRequest(path);
    for (const auto& [name, value] : fields) request->AddField(name, value);
    const RoutineHandle call = Http::Manager::StartAsyncRequest(request, nullptr, nullptr, kTries);
    Require(play.RunUntil([&] { return call.IsDone(); }), "a request never ends");
    return *request->Result();
}

bool ChangeSetting() {
    KeyValueStore& store = KeyValueStore::Current();
    store.SetInt(kErrandKey, store.GetInt(kErrandKey) + 1);
    store.Save();
    return !store.IsFailing();
}

bool SaveProfile(Playthrough& play) {
    const auto outcome = std::make_shared<std::optional<bool>>();
    play.Get<IProfile>().SaveToServer([outcome](const Http::Response&, bool success) { *outcome = success; });
    Require(play.RunUntil([&] { return outcome->has_value(); }), "a save never ends");
    return **outcome;
}

bool ChangeProfile(Playthrough& play) {
    Json& count = play.Get<IProfile>().Achievements()[kErrandKey];
    count = count.AsInt() + 1;
    // The game does not retry a save: its next one carries the change.
    return SaveProfile(play) || SaveProfile(play);
}

/// A victory with one kill.
bool ReportBattle(Playthrough& play) {
    const Http::Response start = Post(play, "/battle/start", {{"json", R"({"room": {"name": "errand"}})"}});
    const auto report = [&](std::string_view path, const char* json) {
        return !Post(play, path, {{"battleId", start.Data()["battleId"].Dump()}, {"json", json}}).HaveErrors();
    };
    return !start.HaveErrors() && report("/battle/events", R"([{"type": 7, "time": 6, "unitId": 1}])") &&
           report("/battle/end", R"({"battleResult": 2, "events": []})");
}

/// Goes on until the process is killed, and says what it has begun and what has been confirmed.
void RunErrands(Playthrough& play, const Arguments&) {
    const auto say = [](std::string_view what, Errand errand) {
        fmt::print("{} {}\n", what, errand);
        std::fflush(stdout);
    };
    AwaitProfile(play);
    while (true) {
        for (const Errand errand : EnumValues<Errand>()) {
            say("begun", errand);
            Require(RunErrand(play, errand), "an errand fails");
            say("confirmed", errand);
        }
    }
}

}  // namespace

void AwaitProfile(Playthrough& play) {
    play.Play("wait text \"Click to start\"");
    Require(play.RunUntil([&] { return play.Get<IProfile>().Inited(); }), "no profile comes");
}

bool RunErrand(Playthrough& play, Errand errand) {
    switch (errand) {
    case Errand::Setting: return ChangeSetting();
    case Errand::Save: return ChangeProfile(play);
    case Errand::Purchase: return !Post(play, "/bank/buy", {{"productCode", "vip_day"}}).HaveErrors();
    case Errand::Battle: return ReportBattle(play);
    }
    return false;
}

Steps ErrandSteps() {
    return {{"run errands", RunErrands}};
}

}  // namespace Testing
