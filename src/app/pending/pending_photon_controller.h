#pragma once

#include "game/contracts/realtime/i_photon_controller.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingPhotonController final : public IPhotonController {
public:
    void StartPingRegions() override {}
    void StopPingRegions() override {}
    void SetRegion(const std::string& region) override {}
};

}  // namespace Orv
