#pragma once

#include "game/contracts/economy/i_bank.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class Input;
}  // namespace Engine

namespace Orv {

BankItems KitsOnSale(const IBank& bank);

/// One page of the offers carousel.
struct HangarOffer {
    std::string title;
    std::string subTitle;
    std::string description;
    std::string picture;               ///< A name in UI/Textures.
    std::shared_ptr<IUIBankItem> kit;  ///< Null for the timed sale.
};

/// The hangar's strip of current offers. It turns its pages by itself, can be dragged, and counts down the offer in view.
class UIOffersController final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    void Initialize();
    /// What the store calls the offer in view; empty for the timed sale.
    std::string CurrentID() const;
    void ScrollToPosition(float x);

private:
    void OnFrame() override;
    void UpdateEventHandler(KelUpdateType type) override;
    void OnViewMouseDown(const KelViewEventArgs& e) override;

    void UpdateUI();
    void CollectOffers();
    void UpdateTime();
    void FollowStrip();
    float CircleX(int page) const;
    int Slide(RectTransform& rect, Vec2 target, float seconds, Ease ease);

    IBank* m_bank = nullptr;
    const Engine::Input* m_inputDevices = nullptr;
    float m_autoChangeTime = 10;  ///< Seconds.
    Handle<RectTransform> m_content;
    Handle<RectTransform> m_handle;
    // The first of each is authored, and the others are its copies.
    std::vector<Handle<SceneObject>> m_pages{nullptr};
    std::vector<Handle<SceneObject>> m_circles{nullptr};

    std::vector<HangarOffer> m_offers;
    int m_current = 0;
    int m_width = 0;   ///< Of a page.
    float m_time = 0;  ///< Seconds since the last scroll.
    int m_scrollTween = kNone;
    int m_handleTween = kNone;
};

}  // namespace Orv
