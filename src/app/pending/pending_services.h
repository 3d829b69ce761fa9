#pragma once

namespace Engine {
class Container;
}

namespace Orv {

/// Binds a stand-in for each service that is not written yet. It runs before the real rows, which therefore win.
void BindPendingServices(Engine::Container& services);

}  // namespace Orv
