/*
 * Chooses music from bus messages and runs the fades between tracks. A message leads to a
 * placement or a battle result, the loaded tracks are filtered by it, and one is picked at random
 * and faded in. One fade routine runs at a time, and it calls the derived class to play, stop and
 * set the volume. The current track is cleared when a fade-out ends, which in the hangar starts
 * the next piece. The track list must be loaded before the first message that plays something.
 */
#include "game/effects/music/music_dispatcher.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/messages/load_map_complete_message.h"
#include "game/contracts/messages/load_map_process_message.h"
#include "game/contracts/messages/pre_loading_message.h"
#include "game/contracts/messages/prepare_to_end_battle_message.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/effects/music/sound_track_entity.h"
#include "game/server_link/assets/i_scene_manager.h"

namespace Orv {
namespace {

constexpr float kStartOfLoading = 0.1f;  ///< Of a map's progress.
constexpr float kFadeInAbove = 0.9f;     ///< A volume, 0 to 1, above which the music counts as faded in.

}  // namespace

void MusicDispatcher::Describe(Fields& fields) {
    fields.Optional("debug", m_debug);
}

void MusicDispatcher::Inject(Container& services) {
    m_resources = &services.Get<Resources>();
    services.Fill(m_sceneManager, m_ui, m_statistics);
}

void MusicDispatcher::OnCreated() {
    m_soundTrackEntities = m_resources->LoadAll<SoundTrackEntity>("Entities/Music");
}

void MusicDispatcher::OnFirstFrame() {
    m_sceneManager->AddSubscriber(*this);
    m_ui->AddSubscriber(*this);
}

void MusicDispatcher::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::LoadMapProcess: {
        const auto news = Unpack<LoadMapProcessMessage>(parameters);
        return OnMapLoading(news.map, news.progress);
    }
    case Message::LoadMapComplete: return OnMapLoaded(Unpack<LoadMapCompleteMessage>(parameters).map);
    case Message::UnitBattleCreated:
        // The opening piece is for the first unit only: once a death is counted, a newly created
        // unit starts no music.
        if (m_currentMap && m_statistics->GetStatByParameter(StatisticParameter::Deaths) == 0)
            Play(m_currentMap, MusicPlacement::BattleStart);
        return;
    case Message::PrepareToEndBattle: return Play(Unpack<PrepareToEndBattleMessage>(parameters).result);
    case Message::AnyKeyPressed: return FadeOut();
    case Message::PreLoading:
        // A message without the flag counts as not done.
        if (!Unpack<PreLoadingMessage>(parameters).isDone.value_or(false)) return;
        Log::Info("[MusicDispatcher] Preloading!");
        return PlayForHangar(MusicPlacement::Loading);
    default: return;
    }
}

void MusicDispatcher::OnMapLoading(const IMapEntity* map, float progress) {
    if (!map) return;
    m_currentMap = map;
    // For a battle map below a tenth of its progress, the fade started by Play takes the place of
    // this one. At 0.05 the loading track starts; at 0.5 the music only fades out.
    FadeOut();
    if (progress < kStartOfLoading && map->IsBattle()) Play(map, MusicPlacement::Loading);
}

void MusicDispatcher::OnMapLoaded(const IMapEntity* map) {
    LevelLoaded(map);
    // This needs the map remembered from before, so m_currentMap is replaced only after the test.
    const bool isBackFromBattle = map && map->IsHangar() && m_currentMap && m_currentMap->IsBattle();
    if (!isBackFromBattle || !m_currentTrack) return;
    if (m_debug) Log::Info("Level Loaded - '{}' - stop current track '{}'", map->Name(), m_currentTrack->AssetName());
    m_currentMap = map;
    FadeOut();
}

void MusicDispatcher::PlayForHangar(MusicPlacement placement) {
    m_currentMap = m_sceneManager->HangarMap().get();
    Play(m_currentMap, placement);
}

void MusicDispatcher::Play(BattleResult result) {
    if (m_debug) Log::Info("Prepare To End Battle - {}", result);
    Tracks tracks = GetSoundtracksByPlacement(MusicPlacement::BattleResult);
    // If no track is left for this result, PlayOneOf fades the music out.
    std::erase_if(tracks, [&](const Track& track) { return track->battleResult != result; });
    PlayOneOf(tracks);
}

void MusicDispatcher::Play(const IMapEntity* map, MusicPlacement placement) {
    Tracks tracks = GetSoundtracksByPlacement(placement);
    // An empty list may go on even with a null map: the filter below then has no track to test, so
    // the map is not read, and PlayOneOf fades out. With tracks but no map, the present music
    // stays.
    if (tracks.empty()) {
        Log::Error("{}::Play - entities was not found!", Owner().Name());
    } else if (!map) {
        return Log::Error("{}::Play - Map is null!", Owner().Name());
    }
    std::erase_if(tracks, [&](const Track& track) { return !track->FitsMap(map->ServerID()); });
    PlayOneOf(tracks);
}

MusicDispatcher::Tracks MusicDispatcher::GetSoundtracksByPlacement(MusicPlacement placement) const {
    // A copy, because this filter and the callers' filters erase from it while the full list must
    // stay whole.
    Tracks tracks = m_soundTrackEntities;
    std::erase_if(tracks, [&](const Track& track) { return track->placement != placement; });
    if (tracks.empty()) {
        Log::Error("{} soundtracks of {} not found!", Owner().Name(), placement);
    } else if (m_debug) {
        Log::Info("Count soundtracks by placement '{}' is {}", placement, tracks.size());
    }
    return tracks;
}

// There is one source, so the old track gets no fade of its own: it sounds on, at the new one's volume, until that has loaded.
void MusicDispatcher::PlayOneOf(const Tracks& tracks) {
    if (tracks.empty()) return FadeOut();
    m_currentTrack = Random::Presentation().Pick(tracks);
    FadeVolume(m_currentTrack, 1);
}

void MusicDispatcher::FadeOut() {
    if (m_currentTrack) FadeVolume(m_currentTrack, 0);
}

void MusicDispatcher::FadeVolume(const Track& track, float volume) {
    if (m_debug) Log::Info("[{}] {} fade to {}", track->placement, track->AssetName(), volume);
    // Two fades at once would both write the volume, so the old one ends first.
    m_fadeRoutine.Stop();
    // A fade that is over at once may have started the next one, whose handle must stay.
    if (const RoutineHandle fade = Start(Fade(track, volume))) m_fadeRoutine = fade;
}

// The track is taken by value, so the routine still holds it between frames and after
// m_currentTrack has been cleared.
Routine MusicDispatcher::Fade(Track track, float volume) {
    const bool isIn = volume > kFadeInAbove;
    const float duration = isIn ? track->fadeIn : track->fadeOut;
    if (isIn) Play(track);
    if (m_debug) {
        Log::Info("[{}][{}] {} fade to {}; duration: {}  started!", track->placement,
                  track->mapID.empty() ? -1 : track->mapID.front(), track->AssetName(), volume, duration);
    }
    // A duration of zero skips the loop and so the division; the volume is then set at once below.
    // With a duration of 2 and 1.5 remaining, a fade-in gives 0.25 and a fade-out 0.75.
    for (float remaining = duration; remaining > 0;) {
        remaining = std::max(remaining - Time::Delta(), 0.0f);
        SetVolume(isIn ? 1 - remaining / duration : remaining / duration);
        co_await EndOfFrame();
    }
    SetVolume(Clamp01(volume));
    if (!isIn) OnFadedOut(track);
}

void MusicDispatcher::OnFadedOut(const Track& track) {
    Stop(track);
    // Cleared before the hangar's music is asked for. If no hangar track fits, PlayOneOf calls
    // FadeOut, which finds no current track and ends there instead of fading again.
    m_currentTrack = nullptr;
    if (const auto map = m_sceneManager->CurrentMap(); map && map->IsHangar()) PlayForHangar(MusicPlacement::Hangar);
}

}  // namespace Orv
