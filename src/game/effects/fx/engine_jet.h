#pragma once

#include <span>

#include "engine/render/particle_system.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Fades a vehicle's exhaust with its speed.
class IEngineJet {
public:
    virtual ~IEngineJet() = default;
    virtual void DrawJet(std::span<const Handle<ParticleSystem>> systems, float minSpeed, float maxSpeed, float minAlpha,
                         float maxAlpha, bool disableForLowSpeed, float speed) = 0;
    virtual std::vector<Handle<ParticleSystem>> FindEffects(SceneObject& baseRoot, std::string_view parentName) = 0;
};

/// The exhaust of a vehicle that has none.
class NoEngineJet final : public IEngineJet {
public:
    void DrawJet(std::span<const Handle<ParticleSystem>>, float, float, float, float, bool, float) override {}
    std::vector<Handle<ParticleSystem>> FindEffects(SceneObject&, std::string_view) override { return {}; }
};

/// Thins the exhaust as the vehicle slows, or puts it out below a speed.
class DrawEngineJet final : public IEngineJet {
public:
    explicit DrawEngineJet(SceneObject& owner) : m_obj(&owner) {}

    void DrawJet(std::span<const Handle<ParticleSystem>> systems, float minSpeed, float maxSpeed, float minAlpha, float maxAlpha,
                 bool disableForLowSpeed, float speed) override;
    std::vector<Handle<ParticleSystem>> FindEffects(SceneObject& baseRoot, std::string_view parentName) override;
    static void SetEffectsAlpha(std::span<const Handle<ParticleSystem>> systems, float alpha);

private:
    Handle<SceneObject> m_obj;
};

}  // namespace Orv
