/*
 * Filters typed text, edits it in a TextEdit and shows the result in a Text. Setting content,
 * typing and keys copy the old characters, change m_edit and end in Changed, which restarts the
 * blink, redraws, and reports only a real difference. Pointer events turn pixels into a character
 * place through PlaceAt, which searches the offsets that OffsetOf reads from the text's layout.
 * While the field has the focus, the late frame places caret and selection from m_edit and slides
 * the text.
 */
#include "engine/canvas/controls/input_field.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

constexpr char32_t kPasswordDot = U'\u2022';
constexpr char32_t kDeleteCode = 0x7F;
constexpr std::size_t kLongestContent = 4096;
constexpr float kBlinkPeriod = 1;  ///< Seconds.

// Control characters are refused for every type, which keeps line breaks out of the single line.
// Email refuses only the blank beyond that and doesn't check the form of an address.
bool Allows(ContentType type, char32_t character) {
    if (character < U' ' || character == kDeleteCode) return false;
    if (type == ContentType::Digits) return character >= U'0' && character <= U'9';
    return type != ContentType::Email || character != U' ';
}

}  // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Required("text", m_text);
    fields.Required("caret", m_caret);
    fields.Required("selection", m_selection);
    fields.Optional("placeholder", m_placeholder);
    fields.Optional("contentType", m_type);
    fields.Optional("limit", m_limit);
}

std::string InputField::Content() const {
    return ToUtf8(m_edit.Characters());
}

void InputField::SetContent(std::string_view content, bool notify) {
    const std::u32string before = m_edit.Characters();
    // An equal text isn't set again, because SetCharacters would throw the caret to the end.
    if (std::u32string admitted = Admit(content, 0); admitted != before) m_edit.SetCharacters(std::move(admitted));
    Changed(before, notify);
}

void InputField::SetContentType(ContentType type) {
    m_type = type;
    // Drops what the new type forbids, and redraws even unchanged text, which may now need dots.
    SetContent(Content());
}

void InputField::Type(std::string_view text) {
    const std::u32string before = m_edit.Characters();
    // Selected characters don't count against the limit, since Insert replaces them. If nothing is
    // admitted, the selection stays as it is.
    const std::u32string admitted = Admit(text, before.size() - m_edit.Selection().size());
    if (!admitted.empty()) m_edit.Insert(admitted);
    Changed(before, true);
}

void InputField::Press(EditKey key, bool selecting, bool byWord) {
    const std::u32string before = m_edit.Characters();
    m_edit.Apply(key, selecting, byWord);
    Changed(before, true);
}

void InputField::SelectAll() {
    m_edit.SelectAll();
}

std::string InputField::SelectedText() const {
    return m_type == ContentType::Password ? std::string() : ToUtf8(m_edit.Selection());
}

std::u32string InputField::Admit(std::string_view text, std::size_t kept) const {
    std::u32string characters = ToUtf32(text);
    std::erase_if(characters, [this](char32_t character) { return !Allows(m_type, character); });
    const std::size_t limit = m_limit > 0 ? static_cast<std::size_t>(m_limit) : kLongestContent;
    // With a limit of 10 and 8 characters kept, 2 more get in. The inner minimum stops the
    // unsigned subtraction from wrapping when more are kept than the limit allows.
    return characters.substr(0, limit - std::min(kept, limit));
}

void InputField::Changed(const std::u32string& before, bool notify) {
    m_idleSeconds = 0;
    Show();
    if (notify && before != m_edit.Characters()) valueChanged.Emit(Content());
}

void InputField::OnPointerDown(const PointerState& event) {
    m_idleSeconds = 0;
    m_edit.MoveCaret(PlaceAt(event.position), false);
}

void InputField::OnDrag(const PointerState& event) {
    m_edit.MoveCaret(PlaceAt(event.position), true);
}

void InputField::OnFocused() {
    Selectable::OnFocused();
    m_idleSeconds = 0;
    m_edit.Apply(EditKey::End, false, false);
    editBegan.Emit();
}

void InputField::OnUnfocused() {
    Selectable::OnUnfocused();
    editEnded.Emit(Content());
}

void InputField::OnSubmit() {
    // The field is left first, so that whoever hears of it may give it the focus again.
    const std::string content = Content();
    Deselect();
    submitted.Emit(content);
}

float InputField::OffsetOf(std::size_t place) const {
    const TextLayout& layout = m_text->Layout();
    const TextLine& line = layout.Lines().front();
    const float start = m_text->LineOrigin(line).x - m_text->Rect().LocalRect().x;
    return start + (place < line.end ? layout.Characters()[place].x : line.width);
}

// Counts the characters whose middle lies left of the pointer, so a click lands at the nearer
// edge: with edges at 0, 10 and 20, an x of 14 gives place 1.
std::size_t InputField::PlaceAt(Vec2 pixels) const {
    const float x = m_text->Rect().ScreenToLocal(pixels).x - m_text->Rect().LocalRect().x;
    std::size_t place = 0;
    while (place < m_edit.Characters().size() && (OffsetOf(place) + OffsetOf(place + 1)) / 2 < x) ++place;
    return place;
}

void InputField::Show() {
    const std::size_t length = m_edit.Characters().size();
    m_text->SetIsLiteral(true);
    // One dot per character keeps places in the shown text equal to those in m_edit.
    m_text->SetContent(m_type == ContentType::Password ? ToUtf8(std::u32string(length, kPasswordDot)) : Content());
    if (m_placeholder) m_placeholder->SetEnabled(length == 0);
}

void InputField::OnLateFrame() {
    m_idleSeconds += Time::UnscaledDelta();
    const bool isFocused = IsFocused();
    // Lit in the first half of the period, so resetting m_idleSeconds shows the caret at once.
    m_caret->Owner().SetActive(isFocused && Repeat(m_idleSeconds, kBlinkPeriod) < kBlinkPeriod / 2);
    m_selection->Owner().SetActive(isFocused);
    if (isFocused) {
        ShowCaret();
    } else {
        m_text->Rect().SetAnchoredPosition({});
    }
}

void InputField::ShowCaret() {
    const float caret = OffsetOf(m_edit.Caret());
    const float start = OffsetOf(m_edit.SelectionStart());
    m_caret->TakeSlot(kHorizontal, caret, m_caret->Width());
    m_selection->TakeSlot(kHorizontal, start, OffsetOf(m_edit.SelectionEnd()) - start);

    RectTransform& text = m_text->Rect();
    const float room = text.Width() - m_caret->Width();
    const float furthest = std::min(room - OffsetOf(m_edit.Characters().size()), 0.0f);
    // Keeps the caret in view and closes a gap on the right while text is hidden on the left. With
    // room 98 and the caret at the end of 150 units, the text goes to -52; cut to 120 units, it
    // returns to -22.
    text.SetAnchoredPosition({Clamp(std::max(text.AnchoredPosition().x, furthest), -caret, room - caret), 0});
}

}  // namespace Engine
