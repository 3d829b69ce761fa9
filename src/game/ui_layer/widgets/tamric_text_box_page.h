#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class Sprite;
class Text;
}  // namespace Engine

namespace Orv {

/// A picture in a line of text. Like all places on a page, its own counts right and down from the text's upper left corner.
struct TamricTextBoxImage {
    std::string tag;
    Vec2 position{0};  ///< Canvas units; the middle of its upper edge.
};

/// The part of a link that lies on one line.
struct TamricTextBoxLink {
    std::string tag;
    Vec2 position{0};  ///< Canvas units.
    Vec2 size{0};      ///< Canvas units.
};

/// One page of a text box.
struct TamricTextBoxPage {
    std::string ID;
    std::string Title;
    std::string Text;  ///< A text key whose words hold commands; once parsed, what is shown.
    std::shared_ptr<Sprite> TitleImage;
    std::vector<TamricTextBoxImage> Images;
    std::vector<TamricTextBoxLink> Links;
    std::vector<int> Separators;
};

/// Turns the commands in a page's text into pictures, links and separators: {picture}, {picture,text}, {picture,text,link},
/// {,text,link} and {-}. A brace without its partner is shown as it stands.
struct TamricTextBoxParser {
    bool useSeparators = false;  ///< An empty line becomes one.
    bool useLinksItalic = false;
    std::optional<Color> linksColor;
    std::optional<Color> quotesColor;
    int linkOversize = 0;  ///< Added to the height of links.

    /// Lays the page out on `label`, whose content it replaces.
    TamricTextBoxPage Parse(TamricTextBoxPage page, Text& label) const;

    /// The side of a picture.
    static int ImageSize(const Text& label);
    /// The blanks that keep a picture's room. No line breaks in them, so a picture moves to the next line as a word does.
    static std::string SpacesInImage(const Text& label);
};

}  // namespace Orv
