#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/object.h"

namespace Tamric::Logger {

/// Whom crash reports are about. A project service.
class UserInfoProvider final : public virtual Engine::Object {
public:
    /// 0 until it is set.
    std::int64_t Id() const { return m_id; }
    void SetUserInfo(std::int64_t id) { m_id = id; }

private:
    std::atomic<std::int64_t> m_id = 0;
};

}  // namespace Tamric::Logger
