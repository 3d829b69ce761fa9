#pragma once

#include <functional>

#include "engine/catalog/load_handle.h"

namespace AssetManagment::CustomOperations {

/// Waits for one operation, starts a second from it, and ends as the second does. It owns both.
class CustomChainOperation final : public Engine::LoadOperation {
public:
    CustomChainOperation(Engine::LoadHandle first, std::function<Engine::LoadHandle()> startSecond);

    float Progress() const override;

private:
    void Execute() override;
    void Destroy() override;
    void StartSecond();

    Engine::LoadHandle m_first;
    Engine::LoadHandle m_second;
    std::function<Engine::LoadHandle()> m_startSecond;  ///< Empty once it has been called.
};

}  // namespace AssetManagment::CustomOperations
