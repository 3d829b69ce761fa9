#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class World;
}

namespace Orv {

/// Sets how far shadows reach, at one quality level.
class ShadowDistance final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void UpdateShadowDistance();

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;

    std::string m_qualityName;
    float m_shadowDistance = 0;  ///< Metres.
    bool m_restoreOnDestroy = false;
    std::optional<float> m_oldDistance;
    World* m_world = nullptr;
};

/// Sets how far shadows reach for as long as it exists.
class ShadowDistanceSwitcher final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    float m_shadowDistance = 400;      ///< Metres.
    float m_storedShadowDistance = 0;  ///< Metres.
    World* m_world = nullptr;
};

}  // namespace Orv
