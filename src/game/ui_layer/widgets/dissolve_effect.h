#pragma once

#include "engine/canvas/graphic.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Breaks the plain image on its object up into squares, or gathers it from them.
class DissolveEffect final : public Component {
public:
    float duration = 0.5f;  ///< Seconds.
    bool reverse = true;    ///< Gathers; until it is played, nothing shows then.

    void Describe(Fields& fields) override;
    void Play();

private:
    void OnCreated() override;
    Routine Run();
    void Show(float progress);

    std::shared_ptr<Material> m_material;
    RoutineHandle m_run;
};

}  // namespace Orv
