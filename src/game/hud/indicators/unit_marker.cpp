/*
 * Keeps one marker over one unit: projects the unit's point onto the canvas, stacks the labels
 * that show, puts the debuff icons above them and measures the result so that plates can be kept
 * apart. Setup binds the unit and subscribes to it and to the buff dispatcher, and Unbind undoes
 * both before the marker serves another unit. In between, Refresh moves the marker on each call,
 * but passes the distance to the subclass at intervals unless the caller forces it. PlateRect and
 * ShiftPlate work on the place that Refresh left, so they come after it.
 */
#include "game/hud/indicators/unit_marker.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "game/combat/buffs/debuff_message.h"
#include "game/combat/buffs/i_buff_dispatcher.h"
#include "game/combat/buffs/i_ui_buff.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/contracts/vehicles/unit_hit_message.h"
#include "game/hud/indicators/marker_contracts.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_layout.h"

namespace Orv {
namespace {

constexpr float kDistanceStepInterval = 2;  ///< Seconds.
constexpr float kBuffsGap = 10;
const Vec2 kOffScreen{-3000, -3000};
const Vec2 kLeftMiddle{0, 0.5f};
const Vec2 kBottomCentre{0.5f, 0};
constexpr const char* kDebuffIcons[] = {"IconSlowDawn", "IconFire", "IconStun", "IconTowerBlock", "IconReload"};

/// Widens `plate` by the screen rectangle of a graphic that shows.
void AddToPlate(const Graphic& graphic, const Engine::Rect& part, std::optional<Engine::Rect>& plate) {
    if (!graphic.IsVisible() || part.width <= 0 || part.height <= 0) return;
    // The union of both: a plate from x 10 to 50 and a graphic from 40 to 90 give one from 10 to
    // 90.
    plate = plate ? Engine::Rect::FromMinMax(glm::min(plate->Min(), part.Min()), glm::max(plate->Max(), part.Max())) : part;
}

/// Adds the graphics at and below the object of `own`, whose space on the screen and rectangle are given, going down the tree
/// once: a graphic's own `ScreenRect` climbs to the canvas anew each time, with the same arithmetic. Below an object without a
/// rectangle of its own, or a canvas, each graphic finds its place itself.
void AddGraphicsToPlate(RectTransform& own, const Affine& toScreen, const Engine::Rect& rect,
                        std::optional<Engine::Rect>& plate) {
    // An object has one graphic at most, which its rectangle keeps at hand.
    if (const Graphic* graphic = own.GetParts().graphic.Get()) AddToPlate(*graphic, toScreen.Enclose(rect), plate);
    const SceneObject& object = own.Owner();
    for (int index = 0; index < object.ChildCount(); ++index) {
        SceneObject& child = object.Child(index);
        if (!child.IsActive()) continue;
        RectTransform* childOwn = RectTransform::Find(child);
        if (!childOwn || child.GetComponent<Canvas>()) {
            for (const Handle<Graphic>& graphic : child.GetComponentsInChildren<Graphic>())
                AddToPlate(*graphic, graphic->Rect().ScreenRect(), plate);
            // The search above has covered the whole branch, so going down into it as well would
            // only repeat the work.
            continue;
        }
        // When both anchors meet at one point, no share of the parent's size enters the child's,
        // so an empty rectangle will do; a stretched child needs the parent's real one.
        const Engine::Rect childRect =
            childOwn->LocalRectIn(childOwn->AnchorMin() == childOwn->AnchorMax() ? Engine::Rect{} : rect);
        AddGraphicsToPlate(*childOwn, toScreen * childOwn->ToParent(rect), childRect, plate);
    }
}

// The anchors are set before the position, because an anchored position is measured from them.
void Attach(const KelWidget& widget, SceneObject* parent, Vec2 anchor, Vec2 position) {
    widget.Owner().SetParent(parent, Keep::LocalPose);
    widget.Rect().SetAnchors(anchor, anchor);
    widget.Rect().SetAnchoredPosition(position);
}

}  // namespace

void UnitMarker::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("allyColor", m_allyColor);
    fields.Optional("enemyColor", m_enemyColor);
    fields.Optional("buffsPosition", m_buffsPosition);
    fields.Optional("hpPosition", m_hpPosition);
}

void UnitMarker::Inject(Container& services) {
    BKController::Inject(services);
    m_buffDispatcher = services.TryGet<IBuffDispatcher>();
    m_mainCamera = services.TryGet<IMainCamera>();
}

void UnitMarker::Init() {
    // OnSetup calls this at each setup, but the scale must be read once: a later run would find
    // the scale that SetScale animates and apply the resolution factor to it again.
    if (std::exchange(m_isInited, true)) return;
    m_flagPosition = GetWidget("Flag")->Position();
    m_origScale = Owner().LocalScale() * (m_input->IsMobile() ? 1 : ui->PCResolutionFactor());
}

void UnitMarker::OnSetup(const KelParams& param) {
    if (const auto setup = UnpackEvent<UnitMarkerSetup>(param); setup.isBound) {
        m_unit = setup.unit;
        m_cameraTransform = setup.camera;
    }
    if (!m_unit) return;
    Init();
    SetWidget("ProgressHP", m_unit->Percent());
    ShowUnit(param);
    ApplyOptions(*m_options);
    m_unit->AddSubscriber(*this);
    if (m_buffDispatcher) m_buffDispatcher->AddSubscriber(*this);
}

// Leaves the marker blank for its next unit. The subscription is removed while m_unit still names
// the old unit, which would otherwise go on sending messages here.
void UnitMarker::Unbind() {
    if (m_unit) m_unit->RemoveSubscriber(*this);
    if (m_buffDispatcher) m_buffDispatcher->RemoveSubscriber(*this);
    m_unit = nullptr;
    for (const char* icon : kDebuffIcons) EnableWidget(icon, false);
    RecalculateBuffsPositions();
    SetWidget("ChatMessage", "");
    EnableWidget("ChatMessage", false);
}

void UnitMarker::Refresh(bool byUpdate) {
    if (!m_unit || !m_cameraTransform || !Owner().IsActive()) return;
    UpdatePosition();
    // A forced refresh at 10 s sets the next step to 12 s; an update at 11 s then only moves the
    // marker, and one at 12 s works out the distance again.
    if (byUpdate && Time::Now() < m_nextDistanceStep) return;
    m_nextDistanceStep = Time::Now() + kDistanceStepInterval;
    OnDistanceStep(Distance(m_cameraTransform->Position(), m_unit->IndicatorPointPosition()));
}

void UnitMarker::UpdatePosition() {
    const Vec3 point = m_unit->IndicatorPointPosition();
    // A point that is itself behind the camera would be projected to the opposite side.
    const auto isAhead = [&](Vec3 place) {
        return Angle(m_cameraTransform->Forward(), place - m_cameraTransform->Position()) < 90;
    };
    // Both the point and the one above it must be ahead. Otherwise the marker is parked far
    // outside the canvas, and PlateRect gives nothing for it.
    m_isOnScreen = isAhead(point + kUp) && isAhead(point);
    SetPositionSimple(m_isOnScreen ? ui->WorldToCanvasPoint(point, *m_mainCamera) + Vec2(0, 1) : kOffScreen);
}

std::optional<Engine::Rect> UnitMarker::PlateRect() const {
    PlateSpace space;
    return PlateRect(space);
}

std::optional<Engine::Rect> UnitMarker::PlateRect(PlateSpace& space) const {
    constexpr float kClear = 0.05f;
    // A unit that is gone ends the test before anything else is asked. m_isOnScreen is as the last
    // UpdatePosition left it, and a marker below 5% opacity counts as clear.
    if (IsGone(m_unit) || !m_cameraTransform || !m_isOnScreen || !Owner().IsActiveInHierarchy() || CanvasGroup().Alpha() < kClear)
        return std::nullopt;
    std::optional<Engine::Rect> plate;
    AddGraphicsToPlate(Rect(), ToScreen(space), Rect().LocalRect(), plate);
    return plate;
}

// The cached space is recognised by the parent's address alone, so it goes stale when the parent
// or the canvas moves. Use one for a single pass over the plates, as
// WndBattleIndicators::SpacePlates does.
Affine UnitMarker::ToScreen(PlateSpace& space) const {
    const RectTransform* parent = Rect().ParentRect();
    if (!parent) return Rect().ToScreen();
    // The same arithmetic as the rectangle's own, which climbs to the canvas anew for each plate.
    if (space.parent != parent) space = {parent, parent->ToScreen(), parent->LocalRect()};
    return space.toScreen * Rect().ToParent(space.rect);
}

float UnitMarker::Metres() const {
    return Distance(m_cameraTransform->Position(), m_unit->IndicatorPointPosition());
}

void UnitMarker::ShiftPlate(Vec2 pixels, PlateSpace& space) {
    if (!Rect().ParentRect()) return;
    // The parent's space is found once, for the plate's place on the screen and for both points taken back from it.
    const Vec2 from = ToScreen(space).origin;
    // The difference of two points cancels the parent's origin and leaves its scale and rotation:
    // where one unit covers 2 pixels, a shift of 10 pixels becomes 5 units.
    Rect().SetAnchoredPosition(Rect().AnchoredPosition() + space.toScreen.InversePoint(from + pixels) -
                               space.toScreen.InversePoint(from));
}

// The target is the original scale times the factor, not the current scale times it, so calls do
// not add up: with an original of 1.2, a factor of 0.5 gives 0.6 however often it is set.
void UnitMarker::SetScale(float scale) {
    View().SetAnimationValue(KelAnimationEvent::Custom1, KelAnimation::Type::Scale, {Vec2(m_origScale) * scale, 0, 0});
    View().PlayAnimation(KelAnimationEvent::Custom1);
}

void UnitMarker::SetDistance(int metres) const {
    EnableWidget("TestDistance", metres >= 0);
    if (metres >= 0) SetWidget("TestDistance", metres);
}

void UnitMarker::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    if (&controller != this) return;
    if (e == KelAnimationEvent::Enable) m_nextDistanceStep = Time::Now() + kDistanceStepInterval;
    if (e == KelAnimationEvent::Custom3) EnableWidget("ChatMessage", false);
}

bool UnitMarker::ShowHit(const UnitHitMessage& hit) const {
    const auto* victim = hit.Unit();
    if (!m_unit || !victim || m_unit != victim->Indicator()) return false;
    if (m_unit->IsDead()) {
        KelDebug::Log(KelDebug::Source::Temp, "VIEW.KILL {0}", m_unit->Nick());
        return false;
    }
    SetWidget("ProgressHP", hit.health.Percent());
    View().PlayAnimation(KelAnimationEvent::Custom4);
    return true;
}

// Adds one line for a label, for a label with its badge or for a badge alone, and none when
// neither shows, so that the stack has no gap. The badge changes its parent between these cases.
void UnitMarker::AddLine(Lines& lines, const std::string& label, bool showsLabel, const std::string& badge, bool showsBadge,
                         Vec2 badgePosition, float indent) const {
    KelWidget* labelWidget = GetWidget(label);
    KelWidget* badgeWidget = GetWidget(badge);
    if (showsLabel) {
        if (showsBadge) Attach(*badgeWidget, &labelWidget->Owner(), kLeftMiddle, badgePosition);
        lines.push_back({labelWidget, showsBadge ? indent : 0});
    } else if (showsBadge) {
        // The badge moves out beside the label, since as the child of a label that is off it would
        // not be drawn.
        Attach(*badgeWidget, labelWidget->Owner().Parent(), kBottomCentre, Vec2(0));
        lines.push_back({badgeWidget});
    }
}

void UnitMarker::RecalculateWidgetsPositions() {
    const Vec2 start = m_displayHP ? m_hpPosition : m_buffsPosition;
    Vec2 buffs = start;
    // Each line is placed by its own step, not by the heights below it. From a start of 20 with
    // steps of 40, the first two lines lie at 20 and 60; if the second is 30 high, the icons go to
    // 60 + 30 + 10 = 100. With no lines they stay at the start.
    for (float below = 0; const Line& line : StackLines()) {
        line.widget->SetPos({line.x, start.y + below++ * line.step});
        buffs = {0, line.widget->Position().y + line.widget->Size().y + kBuffsGap};
    }
    GetWidget("Buffs")->SetPos(buffs);
}

void UnitMarker::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::DeBuff) return;
    if (const DebuffMessage debuff = DebuffMessage::FromParameters(parameters); debuff.buff)
        OnDebuff(*debuff.buff, debuff.isAdded);
}

void UnitMarker::OnDebuff(const IUIBuff& buff, bool isActive) {
    KelDebug::Log(KelDebug::Source::Temp, "DEBUFF {0} {1}", buff.NameIcon(), isActive);
    if (!buff.Notification() || !buff.IsNegative() || !m_unit || m_unit != buff.Indicator()) return;
    const SharedSprite picture = LoadSprite(buff.NameIcon());
    for (const char* icon : kDebuffIcons) {
        // An icon is found by its picture, not by its name, so a debuff whose sprite none of these
        // widgets carries changes nothing.
        if (GetWidget(icon)->ImageComp()->Sprite() == picture) EnableWidget(icon, isActive);
    }
    RecalculateBuffsPositions();
}

// An icon's position depends on how many show, so a change to one means placing them all again.
// With none left, the row is switched off.
void UnitMarker::RecalculateBuffsPositions() {
    std::vector<KelWidget*> shown;
    for (const char* icon : kDebuffIcons) {
        if (GetWidget(icon)->Owner().IsActive()) shown.push_back(GetWidget(icon));
    }
    EnableWidget("Buffs", !shown.empty());
    for (int index = 0; KelWidget * icon : shown) {
        icon->SetPos({KelTools::GetCenteredItemsPosition(static_cast<int>(shown.size()), index++, icon->Size().y, 0), 0});
    }
}

}  // namespace Orv
