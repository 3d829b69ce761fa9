#pragma once

#include <optional>

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"
#include "engine/core/enum.h"

namespace Engine {

/// How a partly filled image grows: as a bar towards one side, or round from the top.
ENUM(ImageFill, None = 0, Right = 1, Left = 2, Up = 3, Down = 4, Clockwise = 5, CounterClockwise = 6);

/// A sprite, or without one a plain rectangle, in a colour.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<Engine::Sprite>& Sprite() const { return m_sprite; }
    /// An image that is given no sprite shows nothing; only one that never had any is a plain rectangle.
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();
    void SetKeepsAspect(bool keepsAspect) { m_keepsAspect = keepsAspect; }

    bool IsFilled() const { return m_fill != ImageFill::None; }
    void SetFill(ImageFill fill) { m_fill = fill; }
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    float PreferredSize(int axis) const override { return m_sprite ? m_sprite->Size()[axis] : 0; }
    bool IsVisible() const override { return (m_sprite || m_isPlain) && (Alpha() > 0 || m_fade); }

private:
    /// A colour that the image's own turns into, towards one side.
    struct Fade {
        Engine::Color color;
        int axis = kVertical;
    };

    void Build(CanvasMesh& mesh, Atlas& atlas, const ScreenPlace& place) const override;
    Engine::Rect Area(const Engine::Rect& rect) const;
    Engine::Rect ChoosePicture(CanvasMesh& mesh, Atlas& atlas, Vec2 pixels) const;
    void AddSlices(CanvasMesh& mesh, Atlas& atlas, const Engine::Rect& area, float pixelsPerUnit) const;
    void AddSector(CanvasMesh& mesh, const Engine::Rect& area, const Engine::Rect& uv) const;
    void ApplyFade(CanvasMesh& mesh, const Engine::Rect& area) const;

    std::shared_ptr<Engine::Sprite> m_sprite;
    std::optional<Fade> m_fade;
    ImageFill m_fill = ImageFill::None;
    float m_fillAmount = 1;  ///< 0 to 1: the share that a filled image shows.
    bool m_keepsAspect = true;
    bool m_isPlain = true;
};

}  // namespace Engine
