/*
 * Connects the canvas to the resource system: a loader turns .svg text into sprites, and the class
 * registry learns each component. It has to run before data that uses these components or drawings
 * is loaded.
 */
#include "engine/canvas/register_canvas.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/check_box.h"
#include "engine/canvas/controls/drop_down.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/scrollbar.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/touch_controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout/content_fit.h"
#include "engine/canvas/layout/grid_layout.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/canvas/text.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> LoadSprite(const std::string& file, std::string svg) {
    try {
        return std::make_shared<Sprite>(std::move(svg));
    } catch (const std::runtime_error& error) {
        // The sprite's constructor does not know which file its text came from, so the path is put
        // in front of its message here. Exceptions other than std::runtime_error pass through
        // unchanged.
        throw DataError(fmt::format("{}: {}", file, error.what()));
    }
}

}  // namespace

void RegisterCanvas(World& world) {
    world.GetResources().AddLoader(".svg", LoadSprite);
    ClassRegistry& classes = world.GetResources().Classes();
    classes.Add<Canvas>();
    // Where a string is given, it is the name that data files use in place of the class's own, so
    // changing it breaks existing data.
    classes.Add<RectTransform>("Rect");
    classes.Add<CanvasGroup>("Group");
    classes.Add<ClipRect>("Clip");
    classes.Add<Image>();
    classes.Add<Text>();
    classes.Add<RowLayout>("Row");
    classes.Add<ColumnLayout>("Column");
    classes.Add<GridLayout>("Grid");
    classes.Add<ContentFit>("Fit");
    classes.Add<Selectable>();
    classes.Add<Button>();
    classes.Add<CheckBox>();
    classes.Add<DropDown>();
    classes.Add<InputField>();
    classes.Add<Scrollbar>();
    classes.Add<ScrollView>();
    classes.Add<Slider>();
    classes.Add<TouchButton>();
    classes.Add<TouchJoystick>();
}

}  // namespace Engine
