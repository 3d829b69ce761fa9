#pragma once

#include "engine/core/signal.h"
#include "game/hud/layout/drag_item_settings.h"
#include "game/ui_framework/core/ui_component_base.h"

namespace Engine {
class KeyValueStore;
class World;
}  // namespace Engine

namespace Orv {

/// Which sides of an element change with its size.
ENUM(UIDragItemSizingType, None, BothEqual, HorizontalOnly, VerticalOnly);

/// A quarter of the screen.
ENUM(DragCorner, BL, BR, TL, TR);

/// The points that an element can be tied to.
ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight);

/// An element of the HUD that the player can move, resize, fade and hide. It takes its stored layout when it starts.
class UIDragItem : public UIComponentBase {
public:
    /// After a change of size by steps.
    Signal<> OnChange;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    UIDragItemType Type() const { return m_type; }
    /// Nothing for an element that follows the quarter of the screen that it is in.
    std::optional<TextAnchor> CustomAnchor() const { return m_customAnchor; }
    bool IsScalable() const { return m_isScalable; }
    bool IsHideable() const { return m_isHideable; }
    bool Shown() const { return !m_isHidden; }
    float Alpha() const;
    /// Of the default size.
    int GetSizePercent() const;
    /// The smallest and the largest size, in percent of the default size.
    Vec2 SizePercentRange() const;
    int GetAlphaPercent() const;

    /// Makes the present position the one that `Shift` counts from.
    void BeginDrag() { m_startDragPos = Rect().AnchoredPosition(); }
    void Shift(Vec2 delta) const { SetPos(m_startDragPos + delta); }
    void ShiftSimple(Vec2 delta) const { SetPos(Rect().AnchoredPosition() + delta); }
    /// Leaves it where it is on the screen.
    void ChangeAnchor(DragCorner corner);
    void ChangeSizePercent(float percent);
    /// In canvas units, or in hundredths of the scale.
    void ChangeSizeDelta(float delta);
    void ChangeAlpha(float alpha) const;
    void Show(bool isShown);
    /// Marks it as the one that the editor works on.
    void ShowSelected(bool isSelected);

    virtual void LoadDefaults();
    /// Stores the layout.
    void Apply() const;
    /// Takes the stored layout, or without one the defaults.
    void Reset();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    virtual void RecalculateMinMax();
    virtual float SmallestSide() const { return 20; }

private:
    /// The scale or the rectangle's size, whichever the player changes.
    Vec2 Size() const;
    /// Resizes the sides that may change, within the limits. False when none may.
    bool Resize(Vec2 size);
    void SetSize(Vec2 size) const;
    void SetPos(Vec2 position) const;
    Vec2 ParentSize() const;
    void DrawCross() const;

    UIDragItemType m_type = UIDragItemType::None;
    bool m_isDemo = false;  ///< It is the copy in the layout editor.
    UIDragItemSizingType m_sizingType = UIDragItemSizingType::None;
    std::optional<TextAnchor> m_customAnchor;
    Vec2 m_scaleMin{0};
    Vec2 m_scaleMax{0};
    bool m_isScalable = true;
    bool m_isHideable = true;
    bool m_useSimpleScale = false;
    Vec2 m_defaultPos{0};          ///< Canvas units.
    Vec2 m_defaultSize{100, 100};  ///< Canvas units.
    Vec2 m_defaultScale{1, 1};
    Vec2 m_defaultAnchorMin{0};
    Vec2 m_defaultAnchorMax{0};
    float m_defaultAlpha = 1;  ///< 0 to 1.

    Vec2 m_startDragPos{0};  ///< Canvas units.
    Vec2 m_minXY{0};
    Vec2 m_maxXY{0};
    bool m_isHidden = false;
    std::optional<Color> m_idleOutline;  ///< The outline's colour while another element is selected.

protected:
    World* m_world = nullptr;
    KeyValueStore* m_store = nullptr;
};

/// Every element that is alive. The running world has one, which a container hands over as `Get<DragItemRegistry>()`.
class DragItemRegistry {
public:
    void AddSubscriber(UIDragItem& item);
    bool HasSubscriberOfType(UIDragItemType type) const;
    void ResetAll() const;

private:
    std::vector<Handle<UIDragItem>> m_items;
};

}  // namespace Orv
