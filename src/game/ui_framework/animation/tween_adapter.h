#pragma once

#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "engine/tween/tweener.h"
#include "game/ui_framework/animation/i_tween_animation.h"

namespace Orv {

/// The tween service, played by the engine's tweener.
class TweenAdapter final : public virtual ITweenAnimation {
public:
    /// As the project's service.
    explicit TweenAdapter(Engine::Container& services) : TweenAdapter(services.Get<Engine::World>()) {}
    /// As the stand-in that a world makes for itself where no manager serves.
    explicit TweenAdapter(Engine::World& world) : m_tweener(world.Get<Engine::Tweener>()) {}

    int Add(std::shared_ptr<Engine::Tween> tween) override { return m_tweener.Add(std::move(tween)); }
    std::shared_ptr<Engine::Tween> GetByID(int id) const override { return m_tweener.Find(id); }
    int KillAll() override { return m_tweener.KillAll(); }
    void GlobalTimeScale(float scale) override { m_tweener.SetTimeScale(scale); }

private:
    Engine::Tweener& m_tweener;
};

}  // namespace Orv
