#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

class IInput;

/// Keeps its object for touch devices alone.
class TouchOnly final : public Component {
public:
    void Inject(Container& services) override;

private:
    void OnCreated() override;

    IInput* m_input = nullptr;
};

}  // namespace Orv
