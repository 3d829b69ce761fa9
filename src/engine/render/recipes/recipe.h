#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace Engine {

class Resources;

/// A value in an authored file, read strictly: an absent one gives the fallback, and a wrong one throws with its place.
class Recipe {
public:
    Recipe(std::string file, Json document);

    explicit operator bool() const { return m_value != nullptr; }
    Recipe operator[](std::string_view key) const;
    std::vector<std::pair<std::string, Recipe>> Members() const;
    std::vector<Recipe> Items(size_t least = 0, size_t most = SIZE_MAX) const;
    /// The lists in a list of lists; a plain list is its own only row.
    std::vector<Recipe> Rows() const;

    bool Flag(bool fallback = false) const;
    float Number(float fallback = 0) const;
    int Count(int least, int most) const;
    std::string Text(std::string_view fallback = {}) const;
    Color HexColor(Color fallback = {}) const;
    /// One number stands for all components.
    Vec2 Vector2(Vec2 fallback = Vec2(0)) const;
    Vec3 Vector3(Vec3 fallback = Vec3(0)) const;
    std::vector<Vec2> Points2(size_t least) const;
    std::vector<Vec3> Points3(size_t least) const;

    void AllowOnly(std::span<const std::string_view> keys) const;
    [[noreturn]] void Fail(const std::string& reason) const;

private:
    /// The file that a value is in.
    struct Source {
        std::string file;
        Json document;
    };

    Recipe(std::shared_ptr<const Source> source, const Json* value) : m_source(std::move(source)), m_value(value) {}
    void Expect(bool isRight, std::string_view kind) const;

    std::shared_ptr<const Source> m_source;
    const Json* m_value = nullptr;  ///< Inside the source's document.
};

/// Finds recipes by resource path, and reads each once.
class RecipeLibrary {
public:
    explicit RecipeLibrary(Resources& resources) : m_resources(resources) {}

    /// Throws when there is none.
    const Recipe& Find(std::string_view path);

private:
    Resources& m_resources;
    std::map<std::string, Recipe, std::less<>> m_recipes;
};

/// The surface textures that parts name, in the order of their layers.
inline constexpr std::string_view kSurfacesPath = "Render/Surfaces";

}  // namespace Engine
