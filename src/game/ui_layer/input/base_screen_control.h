#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace Tamric::ScreenControls {

/// The base of a control that is drawn on a touch screen. It works while it is both enabled and active.
class BaseScreenControl : public Engine::Component {
public:
    /// Tells whether the control now works.
    Engine::Signal<BaseScreenControl&, bool> StateChangedAction;
    Engine::Rect area;
    float areaExtendQualifier = 0.07f;  ///< The share of the screen by which the touch area reaches beyond the control.
    Engine::Color colorNormalState = Engine::Color::White();
    Engine::Color colorDisabledState = Engine::Color::White();

    void Describe(Engine::Fields& fields) override;

    /// The control's own flag, which follows the component's but can be set apart from it.
    bool IsEnabled() const { return m_isControlEnabled; }
    void SetIsEnabled(bool isEnabled);
    bool IsActive() const { return m_isActive && m_isControlEnabled; }
    void SetIsActive(bool isActive);
    void Activate();
    void Deactivate();

    virtual void Init();
    virtual void Destroyed() { Log("Destroyed"); }
    virtual void Enabled();
    virtual void Disabled();
    virtual void OnDown() { Log("OnDown"); }
    virtual void OnUp() { Log("OnUp"); }
    virtual void OnClick() { Log("OnClick"); }
    virtual void OnRelease() { Log("OnRelease"); }

protected:
    virtual void OnStateChanged();
    virtual void Log(std::string_view message) const;

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override { Disabled(); }
    void OnDestroyed() override { Destroyed(); }

    bool m_isDebugEnabled = true;
    bool m_isInitialized = false;
    bool m_isControlEnabled = false;
    bool m_isActive = true;
};

}  // namespace Tamric::ScreenControls
