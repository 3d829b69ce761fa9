#pragma once

#include "engine/core/object.h"

namespace Engine {

/// A plain service that has work to do once it, and all that it needs, is injected.
class IInitializable : public virtual Object {
public:
    virtual void Initialize() = 0;
};

/// A plain service that its container calls every frame.
class ITickable : public virtual Object {
public:
    virtual void Tick() = 0;
};

/// A plain service that its container tells of its end, while the other services still live.
class IDisposable : public virtual Object {
public:
    virtual void Dispose() = 0;
};

}  // namespace Engine
