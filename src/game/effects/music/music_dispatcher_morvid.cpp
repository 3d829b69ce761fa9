/*
 * Makes the dispatcher's choices heard on one audio source, routed to the described mixer group.
 * The base decides and fades; the overrides here pass the track, stop and volume on to the source.
 */
#include "game/effects/music/music_dispatcher_morvid.h"

#include "engine/assets/fields.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/effects/music/sound_track_entity.h"

namespace Orv {

void MusicDispatcherMorvid::Describe(Fields& fields) {
    MusicDispatcher::Describe(fields);
    fields.Required("source", m_source);
    fields.Required("outputAudioMixerGroup", m_outputAudioMixerGroup);
}

void MusicDispatcherMorvid::OnCreated() {
    MusicDispatcher::OnCreated();
    m_source->output.group = m_outputAudioMixerGroup;
}

void MusicDispatcherMorvid::LevelLoaded(const IMapEntity* map) {
    if (!map || !map->IsHangar()) return;
    SetVolume(1);
    // A track that is already playing or fading is not interrupted by the hangar's arrival.
    if (!CurrentTrack()) MusicDispatcher::Play(map, MusicPlacement::Loading);
}

void MusicDispatcherMorvid::Play(const Track& track) {
    // Battle start and result pieces play once; the others repeat until stopped.
    m_source->loop = track->placement != MusicPlacement::BattleResult && track->placement != MusicPlacement::BattleStart;
    // The clip may arrive late, so the check asks whether the dispatcher still exists and still
    // wants this track. The raw pointer is only compared.
    track->Play(*m_source, m_debug,
                [self = Handle(*this), wanted = track.get()] { return self && self->CurrentTrack().get() == wanted; });
}

void MusicDispatcherMorvid::Stop(const Track& track) {
    track->Stop(*m_source);
}

void MusicDispatcherMorvid::SetVolume(float volume) {
    m_source->volume = volume;
}

}  // namespace Orv
