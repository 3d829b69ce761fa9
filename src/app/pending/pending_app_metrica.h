#pragma once

#include "game/contracts/social/i_app_metrica.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingAppMetrica final : public IAppMetrica {
public:
    std::string AppmetricaDeviceId() const override { return {}; }
};

}  // namespace Orv
