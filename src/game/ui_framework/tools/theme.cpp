#include "game/ui_framework/tools/theme.h"

#include "engine/assets/resources.h"

namespace Orv {

Color ThemeColor(std::string_view name) {
    // A static lookup of colours, for widgets that hold no container.
    const auto color = Color::Parse(Resources::Current().Documents().Theme()[name].AsString());
    if (!color) throw DataError(fmt::format("The theme has no colour \"{}\"", name));
    return *color;
}

}  // namespace Orv
