#include "engine/catalog/load_operation.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Engine {

void LoadOperation::Acquire() {
    if (IsValid()) ++m_references;
}

void LoadOperation::Release() {
    if (!IsValid() || --m_references > 0) return;
    const auto dropped = std::exchange(m_callbacks, {});
    Destroy();
}

void LoadOperation::AddCallback(Callback callback) {
    if (!IsValid()) return;
    // A load is no component, and no container reaches it.
    if (m_isDone && m_callbacks.empty()) System<LoadQueue>().Add(shared_from_this());
    m_callbacks.push_back(std::move(callback));
}

void LoadOperation::Complete(std::any result, std::exception_ptr failure) {
    m_result = std::move(result);
    m_failure = std::move(failure);
    m_isDone = true;
}

void LoadOperation::Advance() {
    if (m_isDone || !IsValid()) return;
    try {
        Execute();
    } catch (const std::exception&) {
        Complete({}, std::current_exception());
    }
}

void LoadOperation::DeliverCallbacks() {
    // A callback that releases the operation must not take it away from those after it.
    Acquire();
    for (const Callback& callback : std::exchange(m_callbacks, {})) Guarded(callback);
    Release();
}

LoadQueue::LoadQueue(World& world) {
    world.On(Phase::Requests).Subscribe(*this, [this] { Update(); });
    world.quitting.Subscribe(*this, [this] { Clear(); });
}

void LoadQueue::Clear() {
    // A callback that holds its own handle would keep its operation alive for ever.
    for (const auto& operation : std::exchange(m_operations, {})) operation->Abandon();
}

void LoadQueue::Update() {
    std::vector<std::shared_ptr<LoadOperation>> unfinished;
    for (auto& operation : std::exchange(m_operations, {})) {
        operation->Advance();
        if (operation->IsDone()) {
            operation->DeliverCallbacks();
        } else if (operation->IsValid()) {
            unfinished.push_back(std::move(operation));
        }
    }
    // Whatever began in this frame goes first in the next, so that an operation that waits for it sees it end without delay.
    m_operations.insert(m_operations.end(), unfinished.begin(), unfinished.end());
}

}  // namespace Engine
