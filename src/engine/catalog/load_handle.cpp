/*
 * Connects handles to the operations behind them. Start queues an operation for the frame loop,
 * and most calls on a handle pass to its operation or do nothing when there is none. A group is an
 * operation too, but it only watches its members, which advance on their own.
 */
#include "engine/catalog/load_handle.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace Engine {
namespace {

class GroupOperation final : public LoadOperation {
public:
    explicit GroupOperation(std::vector<LoadHandle> members) : m_members(std::move(members)) {}

    float Progress() const override {
        // A member that failed or was released counts as finished. One done, one at half and one
        // at 0 give 1.5 / 3 = 0.5.
        float sum = 0;
        for (const LoadHandle& member : m_members) sum += member.IsDone() ? 1 : member.Progress();
        return m_members.empty() ? 1 : sum / static_cast<float>(m_members.size());
    }

private:
    void Execute() override {
        if (!std::ranges::all_of(m_members, &LoadHandle::IsDone)) return;
        // The group takes the first failure in list order, not in time, and hands over its members
        // along with it.
        auto failed = std::ranges::find_if(m_members, [](const LoadHandle& member) { return member.Failure() != nullptr; });
        Complete(m_members, failed == m_members.end() ? nullptr : failed->Failure());
    }

    void Destroy() override {
        for (const LoadHandle& member : m_members) member.Release();
    }

    std::vector<LoadHandle> m_members;
};

}  // namespace

LoadHandle LoadHandle::Start(std::shared_ptr<LoadOperation> operation) {
    // A load is no component, and no container reaches it.
    System<LoadQueue>().Add(operation);
    return LoadHandle(std::move(operation));
}

LoadHandle LoadHandle::Ended(std::any result, std::exception_ptr failure) {
    // This operation is not queued here; AddCallback queues it once someone asks to be called.
    auto operation = std::make_shared<LoadOperation>();
    operation->Complete(std::move(result), std::move(failure));
    return LoadHandle(std::move(operation));
}

std::string LoadHandle::Error() const {
    try {
        if (Failure()) std::rethrow_exception(Failure());
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return {};
}

const std::any& LoadHandle::AnyResult() const {
    // The caller gets a reference, so the empty value must outlive the call.
    static const std::any kNothing;
    return m_operation ? m_operation->Result() : kNothing;
}

void LoadHandle::OnCompleted(const Object& owner, std::function<void()> callback) const {
    // An empty handle drops the callback, although its IsDone is true.
    if (m_operation) m_operation->AddCallback(WhileAlive(owner, std::move(callback)));
}

void LoadHandle::Acquire() const {
    if (m_operation) m_operation->Acquire();
}

void LoadHandle::Release() const {
    if (m_operation) m_operation->Release();
}

void LoadHandle::ReleaseWhenDone() const {
    // The captured copy keeps the operation alive until its callbacks are delivered; those added
    // earlier run before this release.
    if (m_operation) m_operation->AddCallback([self = *this] { self.Release(); });
}

GroupHandle GroupLoads(std::vector<LoadHandle> members) {
    return GroupHandle(LoadHandle::Start(std::make_shared<GroupOperation>(std::move(members))));
}

}  // namespace Engine
