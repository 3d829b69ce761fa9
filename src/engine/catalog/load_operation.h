#pragma once

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class World;

/// How far the download behind an operation has come.
struct DownloadStatus {
    float Fraction() const { return totalBytes > 0 ? static_cast<float>(downloadedBytes) / static_cast<float>(totalBytes) : 1; }

    std::int64_t totalBytes = 0;
    std::int64_t downloadedBytes = 0;
};

/// Work of the catalogue that ends in a later frame. It is counted: it starts with one reference, and with the last release it
/// stops, forgets its callbacks and lets go of whatever it made. Callers see it through a `LoadHandle`.
class LoadOperation : public std::enable_shared_from_this<LoadOperation> {
public:
    using Callback = std::function<void()>;

    virtual ~LoadOperation() = default;

    bool IsValid() const { return m_references > 0; }
    bool IsDone() const { return m_isDone; }
    const std::any& Result() const { return m_result; }
    const std::exception_ptr& Failure() const { return m_failure; }

    /// From 0 to 1.
    virtual float Progress() const { return m_isDone ? 1 : 0; }
    virtual DownloadStatus Download() const { return {}; }

    void Acquire();
    void Release();
    void AddCallback(Callback callback);

    /// Ends the operation; its callbacks follow from the frame loop.
    void Complete(std::any result, std::exception_ptr failure = nullptr);

    /// Takes a step unless it has ended. What the step throws becomes its failure.
    void Advance();
    void DeliverCallbacks();
    void Abandon() { m_callbacks.clear(); }

protected:
    /// Called once a frame until it calls `Complete`.
    virtual void Execute() {}
    /// Called at the last release.
    virtual void Destroy() {}

private:
    int m_references = 1;
    bool m_isDone = false;
    std::any m_result;
    std::exception_ptr m_failure;
    std::vector<Callback> m_callbacks;
};

/// The system that steps operations and delivers their callbacks. What is added in one frame has its turn in the next.
class LoadQueue final : public virtual Object {
public:
    explicit LoadQueue(World& world);
    ~LoadQueue() override { Clear(); }

    void Add(std::shared_ptr<LoadOperation> operation) { m_operations.push_back(std::move(operation)); }

private:
    void Update();
    void Clear();

    std::vector<std::shared_ptr<LoadOperation>> m_operations;
};

}  // namespace Engine
