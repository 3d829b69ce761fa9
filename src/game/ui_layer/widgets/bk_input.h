#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class InputField;
}

namespace Orv {

/// A line to type into, set up with its text. A gamepad first focuses the item, and then enters and leaves the field.
class BKInput : public BKController {
public:
    void Describe(Fields& fields) override;
    InputField& Field() const { return *m_field; }
    void ActivateInput();
    /// Puts the caret in the field, as the device in use does it.
    void Focus();
    void DeactivateInput();
    void KelEventHandler(KelEvent e, const KelParams& param) override;

protected:
    void OnSetup(const KelParams& param) override;
    void Init() override;

private:
    /// Whether the field takes pointer and touch at once, as it does unless a gamepad steps into it first.
    bool TakesPointer() const;

    Handle<InputField> m_field;
    bool m_isInputActive = false;
};

}  // namespace Orv
