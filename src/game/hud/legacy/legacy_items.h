#pragma once

#include "engine/scene/component.h"
#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/sender.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Orv {
class ILocalization;
class IMainData;
class IPlayerListInfo;
class IUI;
}  // namespace Orv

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

/// A line of the battle's log: who did what to whom, in the colour of his team.
class ItemBattleChat final : public ItemRow {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Move(int index) override;
    /// [performer, action key, victim, ..., the team as the second int].
    void Initialize(const Parameters& parameters) override;

private:
    Handle<Text> m_label;
    std::vector<Color> m_colors;  ///< By team.
    ILocalization* m_localization = nullptr;
};

/// A button of the kit, which passes its subscribers on to a plain sender.
class ItemButton final : public ItemUI, public virtual ISender {
public:
    WeakList<ISubscriber>& Subscribers() override { return m_sender.Subscribers(); }
    void AddSubscriber(ISubscriber& subscriber) override { m_sender.AddSubscriber(subscriber); }
    void RemoveSubscriber(ISubscriber& subscriber) override { m_sender.RemoveSubscriber(subscriber); }
    void Event(Message message, const Parameters& parameters = {}) override { m_sender.Event(message, parameters); }
    std::string Description() const override { return "[ItemButton]" + Owner().Name(); }
    void Click() {}

private:
    SenderBase m_sender;
};

/// The capture of a base as a filling bar.
class ItemCaptureBase final : public ItemUI {
public:
    void Describe(Fields& fields) override;
    void Fill(float amount);

private:
    Handle<Image> m_image;
};

/// A row of the list of maps, whose click chooses its map.
class ItemLoadMap final : public ItemRow {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Move(int index) override;
    /// [map id].
    void Initialize(const Parameters& parameters) override;
    void Click();
    int MapId() const { return m_mapId; }

private:
    Handle<Image> m_icon;
    int m_mapId = -1;
    IUI* m_ui = nullptr;
};

/// The number of players that the matchmaker has found.
class ItemMatchMaker final : public ItemUI {
public:
    void Describe(Fields& fields) override;
    void Set(int count);

private:
    Handle<Text> m_value;
};

/// A row of a unit's settings: the name and its least, current and most value.
class ItemSetting final : public ItemRow {
public:
    static constexpr float kGap = 4;  ///< Canvas units between rows.

    void Describe(Fields& fields) override;
    void Move(int index) override;
    /// [row index, Setting, Clamper].
    void Initialize(const Parameters& parameters) override;
    void UpdateText(const std::string& text) override;

private:
    Handle<Text> m_key;
    Handle<Text> m_value;
};

/// The icon of a unit's class in the panel of a team, grey once it is out.
class ItemTankClass final : public ItemRow {
public:
    static constexpr float kStep = 54;    ///< Canvas units between icons.
    static constexpr float kRaise = -15;  ///< Canvas units.

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Move(int index) override;
    /// [UnitClass, team, index, alive]; [false] alone greys it.
    void Initialize(const Parameters& parameters) override;

private:
    Handle<Image> m_picture;
    std::vector<Color> m_colors;  ///< The own team's and the enemies'.
    IMainData* m_mainData = nullptr;
};

}  // namespace Orv::UI
