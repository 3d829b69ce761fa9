#pragma once

#include "engine/audio/audio_source.h"
#include "engine/catalog/load_handle.h"
#include "game/contracts/battle/battle_result.h"
#include "game/contracts/effects/sound_kinds.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// A piece of music, and when it plays. Its clip is in the catalogue under the label "Music".
class SoundTrackEntity final : public Asset {
public:
    void Describe(Fields& fields) override;

    bool FitsMap(int serverID) const { return mapID.empty() || std::ranges::count(mapID, serverID) > 0; }

    /// The clip replaces the source's when it has loaded, unless it is no longer wanted by then.
    void Play(AudioSource& source, bool debug, std::function<bool()> isWanted);
    /// Silences the source, and lets go of the clip.
    void Stop(AudioSource& source);

    int id = 0;
    MusicPlacement placement = MusicPlacement::None;
    BattleResult battleResult = BattleResult::None;
    std::vector<int> mapID;  ///< Empty is every map.
    float fadeIn = 0;        ///< Seconds.
    float fadeOut = 0;       ///< Seconds.

private:
    std::string m_clipName;
    AssetHandle<AudioClip> m_clipOperation;
};

}  // namespace Orv
