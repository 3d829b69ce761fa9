/*
 * Declares the hangar's small display widgets and a plain list entry for a slot. The components
 * get their handles through Describe, then their content by setup, Init or a setter where they
 * have one. The statistics card shares ownership of its data, while the unit card only points at
 * its unit and leaves the lifetime to the caller.
 */
#pragma once

#include "game/contracts/game_data/i_entity.h"
#include "game/profile/personal_statistics.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
// These types are only named as Handle arguments here, so forward declarations do; code that works
// through the handles includes the full headers.
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Orv {

class IUIUnit;

/// A player's statistics card inside another window; its rank leads to the ladder of ranks.
class PanelStat final : public BKController {
public:
    ENUM(TopItems, WinRate, Battles, AvDamage, AvExp);
    ENUM(Lines, Hits, Damage, Accuracy, Shots, Frags, Deaths);

    void Describe(Fields& fields) override;

    const std::shared_ptr<PersonalStatistics>& Content() const { return m_content; }

private:
    // Shares ownership, so the statistics stay alive while the card holds them. Content returns
    // null until a setup has supplied them.
    void OnSetup(const KelParams& param) override { m_content = param.Get<std::shared_ptr<PersonalStatistics>>(); }
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnViewClose() override;

    Handle<BKController> m_panelC;
    Handle<BKController> m_panelTop;
    Handle<BKController> m_bar;
    std::vector<int> m_cPositions;
    std::vector<int> m_topPositions;
    std::shared_ptr<PersonalStatistics> m_content;
};

/// A hangar slot as a list shows it: a name and a count.
class UIUnitSlot final : public virtual IUIItem {
public:
    UIUnitSlot(std::string name, int count) : m_name(std::move(name)), m_count(count) {}

    int Count() const { return m_count; }
    // Every slot has the same ID, so slots cannot be told apart by it.
    int ID() const override { return 0; }
    std::string Name() const override { return m_name; }
    SharedSprite Sprite() const override { return nullptr; }
    // The return type is qualified because the method's own name hides the type Status inside the
    // class.
    Orv::Status Status() const override { return Orv::Status::Unlocked; }

private:
    std::string m_name;
    int m_count;
};

using IUIUnitSlot = UIUnitSlot;

/// A unit's card in a tree of units: name, level, portrait, class and price.
class ItemTankInTree final : public Component {
public:
    static constexpr float kLockedAlpha = 0.35f;  ///< 0 to 1.

    void Describe(Fields& fields) override;
    void Init(const IUIUnit& unit);
    void Refresh();
    void Select(bool on);

private:
    Handle<Text> m_vehicleName;
    Handle<Text> m_vehicleCost;
    Handle<Text> m_vehicleLevel;
    Handle<Text> m_comingSoon;
    Handle<Image> m_portrait;
    Handle<Image> m_costType;
    Handle<Image> m_classType;
    Handle<Image> m_selectedBorder;
    Handle<Image> m_back;
    Color m_lockedColor;
    Color m_unlockedColor;
    // Not owned. Null until Init, which is why Refresh and Select test it.
    const IUIUnit* m_vehicle = nullptr;
    // Not a template field: Init looks it up on the card's own object, and without one the card
    // does not fade.
    Handle<CanvasGroup> m_canvasGroup;
};

/// Shows the gold icon or the silver one.
class MoneyIcon final : public Component {
public:
    void Describe(Fields& fields) override;
    bool IsGold() const { return m_isGold; }
    void SetIsGold(bool isGold);
    void SetState();

private:
    // Applies the flag as the template left it, since Describe binds it without going through
    // SetIsGold.
    void OnFirstFrame() override { SetState(); }

    Handle<SceneObject> m_goGoldIcon;
    Handle<SceneObject> m_goSilverIcon;
    bool m_isGold = false;
};

/// Holds the menu's buttons for a template to name.
class MainMenuButtons final : public Component {
public:
    void Describe(Fields& fields) override;

    const Handle<SceneObject>& VehicleShopBtn() const { return m_vehicleShopBtn; }
    const Handle<SceneObject>& ModuleShopBtn() const { return m_moduleShopBtn; }
    const Handle<SceneObject>& PatternShopBtn() const { return m_patternShopBtn; }
    const Handle<SceneObject>& DecalShopBtn() const { return m_decalShopBtn; }
    const Handle<SceneObject>& GoToBattleBtn() const { return m_goToBattleBtn; }
    const Handle<SceneObject>& BackBtn() const { return m_backBtn; }

private:
    Handle<SceneObject> m_vehicleShopBtn;
    Handle<SceneObject> m_moduleShopBtn;
    Handle<SceneObject> m_patternShopBtn;
    Handle<SceneObject> m_decalShopBtn;
    Handle<SceneObject> m_goToBattleBtn;
    Handle<SceneObject> m_backBtn;
};

}  // namespace Orv
