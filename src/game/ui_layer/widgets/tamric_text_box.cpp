/*
 * Shows one parsed page at a time and keeps a history of page ids beside a store of the pages
 * themselves. `NewPage` parses on the unseen test label and hands over to the main `SetPage`,
 * which removes the old elements, fills the widgets and puts pictures, links and separators at the
 * positions the parser found. `Back` goes the same way without adding to the history. `OnAwake`
 * has to come first, since it makes the test label and the parents of those elements.
 */
#include "game/ui_layer/widgets/tamric_text_box.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
namespace {

/// An object of no size in the upper left corner of its parent, or along its upper edge.
RectTransform& AddAtTop(SceneObject& parent, const std::string& name, bool spansWidth = false) {
    RectTransform& rect = RectTransform::Of(parent.CreateChild(name));
    rect.SetAnchors({0, 1}, {spansWidth ? 1 : 0, 1});
    return rect;
}

}  // namespace

void TamricTextBox::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("main", m_main);
    fields.Required("textLabel", m_textLabel);
    fields.Required("separatorPrefab", m_separatorPrefab);
    fields.Optional("titleLabel", m_titleLabel);
    fields.Optional("linkPrefab", m_linkPrefab);
    fields.Optional("baseOffset", m_baseOffset);
    fields.Optional("numbersColor", m_numbersColor);
    fields.Optional("imagesColor", m_imagesColor);
    fields.Optional("linksColor", m_parser.linksColor);
    fields.Optional("quotesColor", m_parser.quotesColor);
    fields.Optional("useLinksItalic", m_parser.useLinksItalic);
    fields.Optional("useSeparators", m_parser.useSeparators);
    fields.Optional("linkOversize", m_parser.linkOversize);
    fields.Optional("delayBeforeChangingTitle", m_delayBeforeChangingTitle);
    fields.Optional("delayBeforeChangingText", m_delayBeforeChangingText);
}

void TamricTextBox::OnAwake() {
    BKController::OnAwake();
    SceneObject& label = m_textLabel->Owner();
    label.GetOrAddComponent<Engine::CanvasGroup>();
    SceneObject& test = label.CreateChild("Test");
    // An alpha of 0 hides the text while the object stays active and can be measured.
    test.AddComponent<Engine::CanvasGroup>().SetAlpha(0);
    m_testLabel = test.AddComponent<Text>();
    m_testLabel->CopyFormat(*m_textLabel);
    m_imagesParent = AddAtTop(label, "Images").Owner();
    m_linksParent = AddAtTop(label, "Links").Owner();
    m_separatorsParent = AddAtTop(label, "Separators", true).Owner();
}

void TamricTextBox::NewPage(const TamricTextBoxPage& page) {
    SetPage(m_parser.Parse(page, *m_testLabel), true);
}

void TamricTextBox::SetPage(const std::string& pageID) {
    m_stack.clear();
    // An unknown id gets a page with nothing but that id, which is then stored like a parsed one.
    SetPage(m_pages.ValueOr(pageID, {pageID}), true);
}

void TamricTextBox::SetPage(const std::string& pageID, const std::string& title, const std::string& text) {
    m_stack.clear();
    NewPage({pageID, title, text});
}

void TamricTextBox::SetPage(const TamricTextBoxPage& page, bool addToStack) {
    if (addToStack) {
        m_pages.Set(page.ID, page);
        m_stack.push_back(page.ID);
    }
    // Runs before `m_currentPage` changes, so an override still gets the old page from
    // `CurrentPage`.
    OnPageChanged(page.ID);
    KelDebug::Log(KelDebug::Source::Temp, "SetPage {0}", page.ID);
    m_currentPage = page;
    RemoveElements();

    const std::string body = m_numbersColor ? KelTools::ColorText(page.Text, *m_numbersColor) : page.Text;
    // The test label takes the text at once, so measured heights belong to the new page even while
    // the visible label waits for its delay.
    m_testLabel->SetContent(body);
    // The title is captured by value because `page` is a reference that may be gone when the delay
    // ends.
    DelayedAction(m_delayBeforeChangingTitle, [this, title = page.Title] {
        SetWidget("Title", title);
        OnTitleChanged();
    });
    DelayedAction(m_delayBeforeChangingText, [this, body] {
        SetWidget("Text", body);
        OnTextChanged(TextHeight());
    });
    SetWidget("Image", page.TitleImage);
    AddPictures();
    AddLinksAndSeparators();
    AfterPageChanged(page.ID, TextHeight());
}

void TamricTextBox::Back() {
    // The top of the stack is the page on show, so going back needs two entries: from {a, b} it
    // drops b and shows a, leaving {a}.
    if (m_stack.size() < 2) return;
    m_stack.pop_back();
    SetPage(TamricTextBoxPage(m_pages.At(m_stack.back())), false);
}

void TamricTextBox::Clear() {
    RemoveElements();
    m_pages.clear();
    m_stack.clear();
    SetWidget("Title", "");
    SetWidget("Text", "");
    SetWidget("Image", "Square_Empty");
}

void TamricTextBox::RemoveElements() {
    for (const auto& picture : m_imagesParent->Children()) picture->Destroy();
    // The list is emptied before the first `Kill`, so nothing reached from there finds a dying
    // element in it.
    for (const auto& element : std::exchange(m_elements, {})) {
        if (element) element->View().Kill();
    }
}

void TamricTextBox::AddPictures() {
    const int side = TamricTextBoxParser::ImageSize(*m_textLabel);
    for (const auto& [tag, position] : m_currentPage.Images) {
        SharedSprite sprite;
        if (!m_tools->TryGetSprite(tag, sprite)) continue;
        RectTransform& rect = AddAtTop(*m_imagesParent, tag);
        rect.SetSizeDelta(Vec2(side));
        const int halfSide = side / 2;
        // Parsed positions grow downwards and canvas ones upwards, hence the minus. A picture of
        // side 25 at (30, 40) goes to (30, -52), as the half is cut to 12.
        rect.SetAnchoredPosition({position.x, -position.y - static_cast<float>(halfSide)});
        Image& image = rect.Owner().AddComponent<Image>();
        image.SetSprite(sprite);
        image.SetColor(m_imagesColor);
    }
}

void TamricTextBox::AddLinksAndSeparators() {
    for (int index = 0; const TamricTextBoxLink& link : m_currentPage.Links) {
        const std::string name = fmt::format("Link{}", index);
        KelController& element =
            m_linkPrefab ? *AddChild(m_linkPrefab, m_linksParent, name) : AddChild(KelItem::Link, m_linksParent, name);
        element.Rect().SetSizeDelta(link.size);
        // The index has to match the link's place in `Links`, where `OnChildClick` looks up the
        // tag.
        Keep(element, index++, link.position);
    }
    for (int index = 0; const int position : m_currentPage.Separators) {
        KelController& element = *AddChild(m_separatorPrefab, m_separatorsParent, fmt::format("Separator{}", index));
        Keep(element, index++, {0, position});
        element.View().Open();
    }
}

void TamricTextBox::Keep(KelController& element, int index, Vec2 position) {
    element.View().index = index;
    // Lowers the element from the top of its line by half the font size: at 24, y 50 becomes -62.
    element.SetPositionSimple({position.x, -position.y - m_textLabel->FontSize() / 2});
    m_elements.emplace_back(element);
}

void TamricTextBox::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() == KelItem::Link) KelGUI::Event(KelEvent::TextBoxLink, {m_currentPage.Links.at(e.Index()).tag});
}

int TamricTextBox::TextHeight() const {
    return ToInt(m_testLabel->PreferredHeight());
}

int TamricTextBox::GetTextLength(std::string text, bool untag, bool trimEnd) const {
    // Text of blanks alone becomes empty, as `npos` + 1 is 0. `trimEnd` has no effect without
    // `untag`.
    if (untag && trimEnd) text.erase(text.find_last_not_of(kWhiteSpace) + 1);
    return ToInt(m_testLabel->PreferredWidth(untag ? StripMarkup(text) : text));
}

std::string TamricTextBox::GetCommand(const std::string& image, const std::string& text, const std::string& link,
                                      bool textToUpper) {
    std::vector<std::string> parts{image};
    // The text part is written even when empty if there is a link, because the parser takes the
    // third part as the link.
    if (!text.empty() || !link.empty()) parts.push_back(textToUpper ? ToUpper(KelGUI::Localize(text)) : KelGUI::Localize(text));
    if (!link.empty()) parts.push_back(link);
    return '{' + Join(parts, ",") + '}';
}

}  // namespace Orv
