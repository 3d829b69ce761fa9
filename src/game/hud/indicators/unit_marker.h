#pragma once

#include "game/contracts/hud/i_marker_preview.h"
#include "game/contracts/vehicles/i_indicator.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class IBuffDispatcher;
class IMainCamera;
class IUIBuff;
struct UnitHitMessage;

/// What a unit's marker is set up with; without `isBound` it keeps its unit.
struct UnitMarkerSetup {
    bool isBound = false;
    bool showsDistance = false;
    IUnitIndicator* unit = nullptr;
    SceneObject* camera = nullptr;  ///< The camera's object.
};

/// What the marker over a unit and its twin in the settings share: the place on the screen, the stack of labels and the icons of
/// debuffs. Set up with [true, bool: show the distance, unit, the camera's object].
class UnitMarker : public BKController, public virtual ISubscriber, public virtual IMarkerPreview {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    /// Acts at once, so that a pooled marker can change hands before its first frame.
    void Setup(const KelParams& param) override { OnSetup(param); }
    void Reaction(Message message, const Parameters& parameters) override;
    void Init() override;

    /// Unless `byUpdate`, what depends on the distance is worked out anew too.
    virtual void Refresh(bool byUpdate);
    void SetScale(float scale);
    /// Negative hides it.
    void SetDistance(int metres) const;
    /// Forgets the unit, its icons and its messages.
    virtual void Unbind();

    /// Where the labels, the bar and the icons that it shows lie, in pixels; none while it is off the screen or clear.
    std::optional<Engine::Rect> PlateRect() const;
    /// The screen space of the rectangle that plates lie on, worked out once for all the plates that share it.
    struct PlateSpace {
        const RectTransform* parent = nullptr;
        Affine toScreen;
        Engine::Rect rect;  ///< The parent's own rectangle, in pixels of its space.
    };
    /// Likewise, with the space of its parent taken from `space`, which is filled anew when its parent is another.
    std::optional<Engine::Rect> PlateRect(PlateSpace& space) const;
    /// How far its unit is from the camera; only while it has a plate.
    float Metres() const;
    /// Moves it on the screen, until its place is worked out again.
    void ShiftPlate(Vec2 pixels, PlateSpace& space);

protected:
    static constexpr float kIndent = 25;  ///< Of a label with a badge before it.

    /// A widget in the stack.
    struct Line {
        KelWidget* widget = nullptr;
        float x = 0;      ///< Canvas units from the stack's start.
        float step = 40;  ///< Canvas units; its height above the stack's start for each line below it.
    };
    using Lines = std::vector<Line>;

    void OnSetup(const KelParams& param) override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;

    virtual void ShowUnit(const KelParams& param) = 0;
    virtual void OnDistanceStep(float metres) = 0;
    /// From the bottom up.
    virtual Lines StackLines() = 0;

    /// Adds a label with the badge before it, or the one of the two that is shown.
    void AddLine(Lines& lines, const std::string& label, bool showsLabel, const std::string& badge, bool showsBadge,
                 Vec2 badgePosition, float indent = kIndent) const;
    virtual void RecalculateWidgetsPositions();
    /// Shows the hit points of a hit on this marker's unit. False when it is another's, or has killed it.
    bool ShowHit(const UnitHitMessage& hit) const;
    Color SideColor() const { return m_unit->IsAlly() ? m_allyColor : m_enemyColor; }

    Handle<IUnitIndicator> m_unit;
    Color m_allyColor{0, 1, 0, 1};
    Color m_enemyColor{1, 0, 0, 1};
    Vec2 m_buffsPosition{0};  ///< Canvas units; where the stack starts without the bar.
    Vec2 m_hpPosition{0};     ///< Canvas units; and with it.
    Vec2 m_flagPosition{0};   ///< Canvas units.
    bool m_displayHP = true;
    bool m_displayPlayerName = true;
    bool m_displayClanName = true;
    bool m_displayClanRank = true;
    bool m_displayFlag = true;
    bool m_isInited = false;

private:
    void UpdatePosition();
    /// Its own space on the screen, through that of its parent.
    Affine ToScreen(PlateSpace& space) const;
    void OnDebuff(const IUIBuff& buff, bool isActive);
    void RecalculateBuffsPositions();

    Handle<SceneObject> m_cameraTransform;
    Vec3 m_origScale{1};
    float m_nextDistanceStep = 0;  ///< Game time.
    bool m_isOnScreen = false;
    Handle<IBuffDispatcher> m_buffDispatcher;  ///< These two are null outside a battle.
    Handle<IMainCamera> m_mainCamera;
};

}  // namespace Orv
