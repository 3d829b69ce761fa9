#pragma once

#include "engine/scene/world.h"
#include "engine/tween/tweener.h"
#include "game/ui_framework/animation/i_tween_animation.h"

namespace Orv {

/// The tween service, played by the engine's tweener.
class TweenAdapter final : public virtual ITweenAnimation {
public:
    int Add(std::shared_ptr<Engine::Tween> tween) override { return m_tweener.Add(std::move(tween)); }
    std::shared_ptr<Engine::Tween> GetByID(int id) const override { return m_tweener.Find(id); }
    int KillAll() override { return m_tweener.KillAll(); }
    void GlobalTimeScale(float scale) override { m_tweener.SetTimeScale(scale); }

private:
    // The stand-in for the tween service where none is bound, so no container makes it.
    Tweener& m_tweener = System<Tweener>();
};

}  // namespace Orv
