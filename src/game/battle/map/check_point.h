/*
 * Provides a map marker that tells whether a position lies within its radius and can play an
 * effect. Its position and its visibility are those of the scene object that owns it.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/contracts/battle/i_check_point.h"

namespace Orv {

class IEffects;

/// A marker with a radius, hidden until somebody shows it.
class CheckPoint final : public Component, public ICheckPoint {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    int ID() const override { return m_id; }
    SceneObject& Transform() const override { return Owner(); }
    void SetActive(bool isActive) override { Owner().SetActive(isActive); }
    void Apply() override;
    // The edge itself is outside: with radius 5, an offset of (3, 0, 4) is exactly 5 away and
    // fails.
    bool Check(const Vec3& position) const override { return Distance(position, Position()) < m_radius; }

    TypeMapIndicator CurrentTypeMapIndicator() const override { return TypeMapIndicator::Common; }
    bool IsHidden() const override { return false; }
    Vec3 Position() const override { return Owner().Position(); }
    bool IsMine() const override { return false; }

private:
    // An earlier SetActive(true) is undone here, so the marker has to be shown after its first
    // frame.
    void OnFirstFrame() override { SetActive(false); }

    int m_id = 0;
    float m_radius = 5;                 ///< Metres.
    int m_effect = -1;                  ///< Negative for none.
    Handle<SceneObject> m_effectPivot;  ///< Its own object when absent.
    IEffects* m_effects = nullptr;
};

}  // namespace Orv
