#pragma once

#include "engine/canvas/controls/selectable.h"
#include "engine/core/signal.h"

namespace Engine {

/// On or off; its `mark` object shows while it is on.
class CheckBox final : public Selectable {
public:
    Signal<bool> valueChanged;

    void Describe(Fields& fields) override;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool isOn, bool notify = true);

    void OnPointerClick(const PointerState&) override { OnSubmit(); }
    void OnSubmit() override;

private:
    void OnCreated() override;

    Handle<SceneObject> m_mark;
    bool m_isOn = false;
};

}  // namespace Engine
