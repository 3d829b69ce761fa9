/*
 * Opens by cloning a template row for every option and closes by destroying the clones. Rows are
 * added in option order, so an option's index is also its row's while the list is open. Choosing a
 * row, clicking the backdrop, switching off and replacing the options all go through Close.
 */
#include "engine/canvas/controls/drop_down.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/template.h"

namespace Engine {

void DropDown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Required("caption", m_caption);
    fields.Required("list", m_list);
    fields.Required("row", m_row);
    fields.Required("backdrop", m_backdrop);
    fields.Optional("options", m_options);
}

void DropDown::OnCreated() {
    m_backdrop->clicked.Subscribe(*this, [this] { Close(); });
    if (!m_options.empty()) SetValue(0, false);
}

void DropDown::OnSwitchedOff() {
    Selectable::OnSwitchedOff();
    Close();
}

void DropDown::SetOptions(std::vector<std::string> options) {
    // Open rows hold indices into the old options, so they go first.
    Close();
    m_options = std::move(options);
    SetValue(0, false);
}

void DropDown::SetValue(int index, bool notify) {
    // With three options, 7 becomes 2. Without options the value is 0 and the caption empty.
    index = m_options.empty() ? 0 : Clamp(index, 0, static_cast<int>(m_options.size()) - 1);
    // Written even if the index stays the same, because new options can put other words there.
    m_caption->SetContent(m_options.empty() ? std::string() : m_options[index]);
    if (std::exchange(m_value, index) != index && notify) valueChanged.Emit(index);
}

void DropDown::OnSubmit() {
    if (m_list->IsActive()) {
        Close();
    } else if (IsInteractable() && !m_options.empty()) {
        Open();
    }
}

void DropDown::Open() {
    m_list->SetActive(true);
    for (int index = 0; index < static_cast<int>(m_options.size()); ++index) AddRow(index);
    // Lays out the new rows before one of them is selected.
    RectTransform::Of(*m_list).ForceLayout();
    // The index is valid: OnSubmit opens the list only when there are options, and SetValue keeps
    // the value within them.
    m_rows[m_value]->GetComponent<Button>()->Select();
}

void DropDown::AddRow(int index) {
    SceneObject& row = Clone(*m_row, m_row->Parent());
    m_rows.emplace_back(row);
    row.GetComponentInChildren<Text>()->SetContent(m_options[index]);
    // The index is captured by value, so each row reports its own option.
    row.GetComponent<Button>()->clicked.Subscribe(*this, [this, index] {
        Close();
        Select();
        SetValue(index);
    });
}

void DropDown::Close() {
    // The member is emptied before the rows are destroyed, so closing again finds nothing to do.
    // Rows may already be gone, hence the test.
    for (const auto& row : std::exchange(m_rows, {})) {
        if (row) row->Destroy();
    }
    if (m_list) m_list->SetActive(false);
}

}  // namespace Engine
