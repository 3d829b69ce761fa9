#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/catalog/load_operation.h"
#include "engine/core/handle.h"

namespace Engine {

class SceneObject;

/// Refers to an operation of the catalogue, and can be awaited. Copies share one reference, which its holder releases once.
/// An empty or released handle is not valid, and counts as done.
class LoadHandle {
public:
    LoadHandle() = default;
    explicit LoadHandle(std::shared_ptr<LoadOperation> operation) : m_operation(std::move(operation)) {}

    /// Queues an operation for the frame loop.
    static LoadHandle Start(std::shared_ptr<LoadOperation> operation);
    /// An operation that has already ended.
    static LoadHandle Ended(std::any result, std::exception_ptr failure = nullptr);

    bool IsValid() const { return m_operation && m_operation->IsValid(); }
    bool IsDone() const { return !IsValid() || m_operation->IsDone(); }
    bool Succeeded() const { return m_operation && m_operation->IsDone() && !m_operation->Failure(); }
    std::exception_ptr Failure() const { return m_operation ? m_operation->Failure() : nullptr; }
    /// The failure's message; empty when there is none.
    std::string Error() const;
    const std::any& AnyResult() const;

    /// From 0 to 1; 0 unless the handle is valid.
    float Progress() const { return IsValid() ? m_operation->Progress() : 0; }
    DownloadStatus Download() const { return IsValid() ? m_operation->Download() : DownloadStatus{}; }

    /// Calls back from the frame loop once the operation has ended, even if it has already; not after its release.
    void OnCompleted(const Object& owner, std::function<void()> callback) const;

    void Acquire() const;
    /// Does nothing to a handle that is not valid.
    void Release() const;
    /// Gives up the caller's reference once the operation has ended and its callbacks have run.
    void ReleaseWhenDone() const;

    bool operator==(const LoadHandle&) const = default;

protected:
    std::shared_ptr<LoadOperation> m_operation;
};

/// A handle whose result is an `R`.
template <class R>
class Loading : public LoadHandle {
public:
    Loading() = default;
    explicit Loading(LoadHandle untyped) : LoadHandle(std::move(untyped)) {}

    /// `R`'s default until the operation has succeeded.
    R Result() const {
        const R* result = std::any_cast<R>(&AnyResult());
        return result ? *result : R{};
    }

    /// Does the work inside this call. That serves a plain load of what is on the device; anything else gives the default.
    R WaitForCompletion() const {
        if (m_operation) m_operation->Advance();
        return Result();
    }

    using LoadHandle::OnCompleted;
    void OnCompleted(const Object& owner, std::function<void(const Loading&)> callback) const {
        OnCompleted(owner, [callback = std::move(callback), self = *this] { callback(self); });
    }
};

template <class T>
using AssetHandle = Loading<std::shared_ptr<T>>;
template <class T>
using AssetListHandle = Loading<std::vector<std::shared_ptr<T>>>;
/// Releasing it destroys the object.
using InstanceHandle = Loading<Handle<SceneObject>>;
using GroupHandle = Loading<std::vector<LoadHandle>>;

/// Ends when all members have, and fails if any did. It takes over the caller's references to them.
GroupHandle GroupLoads(std::vector<LoadHandle> members);

}  // namespace Engine
