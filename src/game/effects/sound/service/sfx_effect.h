#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/catalog/load_handle.h"
#include "game/contracts/effects/sound_kinds.h"
#include "game/foundation/prelude.h"
#include "game/server_link/assets/resource.h"

namespace Orv {

/// A row of the table of sound effects. Its clip is in the catalogue under the label "SFX_<mixer>", and loads at its first use.
class SFXEffect final : public Resource {
public:
    using OnClip = std::function<void(const std::shared_ptr<AudioClip>&)>;

    void Describe(Fields& fields) override;

    SoundMixer Mixer() const { return m_mixer; }
    const std::string& FullPath() const { return m_path; }

    /// Calls back at once when the clip is loaded. A clip that cannot be had is logged, and given as null.
    void GetClip(const Object& owner, OnClip onClip);
    void Release();

private:
    void StartLoad();

    SoundMixer m_mixer = SoundMixer::None;
    std::string m_path;
    AssetHandle<AudioClip> m_clipHandle;
};

}  // namespace Orv
