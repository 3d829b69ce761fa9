/*
 * Drops each request to play an effect and holds no pool, so the other calls have nothing to
 * prepare, return or remove.
 */
#pragma once

#include "game/contracts/effects/i_effects.h"

namespace Orv {

/// Plays nothing, until the service is written.
class PendingEffects final : public SenderBase, public SubscriberBase, public IEffects {
public:
    // In this and the other overloads the callback is dropped without being called, so a caller
    // can't rely on it to carry on.
    void Play(int, SceneObject&, OnPlaced) override {}
    void Play(int, const Vec3&, const Quat&, OnPlaced) override {}
    void Play(HitType, std::string_view, const Vec3&, const Vec3&, OnPlaced) override {}
    void Play(HitType, const RaycastHit&, OnPlaced) override {}
    bool ReturnToPool(int, PoolableEffect*) override { return false; }
    // No value, rather than a timing of zero, lets a caller tell a missing effect from one without
    // length.
    std::optional<EffectTiming> GetMainModule(int) const override { return std::nullopt; }
    void Prepare() override {}
    void PrepareEffectAsync(int, int, SceneObject&) override {}
    void RemoveAllEffects() override {}
    FXLocation Location() const override { return FXLocation::Common; }
};

}  // namespace Orv
