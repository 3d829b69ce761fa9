#pragma once

#include <functional>
#include <mutex>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Runs actions that any thread has handed over, on the game's thread and in the next frame.
class CallbackProcessor final : public Component {
public:
    /// Without a processor the action is dropped.
    static void QueueCallback(std::function<void()> action);

    ~CallbackProcessor() override;

private:
    void OnCreated() override;
    void OnFrame() override;

    static inline std::mutex s_queueLock;  ///< Guards the instance and its queue.
    /// The processor of the running game, which its scene owns: a handover from another thread finds it or nothing.
    static inline Handle<CallbackProcessor> s_instance;

    std::vector<std::function<void()>> m_queuedCallbacks;
};

}  // namespace Orv
