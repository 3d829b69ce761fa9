/*
 * Names the optional fields that make up one row.
 */
#include "game/server_link/assets/resource.h"

#include "engine/assets/fields.h"

namespace Orv {

void Resource::Describe(Engine::Fields& fields) {
    fields.Optional("resource", resource);
    fields.Optional("id", id);
}

}  // namespace Orv
