#pragma once

#include <span>

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Orv {

/// Lets its particle system work a while and rest a while, each span shortened at random down to `randomizeRatio`.
class ParticleBreaker final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    Routine Break(Handle<ParticleSystem> system);

    float m_workTime = 0;        ///< Seconds.
    float m_silenceTime = 0;     ///< Seconds.
    float m_randomizeRatio = 1;  ///< 0 to 1: the least share of a span that is kept.
};

/// The particle systems below it, which it tints together.
class ParticleSystemWrapper final : public Component {
public:
    /// A system and its colour when it woke.
    struct ParticleSystemChild {
        Handle<ParticleSystem> system;
        Color initialColor;
    };

    void OnCreated() override;
    /// Each system keeps its colour at `value` times its first alpha.
    void SetChildrenAlpha(float value);
    void SetChildrenColor(Color color);

private:
    std::vector<ParticleSystemChild> m_children;
};

/// Shows its objects on about one switching-on in `1 / effectChance`.
class EffectBreaker final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnSwitchedOn() override;

private:
    std::vector<Handle<SceneObject>> m_disabledObjects;
    float m_effectChance = 0.2f;  ///< 0 to 1: the chance on each switching-on.
    Random m_random{Random::Presentation().Next()};
    bool m_isEffectActive = true;
};

/// Turns the normal maps of a soldier's head and body off or on.
class DisableNormal final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    int m_disableNormal = 1;
    std::shared_ptr<Material> m_head, m_body;
};

/// A flipbook: shows the tiles of its renderer's texture one after another, left to right, top row first.
class Spritesheetplayer final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    int LastIndex() const { return m_lastIndex; }

private:
    int m_uvTieX = 1;
    int m_uvTieY = 1;
    int m_fps = 10;
    bool m_loop = false;
    Vec2 m_size{1};
    Handle<Renderer> m_myRenderer;
    int m_lastIndex = -1;
    float m_startTime = 0;  ///< Game time when it was placed, with the scene.
};

/// Keeps the place and turn of another object.
class EffectMover final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Handle<SceneObject> m_target;
};

/// A lifetime kept for whoever reads it; it takes no action of its own.
class DestroyByTimer final : public Component {
public:
    void Describe(Fields& fields) override;
    float timer = 4;  ///< Seconds.
};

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
