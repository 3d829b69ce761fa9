/*
 * Holds no player data: saves, changes and checks are ignored, and queries give value-initialised
 * results.
 */
#pragma once

#include "game/contracts/profile/i_profile.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingProfile final : public SenderBase, public SubscriberBase, public IProfile {
public:
    // The callback is dropped without being called, so steps that a caller puts in it don't run.
    void SaveToServer(SaveCallback callback) override {}
    void ApplyProfileChanges(const Json& changes) override {}
    void ClampModuleReadyTimes() override {}
    void CheckBloc() override {}
    void CheckRankUps() override {}
    void CheckDaily() override {}
    void CheckRate() override {}
    bool IsNewbie() const override { return {}; }
    std::string Region() const override { return {}; }
    std::string AppGUID() override { return {}; }
    // The id is not kept: after SetAppGUID the getter above still returns an empty string.
    void SetAppGUID(std::string guid) override {}
    int EmptySlots() const override { return {}; }
    CurrencyValue HangarSlotPrice() const override { return {}; }
};

}  // namespace Orv
