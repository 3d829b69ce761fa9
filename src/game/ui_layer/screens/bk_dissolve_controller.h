#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class DissolveEffect;

/// A screen with a picture that gathers once the screen has opened, and dissolves as it closes.
class BKDissolveController : public BKController {
public:
    void Describe(Fields& fields) override;

protected:
    void OnViewOpen() override;
    void OnViewClose() override;

private:
    Handle<DissolveEffect> m_effect;  ///< Optional.
    float m_effectDelay = 0.3f;       ///< Seconds.
};

}  // namespace Orv
