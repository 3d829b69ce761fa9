#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class IWebPageManager;

/// What the web build shows in place of some hangar screens: a way to the account page and one to the choice of stores.
class WndCapWebGL final : public BKController {
public:
    static constexpr int kAccountButton = 1;
    static constexpr int kStoresButton = 2;

private:
    void OnChildClick(const KelViewEventArgs& e) override;
};

/// The web build's choice of stores, each of whose buttons opens that store's page of the game in the browser.
class WndSelectPlatformCapWebGL final : public BKController {
public:
    static constexpr int kStores = 6;  ///< Buttons 1 to 6.
    static constexpr int kBackButton = 100;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnChildClick(const KelViewEventArgs& e) override;

    /// The store pages: the desktop stores, the web platform's catalogue, the two phone stores and the social network's games.
    std::vector<std::string> m_storeAddresses;
    IWebPageManager* m_webPageManager = nullptr;
};

}  // namespace Orv
