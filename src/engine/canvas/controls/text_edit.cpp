/*
 * Edits a line through two places, the caret and m_mark, with the selection between them. Moves
 * end in MoveCaret, which limits the caret to the text and, unless selecting, brings the mark
 * along. Deleting is inserting nothing over a selection.
 */
#include "engine/canvas/controls/text_edit.h"

#include <algorithm>

namespace Engine {

void TextEdit::SetCharacters(std::u32string characters) {
    m_characters = std::move(characters);
    MoveCaret(m_characters.size(), false);
}

void TextEdit::MoveCaret(std::size_t place, bool selecting) {
    m_caret = std::min(place, m_characters.size());
    if (!selecting) m_mark = m_caret;
}

void TextEdit::SelectAll() {
    m_mark = 0;
    m_caret = m_characters.size();
}

void TextEdit::Insert(std::u32string_view characters) {
    const std::size_t start = SelectionStart();
    m_characters.replace(start, SelectionEnd() - start, characters);
    MoveCaret(start + characters.size(), false);
}

void TextEdit::Apply(EditKey key, bool selecting, bool byWord) {
    const bool hasSelection = m_caret != m_mark;
    // A plain arrow key leaves a selection by its edge: with 2 to 5 selected, Left goes to 2 and
    // Right to 5.
    const bool collapses = hasSelection && !selecting;
    switch (key) {
    case EditKey::Left: return MoveCaret(collapses ? SelectionStart() : StepLeft(byWord), selecting);
    case EditKey::Right: return MoveCaret(collapses ? SelectionEnd() : StepRight(byWord), selecting);
    case EditKey::Home: return MoveCaret(0, selecting);
    case EditKey::End: return MoveCaret(m_characters.size(), selecting);
    case EditKey::Backspace:
    case EditKey::Delete:
        // Without a selection, the step to be deleted is selected first; at the end of the text in
        // that direction it is empty.
        if (!hasSelection) MoveCaret(key == EditKey::Backspace ? StepLeft(byWord) : StepRight(byWord), true);
        return Insert({});
    }
}

std::size_t TextEdit::StepLeft(bool byWord) const {
    if (m_caret == 0) return 0;
    if (!byWord) return m_caret - 1;
    // In "ab cd" with the caret at 5, the word's last character is at 4 and the blank before it at
    // 2, which gives 3.
    const std::size_t word = m_characters.find_last_not_of(U' ', m_caret - 1);
    const std::size_t blank = word == std::u32string::npos ? word : m_characters.rfind(U' ', word);
    return blank == std::u32string::npos ? 0 : blank + 1;
}

std::size_t TextEdit::StepRight(bool byWord) const {
    // May answer a place past the end, or npos when no further word follows; MoveCaret cuts both
    // to the text's length.
    return byWord ? m_characters.find_first_not_of(U' ', m_characters.find(U' ', m_caret)) : m_caret + 1;
}

}  // namespace Engine
