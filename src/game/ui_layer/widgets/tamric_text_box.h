#pragma once

#include <optional>

#include "game/ui_layer/screens/bk_controller.h"
#include "game/ui_layer/widgets/tamric_text_box_page.h"

namespace Orv {

/// The page that a text box's set-up may carry.
struct TextBoxPageSetup {
    std::optional<TamricTextBoxPage> page;
};

/// Shows pages of text with a title, and with pictures, links and separators in their lines. A click on a link raises
/// `TextBoxLink` with the link's tag. Its template starts from UI/TextBox.
///
/// `Setup` takes a page, and the named values "BaseOffset", "NoImage", "NoTitle", "AutoSize", "TextSize", "TitleSize",
/// "TextToTitleOffset", "ColorBgr", "ColorText", "ColorTitle", and "ManualRect" with those of `GetParams`.
class TamricTextBox : public BKController {
public:
    void Describe(Fields& fields) override;

    /// Parses and shows the page, and remembers it.
    void NewPage(const TamricTextBoxPage& page);
    /// These two start a new history. An unknown id gives an empty page.
    void SetPage(const std::string& pageID);
    void SetPage(const std::string& pageID, const std::string& title, const std::string& text);
    /// For a page that is parsed already.
    void SetPage(const TamricTextBoxPage& page, bool addToStack);
    /// Does nothing on the first page.
    void Back();
    void Clear();
    const TamricTextBoxPage& CurrentPage() const { return m_currentPage; }

    /// The command for a picture, the words of a text key and a link.
    static std::string GetCommand(const std::string& image, const std::string& text = {}, const std::string& link = {},
                                  bool textToUpper = false);
    /// Along an axis whose anchors differ the offsets are margins; otherwise they are position and size.
    static KelParams GetParams(Vec2 pivot, Vec2 anchorX, Vec2 anchorY, Vec2 offsetX, Vec2 offsetY);
    int GetTextLength(std::string text, bool untag = false, bool trimEnd = false) const;

protected:
    virtual void OnPageChanged(const std::string& pageID) {}
    virtual void AfterPageChanged(const std::string& pageID, int textHeight) {}
    virtual void OnTextChanged(int textHeight) {}
    virtual void OnTitleChanged() {}

    void OnAwake() override;
    void OnSetup(const KelParams& param) override;
    void OnChildClick(const KelViewEventArgs& e) override;

private:
    int TextHeight() const;
    void RemoveElements();
    void AddPictures();
    void AddLinksAndSeparators();
    void Keep(KelController& element, int index, Vec2 position);
    void SetManualRect(const KelParams& param) const;
    void ArrangeWithoutTitle(bool sizesImage, bool isAutoSize) const;
    void ArrangeWithTitle(int titleSize, const KelParams& param, bool isAutoSize) const;
    void FitToText(bool hasTitle) const;

    Handle<RectTransform> m_main;
    Handle<Text> m_textLabel;
    Handle<Text> m_titleLabel;
    Handle<Text> m_testLabel;  ///< An unseen twin of the text label, to measure on.
    std::shared_ptr<Template> m_linkPrefab;
    std::shared_ptr<Template> m_separatorPrefab;
    TamricTextBoxParser m_parser;
    Vec2 m_baseOffset{20, 10};  ///< Canvas units.
    std::optional<Color> m_numbersColor;
    Color m_imagesColor = Color::White();
    float m_delayBeforeChangingTitle = 0;  ///< Seconds.
    float m_delayBeforeChangingText = 0;   ///< Seconds.

    Handle<SceneObject> m_imagesParent;
    Handle<SceneObject> m_linksParent;
    Handle<SceneObject> m_separatorsParent;
    List m_elements;
    TamricTextBoxPage m_currentPage;
    std::vector<std::string> m_stack;
    OrderedMap<std::string, TamricTextBoxPage> m_pages;
};

}  // namespace Orv
