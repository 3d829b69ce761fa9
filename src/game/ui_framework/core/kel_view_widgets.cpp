/*
 * Finds a view's widgets by name and passes changes on to them, and measures the view from their
 * rectangles. Lookups take two routes: GetWidget and its logging variants use the name map, while
 * FirstWidget walks the list in order and fails silently. Both answer null for a widget whose
 * graphic is gone, so callers must check.
 */
#include "game/ui_framework/core/kel_view.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {
namespace {

constexpr std::string_view kNoWidget = "Can't find widget with name {0}";

}  // namespace

KelWidget* KelView::GetWidget(const std::string& name) {
    const auto found = m_widgetsByName.find(name);
    return found != m_widgetsByName.end() && found->second->Exists() ? found->second : nullptr;
}

KelWidget* KelView::TryGetWidget(const std::string& name) {
    KelWidget* widget = GetWidget(name);
    if (!widget) KelDebug::Log(KelDebug::Source::View, *this, kNoWidget, name);
    return widget;
}

KelWidget* KelView::WidgetOrWarn(const std::string& name) {
    KelWidget* widget = GetWidget(name);
    if (!widget) KelDebug::Warning(KelDebug::Source::Widget, *this, kNoWidget, name);
    return widget;
}

KelWidget* KelView::FirstWidget(const std::string& name) {
    // An empty name matches the first widget. The search stops at the first match, so if that one
    // is gone, a later one of the same name is not tried.
    const auto found =
        std::ranges::find_if(m_widgets, [&](const KelWidget& widget) { return name.empty() || widget.Name() == name; });
    return found != m_widgets.end() && found->Exists() ? &*found : nullptr;
}

void KelView::SetWidget(const std::string& name, const Value& value, bool setNativeSize) {
    if (KelWidget* widget = WidgetOrWarn(name)) widget->Set(value, setNativeSize);
}

void KelView::EnableWidget(const std::string& name, bool enable) {
    if (KelWidget* widget = WidgetOrWarn(name)) widget->Owner().SetActive(enable);
}

// Works through alpha, so the widget's object stays as active as it was, unlike with EnableWidget.
void KelView::ShowWidget(const std::string& name, bool enableChildren) {
    if (KelWidget* widget = FirstWidget(name)) widget->Show();
    if (enableChildren) SetActiveChildren(name, true);
}

void KelView::HideWidget(const std::string& name, bool disableChildren) {
    if (KelWidget* widget = FirstWidget(name)) widget->Hide();
    if (disableChildren) SetActiveChildren(name, false);
}

void KelView::ShowWidgetWithChildren(const std::string& name, bool show) {
    show ? ShowWidget(name, true) : HideWidget(name, true);
}

void KelView::SetActiveChildren(const std::string& name, bool isActive) {
    if (KelWidget* widget = FirstWidget(name)) widget->SetActiveChildren(isActive);
}

void KelView::Localize() {
    for (KelWidget& widget : m_widgets) widget.Localize();
}

// The factor multiplies the current size, so calls add up: 1.5 applied twice takes 20 to 45.
void KelView::SetFont(const std::string& family, float factor) {
    for (KelWidget& widget : m_widgets) widget.SetFont(family, factor);
    for (const auto& child : m_children) child->SetFont(family, factor);
}

Vec2 KelView::GetSize() const {
    Vec2 low(kInfinity);
    Vec2 high(-kInfinity);
    for (const KelWidget& widget : m_widgets) {
        if (!widget.Exists()) continue;
        low = glm::min(low, widget.Rect().OffsetMin());
        high = glm::max(high, widget.Rect().OffsetMax());
    }
    // low is still infinite when no widget exists. Corners (0, 0) to (100, 50) and (80, -20) to
    // (200, 30) give (200, 70).
    return low.x == kInfinity ? Vec2(0) : high - low;
}

Vec2 KelView::GetScreenPosition() const {
    Vec2 position(0);
    for (const RectTransform* rect = &Rect(); rect; rect = rect->ParentRect()) {
        // The root's own position is left out of the sum, and scale and rotation along the way are
        // not applied.
        if (const auto* view = rect->GetComponent<KelView>(); view && view->type == KelViewType::Root) break;
        position += rect->LocalPosition();
    }
    return position;
}

}  // namespace Orv
