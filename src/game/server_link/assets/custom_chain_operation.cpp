#include "game/server_link/assets/custom_chain_operation.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace AssetManagment::CustomOperations {

using namespace Engine;

CustomChainOperation::CustomChainOperation(LoadHandle first, std::function<LoadHandle()> startSecond)
    : m_first(std::move(first)), m_startSecond(std::move(startSecond)) {
    // The first may release itself when it completes, and must still be there when the second starts from it.
    m_first.Acquire();
}

float CustomChainOperation::Progress() const {
    return (m_first.Progress() + m_second.Progress()) * 0.5f;
}

void CustomChainOperation::Execute() {
    if (m_startSecond && m_first.IsDone()) StartSecond();
    if (m_startSecond || !m_second.IsDone()) return;
    if (!m_second.Succeeded() && !m_second.Failure()) throw std::runtime_error("A chained load was given nothing to wait for");
    Complete(m_second.AnyResult(), m_second.Failure());
}

void CustomChainOperation::StartSecond() {
    const auto start = std::exchange(m_startSecond, nullptr);
    Guarded([&] { m_second = start(); });
    m_first.Release();
    if (!IsValid()) m_second.Release();  // The function itself has released this chain.
}

void CustomChainOperation::Destroy() {
    if (std::exchange(m_startSecond, nullptr)) m_first.Release();
    m_first.Release();
    m_second.Release();
}

}  // namespace AssetManagment::CustomOperations
