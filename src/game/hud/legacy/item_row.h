#pragma once

#include "engine/scene/component.h"
#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/parameters.h"
#include "game/foundation/prelude.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

/// The older kit of battle screens: rows that code places at worked-out positions, outside the window framework.
namespace Orv::UI {

/// The kinds of row; each has a template of its name under "UI/Items/".
ENUM(ItemType, ItemBattleChat = 0, ItemResult = 1, ItemTeamPlayer = 2, ItemDamageContext = 3, ItemLoadMap = 4,
     ItemTankInBattle = 5, ItemTankClass = 6, ItemSetting = 7);
/// What a row's button stands for.
ENUM(ButtonType, Map = 0);

/// A row that code fills with a list of values and places by its index.
class IItem : public virtual Object {
public:
    virtual void Move(int index) = 0;
    virtual void Initialize(const Parameters& parameters) = 0;
    virtual void DesrtoySelf() = 0;
    virtual void SetParent(SceneObject& parent, bool worldPositionStays) = 0;
    virtual void UpdateText(const std::string& text) = 0;
};

/// The rectangle of a row of the kit.
class ItemUI : public Component {
public:
    void Describe(Fields& fields) override;
    float Height() const;
    float Width() const;
    RectTransform& Rect() const;

protected:
    void OnCreated() override;
    void PlaceAt(Vec2 position) const;

    Handle<RectTransform> m_rectTransform;
};

/// A row that `IItem` drives.
class ItemRow : public ItemUI, public virtual IItem {
public:
    void DesrtoySelf() override;
    void SetParent(SceneObject& parent, bool worldPositionStays) override;
    void UpdateText(const std::string&) override {}
};

}  // namespace Orv::UI
