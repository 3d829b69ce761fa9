#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls/selectable.h"
#include "engine/core/signal.h"

namespace Engine {

class Button;
class Text;

/// Shows one of several options in `caption`. A click opens `list` and puts a copy of `row`, a Button with a Text, beside it for
/// each option; `backdrop` is a Button behind the list that closes it.
class DropDown final : public Selectable {
public:
    Signal<int> valueChanged;

    void Describe(Fields& fields) override;

    const std::vector<std::string>& Options() const { return m_options; }
    /// Chooses the first one, silently.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return m_value; }
    void SetValue(int index, bool notify = true);

    void OnPointerClick(const PointerState&) override { OnSubmit(); }
    void OnSubmit() override;

private:
    void OnCreated() override;
    void OnSwitchedOff() override;
    void Open();
    void AddRow(int index);
    void Close();

    Handle<Text> m_caption;
    Handle<SceneObject> m_list;
    std::vector<Handle<SceneObject>> m_rows;
    Handle<Button> m_backdrop;
    Handle<SceneObject> m_row;
    std::vector<std::string> m_options;
    int m_value = 0;
};

}  // namespace Engine
