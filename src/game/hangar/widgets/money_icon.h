#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Shows the gold icon or the silver one.
class MoneyIcon final : public Component {
public:
    void Describe(Fields& fields) override;
    bool IsGold() const { return m_isGold; }
    void SetIsGold(bool isGold);
    void SetState();

private:
    void OnFirstFrame() override { SetState(); }

    Handle<SceneObject> m_goGoldIcon;
    Handle<SceneObject> m_goSilverIcon;
    bool m_isGold = false;
};

}  // namespace Orv
