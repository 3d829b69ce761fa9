#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

class IInput;

/// Keeps its object for touch devices, or with "touch": false for all others.
class DeviceOnly final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnCreated() override;

    bool m_isForTouch = true;
    IInput* m_input = nullptr;
};

}  // namespace Orv
