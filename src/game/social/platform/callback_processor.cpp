/*
 * Collects actions from any thread under a lock and runs them once a frame on the processor that
 * was created last.
 */
#include "game/social/platform/callback_processor.h"

namespace Orv {

void CallbackProcessor::QueueCallback(std::function<void()> action) {
    const std::scoped_lock lock(s_queueLock);
    if (s_instance) s_instance->m_queuedCallbacks.push_back(std::move(action));
}

CallbackProcessor::~CallbackProcessor() {
    const std::scoped_lock lock(s_queueLock);
    if (s_instance == this) s_instance = nullptr;
}

void CallbackProcessor::OnCreated() {
    const std::scoped_lock lock(s_queueLock);
    s_instance = this;
}

void CallbackProcessor::OnFrame() {
    std::unique_lock lock(s_queueLock);
    const auto due = std::exchange(m_queuedCallbacks, {});
    // The lock is released first, so that an action may queue another one without blocking itself;
    // that one waits for the next frame.
    lock.unlock();
    for (const auto& action : due) Guarded(action);
}

}  // namespace Orv
