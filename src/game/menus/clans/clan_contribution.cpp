/*
 * Turns slider positions and typed numbers into the gold and silver that a member gives to the
 * clan. Rebuild derives a table of amounts for each currency from the balance, and a slider's
 * value is an index into that table. A typed amount is kept beside the slider and wins in Chosen,
 * while the slider only moves to the nearest position. Moving the slider by itself drops the typed
 * amount. Send gathers the picked currencies, sets their controls back to zero and raises one
 * ClanAction event.
 */
#include "game/menus/clans/clan_contribution.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/text.h"
#include "game/contracts/clans/clan_action.h"
#include "game/contracts/messages/clan_action_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

// Cap on the positions of one slider. Up to a balance of 10^14 the growing step keeps the table
// near 100,000 positions at most; only a larger balance fills it.
constexpr std::size_t kTableSize = 999'999;
/// A balance up to this is counted in single coins.
constexpr std::uint64_t kCountedSingly = 10;
/// The step grows only five powers of ten below the balance.
constexpr int kStepHeadroom = 5;

constexpr std::array<std::uint64_t, 14> PowersOfTen() {
    std::array<std::uint64_t, 14> powers{};
    std::uint64_t power = 10;
    for (auto& each : powers) each = std::exchange(power, power * 10);
    return powers;
}

constexpr auto kSteps = PowersOfTen();

// Index into kSteps of the largest step allowed. A balance of 25,000,000 first fits under 10^8 at
// index 7, so the limit is 2 and steps grow to 1,000; up to 1,000,000 the limit is 0 and the step
// stays 10.
int StepLimit(std::uint64_t balance) {
    for (int i = 0; i < std::ssize(kSteps); ++i) {
        if (kSteps[i] >= balance) return std::max(0, i - kStepHeadroom);
    }
    return 0;
}

}  // namespace

ContributionSteps ContributionSteps::For(std::uint64_t balance) {
    ContributionSteps table;
    const int limit = StepLimit(balance);
    std::uint64_t amount = 0;
    int step = 0;
    for (std::size_t j = 0; j < kTableSize; ++j) {
        table.amounts.push_back(amount);
        std::uint64_t next = amount + 1;
        if (balance > kCountedSingly) {
            next = amount + kSteps[step];
            // The step grows only when the next amount is a multiple of the larger step, so
            // amounts stay round: with a limit of 1 they run 0, 10 to 90, 100, 200.
            if (step + 1 <= limit && next % kSteps[step + 1] == 0) ++step;
        }
        // Tested after the amount is stored, so the table ends one step past the balance: 25 gives
        // 0, 10, 20, 30 with last = 3. Chosen cuts that 30 to 25, which lets the slider's end
        // offer the whole balance.
        if (amount > balance) {
            table.last = static_cast<int>(j);
            break;
        }
        amount = next;
    }
    return table;
}

int ContributionSteps::PositionNearest(std::uint64_t amount) const {
    int best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    const int end = last ? *last + 1 : static_cast<int>(amounts.size());
    for (int i = 0; i < end; ++i) {
        const float distance = std::abs(static_cast<float>(amounts[i]) - static_cast<float>(amount));
        // With amounts 0, 10, 20, 30, a typed 15 is 5 away from both 10 and 20 and lands on 20,
        // position 2.
        if (distance <= bestDistance && (distance < bestDistance || amounts[i] != amounts[best])) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void ClanContribution::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("buttonSend", m_buttonSend);
    fields.Required("inputGold", m_gold.input);
    fields.Required("inputSilver", m_silver.input);
    fields.Required("inputTMPGold", m_gold.field);
    fields.Required("inputTMPSilver", m_silver.field);
    fields.Required("textTMPGold", m_gold.text);
    fields.Required("textTMPSilver", m_silver.text);
    fields.Required("sliderGold", m_gold.slider);
    fields.Required("sliderSilver", m_silver.slider);
    fields.Optional("minInputWidth", m_minInputWidth);
}

void ClanContribution::OnAwake() {
    // The lambdas copy `side`, a pointer to a member of this panel, so it outlives the loop
    // variable.
    for (auto [side, isGold] : {std::pair{&m_gold, true}, std::pair{&m_silver, false}}) {
        side->slider->valueChanged.Subscribe(*this, [this, side, isGold](float) { SliderChange(*side, isGold); });
        side->field->valueChanged.Subscribe(
            *this, [this, side, isGold](const std::string& text) { OnInputValueChanged(*side, isGold, text); });
        side->field->editEnded.Subscribe(*this, [this, side, isGold](const std::string&) { OnInputEditEnded(*side, isGold); });
        side->field->SetContentType(ContentType::Digits);
    }
}

void ClanContribution::Init() {
    Rebuild();
    EnableViewEvents();
}

void ClanContribution::OnViewActivate() {
    Rebuild();
}

std::uint64_t ClanContribution::Balance(bool isGold) const {
    const std::int64_t balance = isGold ? m_profile->Balance().Gold() : m_profile->Balance().Silver();
    // A negative balance becomes 0 before the cast, which would otherwise turn it into a huge
    // unsigned amount.
    return static_cast<std::uint64_t>(std::max<std::int64_t>(0, balance));
}

void ClanContribution::Rebuild() {
    for (auto [side, isGold] : {std::pair{&m_gold, true}, std::pair{&m_silver, false}}) {
        side->steps = ContributionSteps::For(Balance(isGold));
        // Chosen prefers a typed amount to the slider, so an old one would survive the reset of
        // the controls.
        side->typed.reset();
        if (side->steps.last) side->slider->SetRange(0, static_cast<float>(*side->steps.last));
        side->slider->SetValue(0, false);
        side->field->SetContent("0", false);
        side->text->SetWidget("Value", "0");
    }
    UpdateButton();
}

// Reads the balance anew on each call, so the result stays within it even when it has fallen since
// the table was built. A position outside the table gives 0.
std::uint64_t ClanContribution::Chosen(bool isGold) const {
    const Side& side = isGold ? m_gold : m_silver;
    if (side.typed) return std::min(*side.typed, Balance(isGold));
    const auto position = static_cast<std::size_t>(std::max(0.0f, side.slider->Value()));
    const std::uint64_t amount = position < side.steps.amounts.size() ? side.steps.amounts[position] : 0;
    return std::min(amount, Balance(isGold));
}

bool ClanContribution::IsPicked(bool isGold) const {
    const Side& side = isGold ? m_gold : m_silver;
    return side.typed ? *side.typed > 0 : side.slider->Value() > 0;
}

void ClanContribution::SliderChange(Side& side, bool isGold) {
    // Must come before Chosen, which would otherwise return the old typed amount instead of the
    // new position's. While the slider follows the input box, both the typed amount and the box's
    // text are left alone.
    if (!m_followingInput) side.typed.reset();
    m_currentSliderValue = Chosen(isGold);
    KelDebug::Log(KelDebug::Source::Temp, "slider {0}", m_currentSliderValue);
    if (!m_followingInput) {
        KelDebug::Log(KelDebug::Source::Temp, "val {0}", m_currentSliderValue);
        side.field->SetContent(std::to_string(m_currentSliderValue), false);
    }
    ShowAmount(side, m_currentSliderValue);
    UpdateButton();
}

void ClanContribution::ShowAmount(const Side& side, std::uint64_t amount) {
    side.text->SetWidget("Value", KelTools::CurrencyFormat(static_cast<std::int64_t>(amount)));
}

void ClanContribution::OnInputValueChanged(Side& side, bool isGold, const std::string& text) {
    std::uint64_t typed = 0;
    if (!text.empty()) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
        // Text that isn't wholly a number, or that overflows 64 bits, leaves the last typed amount
        // and the slider as they were. An emptied box counts as 0.
        if (error != std::errc() || end != text.data() + text.size()) return;
    }
    // Typing after the box's "0" replaces it rather than writing behind it.
    if (text.size() > 1 && text.front() == '0') side.field->SetContent(std::to_string(typed), false);
    side.typed = typed;
    m_followingInput = true;
    side.slider->SetValue(static_cast<float>(side.steps.PositionNearest(typed)));
    m_followingInput = false;
    // A new amount can map to the position where the slider already stands, so text and button are
    // refreshed here too. With a balance of 1,000, typing 3 leaves the slider at 0, yet 3 is what
    // is given.
    ShowAmount(side, Chosen(isGold));
    UpdateButton();
}

void ClanContribution::OnInputEditEnded(Side& side, bool isGold) {
    if (side.typed) side.field->SetContent(std::to_string(Chosen(isGold)), false);
}

void ClanContribution::UpdateButton() {
    IsPicked(true) || IsPicked(false) ? m_buttonSend->View().Open() : m_buttonSend->View().Close();
}

void ClanContribution::Send() {
    std::vector<CurrencyValue> gifts;
    for (auto [side, isGold] : {std::pair{&m_gold, true}, std::pair{&m_silver, false}}) {
        if (!IsPicked(isGold)) continue;
        // Read before the resets below, which change what Chosen returns.
        const std::uint64_t amount = Chosen(isGold);
        KelDebug::Log(KelDebug::Source::Temp, isGold ? "gold {0}" : "silver {0}", amount);
        gifts.emplace_back(isGold ? CurrencyType::Gold : CurrencyType::Silver, static_cast<std::int64_t>(amount));
        side->typed.reset();
        side->slider->SetValue(0);
        side->field->SetContent("0", false);
        ShowAmount(*side, 0);
    }
    m_pages->Event(KelEvent::ClanAction, PackEvent(ClanActionMessage{.action = ClanAction::Contribute, .prices = gifts}));
}

void ClanContribution::SoundPlay(const BKController& button) const {
    if (button.sound != kNone) m_pages->Event(KelEvent::SoundRequestUI, {button.sound});
}

// The text takes its own width rounded up, while box and field never get narrower than
// m_minInputWidth: at a minimum of 60, a text of 23.4 gets 24 and its box 60.
void ClanContribution::FitInput(const Side& side) const {
    const KelWidget* value = side.text->GetWidget("Value");
    if (!value || !value->TextComp()) return;
    const float width = std::ceil(value->TextComp()->PreferredWidth());
    side.text->Rect().SetSize(kHorizontal, width);
    const float boxWidth = std::max(width, m_minInputWidth);
    side.field->Rect().SetSize(kHorizontal, boxWidth);
    side.input->Rect().SetSize(kHorizontal, boxWidth);
}

void ClanContribution::OnFrame() {
    FitInput(m_gold);
    FitInput(m_silver);
}

void ClanContribution::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Button && !e.IsSimulated()) {
        if (const auto* button = dynamic_cast<const BKController*>(e.controller.Get()); button && button->soundByHolder) {
            SoundPlay(*button);
        }
    }
    switch (e.Index()) {
    // The buttons move by one position, not one coin. With 14 typed from a balance of 1,000 the
    // slider stands at position 1, so up gives 20.
    case kGoldDown: return m_gold.slider->SetValue(m_gold.slider->Value() - 1);
    case kGoldUp: return m_gold.slider->SetValue(m_gold.slider->Value() + 1);
    case kSilverDown: return m_silver.slider->SetValue(m_silver.slider->Value() - 1);
    case kSilverUp: return m_silver.slider->SetValue(m_silver.slider->Value() + 1);
    case kSend: return Send();
    default: return;
    }
}

}  // namespace Orv
