#pragma once

#include <functional>
#include <string>

#include "engine/core/json.h"
#include "engine/scene/component.h"

namespace Http {

/// Parses JSON on a worker thread, so that a large text costs no frame.
class ThreadedJsonDecoder final : public Engine::Component {
public:
    /// `data` is null and `error` not empty for a malformed text.
    using Callback = std::function<void(const Engine::Json& data, const std::string& error)>;

    /// Made on first use, for the rest of the run.
    static ThreadedJsonDecoder& Instance();
    /// Calls back from the frame loop.
    static void Decode(std::string json, Callback callback);

private:
    Engine::Routine Run(std::string json, Callback callback);
};

}  // namespace Http
