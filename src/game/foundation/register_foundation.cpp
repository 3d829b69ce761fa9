/*
 * Adds the foundation's component classes to the registry that the caller passes in; another
 * component that must be found there needs an `Add` line of its own.
 */
#include "game/foundation/register_foundation.h"

#include "engine/assets/class_registry.h"
#include "game/foundation/components/centerer.h"
#include "game/foundation/components/container_runtime_binding.h"
#include "game/foundation/components/indestructible_object.h"
#include "game/foundation/components/neuron_net.h"

namespace Orv {

void RegisterFoundation(ClassRegistry& classes) {
    classes.Add<Centerer>();
    classes.Add<ContainerRuntimeBinding>();
    classes.Add<IndestructibleObject>();
    classes.Add<NeuronNet>();
}

}  // namespace Orv
