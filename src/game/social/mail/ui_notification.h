#pragma once

#include "game/contracts/game_data/i_entity.h"

namespace Orv {

/// What a button of a notification stands for, in the server's words.
ENUM(ActionButtonType, None, Acquire, Proceed, Close, OK);

/// A button of a notification. Only `Proceed` does anything on this side: it opens a web page.
struct ActionButton {
    /// Reads {"button", optional "action"}.
    static ActionButton Create(const Json& record);
    void Apply() const;

    ActionButtonType type = ActionButtonType::None;
    std::string title;  ///< A text key.
    std::string url;
};

/// A message of the server to the player, with a picture from the web.
class UINotification final : public virtual Object {
public:
    /// One without buttons gets an untitled one that closes it.
    UINotification(int id, const Json& record);

    int ID() const { return m_id; }
    const std::string& Title() const { return m_title; }
    const std::string& Message() const { return m_message; }
    const std::string& ImageUri() const { return m_imageUri; }

    /// The picture has come, or will not come.
    bool Loaded() const { return m_isLoaded; }
    const SharedSprite& Sprite() const { return m_sprite; }
    void SetSprite(SharedSprite sprite);

    /// The titles.
    std::vector<std::string> Buttons() const;
    /// Presses a button. One that is not there is reported and gives `None`.
    ActionButtonType Button(int index) const;

    std::string ToString() const;

private:
    int m_id;
    std::string m_title;
    std::string m_message;
    std::string m_imageUri;
    std::vector<ActionButton> m_buttons;
    SharedSprite m_sprite;
    bool m_isLoaded = false;
};

using IUINotification = UINotification;

}  // namespace Orv
