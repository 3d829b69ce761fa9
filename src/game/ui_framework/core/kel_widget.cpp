/*
 * Wraps one graphic, a text or an image, and routes each value by its type to the property it
 * fits. A color, size or material is applied at once, while other values are stored in m_value,
 * from which SetText, SetFill or SetImage reads them. For texts, m_key keeps the untranslated key,
 * so Localize can translate anew after SetTextFinal has replaced the content.
 */
#include "game/ui_framework/core/kel_widget.h"

#include "engine/assets/resources.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/bytes.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_view.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_format.h"

namespace Orv {
namespace {

constexpr float kPercent = 100;

/// A name can come from the server or from another player, so it may not climb out of the folder.
std::shared_ptr<Sprite> LoadFromTextureFolder(Resources& resources, const std::string& name) {
    // Two dots in a row are refused anywhere, even in a name like a..b.
    if (name.empty() || Contains(name, "..")) return nullptr;
    return resources.TryLoad<Sprite>(KelGUI::TexturesPath() + '/' + name);
}

void CollectWidgets(const SceneObject& object, std::vector<KelWidget>& widgets) {
    for (const auto& child : object.Children()) {
        // A nested view has its own widgets, so its whole subtree is skipped, along with a graphic
        // on the view's object itself.
        if (child->GetComponent<KelView>()) continue;
        if (auto* graphic = child->GetComponent<Graphic>()) widgets.emplace_back(*graphic);
        CollectWidgets(*child, widgets);
    }
}

}  // namespace

std::vector<KelWidget> KelTools::GetFreeWidgets(const SceneObject& object) {
    std::vector<KelWidget> widgets;
    CollectWidgets(object, widgets);
    return widgets;
}

// A cast that does not fit gives a null handle, and the other methods tell text from image by
// that. The name is copied, so a later rename of the object is not seen here.
KelWidget::KelWidget(Engine::Graphic& graphic)
    : m_graphic(graphic),
      m_text(dynamic_cast<Engine::Text*>(&graphic)),
      m_image(dynamic_cast<Image*>(&graphic)),
      m_name(graphic.Owner().Name()) {}

void KelWidget::Set(const Value& value, bool setNativeSize) {
    if (value.IsNull()) return;
    if (value.Is<Engine::Color>()) return SetColor(value.Get<Engine::Color>());
    if (value.Is<Vec2>()) return SetSize(value.Get<Vec2>());
    if (value.Is<Material>()) return SetMaterial(value.Get<std::shared_ptr<Material>>());

    // Stored only after the returns above, so that LastValue keeps the last content and not a
    // tint, size or material.
    m_value = value;
    if (m_text) {
        SetText();
    } else if (m_image->IsFilled() && !value.Is<std::string>()) {
        SetFill();
    } else {
        SetImage(setNativeSize);
    }
}

void KelWidget::SetText() {
    m_key = m_value.ToString();
    SetTextFinal(KelTools::UnescapeLines(Trim(KelGUI::Localize(m_key))));
}

void KelWidget::SetFill() {
    // A float is the fraction itself and anything else is read as percent: 0.25f and the integer
    // 25 both fill a quarter. A value that is no number leaves the fill unchanged.
    if (m_value.Is<float>()) return m_image->SetFillAmount(m_value.Get<float>());
    if (const auto percent = ParseFloat(m_value.ToString())) return m_image->SetFillAmount(*percent / kPercent);
    KelDebug::Error(KelDebug::Source::Widget, "SetFill: {0} is no number ({1})", m_value, m_name);
}

void KelWidget::SetImage(bool setNativeSize) {
    if (auto sprite = m_value.Get<std::shared_ptr<Sprite>>()) {
        m_image->SetSprite(std::move(sprite));
    } else if (auto texture = m_value.Get<std::shared_ptr<Texture>>()) {
        m_image->SetSprite(std::make_shared<Sprite>(std::move(texture)));
    } else if (const auto* bytes = m_value.Find<Bytes>()) {
        m_image->SetSprite(Sprite::Decode(std::string(bytes->begin(), bytes->end())));
    } else if (const auto* name = m_value.Find<std::string>()) {
        m_image->SetSprite(LoadFromTextureFolder(m_image->GetWorld().GetResources(), *name));
    }
    // Comes after the sprite is set, as the native size is that of the picture. It also runs when
    // no branch matched.
    if (setNativeSize) m_image->SetNativeSize();
}

void KelWidget::SetTextFinal(std::string text) {
    if (m_text) return m_text->SetContent(std::move(text));
    KelDebug::Error(KelDebug::Source::Widget, "SetText: component should be of type Text ({0})", m_name);
}

void KelWidget::Localize() {
    // A literal text that was never set through its widget holds what the player has typed.
    if (!m_text || (m_text->IsLiteral() && m_key.empty())) return;
    SetTextFinal(Trim(KelTools::UnescapeLines(KelGUI::Localize(Key()))));
}

const std::string& KelWidget::Key() {
    // Taken before the first translation overwrites the content; otherwise the next Localize would
    // use the translated text as a key.
    if (m_key.empty() && m_text) m_key = m_text->Content();
    return m_key;
}

std::string KelWidget::Text() const {
    return m_text ? m_text->Content() : "Component is not a Text of any kind!";
}

int KelWidget::GetTextLineCount() const {
    return m_text ? m_text->LineCount() : 0;
}

float KelWidget::FillAmount() const {
    return m_image && m_image->IsFilled() ? m_image->FillAmount() : 0;
}

void KelWidget::SetSize(Vec2 size, bool relative) {
    // Neither side goes below zero: a width of 30 with a relative -50 gives 0.
    Rect().SetSizeDelta(glm::max(relative ? Size() + size : size, 0.0f));
}

void KelWidget::SetScale(Vec2 scale, bool relative) {
    // The depth scale is set to 1 whatever it was, relative or not.
    Owner().SetLocalScale({glm::max(relative ? Vec2(Scale()) + scale : scale, 0.0f), 1});
}

void KelWidget::SetPos(Vec2 position, bool relative) {
    Rect().SetAnchoredPosition(relative ? Position() + position : position);
}

void KelWidget::SetRot(Vec3 euler, bool relative) {
    Owner().SetLocalEulerAngles(relative ? Rotation() + euler : euler);
}

void KelWidget::SetMaterial(std::shared_ptr<Material> material) {
    if (m_image) m_image->SetMaterial(std::move(material));
}

void KelWidget::SetFont(const std::string& family, float factor) {
    if (!m_text) return;
    m_text->SetFontFamily(family);
    // Rounded to a whole size: 24 times 1.2 is 28.8, so 29.
    m_text->SetFontSize(Round(factor * m_text->FontSize()));
}

void KelWidget::SetActiveChildren(bool isActive) {
    for (const auto& child : Owner().Children()) child->SetActive(isActive);
}

}  // namespace Orv
