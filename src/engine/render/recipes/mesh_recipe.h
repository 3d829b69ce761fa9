#pragma once

#include "engine/render/mesh.h"
#include "engine/render/recipes/recipe.h"

namespace Engine {

/// How finely a recipe is built. The coarse build has no bevels, fewer sides and none of the parts marked `detail`.
enum class MeshDetail { Fine, Coarse };

/// Builds the parts of a recipe (docs/recipes.md). Throws, naming the place, when the recipe is wrong.
MeshData BuildMesh(const Recipe& recipe, RecipeLibrary& library, MeshDetail detail);

}  // namespace Engine
