#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class Image;
class World;
}  // namespace Engine

namespace Orv {

struct DiscountOffer;

/// One sale over the whole screen: its picture, what it gives or its title, a countdown, and its price beside the old one.
/// It closes when the countdown runs out.
class WndFullScreenSale final : public BKController {
public:
    static constexpr int kBuy = 100;
    static constexpr int kClose = 101;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    int SecondsLeft() const { return m_time; }

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void UpdateEventHandler(KelUpdateType type) override;
    void OnChildClick(const KelViewEventArgs& e) override;

    void DrawPrice(const DiscountOffer& offer);
    void DrawContent(const DiscountOffer& offer);
    void PlayIntro();
    std::string TimeText() const;
    void Hide();

    Handle<BKController> m_buttonBuy;
    Handle<Engine::Image> m_titleFill;
    std::shared_ptr<DiscountOffer> m_content;
    bool m_isCurrencyPack = false;
    int m_time = 0;                    ///< Seconds.
    Engine::World* m_world = nullptr;  ///< Keeps the last sale, which outlives its window.
};

}  // namespace Orv
