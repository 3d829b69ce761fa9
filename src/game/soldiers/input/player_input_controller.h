#pragma once

#include "engine/core/broker.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/contracts/ui_layer/controls.h"
#include "game/foundation/bus/sender.h"
#include "game/foundation/helpers/dump_value.h"

namespace Engine {
class Window;
}  // namespace Engine

namespace Orv {

class IInput;
class IMainData;
class IOptions;

/// The consumable slot whose throwable a key throws, when it is a throwable's key and the catalogue has that slot.
std::optional<int> ThrowableSlotOfKey(ButtonKey key, const IMainData& catalogue);

/// Turns the player's input into signals on the broker of the local soldier, as the control settings say. A battle has one,
/// which serves each of the player's soldiers in turn.
class PlayerInputController final : public Component, public virtual ISubscriber {
public:
    /// Before the soldier, and before the aids that add to the turn.
    static constexpr int kOrder = -50;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    std::string Description() const override { return "PlayerInputController"; }
    void Reaction(Message message, const Parameters& parameters) override;

    void Initialize(Broker& broker);
    void Dispose();

    /// Switching off releases all buttons first.
    bool IsInputEnabled() const { return m_isInputEnabled; }
    void SetInputEnabled(bool isEnabled);
    void ResetInput();
    void OnButtonProcess(ButtonKey key, ButtonMode mode);

    /// Each frame's turn, also while there is no soldier to take it.
    Signal<Vec2> RotationAxisChanged;

private:
    int StepOrder() const override { return kOrder; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void ListenToButtons();
    void HoldAutomaticSprint(float forward);
    float Accelerated(float look) const;
    void PublishAxes(Vec2 move, Vec2 look);
    bool IsProcessing() const { return m_isInitialized && (m_isInputEnabled || m_dontBlockInput); }

    template <class T>
    void Publish(const T& signal) {
        if (m_messageBroker) m_messageBroker->Publish(signal);
    }

    bool m_isInputEnabled = true;
    bool m_dontBlockInput = false;
    Vec2 m_sensCoefficient{1};
    float m_sensZoomCoefficient = 1;           ///< A factor on the sensitivity while zoomed.
    float m_smoothCameraCoefficient = 0.025f;  ///< Seconds at the highest smoothing.
    Curve m_accelerationCurve = Curve::Constant(1);
    std::vector<ButtonKey> m_buttonKeys;
    Vec2 m_targetResolution{1920, 1080};

    IOptions* m_options = nullptr;
    IInput* m_globalInput = nullptr;
    Window* m_window = nullptr;
    IMainData* m_mainData = nullptr;

    /// The player's settings, as they are stored.
    Vec2 m_mouseSens{0};
    float m_mouseSensOnZoom = 0;  ///< A factor, as stored.
    float m_smoothRotate = 0;     ///< 0 to 1, as stored.
    bool m_acceleration = false;

    Vec2 m_sensScaleByResolution{1};
    bool m_isInitialized = false;
    bool m_isAiming = false;
    bool m_sprintingPressed = false;
    DumpValue m_horizontalAngle;
    DumpValue m_verticalAngle;
    Handle<Broker> m_messageBroker;
    Subscription m_aimingSubscription;
    Subscriptions m_buttons;
};

}  // namespace Orv
