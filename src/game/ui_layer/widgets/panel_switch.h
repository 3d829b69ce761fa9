#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Pages through a list of panels, each of which hides some objects while it is the current one.
class PanelSwitch final : public Component {
public:
    /// One page.
    struct PanelOpts {
        std::string key;
        std::string plainLabel;
        std::string localeLabelKey;
        std::string secondLabel;
        std::vector<Handle<SceneObject>> hideOnOpen;
        std::vector<Handle<PanelSwitch>> hideAdvancedPanelsOnOpen;
        bool isHided = false;

        void Describe(Fields& fields);
    };

    /// The position among the panels that are not hidden, and the key.
    Signal<int, const std::string&> OnPanelChanged;

    void Describe(Fields& fields) override;
    /// Null when all are hidden.
    const PanelOpts* CurrentPanel() const;
    void SetLabelForKey(const std::string& key, std::string label);
    void SetSecondLabelForKey(const std::string& key, std::string label);
    /// Takes a panel out of the list.
    void Hide(const std::string& key);
    void SwitchTo(const std::string& key);
    void ButtonNextClicked() { GoTo(m_current + 1); }
    void ButtonPreviousClicked() { GoTo(m_current - 1); }

private:
    PanelOpts* Find(const std::string& key);
    void GoTo(int position);
    void LeavePanel();
    void EnterPanel();
    void SetAdvancedPanelHidden(bool isHidden);

    std::vector<PanelOpts> m_panels;
    std::vector<PanelOpts*> m_shown;
    int m_current = 0;
    Handle<SceneObject> m_advancedPanel;
    bool m_isAdvancedPanelHidden = false;  ///< By another switch.
};

}  // namespace Orv
