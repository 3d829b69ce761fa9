#include "game/contracts/game_data/i_game_data.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/foundation/events/dispatcher.h"

namespace Orv {
namespace {

/// What the static members read, so that each world starts clean.
struct GameDataState {
    Handle<IGameData> instance;
    GameMode mode = GameMode::Unknown;
    bool serverDataReceived = false;
};

/// A part of the running world: the static face's own state, the server's options or the server's clock.
template <class T>
T& Part() {
    // The game data's static face keeps its state in the running world; a container gives the options and the clock to the
    // services that it injects.
    return System<T>();
}

GameDataState& State() {
    return Part<GameDataState>();
}

}  // namespace

// The accessor itself: the game data's static face, read by code that holds no container.
IGameData* IGameData::Instance() {
    return State().instance.Get();
}

void IGameData::SetInstance(IGameData& instance) {
    State().instance = instance;
}

ServerOptions& IGameData::Options() {
    return Part<ServerOptions>();
}

ServerClock& IGameData::Clock() {
    return Part<ServerClock>();
}

bool IGameData::ServerDataReceived() {
    return State().serverDataReceived;
}

void IGameData::SetServerDataReceived() {
    State().serverDataReceived = true;
}

bool IGameData::AdsIsEnabled() {
    return Options().maxAdsWatches >= 1 && !Options().adsVideoSettings.empty();
}

Json IGameData::ConsumableOffers() {
    const ServerOptions& options = Options();
    Json offers = options.patternOffersList.Items();
    for (const Json& offer : options.decalOffersList.Items()) offers.Push(offer);
    return offers;
}

GameMode IGameData::Mode() {
    return Instance() ? State().mode : DefaultGameMode;
}

void IGameData::SetMode(GameMode mode) {
    const std::vector<GameMode>& allowed = Options().gameModes;
    if (std::ranges::count(allowed, mode) == 0) mode = allowed.empty() ? DefaultGameMode : allowed.front();
    if (std::exchange(State().mode, mode) != mode) Dispatcher::Send(EventId::GameModeChanged);
}

std::string IGameData::GetInterfaceShortName(Interface variant) {
    if (variant == Interface::Selvane) return "BK";
    std::string capitals = EnumName(variant);
    std::erase_if(capitals, [](char letter) { return letter < 'A' || letter > 'Z'; });
    return capitals;
}

bool IGameData::IsFirstLaunchTodayApp() {
    constexpr auto kKey = "lastBootInDay";
    // A static question of the game data, asked before any container is built.
    KeyValueStore& store = KeyValueStore::Current();
    // Both days are the device's own, or a launch just after midnight east of Greenwich would count again and again.
    const auto dayOf = [](double moment) { return DateTime::Local(moment).ToString("yyyy-MM-dd"); };
    if (dayOf(Time::Wall()) <= dayOf(store.GetInt(kKey))) return false;
    store.SetInt(kKey, static_cast<int>(Time::Wall()));
    store.Save();
    return true;
}

void IGameData::ForgetChosenServer() {
    // A static action of the game data, which no container reaches.
    KeyValueStore& store = KeyValueStore::Current();
    store.SetInt("ServerId", -1);
    store.Save();
}

void IGameData::CriticalError(const std::string& text) {
    ForgetChosenServer();
    if (IGameData* instance = Instance()) instance->ShowCriticalError(text);
}

void IGameData::QuitGame() {
    Log::Info("GameData.QuitGame()");
    // Quitting is asked of the game data's static face, which no container reaches.
    World::Current().Quit();
}

}  // namespace Orv
