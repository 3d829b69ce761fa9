/*
 * Finds a sound effect's clip in the catalogue at first request and keeps its load handle, so that
 * later requests share one load until Release.
 */
#include "game/effects/sound/service/sfx_effect.h"

#include "engine/assets/fields.h"
#include "game/server_link/assets/asset_manager.h"

namespace Orv {

void SFXEffect::Describe(Fields& fields) {
    Resource::Describe(fields);
    fields.Optional("mixer", m_mixer);
    if (!fields.Optional("path", m_path)) m_path = resource;
}

void SFXEffect::GetClip(const Object& owner, OnClip onClip) {
    // A failed load is dropped first, so each new request tries again instead of repeating the old
    // failure.
    if (m_clipHandle.Failure()) Release();
    if (!m_clipHandle.IsValid()) StartLoad();
    const auto deliver = [onClip = std::move(onClip)](const AssetHandle<AudioClip>& load) {
        if (load.Failure()) Log::Error("{}", load.Error());
        onClip(load.Result());
    };
    m_clipHandle.IsDone() ? deliver(m_clipHandle) : m_clipHandle.OnCompleted(owner, deliver);
}

void SFXEffect::StartLoad() {
    // "ui/click" gives "click"; without a slash rfind returns npos, which plus 1 wraps to 0, and
    // the whole path is kept.
    const std::string fileName = m_path.substr(m_path.rfind('/') + 1);
    const std::string labelName = fmt::format("SFX_{}", m_mixer);
    const auto label = ParseEnum<AddressableLabel>(labelName);
    const auto* location = label ? AssetManager::FindLocationByNameInGroup<AudioClip>(*label, fileName, true) : nullptr;
    if (!location) return Log::Error("Clip {}{} not found!", labelName, fileName);
    m_clipHandle = AssetManager::LoadAsync<AudioClip>(location);
}

void SFXEffect::Release() {
    // Leaves an empty handle behind, so the next GetClip loads anew.
    std::exchange(m_clipHandle, {}).Release();
}

}  // namespace Orv
