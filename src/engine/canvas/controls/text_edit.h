#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// What a key does in a text.
enum class EditKey { Left, Right, Home, End, Backspace, Delete };

/// A line of characters with a caret and a selection. Places count characters.
class TextEdit {
public:
    const std::u32string& Characters() const { return m_characters; }
    /// Puts the caret at the end.
    void SetCharacters(std::u32string characters);

    std::size_t Caret() const { return m_caret; }
    /// With `selecting`, the selection reaches from where it began to here.
    void MoveCaret(std::size_t place, bool selecting);
    void SelectAll();
    std::size_t SelectionStart() const { return std::min(m_caret, m_mark); }
    std::size_t SelectionEnd() const { return std::max(m_caret, m_mark); }
    std::u32string Selection() const { return m_characters.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

    /// Takes the place of the selection.
    void Insert(std::u32string_view characters);
    void Apply(EditKey key, bool selecting, bool byWord);

private:
    std::size_t StepLeft(bool byWord) const;
    std::size_t StepRight(bool byWord) const;

    std::u32string m_characters;
    std::size_t m_caret = 0;
    std::size_t m_mark = 0;  ///< The selection's other end.
};

}  // namespace Engine
