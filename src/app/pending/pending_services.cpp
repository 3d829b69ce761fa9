/*
 * Leaves the container it is given unchanged.
 */
#include "app/pending/pending_services.h"

#include "engine/inject/container.h"

namespace Orv {

void BindPendingServices(Engine::Container&) {}

}  // namespace Orv
