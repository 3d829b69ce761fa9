#pragma once

#include "engine/canvas/graphic.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Orv {

/// One image or text of a view, known by the name of its object.
class KelWidget {
public:
    explicit KelWidget(Engine::Graphic& graphic);

    /// By the value's type: a `Color` tints, a `Vec2` sizes, a material is applied. Anything else is the key of a text; the fill
    /// of a filled image (a float from 0 to 1, another number in percent); or the picture of an image (a sprite, a texture,
    /// encoded `Bytes`, or a name in the texture folder).
    void Set(const Value& value, bool setNativeSize = false);
    /// Shows the text as it is, without localizing.
    void SetTextFinal(std::string text);
    /// Shows the key's text anew.
    void Localize();

    const std::string& Name() const { return m_name; }
    bool IsText() const { return m_text != nullptr; }
    bool IsImage() const { return m_image != nullptr; }
    /// Null for the other kind.
    Engine::Text* TextComp() const { return m_text.Get(); }
    Image* ImageComp() const { return m_image.Get(); }
    Engine::Graphic& Graphic() const { return *m_graphic; }
    RectTransform& Rect() const { return m_graphic->Rect(); }
    SceneObject& Owner() const { return m_graphic->Owner(); }
    bool Exists() const { return m_graphic != nullptr; }

    /// What was last set, or else what the template shows.
    const std::string& Key();
    /// The last value that reached a text, a fill or a picture.
    const Value& LastValue() const { return m_value; }
    std::string Text() const;
    int GetTextLineCount() const;
    float FillAmount() const;
    float Alpha() const { return m_graphic->Alpha(); }
    Engine::Color Color() const { return m_graphic->Color(); }
    Vec2 Position() const { return Rect().AnchoredPosition(); }
    Vec2 Size() const { return Rect().SizeDelta(); }
    Vec3 Scale() const { return Owner().LocalScale(); }
    Vec3 Rotation() const { return Owner().EulerAngles(); }

    void SetColor(Engine::Color color, bool withAlpha = true) {
        m_graphic->SetColor(withAlpha ? color : color.WithAlpha(Alpha()));
    }
    void SetAlpha(float alpha) { m_graphic->SetAlpha(alpha); }
    void Show() { SetAlpha(1); }
    void Hide() { SetAlpha(0); }
    void SetSize(Vec2 size, bool relative = false);
    void SetScale(Vec2 scale, bool relative = false);
    void SetPos(Vec2 position, bool relative = false);
    void SetPosX(float x, bool relative = false) { SetPos({x, relative ? 0 : Position().y}, relative); }
    void SetPosY(float y, bool relative = false) { SetPos({relative ? 0 : Position().x, y}, relative); }
    void SetRot(Vec3 euler, bool relative = false);
    void SetMaterial(std::shared_ptr<Material> material);
    void SetFont(const std::string& family, float factor);
    void SetActiveChildren(bool isActive);

private:
    void SetText();
    void SetFill();
    void SetImage(bool setNativeSize);

    Handle<Engine::Graphic> m_graphic;
    Handle<Engine::Text> m_text;
    Handle<Image> m_image;
    std::string m_name;
    std::string m_key;
    Value m_value;
};

namespace KelTools {
/// The images and texts below an object, depth first, without those of the views below it.
std::vector<KelWidget> GetFreeWidgets(const SceneObject& object);
}  // namespace KelTools

}  // namespace Orv
