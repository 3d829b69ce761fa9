#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/recipes/recipe.h"

namespace Engine {

/// Paints the layers of a recipe (docs/recipes.md) over its ground colour. The picture tiles. Throws when the recipe is wrong.
Bitmap PaintTexture(const Recipe& recipe, int defaultSize = 128);

}  // namespace Engine
