/*
 * Loads a track's clip on demand, gives it to an audio source and releases it on stop. The load
 * handle is kept between Play and Stop, so a repeated Play does not load again.
 */
#include "game/effects/music/sound_track_entity.h"

#include "engine/assets/fields.h"
#include "game/server_link/assets/asset_manager.h"

namespace Orv {

void SoundTrackEntity::Describe(Fields& fields) {
    fields.Optional("id", id);
    fields.Optional("clipName", m_clipName);
    fields.Required("placement", placement);
    fields.Optional("battleResult", battleResult);
    fields.Optional("mapID", mapID);
    fields.Optional("fadeIn", fadeIn);
    fields.Optional("fadeOut", fadeOut);
    // Keeps what follows the last slash: "Music/Hangar" becomes "Hangar". Without a slash, rfind
    // gives npos, adding 1 wraps to 0, and nothing is erased.
    m_clipName.erase(0, m_clipName.rfind('/') + 1);
}

void SoundTrackEntity::Play(AudioSource& source, bool debug, std::function<bool()> isWanted) {
    if (m_clipName.empty()) return;
    if (debug) Log::Error("Try to play clip 'Sounds/MusicBK/{}'", m_clipName);
    if (!m_clipOperation.IsValid()) {
        const auto* location = AssetManager::FindLocationByNameInGroup<AudioClip>(AddressableLabel::Music, m_clipName, true);
        if (!location) return;
        m_clipOperation = AssetManager::LoadAsync<AudioClip>(location);
    }
    m_clipOperation.OnCompleted(source, [&source, isWanted = std::move(isWanted)](const AssetHandle<AudioClip>& load) {
        if (!isWanted()) return;
        source.clip = load.Result();
        source.Play();
    });
}

void SoundTrackEntity::Stop(AudioSource& source) {
    source.Stop();
    source.clip = nullptr;
    // The member is left empty, so the next Play starts a new load and a second Stop does not
    // release the same one again.
    std::exchange(m_clipOperation, {}).Release();
}

}  // namespace Orv
