#pragma once

#include <memory>

#include "game/contracts/hangar/tournament_award.h"
#include "game/social/ratings/rate_game.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class Image;
class Slider;
}  // namespace Engine

namespace Orv {

/// What the rating request is set up with.
struct RateGameSetup {
    std::shared_ptr<RateGame> request;
};

/// Asks for one to five stars, and for a reward when there is one. Its buttons answer the profile.
class WndRateGame final : public BKController {
public:
    static constexpr int kConfirm = 0;

    void Describe(Fields& fields) override;
    /// `value` is the slider's, from 0 to 1.
    void OnSliderValueChanged(float value);
    int StarNumber() const { return m_starNumber; }

private:
    void OnSetup(const KelParams& param) override { m_content = UnpackEvent<RateGameSetup>(param).request; }
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;

    Handle<BKController> m_main;
    Handle<Slider> m_slider;
    std::vector<Handle<Image>> m_imageStarArray;
    Handle<BKController> m_buttonConfirm;
    int m_starNumber = 0;
    std::shared_ptr<RateGame> m_content;
};

/// A sample prize for developers.
struct DemoTorneioAward final : TournamentAward {
    DemoTorneioAward(RatingArea area, CurrencyValue award, int place) : TournamentAward{area, "TA", place, std::move(award)} {}
};

/// The prizes that the player has won in the week's tournaments, one card for each area.
class WndTorneioAward final : public BKController {
public:
    static constexpr float kCardWidth = 570;  ///< Canvas units.

    /// Sample prizes for developers: three, or the first two.
    static std::vector<TournamentAward> DemoTorneioAwards(bool three);
    /// The slot of card `i` of `count`: with three, the first is in the middle.
    static int SlotOf(int i, int count);

private:
    void Describe(Fields& fields) override;
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void OnViewClick(const KelViewEventArgs& e) override;
    void OnChildClick(const KelViewEventArgs& e) override;

    Handle<BKController> m_btnBack;
    Handle<RectTransform> m_itemsParent;
    std::vector<TournamentAward> m_awards;
};

/// The full-screen button of the web build on a computer, above every other window.
class WndScreenController final : public BKController {
public:
    void Describe(Fields& fields) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void Init() override { EnableUpdate(); }
    void UpdateEventHandler(KelUpdateType type) override;

    Handle<BKController> m_button;
};

}  // namespace Orv
