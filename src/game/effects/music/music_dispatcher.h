#pragma once

#include "game/contracts/battle/battle_result.h"
#include "game/contracts/effects/i_music_dispatcher.h"
#include "game/contracts/effects/sound_kinds.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Engine {
class Resources;
}  // namespace Engine

namespace Orv {

class IMapEntity;
class ISceneManager;
class IStatistics;
class IUI;
class SoundTrackEntity;

/// Decides which track plays when. A derived class makes it heard.
class MusicDispatcher : public MonoSenderBase, public IMusicDispatcher {
public:
    using Track = std::shared_ptr<SoundTrackEntity>;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    /// The one that is playing or fading; null in silence.
    const Track& CurrentTrack() const { return m_currentTrack; }

protected:
    void OnCreated() override;
    virtual void LevelLoaded(const IMapEntity* map) = 0;
    virtual void Play(const Track& track) = 0;
    virtual void Stop(const Track& track) = 0;
    virtual void SetVolume(float volume) = 0;

    /// One of the placement's tracks for that map; without any, the music fades out.
    void Play(const IMapEntity* map, MusicPlacement placement);

    bool m_debug = false;

private:
    using Tracks = std::vector<Track>;

    void OnFirstFrame() override;
    void OnMapLoading(const IMapEntity* map, float progress);
    void OnMapLoaded(const IMapEntity* map);
    void PlayForHangar(MusicPlacement placement);
    void Play(BattleResult result);
    Tracks GetSoundtracksByPlacement(MusicPlacement placement) const;
    void PlayOneOf(const Tracks& tracks);

    void FadeOut();
    void FadeVolume(const Track& track, float volume);
    Routine Fade(Track track, float volume);
    void OnFadedOut(const Track& track);

    Tracks m_soundTrackEntities;
    Track m_currentTrack;
    RoutineHandle m_fadeRoutine;
    const IMapEntity* m_currentMap = nullptr;
    ISceneManager* m_sceneManager = nullptr;
    IUI* m_ui = nullptr;
    IStatistics* m_statistics = nullptr;
    Resources* m_resources = nullptr;
};

}  // namespace Orv
