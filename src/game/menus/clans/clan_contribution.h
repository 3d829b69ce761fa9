#pragma once

#include <cstdint>
#include <optional>

#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class InputField;
class Slider;
}  // namespace Engine

namespace Orv {

/// The amounts that the positions of a contribution slider stand for: a step of 10 (of 1 for a balance up to 10) that grows
/// tenfold at each power of ten that a large balance allows, up to the first amount above the balance.
struct ContributionSteps {
    /// The amounts of positions 0 to the last, and the last position; no last position when the table fills up first.
    static ContributionSteps For(std::uint64_t balance);
    /// The first position whose amount lies nearest to `amount`; a tie goes to the later amount.
    int PositionNearest(std::uint64_t amount) const;

    std::vector<std::uint64_t> amounts;
    std::optional<int> last;
};

/// The panel of the treasury on which a member chooses how much gold and silver to give the clan: a slider and a box to type
/// into for each currency, and a button that sends both.
class ClanContribution final : public BKController {
public:
    static constexpr int kGoldDown = 0;
    static constexpr int kGoldUp = 1;
    static constexpr int kSilverDown = 2;
    static constexpr int kSilverUp = 3;
    static constexpr int kSend = 21;

    void Describe(Fields& fields) override;
    /// The amount that Give takes of that currency, at most the balance: what was typed into its box, or else what its slider
    /// stands at.
    std::uint64_t Chosen(bool isGold) const;
    /// Give pays that currency: its slider stands above 0, or more than nothing was typed. With an empty balance the first
    /// step still counts, and pays 0.
    bool IsPicked(bool isGold) const;
    /// The click sound of one of the panel's buttons, unless it has none.
    void SoundPlay(const BKController& button) const;

private:
    /// One currency's controls and the amounts of its slider's positions.
    struct Side {
        Handle<BKController> input;
        Handle<Engine::InputField> field;
        Handle<KelController> text;
        Handle<Engine::Slider> slider;
        ContributionSteps steps;
        std::optional<std::uint64_t> typed;  ///< Coins typed into the box, kept as typed until the slider or a button moves.
    };

    void OnAwake() override;
    void Init() override;
    void OnViewActivate() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnFrame() override;

    /// The box and its field take the width of the amount's text.
    void FitInput(const Side& side) const;
    void Rebuild();
    void SliderChange(Side& side, bool isGold);
    void OnInputValueChanged(Side& side, bool isGold, const std::string& text);
    /// A typed amount above the balance shows the balance once the box is left, which is what Give takes.
    void OnInputEditEnded(Side& side, bool isGold);
    void ShowAmount(const Side& side, std::uint64_t amount);
    void UpdateButton();
    void Send();
    std::uint64_t Balance(bool isGold) const;

    Handle<BKController> m_buttonSend;
    Side m_gold;
    Side m_silver;
    std::uint64_t m_currentSliderValue = 0;
    bool m_followingInput = false;  ///< The slider is being moved to a typed amount, which it must not overwrite.
    float m_minInputWidth = 0;      ///< Pixels; the narrowest an input box becomes, so that a short amount stays easy to click.
};

}  // namespace Orv
