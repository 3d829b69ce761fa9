#pragma once

#include "game/contracts/effects/effect_kinds.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Field;
}  // namespace Engine

namespace Orv {

/// Names an effect or a sound in authored data, where it is written as its id.
struct ResourceSelector {
    int id = -1;
};

/// A sound, by its id.
struct SoundSelector : ResourceSelector {
    std::string ToString() const { return std::to_string(id); }
};

/// An effect and its role. It is written as its id, or as {"id", "target"}.
struct EffectSelector : ResourceSelector {
    std::string ToString() const { return fmt::format("{}: {}", target, id); }

    EffectTarget target = EffectTarget::None;
};

void ReadField(const Field& field, SoundSelector& target);
void ReadField(const Field& field, EffectSelector& target);

}  // namespace Orv
