#pragma once

#include "game/contracts/ui_layer/graphic_settings.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class CurrencyValue;

/// The player's settings. It takes `UISettingChange` [tab, setting, value] and announces each change with `SettingsChanged`
/// [setting, value], a change of the graphics preset with `SettingsUpdate`, and `FullScreenMode` [bool].
class IOptions : public virtual ISender, public virtual ISubscriber {
    using Name = GameSettingsParameter;

public:
    virtual std::string PlayerName() const = 0;
    /// "#id vVersion".
    virtual std::string PlayerID() const = 0;
    virtual CurrencyValue ChangeNickPrice() const = 0;
    /// 0 none, 1 the important ones, 2 all.
    virtual int Notifications() const = 0;
    /// The position of the chosen language among the available ones.
    virtual int LanguageIndex() const = 0;
    bool FBAccount() const { return GetParameter(Name::FBAccount) == 1; }
    bool MailAccount() const { return GetParameter(Name::MailAccount) == 1; }
    bool VKAccount() const { return GetParameter(Name::VKAccount) == 1; }

    virtual const GraphicSettings& CurrentGraphicsDefaults() const = 0;
    virtual float ResolutionScalingDPIFactor() const = 0;
    virtual bool FullScreen() const = 0;
    /// -1 once the player has changed a single value.
    int VisualGraphicsQuality() const { return static_cast<int>(CurrentGraphicsDefaults().level); }
    /// The last preset that was chosen.
    QualitySettingLevel GraphicsQualityLevel() const { return CurrentGraphicsDefaults().QualityLevel(); }
    int GraphicsQuality() const { return static_cast<int>(GraphicsQualityLevel()); }
    int EffectsQuality() const { return CurrentGraphicsDefaults().effectsQuality; }
    int RenderDistance() const { return CurrentGraphicsDefaults().renderDistanceValue; }
    int RenderDistanceQuality() const { return CurrentGraphicsDefaults().renderDistanceQuality; }
    int TextureQuality() const { return CurrentGraphicsDefaults().textureQuality; }
    int PostProc() const { return CurrentGraphicsDefaults().postProc; }
    bool Shadows() const { return CurrentGraphicsDefaults().shadows; }
    bool AddObj() const { return CurrentGraphicsDefaults().addObj; }
    bool SyncFrames() const { return CurrentGraphicsDefaults().syncFrames; }

    /// A control setting by its name. The mouse's amounts and the smoothing run from 0 to 1.
    virtual float GetControlAmount(Name setting) const = 0;
    virtual bool GetControlSwitch(Name setting) const = 0;
    float JoystickSensX() const { return GetControlAmount(Name::JoystickSensX); }
    float JoystickSensY() const { return GetControlAmount(Name::JoystickSensY); }
    float JoystickSensOnZoom() const { return GetControlAmount(Name::JoystickSensOnZoom); }
    float MouseSensX() const { return GetControlAmount(Name::MouseSensitivityX); }
    float MouseSensY() const { return GetControlAmount(Name::MouseSensitivityY); }
    float MouseSensOnZoom() const { return GetControlAmount(Name::MouseSensitivityOnZoom); }
    float SmoothRotate() const { return GetControlAmount(Name::SmoothingCamera); }
    float SensitivityAutolock() const { return GetControlAmount(Name::SensitivityAutolock); }
    bool LeftHanded() const { return GetControlSwitch(Name::LeftHanded); }
    bool ShootSecondButton() const { return GetControlSwitch(Name::SecondShootButton); }
    bool DoubleTapShot() const { return GetControlSwitch(Name::DoubleTapShot); }
    bool BackingReverse() const { return GetControlSwitch(Name::BackingReverse); }
    bool AutoAim() const { return GetControlSwitch(Name::AutoAim); }
    bool AutoShooting() const { return GetControlSwitch(Name::AutoShooting); }
    bool HipFire() const { return GetControlSwitch(Name::HipFire); }
    bool Acceleration() const { return GetControlSwitch(Name::Acceleration); }
    bool DynamicJoystickMode() const { return GetControlSwitch(Name::JoystickMode); }
    bool TurretLock() const { return GetControlSwitch(Name::CameraLock); }
    bool CameraVerticalControl() const { return GetControlSwitch(Name::CameraVerticalControl); }
    bool CompactConsumables() const { return GetControlSwitch(Name::CompactConsumables); }
    bool AlterMobileControl() const { return GetControlSwitch(Name::AlterMobileControl); }
    bool AlternativeControls() const { return GetControlSwitch(Name::AlternativeCamera); }

    virtual bool GetMarker(UnitMarkerType markerType) const = 0;
    /// From 0 to 1, for one of the four volumes.
    virtual float GetSoundVolume(Name soundsType) const = 0;

    /// What the settings screen offers here and now.
    virtual SettingsTable Elements() const = 0;
    /// The whole number that a line shows: 1 or 0 for a switch, hundredths for a sensitivity, and 0 for what has none.
    virtual int GetParameter(Name param) const = 0;
    virtual int GetMinValueSlider(Name param) const = 0;
};

}  // namespace Orv
