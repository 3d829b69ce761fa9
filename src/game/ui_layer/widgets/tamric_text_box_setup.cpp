/*
 * Turns a text box's setup parameters into the sizes and places of its title, picture and text.
 * OnSetup drives the rest in a fixed order: the font sizes are set before either Arrange method
 * runs, because line heights and the text's height depend on them. Whether there is a title
 * decides which of the two runs, and FitToText then sizes the box around the result.
 */
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/layout/content_fit.h"
#include "engine/canvas/text.h"
#include "engine/scene/world.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/widgets/tamric_text_box.h"

namespace Orv {
namespace {

constexpr float kLineToFont = 1.25f;

void SetLeft(RectTransform& rect, float offset) {
    rect.SetOffsetMin({offset, rect.OffsetMin().y});
}

/// For a rectangle that hangs from the top of its parent.
void SetTop(RectTransform& rect, float offset) {
    // Moves the rectangle without resizing it, until its upper offset is -offset: from
    // OffsetMax().y of -10, an offset of 24 takes it down by 14.
    rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2(0, rect.OffsetMax().y + offset));
}

}  // namespace

// Each anchor pair is (min, max) along one axis, as SetManualRect reads it. ManualRect is not
// among the keys, and without it OnSetup leaves these unread.
KelParams TamricTextBox::GetParams(Vec2 pivot, Vec2 anchorX, Vec2 anchorY, Vec2 offsetX, Vec2 offsetY) {
    const KelParams param = KelParams().AddByID("AnchorX", anchorX).AddByID("AnchorY", anchorY);
    return param.AddByID("OffsetX", offsetX).AddByID("OffsetY", offsetY).AddByID("Pivot", pivot);
}

void TamricTextBox::OnSetup(const KelParams& param) {
    m_baseOffset = param.GetByID<Vec2>("BaseOffset", m_baseOffset);
    if (param.ContainsByID("NoImage") && GetWidget("Image")) SetWidget("Image", Vec2(0));
    const bool isAutoSize = param.GetByID<bool>("AutoSize", true);
    if (auto* fit = m_textLabel->GetComponent<ContentFit>(); fit && !isAutoSize) fit->SetFits(kVertical, false);
    const auto page = UnpackEvent<TextBoxPageSetup>(param).page;
    const bool hasPage = page.has_value();
    if (hasPage) NewPage(*page);
    if (param.ContainsByID("ManualRect")) SetManualRect(param);
    if (const auto size = param.TryGetByID<int>("TextSize")) {
        for (const auto& label : {m_textLabel, m_testLabel}) label->SetFontSize(static_cast<float>(*size));
    }

    const bool hasTitle = !param.GetByID<bool>("NoTitle");
    // A titled box that is given no TitleSize keeps the places it has.
    if (!hasTitle) {
        ArrangeWithoutTitle(!param.ContainsByID("NoImage"), isAutoSize);
    } else if (const auto size = param.TryGetByID<int>("TitleSize"); size && m_titleLabel) {
        ArrangeWithTitle(*size, param, isAutoSize);
    }
    if (isAutoSize && hasPage) FitToText(hasTitle);
    // Has to follow FitToText, which gives m_main only the text's height.
    if (param.GetByID<bool>("ManualRect")) m_main->SetSize(Rect().Size());

    for (const auto& [key, widget] : {std::pair("ColorBgr", "Background"), {"ColorText", "Text"}, {"ColorTitle", "Title"}}) {
        if (const auto color = param.TryGetByID<Color>(key)) SetWidget(widget, *color);
    }
}

void TamricTextBox::SetManualRect(const KelParams& param) const {
    const Vec2 anchors[] = {param.GetByID<Vec2>("AnchorX"), param.GetByID<Vec2>("AnchorY")};
    const Vec2 offsets[] = {param.GetByID<Vec2>("OffsetX"), param.GetByID<Vec2>("OffsetY")};
    RectTransform& rect = Rect();
    rect.SetPivot(param.GetByID<Vec2>("Pivot"));
    rect.SetAnchors({anchors[kHorizontal].x, anchors[kVertical].x}, {anchors[kHorizontal].y, anchors[kVertical].y});
    Vec2 position;
    Vec2 size;
    // IsStretched and Pivot read back what was set above. On a stretched axis the offset holds the
    // two margins: (10, 30) with a pivot of 0.5 gives a size of -40 and a position of -10. On a
    // fixed axis it holds position and size.
    for (int axis : {kHorizontal, kVertical}) {
        const Vec2 offset = offsets[axis];
        size[axis] = rect.IsStretched(axis) ? -offset.x - offset.y : offset.y;
        position[axis] = offset.x + (rect.IsStretched(axis) ? size[axis] * rect.Pivot()[axis] : 0);
    }
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    // The Open set slides it in from there.
    m_main->SetAnchoredPosition({-m_canvasSystem->ScreenSize().x, 0});
}

void TamricTextBox::ArrangeWithoutTitle(bool sizesImage, bool isAutoSize) const {
    RectTransform& text = m_textLabel->Rect();
    if (m_titleLabel) m_titleLabel->Rect().SetSize(Vec2(0));
    text.SetSize(kVertical, isAutoSize ? static_cast<float>(TextHeight()) : Rect().Height() - 2 * m_baseOffset.y);
    KelWidget* image = GetWidget("Image");
    // The text's height, set just above, caps the side: a font size of 18 gives 22.5, cut to 22,
    // unless the text is lower than that.
    if (image && sizesImage) image->SetSize(Vec2(std::trunc(std::min(kLineToFont * m_textLabel->FontSize(), text.Height()))));
    SetLeft(text, m_baseOffset.x + (image ? image->Size().x + m_baseOffset.x : 0));
    SetTop(text, m_baseOffset.y);
}

void TamricTextBox::ArrangeWithTitle(int titleSize, const KelParams& param, bool isAutoSize) const {
    RectTransform& text = m_textLabel->Rect();
    const float line = std::trunc(kLineToFont * static_cast<float>(titleSize));
    m_titleLabel->SetFontSize(static_cast<float>(titleSize));
    m_titleLabel->Rect().SetSize(kVertical, line);
    if (!param.ContainsByID("NoImage")) SetWidget("Image", Vec2(line));
    SetLeft(m_titleLabel->Rect(), m_baseOffset.x);
    // With a base offset of 10 and a title size of 22, the line is 27 and the text starts at 47. A
    // fixed box 200 high then leaves it 143, after three gaps and the title.
    SetTop(text, 2 * m_baseOffset.y + line);
    if (!isAutoSize) text.SetSize(kVertical, Rect().Height() - 3 * m_baseOffset.y - line);
    if (param.GetByID<bool>("TextToTitleOffset")) SetLeft(text, text.OffsetMin().x + line + m_baseOffset.x);
}

void TamricTextBox::FitToText(bool hasTitle) const {
    const auto height = static_cast<float>(TextHeight());
    const float title = hasTitle && m_titleLabel ? m_titleLabel->Rect().Height() + m_baseOffset.y : 0;
    // Agrees with ArrangeWithTitle: offsets of 10, a text of 60 and a title of 27 make 117, the
    // text's top at 47 plus its height and the lower gap.
    Rect().SetSize(kVertical, 2 * m_baseOffset.y + height + title);
    m_main->SetSize({Rect().Width(), height});
}

}  // namespace Orv
