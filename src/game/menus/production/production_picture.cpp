/*
 * Sets the picture first and then measures the widget, since the size to check is the one the
 * picture gave it.
 */
#include "game/menus/production/production_picture.h"

#include "engine/canvas/sprite.h"
#include "game/ui_framework/core/kel_widget.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

constexpr float kLargest = 1.2f;
constexpr Vec2 kLargeSize{220, 135};  ///< Canvas units.

}  // namespace

void ShowProductionPicture(const IScreenTools& tools, KelView& view, const std::string& widget, const Value& icon,
                           GlobalMapTypeProduct type) {
    // A picture is named or given.
    view.SetWidget(widget, icon.Is<std::string>() ? Value(tools.LoadSprite(icon.Get<std::string>())) : icon, true);
    if (type == GlobalMapTypeProduct::buyingBuff) view.SetWidget(widget, Color{0, 1, 0, 1});
    KelWidget* picture = view.GetWidget(widget);
    if (!picture) return;
    const Vec2 size = picture->Rect().Size();
    // One side over its limit is enough, and both are divided to keep the proportions: 240 by 120
    // becomes 200 by 100. It is a single step, so 330 by 150 becomes 275 by 125 and stays over the
    // limit.
    if (size.x > kLargeSize.x || size.y > kLargeSize.y) picture->SetSize(size / kLargest);
}

}  // namespace Orv
