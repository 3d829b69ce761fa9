/*
 * Saves the profile to the server as one JSON document, with at most one save under way.
 * SaveToServer builds and sends it, OnSaveAnswered judges the answer, and success and failure both
 * end in SaveFinished. Saves asked for meanwhile are folded into a single follow-up by
 * m_isSaveToServerRequired, and their callbacks wait in m_awaitedSaveCallbacks. Every way out of a
 * sent request must reach SaveFinished, or m_isSaveToServerActive stays set and later saves only
 * queue.
 */
#include "game/contracts/battle/i_battle_statistics.h"
#include "game/contracts/economy/purchased_production.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/social/i_app_metrica.h"
#include "game/foundation/logging/i_logger.h"
#include "game/profile/profile.h"
#include "game/server_link/http/manager.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {
namespace {

constexpr int kTries = 1;

void ReportFailure(const TextFields& fields) {
    Http::Manager::ReportStats("profile", "savingFailed", fields);
}

}  // namespace

std::string Profile::PrepareForSave() const {
    Json productions = Json::Array();
    for (const auto& production : m_state.individualProduct) productions.Push(production->BaseProduction()->ClassName());
    Json statistics = Json::Object();
    for (const auto& [name, count] : m_battleStatistics->OverallBattleStats()) statistics[name] = count;

    Json document = Json::Object({{"Gold", Balance().Gold()},
                                  {"Silver", Balance().Silver()},
                                  {"DoubleExpTanks", Json::ArrayOf(m_state.doubleExpVehicles)},
                                  {"CompletedTutorials", Json::ArrayOf(m_state.accomplishedTutorials)},
                                  {"IndividualProductions", productions},
                                  {"OverallBattleStatisticsJson", statistics.Dump()},
                                  {"LaunchesCount", m_state.launchesCount},
                                  {"TutorialIndex", kTutorialIndex}});
    // Keys count from one: the first flag becomes ClanTutorial1, written as 1 or 0 and not as a
    // boolean.
    for (int step = 1; const bool isDone : m_state.clanTutorials)
        document[fmt::format("ClanTutorial{}", step++)] = isDone ? 1 : 0;
    document["Achievements"] = m_state.achievements;
    document["LanguageIndex"] = static_cast<int>(m_localization->CurrentLanguage());
    document["GameMode"] = static_cast<int>(IGameData::Mode());
    return document.Dump();
}

void Profile::SaveToServer(SaveCallback callback) {
    KelDebug::Log(KelDebug::Source::Logic, "SaveToServer");
    if (m_isSaveToServerActive) {
        // The follow-up builds its document when it starts, so it carries the changes made since,
        // and one is enough for any number of callers.
        m_isSaveToServerRequired = true;
        if (callback) m_awaitedSaveCallbacks.push_back(std::move(callback));
        return;
    }
    const std::string saved = PrepareForSave();
    const auto timestamp = static_cast<std::int64_t>(IGameData::CurrentTimeStamp());
    const auto request = Http::Manager::CreateRequest("/player/save");
    request->AddField("data", saved);
    // The analytics service gives the id only in the run that first gets it.
    if (std::string deviceId = m_appMetrica->AppmetricaDeviceId(); !deviceId.empty())
        request->AddField("deviceId", std::move(deviceId));
    request->AddField("timestamp", std::to_string(timestamp));
    // Names the last save the server accepted. After one accepted at 1000, a save at 1060 sends
    // timestamp 1060 and lastTimestamp 1000.
    request->AddField("lastTimestamp", std::to_string(m_lastProfileSaveTimestamp));

    // Document, time and callback are captured by value, since the answer comes after this method
    // has returned.
    const auto onAnswer = [=, this](const Http::Response& answer) { OnSaveAnswered(answer, saved, timestamp, callback); };
    const auto onFailure = [=, this](const Http::Response& answer) {
        m_logger->Warning("Save profile data fail: {}", answer.Error());
        ReportFailure({{"clientData", saved}, {"response", answer.MaskedText()}, {"error", answer.Error()}});
        SaveFinished(answer, false, callback);
    };
    // Set before the request starts, so that its own SaveFinished is sure to come later and clear
    // it.
    m_isSaveToServerActive = true;
    Http::Manager::StartAsyncRequest(request, WhileAlive(*this, onAnswer), WhileAlive(*this, onFailure), kTries);
}

void Profile::OnSaveAnswered(const Http::Response& answer, const std::string& saved, std::int64_t timestamp,
                             const SaveCallback& callback) {
    const Json* envelope = answer.Data().Find("profile");
    // An answer without a profile means that the save was taken, and only then does the last save
    // time move on. An answer with one is loaded over the present state, and success stays false
    // unless LoadProfile returns true.
    bool success = !envelope;
    if (envelope) {
        Guarded([&] { success = LoadProfile(*envelope); });
    } else {
        m_lastProfileSaveTimestamp = timestamp;
    }
    if (success) return SaveFinished(answer, true, callback);

    m_logger->Error("Can't load profile! result: {}", answer.MaskedText());
    SaveFinished(answer, false, callback);
    ReportFailure({{"clientData", saved}, {"response", answer.MaskedText()}});
}

void Profile::SaveFinished(const Http::Response& answer, bool success, const SaveCallback& callback) {
    // Runs while the save still counts as active, so a save requested by this callback is queued
    // and then started two lines below, not sent in parallel.
    if (callback) Guarded([&] { callback(answer, success); });
    m_isSaveToServerActive = false;
    // The waiting callbacks are left in place here, because their changes may be missing from the
    // document just sent. They get the result of the follow-up.
    if (std::exchange(m_isSaveToServerRequired, false)) return SaveToServer();
    // A callback may ask for the next save, which must neither join this list nor get this answer.
    for (const SaveCallback& awaited : std::exchange(m_awaitedSaveCallbacks, {})) Guarded([&] { awaited(answer, success); });
}

}  // namespace Orv
