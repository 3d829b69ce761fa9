#pragma once

#include "engine/core/color.h"
#include "game/contracts/social/ads_kinds.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

struct ServerOptions;

class IAdvertisingController;
class IGameData;
class ItemModule;

/// The rewards for watched videos: a card for each reward that the server offers, the videos left, and the way back. A card
/// turns green when its video has been watched, and the others turn red again when a reward is taken; the card taken stays
/// green.
class WndAdvertisingModule final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    const std::vector<Handle<ItemModule>>& Items() const { return m_items; }

private:
    void OnSetup(const KelParams& param) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void Teardown() override;
    void Build(bool collectable);
    void OnButton(const KelParams& param);
    void OnShowStat(AdvertisingSwowStatus status);
    void RefreshAdsWatches(int count);
    /// A take whose request failed gives its card back, so that the player may try again.
    void GiveBackRefusedCard();
    void RecolourItems(bool flag);
    void Colour(ItemModule& item, const std::string& state);
    void LockUI(bool isLocked);
    std::string Counter(int count) const;

    Handle<SceneObject> m_grid;
    Handle<BKController> m_content;
    Handle<BKController> m_data;
    Handle<BKController> m_btnBack;
    Color m_green;
    Color m_red;
    std::vector<Handle<ItemModule>> m_items;
    std::vector<int> m_id;  ///< Cards whose reward is ready to take.
    Vec2 m_screen{0.5f, 0.5f};
    bool m_can = false;  ///< The last card button pressed was a video button.
    int m_element = 0;   ///< The card whose button was pressed last.
    int m_taking = -1;   ///< The card whose reward the server is paying, or -1.
    IAdvertisingController* m_advertisingController = nullptr;
    IGameData* m_gameData = nullptr;
    const ServerOptions* m_serverOptions = nullptr;
};

}  // namespace Orv
