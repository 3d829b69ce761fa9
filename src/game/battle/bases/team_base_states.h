#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Renderer;
}  // namespace Engine

namespace Orv {

/// The look of a base that is being captured.
class TeamBaseStateCapturing final : public Component {
public:
    void Describe(Fields& fields) override;
    /// The share that is captured.
    void SetProgress(float value);

private:
    void OnSwitchedOn() override { SetProgress(0); }

    std::vector<Handle<Renderer>> m_renderers;
};

/// A look that plays between two states of a base.
class TeamBaseStateTransition final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Shows its object for its time, and then calls back.
    void Play(std::function<void()> callback);

private:
    Routine Run(std::function<void()> callback);

    float m_time = 1;  ///< Seconds.
};

}  // namespace Orv
