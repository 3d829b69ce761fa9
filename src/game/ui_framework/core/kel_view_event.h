#pragma once

#include "engine/scene/component.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_item.h"

namespace Orv {

class KelController;
class KelView;

/// What can happen to a view.
ENUM(KelViewEvent, Open = 0, Close = 1, Select = 2, Deselect = 3, Enable = 4, Disable = 5, MouseIn = 6, MouseOut = 7,
     MouseHover = 8, MouseDown = 9, MouseUp = 10, Click = 11, Hold = 12, Kill = 13, Show = 14, Hide = 15);

/// What a view event's bag tells of the pointer and of how the event came, read by name.
struct KelViewEventFlags {
    float time = 0;  ///< Seconds that the pointer has rested on the view.
    bool isSimulated = false;
    bool isNested = false;
};

/// One view event, as controllers receive it.
struct KelViewEventArgs {
    Handle<KelController> controller;  ///< Whose view it happened to.
    KelViewEvent viewEvent = KelViewEvent::Open;
    KelParams param;

    KelView& Sender() const;
    int Index() const;
    KelItem Item() const;
    /// The name of the sender's object.
    const std::string& Name() const;
    /// Whether it came from this controller, view or object.
    bool IsFrom(const SceneObject& object) const;
    bool IsFrom(const Component& component) const { return IsFrom(component.Owner()); }
    template <class T>
    bool IsFrom(const Handle<T>& sender) const {
        return sender && IsFrom(*sender);
    }

    /// Seconds that the pointer has rested on the view.
    float Time() const { return UnpackEvent<KelViewEventFlags>(param).time; }
    bool IsSimulated() const { return UnpackEvent<KelViewEventFlags>(param).isSimulated; }
    bool IsNested() const { return UnpackEvent<KelViewEventFlags>(param).isNested; }
    bool Is(KelViewEvent e) const { return viewEvent == e; }
};

namespace KelTools {
/// Open and Close, Select and Deselect, Enable and Disable, MouseIn and MouseOut; any other is its own.
KelViewEvent GetInverseViewEvent(KelViewEvent e);
}  // namespace KelTools

}  // namespace Orv
