#pragma once

#include "game/foundation/i_development_data.h"

namespace Orv {

/// A debug or a release build, as the test says.
struct FakeBuild final : SenderBase, SubscriberBase, IDevelopmentData {
    std::string Version() const override { return {}; }
    std::string FullVersionInfo() const override { return {}; }
    std::string Platform() const override { return {}; }
    std::string Market() const override { return {}; }
    std::string PhotonVersion() const override { return {}; }
    bool DebugOn() const override { return isDebug; }

    bool isDebug = false;
};

}  // namespace Orv
