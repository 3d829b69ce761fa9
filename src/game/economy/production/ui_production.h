#pragma once

#include "game/contracts/economy/purchased_production.h"
#include "game/economy/production/ui_view_details_production.h"

namespace Orv {

class IBank;
class IProfile;
enum class KelEvent : int;

/// What a card's button does.
ENUM(GlobalMapProductionState, None, Take, Waiting, Buy);

/// One production in the workshop's list. It shows one moment, and is replaced when an answer comes or a timer ends.
class UiProduction : public virtual Object {
public:
    using CardState = GlobalMapProductionState;
    using Purchase = std::shared_ptr<PurchasedProduction>;

    /// What cards are made with.
    struct Services {
        IUI* ui = nullptr;
        IBank* bank = nullptr;
        IProfile* profile = nullptr;
    };

    /// `purchase` is null for what has not been bought. Gives null for a production of no known kind.
    static std::shared_ptr<UiProduction> Create(const Services& services, const std::shared_ptr<Production>& production,
                                                Purchase purchase = nullptr);

    GlobalMapTypeProduct Type() const { return m_production->type; }
    CardState State() const { return m_state; }
    /// A sprite, or the name of one.
    const Value& Icon() const { return m_icon; }
    std::string IconButton() const;
    const std::string& GetName() const { return m_name; }
    const std::string& GetDescription() const { return m_description; }
    const std::string& GetTextButton() const { return m_buttonText; }
    /// How far the wait has come. Each call renews the texts, and announces the next card once the wait is over.
    float GetFillAmountButton() { return m_state == CardState::Waiting ? Tick() : 0; }

    virtual void BuyItem();
    void OpenInformation() const { Open(GlobalMapViewDetailsProductionState::Information); }

protected:
    UiProduction(const Services& services, std::shared_ptr<Production> production, Purchase purchase);

    virtual float Tick() = 0;
    void SetState(CardState state);
    /// Shows the time left on the button, and gives the part of `total` that has passed.
    float CountDown(const char* key, std::int64_t secondsLeft, std::int64_t total);
    void Replace(KelEvent e, Purchase purchase) const;
    void Open(GlobalMapViewDetailsProductionState state) const;

    Services m_services;
    std::shared_ptr<Production> m_production;
    Purchase m_purchase;
    CardState m_state = CardState::Buy;
    Value m_icon;
    std::string m_name;
    std::string m_description;
    std::string m_buttonText = "UI_ItemProduction_Exchange";
};

using IUiProduction = UiProduction;

}  // namespace Orv
