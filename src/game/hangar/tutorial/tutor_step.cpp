/*
 * Maps the authored records of a tutorial step to named fields and answers the questions that
 * depend on the device. A step holds its own data, with its panels and elements nested in it,
 * while the input it asks about the device is handed over later through Init.
 */
#include "game/hangar/tutorial/tutor_step.h"

#include "engine/assets/fields.h"

namespace Orv {

void TutorialInfoPanel::Describe(Fields& fields) {
    fields.Optional("type", type);
    fields.Optional("panelName", panelName);
}

void TutorUIElemetnActivater::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("window", window);
    fields.Optional("windowElementID", windowElementID);
    fields.Optional("enabled", enabled);
    fields.Optional("forMobile", forMobile);
}

// These names are the keys of the authored data, so renaming one cuts existing scenes off from it.
// The input pointer is left out, being a live service and not authored data.
void TutorStep::Describe(Fields& fields) {
    fields.Optional("stepName", stepName);
    fields.Optional("id", id);
    fields.Optional("stepType", stepType);
    fields.Optional("elementID", elementID);
    fields.Optional("targetID", targetID);
    fields.Optional("text", text);
    fields.Optional("textDuration", textDuration);
    fields.Optional("taskText", taskText);
    fields.Optional("waitForWindow", waitForWindow);
    fields.Optional("waitForWindowMobile", waitForWindowMobile);
    fields.Optional("completeDelay", completeDelay);
    fields.Optional("allowButtons", allowButtons);
    fields.Optional("allowAxises", allowAxises);
    fields.Optional("dark", dark);
    fields.Optional("complete", complete);
    fields.Optional("showOnMinimap", showOnMinimap);
    fields.Optional("cameraQuake", cameraQuake);
    fields.Optional("panels", panels);
    fields.Optional("enableTaskTargets", enableTaskTargets);
    fields.Optional("disableTaskTargets", disableTaskTargets);
    fields.Optional("enableElements", enableElements);
    fields.Optional("clansPos", clansPos);
    fields.Optional("startDelay", startDelay);
    fields.Optional("buffOn", buffOn);
    fields.Optional("botRatiosID", botRatiosID);
    fields.Optional("botBehaviour", botBehaviour);
    fields.Optional("botPoints", botPoints);
}

// Before Init there is no input, and the desktop window is the answer.
KelWindow TutorStep::WaitForWindow() const {
    return m_input && m_input->IsMobile() ? waitForWindowMobile : waitForWindow;
}

std::string TutorStep::GetPanelName(bool isMobile) const {
    const ControlsType type = isMobile ? ControlsType::Mobile : ControlsType::MouseAndKeyboard;
    // Compares the type member of each panel and takes the first match. With a desktop panel A and
    // a mobile panel B, mobile gives B; with A alone, mobile gives an empty name.
    const auto panel = std::ranges::find(panels, type, &TutorialInfoPanel::type);
    return panel == panels.end() ? std::string() : panel->panelName;
}

}  // namespace Orv
