#pragma once

#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace Engine {

/// The running components of `object` that are a `Handler`.
template <class Handler>
std::vector<Handle<Handler>> HandlersOn(const SceneObject* object) {
    std::vector<Handle<Handler>> handlers;
    if (!object) return handlers;
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsSwitchedOn()) handlers.emplace_back(handler);
    }
    return handlers;
}

/// `object` or its nearest ancestor that has a `Handler`.
template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object;
}

/// Calls `method` on each handler of `object`, which may be null. One that throws does not stop the others.
template <class Handler, class... Parameters, class... Arguments>
void Dispatch(const SceneObject* object, void (Handler::*method)(Parameters...), const Arguments&... arguments) {
    for (const Handle<Handler>& handler : HandlersOn<Handler>(object)) {
        if (handler) Guarded([&] { (handler.Get()->*method)(arguments...); });
    }
}

}  // namespace Engine
