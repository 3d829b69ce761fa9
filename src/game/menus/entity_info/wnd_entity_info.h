#pragma once

#include "game/contracts/game_data/clamper.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/ui_parameter.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class ColumnLayout;
class ScrollView;
class Slider;
}  // namespace Engine

namespace Orv {

struct WindowStatics;

class ButtonPrice;
class IBank;
class IDataContainer;
class IUIBankItem;
class VehicleModule;

/// The ceiling of each attribute's bar, found anew on every redraw.
using ScaleTable = OrderedMap<Setting, float>;

/// What a countable item's slider offers: its positions, the amount at each, and where the carried amount stands.
struct SliderRange {
    Clamper loadout;  ///< The amount carried, up to the unit's capacity.
    float step = 1;   ///< A count; of one position.
    int maximum = 0;  ///< The last position; the first is 0.
    int start = 0;    ///< The position of the amount carried.

    static SliderRange Of(const Clamper& loadout, float step);
    /// The amount at a position, within 0 and the capacity.
    float AmountAt(int position) const;
    /// What moving to a position buys (positive) or sells, in whole items.
    int Change(int position) const;
};

/// The information window of whatever the player picked in the hangar: its bars, shared rows, live description, ammunition,
/// the amount slider of countable items, and the buttons that buy, sell, upgrade and install it. It reads everything anew on
/// each redraw and owns no game data.
class WndEntityInfo final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    /// The bar rows, in order; for tests.
    const List& Rows() const { return m_items; }
    const List& SharedRows() const { return m_itemsShared; }

private:
    void Init() override;
    void UpdateEventHandler(KelUpdateType type) override;
    void OnChildClick(const KelViewEventArgs& e) override;

    // wnd_entity_info.cpp
    /// A thing of this status is still for sale.
    static bool IsPurchasable(Status status);
    bool WeaponModulesOpen() const;
    void UpdateUI();
    Status StatusOf(const IUIEntity& entity, EntityType type);
    // wnd_entity_info_parameters.cpp
    /// The rows of parameters that the kind of entity shows, or its description.
    void ShowParameters(IUIEntity& entity, EntityType type, Status status);
    static std::string DescriptionOf(const IUIEntity& entity, EntityType type);
    void ClearParameters();
    void ShowWeaponModuleParameters(const IUIEntity& entity);
    void ShowUnitModule();
    void ShowUnitParameters(IUIEntity& entity);
    void ShowWeaponParameters(IUIEntity& entity, EntityType type, Status status);
    void ShowCoUnitMode(IUIEntity& entity, EntityType type, const std::vector<Setting>& parameters);
    // wnd_entity_info.cpp
    const IUIBankItem* OfferFor(const IUIEntity& entity, EntityType type) const;
    void UpdateButtons(IUIEntity& entity, EntityType type, Status status, bool levelAllows, const IUIBankItem* offer);
    bool IsEquipped(const IUIEntity& entity, EntityType type, Status status);
    void OnUnitBought(const KelParams& param);
    void OnWeaponModulesOpened();
    void UpdateModuleInfo();
    void ScrollPage(bool toParam);

    // wnd_entity_info_actions.cpp
    void OnTrade(IUIEntity& entity, EntityType type, bool isBuy);
    void OnUpgrade(EntityType type);
    void OnInstall(IUIEntity& entity, EntityType type);
    void InstallUnit(const IUIEntity& unit);
    void RequestPremium() const;
    /// The page of the storage's supplies while the player's clan issues none: what they are and where they come from.
    void ShowNoSupplies();

    // wnd_entity_info_rows.cpp
    float GetSettingCoeff(Setting setting) const;
    bool MoreIsGood(Setting setting) const;
    std::vector<Setting> SortParameters(const std::vector<Setting>& parameters) const;
    std::vector<UIParameter> SortParameters(const std::vector<UIParameter>& parameters) const;
    void CreateParameter(int index, Setting name, const Clamper& bar, float value, float delta);
    void SetParametersShared(const std::vector<Setting>& parameters);
    void SetParametersSharedModule(const std::vector<Setting>& parameters);
    KelController& SharedRow(int index);
    void TrimRows(List& rows, std::size_t count);

    // wnd_entity_info_scales.cpp
    ScaleTable FindMaxUnitParametersValues(const std::vector<Setting>& source, const std::vector<IUIUnit*>& units,
                                           bool baseParam) const;
    ScaleTable FindMaxCoUnitParametersValues(const std::vector<Setting>& parameters);
    ScaleTable FindMaxModuleParametersValues(const std::vector<Setting>& parameters);
    Clamper GetWeaponModuleParameter(const IUIEntity& module, Setting setting, float& delta);
    std::vector<IUIUnit*> FactionUnits();
    void SetParametersUnit(const std::vector<Setting>& parameters, const IUIEntity* shown, const IUIEntity* compared);
    void SetParametersCoUnit(const std::vector<Setting>& parameters, const IUIEntity* shown, const IUIEntity* compared);
    void SetWeaponModuleParameters(const std::vector<Setting>& parameters);
    void SetFullUnitParameters(int index);

    // wnd_entity_info_amounts.cpp
    std::string ParseDescription();
    void AdjustSlider(bool reset);
    void SliderChange(bool read);
    void UpdateCountableButtons(bool levelLocked);
    void SetAmmo(bool show);

    IBank* m_bank = nullptr;
    IDataContainer* m_dataContainer = nullptr;
    WindowStatics* m_statics = nullptr;

    Handle<BKController> m_panel;
    Handle<RectTransform> m_parametersRect;
    Handle<RectTransform> m_contentRect;
    Handle<Engine::ColumnLayout> m_contentVLG;
    Handle<KelView> m_btnView;
    Handle<Engine::ScrollView> m_scrollRect;
    Color m_numbersColor = Color::White();
    Handle<ButtonPrice> m_btnBuy;
    Handle<ButtonPrice> m_btnSell;
    Handle<ButtonPrice> m_btnUpgrade;
    Handle<ButtonPrice> m_btnInstall;
    Handle<BKController> m_panelParameterInfo;
    std::vector<Setting> m_parametersWeapon;
    std::vector<Setting> m_parametersWeaponHidden;
    std::vector<Setting> m_parametersUnit;
    std::vector<Setting> m_paramMoreIsNegative;
    Handle<BKController> m_itemsParent;
    Handle<BKController> m_itemsSharedParent;
    Handle<BKController> m_ammoParent;
    Handle<BKController> m_sliderCont;
    Handle<Engine::Slider> m_slider;
    Handle<Engine::Text> m_sliderText;
    int m_maxHeight = 0;

    List m_items;
    List m_itemsShared;
    List m_itemsAmmo;
    std::vector<SettingUICoefficient> m_coeffs;
    SliderRange m_range;
    int m_lastID = 0;
    bool m_countable = false;
    int m_sliderCurPos = 0;
    int m_currentIndex = 0;  ///< Of the unit module picked in the bottom row.
    bool m_paramShown = true;
    bool m_sellPlain = false;  ///< The Sell button says "Sell" and shows no price.
};

}  // namespace Orv
