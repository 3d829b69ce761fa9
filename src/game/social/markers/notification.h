#pragma once

#include <set>

#include "game/contracts/game_data/clamper.h"
#include "game/contracts/social/i_notification_dispatcher.h"
#include "game/contracts/ui_layer/kel_window.h"

namespace Engine {
class Fields;
class KeyValueStore;
}  // namespace Engine

namespace Orv {

class IMainData;
class IUnitHangar;

/// One kind of marker on the hangar's buttons. That of the modules speaks of the selected unit.
class Notification final : public virtual Object {
public:
    void Describe(Fields& fields);
    /// `settings` keeps the markers' states across runs.
    void Init(IMainData& mainData, KeyValueStore& settings) {
        m_mainData = &mainData;
        m_settings = &settings;
    }
    /// Reads what earlier runs have stored.
    void Load();

    NotificationType Type() const { return m_type; }
    bool IsModule() const { return m_type == NotificationType::Module; }
    NotificationState State() const;
    /// The modules' marker works its state out for itself.
    void SetState(NotificationState state) { m_state = state; }
    /// A unit's finished upgrade has not been looked at yet. It is remembered across runs.
    void SetWarning(int unitId, bool isOn);

    float FloatValue() const { return m_floatValue; }
    void SetFloat(float value) { m_floatValue = value; }
    int IntValue() const { return m_intValue; }
    /// The time of the running upgrade.
    const Clamper& ClamperValue() const { return m_clamperValue; }
    float Progress() const { return m_clamperValue.Percent(); }
    void TakeProgressFrom(IUnitHangar* unit);

    bool IsShownBy(KelWindow window) const { return std::ranges::count(m_uiWindowsShow, window) > 0; }
    bool IsHiddenBy(KelWindow window) const { return std::ranges::count(m_uiWindowsHide, window) > 0; }

private:
    NotificationType m_type = NotificationType::Module;
    std::vector<KelWindow> m_uiWindowsShow;
    std::vector<KelWindow> m_uiWindowsHide;
    float m_floatValue = 0;  ///< In the notice's own unit.
    int m_intValue = 0;

    IMainData* m_mainData = nullptr;
    KeyValueStore* m_settings = nullptr;
    Clamper m_clamperValue;
    NotificationState m_state = NotificationState::Inactive;
    std::set<int> m_unitsWarning;
};

using INotification = Notification;

}  // namespace Orv
