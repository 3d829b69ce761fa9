/*
 * Answers what the receiver of a view event asks about its sender, through the controller handle.
 */
#include "game/ui_framework/core/kel_view_event.h"

#include "game/ui_framework/core/kel_controller.h"

namespace Orv {

KelView& KelViewEventArgs::Sender() const {
    return controller->View();
}

int KelViewEventArgs::Index() const {
    return Sender().index;
}

// Unlike Index and Name, this allows for a null controller.
KelItem KelViewEventArgs::Item() const {
    return controller ? Sender().item : KelItem::None;
}

const std::string& KelViewEventArgs::Name() const {
    return controller->Owner().Name();
}

bool KelViewEventArgs::IsFrom(const SceneObject& object) const {
    return controller && &controller->Owner() == &object;
}

// Flipping the lowest bit swaps a pair: Enable (4) gives Disable (5), while MouseHover (8) comes
// back unchanged.
KelViewEvent KelTools::GetInverseViewEvent(KelViewEvent e) {
    // The pairs stand side by side at the head of the enumeration.
    return e <= KelViewEvent::MouseOut ? static_cast<KelViewEvent>(static_cast<int>(e) ^ 1) : e;
}

}  // namespace Orv
