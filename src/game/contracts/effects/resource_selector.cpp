/*
 * Reads sound and effect selectors from authored fields.
 */
#include "game/contracts/effects/resource_selector.h"

#include "engine/assets/fields.h"

namespace Orv {

void ReadField(const Field& field, SoundSelector& target) {
    field.Read(target.id);
}

void ReadField(const Field& field, EffectSelector& target) {
    // A bare id leaves the role as it was, `None` in a new selector.
    if (!field.Raw().IsObject()) return field.Read(target.id);
    Fields fields(field);
    fields.Required("id", target.id);
    fields.Optional("target", target.target);
    fields.RejectUnknown();
}

}  // namespace Orv
