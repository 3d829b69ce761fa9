/*
 * Gives value-initialised answers about the running game: false for the flags, zero for the
 * numeric id and an empty scene name, while requests to open the market or show an error are
 * dropped.
 */
#pragma once

#include "app/pending/nothing.h"
#include "game/contracts/game_data/i_game_data.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingGameData final : public SenderBase, public SubscriberBase, public IGameData {
public:
    bool Inited() const override { return {}; }
    Game CurrentGame() const override { return {}; }
    bool ImportantUpdate() const override { return {}; }
    // This key, the bundle id and PevrinAppId all refer to one string object, since Nothing keeps
    // a single object per type.
    const std::string& AuthenticationKey() const override { return Nothing<std::string>(); }
    const std::string& GetBundleId() const override { return Nothing<std::string>(); }
    unsigned SteamAppId() const override { return {}; }
    const std::string& PevrinAppId() const override { return Nothing<std::string>(); }
    void OpenMarket() override {}
    std::string HangarSceneName() const override { return {}; }
    void ShowCriticalError(const std::string& text) override {}
};

}  // namespace Orv
