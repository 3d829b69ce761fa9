#pragma once

#include "game/hud/layout/ui_drag_item.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class KeyValueStore;
class Slider;
class Text;
class World;
}  // namespace Engine

namespace Orv {

/// The editor of the HUD's layout. It works on a demo copy of each element; the live ones read the stored layout when it ends.
class UIDragController : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

protected:
    virtual void OnItemShown(const UIDragItem& item, bool isShown) {}

    void LoadDefaults();
    void Apply() const;
    void Reset() const;

private:
    void OnStart() override;
    void Teardown() override;
    void OnFrame() override;
    void OnChildMouseDown(const KelViewEventArgs& e) override;
    void OnChildMouseHold(const KelViewEventArgs& e) override { Nudge(e.Index(), 2); }
    void OnChildMouseUp(const KelViewEventArgs&) override;
    void OnChildSelect(const KelViewEventArgs& e, bool isSelected) override;

    void Select(UIDragItem& item);
    void Nudge(int buttonIndex, float distance) const;
    void ShowValues() const;
    void ShowLabels() const;
    void OnSliderMoved() const;
    void Drag(Vec2 pointer);
    void UpdateCorner(Vec2 pointer);
    void UpdateGuide() const;

    Handle<Text> m_textSize;
    Handle<Text> m_textAlpha;
    Handle<Slider> m_sizeSlider;  ///< Both give percentages.
    Handle<Slider> m_alphaSlider;
    Handle<BKController> m_toggle;
    std::shared_ptr<Template> m_crossLinePrefab;
    OrderedMap<TextAnchor, Handle<SceneObject>> m_guides;  ///< What marks each anchor.

    std::vector<Handle<UIDragItem>> m_items;
    Handle<UIDragItem> m_item;
    Subscription m_itemChanges;
    Vec2 m_startDragPos{0};  ///< Pixels.
    DragCorner m_corner = DragCorner::BL;
    bool m_isDragging = false;
    World* m_world = nullptr;
    KeyValueStore* m_store = nullptr;
};

/// The layout editor's window, with its buttons for the defaults, saving and cancelling.
class WndBattleDrag final : public UIDragController {
public:
    void Describe(Fields& fields) override;

private:
    void OnSetup(const KelParams&) override { BringToFront(); }
    void OnItemShown(const UIDragItem& item, bool isShown) override;
    void OnChildClick(const KelViewEventArgs& e) override;

    Handle<UIDragItem> m_btnGrenadeToggle;
    Handle<UIDragItem> m_btnGrenadeDop;
};

}  // namespace Orv
