#pragma once

#include "game/contracts/economy/production.h"
#include "game/server_link/http/data_key.h"

namespace Engine {
class DropDown;
class Selectable;
}  // namespace Engine

namespace Orv {

class KelWidget;
class IStore;
class IUI;
class KelController;

/// What a detail view is open for.
ENUM(GlobalMapViewDetailsProductionState, None, Information, Buy, Take);

/// Fills the box that a production's card opens, and raises the request when the player accepts.
class UiViewDetailsProduction : public virtual Object {
public:
    using ViewState = GlobalMapViewDetailsProductionState;

    /// Null for a production of no known kind.
    static std::shared_ptr<UiViewDetailsProduction> Create(const std::shared_ptr<Production>& production, ViewState state,
                                                           IUI& ui);

    GlobalMapTypeProduct Type() const { return m_production->type; }
    ViewState State() const { return m_state; }
    /// A sprite, or the name of one.
    const Value& Icon() const { return m_icon; }
    const std::string& GetName() const { return m_name; }
    /// A button without a text is hidden.
    const std::string& GetTextActionButton() const { return m_actionKey; }
    const std::string& GetTextCancelButton() const { return m_cancelKey; }

    /// Offers the units that can take the goods in the box's drop-down; null when there is no such choice.
    virtual DropDown* ReturnChangedUiComponent(Selectable*) { return nullptr; }
    virtual void SetDescription(KelController& center) = 0;
    /// Tells the player of the first currency that is short.
    bool HasEnoughBalans(IStore& store) const;
    virtual void BuyItem() = 0;

protected:
    UiViewDetailsProduction(std::shared_ptr<Production> production, ViewState state);

    void Send(DataKey key, std::optional<int> unitId = {}) const;
    void SetPrice(KelController& center);
    /// Widens a widget by `width` and moves it behind what stands before it, `lead` further on.
    void SettingPositionPrice(int width, float lead, KelWidget* widget);

    std::shared_ptr<Production> m_production;
    ViewState m_state;
    Value m_icon;
    std::string m_name;
    std::string m_actionKey;
    std::string m_cancelKey = "UI_OK";
    Currency m_price;
    float m_rowOffset = 0;  ///< Canvas units added to each row's place.
};

using IUiViewDetailsProduction = UiViewDetailsProduction;

}  // namespace Orv
