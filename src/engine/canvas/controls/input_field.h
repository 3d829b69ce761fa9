#pragma once

#include <string>

#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/controls/text_edit.h"
#include "engine/core/enum.h"
#include "engine/core/signal.h"

namespace Engine {

class Text;

/// What may be typed into a field, and how it shows.
ENUM(ContentType, Standard = 0, Digits = 1, Email = 2, Password = 3);

/// One line of text to type into, for as long as it has the focus. Its `text` slides within its parent to keep the caret in
/// sight; `caret` and `selection` are children of that text.
class InputField : public Selectable, public IDragHandler {
public:
    Signal<const std::string&> valueChanged;
    /// The Enter key, after editEnded.
    Signal<const std::string&> submitted;
    Signal<const std::string&> editEnded;
    Signal<> editBegan;

    void Describe(Fields& fields) override;

    std::string Content() const;
    /// Cuts the text to the limit and drops what the content type forbids.
    void SetContent(std::string_view content, bool notify = true);
    /// 0 for no limit.
    void SetCharacterLimit(int limit) { m_limit = limit; }
    int CharacterLimit() const { return m_limit; }
    void SetContentType(ContentType type);
    Text& Label() const { return *m_text; }
    Text* Placeholder() const { return m_placeholder.Get(); }

    void Type(std::string_view text);
    void Press(EditKey key, bool selecting = false, bool byWord = false);
    void SelectAll();
    /// Empty for a password.
    std::string SelectedText() const;

    void OnPointerDown(const PointerState& event) override;
    void OnDrag(const PointerState& event) override;
    void OnFocused() override;
    void OnUnfocused() override;
    void OnSubmit() override;

protected:
    void OnCreated() override { Show(); }
    void OnLateFrame() override;

private:
    std::u32string Admit(std::string_view text, std::size_t kept) const;
    void Changed(const std::u32string& before, bool notify);
    std::size_t PlaceAt(Vec2 pixels) const;
    float OffsetOf(std::size_t place) const;
    void Show();
    void ShowCaret();

    Handle<Text> m_text;
    Handle<Text> m_placeholder;
    Handle<RectTransform> m_caret;
    Handle<RectTransform> m_selection;
    TextEdit m_edit;
    ContentType m_type = ContentType::Standard;
    int m_limit = 0;
    float m_idleSeconds = 0;  ///< Seconds since the last key or click, for the caret's blink.
};

}  // namespace Engine
