#pragma once

#include <memory>

#include "game/contracts/game_data/i_entity.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// The buttons of the hangar that a hint can point at.
ENUM(NPointerType, Decal, Gear, Camouflage, Ammunition, Equipment, Chat, Rating);

/// A toast of two lines above the hangar.
class IUINotificationMini : public virtual Object {
public:
    virtual std::string Text1() const = 0;
    virtual std::string Text2() const = 0;
    virtual SharedSprite Sprite() const = 0;
};

/// A hint that points at one button of the hangar.
class IUINotificationPointer : public virtual Object {
public:
    virtual std::string Text() const = 0;
    virtual SharedSprite Sprite() const = 0;
    virtual NPointerType Type() const = 0;
};

/// What a toast is set up with; without a notice it keeps the one it has.
struct NotificationMiniSetup {
    std::shared_ptr<IUINotificationMini> notice;
};

/// What a hint is set up with; without a hint it keeps the one it has.
struct NotificationPointerSetup {
    std::shared_ptr<IUINotificationPointer> hint;
};

/// A short notice of two lines with an optional picture.
struct UINotificationMini final : IUINotificationMini {
    UINotificationMini(std::string text1, std::string text2) : text1(std::move(text1)), text2(std::move(text2)) {}
    std::string Text1() const override { return text1; }
    std::string Text2() const override { return text2; }
    SharedSprite Sprite() const override { return sprite; }

    std::string text1;
    std::string text2;
    SharedSprite sprite;  ///< Optional.
};

/// A notice that points at a place on the screen.
struct UINotificationPointer final : IUINotificationPointer {
    UINotificationPointer(std::string text, NPointerType type) : text(std::move(text)), type(type) {}
    std::string Text() const override { return text; }
    SharedSprite Sprite() const override { return sprite; }
    NPointerType Type() const override { return type; }

    std::string text;
    SharedSprite sprite;  ///< Optional.
    NPointerType type;
};

/// A toast over the hangar that goes by itself 4 s after it has opened.
class WndNotificationMini final : public BKController {
private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;
    Routine Fit();

    std::shared_ptr<IUINotificationMini> m_content;
};

/// A speech bubble whose arrow points at a button of the hangar. It goes by itself 4 s after it has opened.
class WndNotificationPointer final : public BKController {
public:
    /// Texts longer than this are given a wider bubble.
    static constexpr int kLongText = 70;

    void Describe(Fields& fields) override;

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;
    Routine Fit();
    void PointAtTarget();

    Handle<RectTransform> m_widget;  ///< The arrow's rectangle.
    std::shared_ptr<IUINotificationPointer> m_content;
};

}  // namespace Orv
