/*
 * Builds meshes from recipes, which are trees of parts. MeshBuilder walks the tree from the root,
 * handing each part a copy of its parent's scope, which the part's own keys then change. Every
 * copy of a part either leads on to a used recipe and inner parts, or becomes one shape that is
 * cut, placed, dressed and appended to a single mesh. Mesh::Describe does this twice, fine and
 * coarse, and leaves behind functions that can repeat either build.
 */
#include "engine/render/recipes/mesh_recipe.h"

#include <algorithm>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/fields.h"
#include "engine/render/recipes/finish.h"

namespace Engine {
namespace {

constexpr int kMaxDepth = 24;
constexpr int kMaxCount = 512;  ///< Of sides, cells or copies.
constexpr std::string_view kPalettePath = "Render/Palette";

// AddPart allows only these keys, so a key that the code starts to read must be listed here too.
constexpr std::string_view kPartKeys[] = {
    "type",  "parts", "use",     "box",     "wedge", "cylinder", "sphere", "dome",  "lathe", "extrude", "beam",
    "plane", "depth", "width",   "cells",   "axis",  "taper",    "shear",  "rough", "omit",  "at",      "on",
    "turn",  "scale", "mirror",  "repeat",  "ring",  "detail",   "bevel",  "sides", "color", "gloss",   "glow",
    "shade", "vary",  "surface", "palette", "wear",  "tint",     "smooth", "bone",  "seed",  "bend",    "coarseSides"};

/// What a part hands down to the parts inside it.
struct Scope {
    Mat4 transform{1};
    Finish finish;
    float bevel = 0;
    int sides = 10;
    std::optional<int> coarseSides;  ///< What the far form of a round shape keeps, where the recipe says.
    bool swapsSides = false;         ///< Inside a copy mirrored in x, where left bones become right ones.
    int depth = 0;
    std::map<std::string, Color> palette;
};

/// One of the places where a part appears.
struct Copy {
    Mat4 transform{1};
    bool swapsSides = false;
};

Mat4 Translation(Vec3 offset) {
    return glm::translate(Mat4(1), offset);
}
Mat4 Scaling(Vec3 factors) {
    return glm::scale(Mat4(1), factors);
}

int AxisIndex(const Recipe& place, char letter) {
    if (letter < 'x' || letter > 'z') place.Fail("an axis is x, y or z");
    return letter - 'x';
}

/// Lays a shape that stands along y along another axis. Its (x, z) become (z, y) along x, and (x, y) along z.
Mat4 AlongAxis(int axis) {
    // The columns say where x, y and z go. The point (1, 2, 3) becomes (2, 3, 1) along x and (1,
    // 3, 2) along z.
    const Vec4 x(1, 0, 0, 0), y(0, 1, 0, 0), z(0, 0, 1, 0), w(0, 0, 0, 1);
    return std::array{Mat4(z, x, y, w), Mat4(x, y, z, w), Mat4(x, z, y, w)}[axis];
}

// An extrusion lies along x unless told otherwise; other shapes stand along y.
int AxisOf(const Recipe& part) {
    return AxisIndex(part["axis"], part["axis"].Text(part["extrude"] ? "x" : "y")[0]);
}

// Only the first match is changed: "UpperLeftArm" becomes "UpperRightArm". A name with neither
// word stays as it is.
std::string OtherSide(std::string bone) {
    if (const size_t at = bone.find("Left"); at != std::string::npos) return bone.replace(at, 4, "Right");
    if (const size_t at = bone.find("Right"); at != std::string::npos) return bone.replace(at, 5, "Left");
    return bone;
}

/// Replaces each copy by `count` copies, the n-th of them moved by `step` n times.
void Multiply(std::vector<Copy>& copies, int count, const Mat4& step, bool swapsSides = false) {
    // The total is fixed before the list grows, and the loop reads on into the copies it has just
    // added, so each round is one step beyond the last. With 2 copies and a count of 3, four are
    // added: the first two from the originals, the next two from those. A count of 1 adds none.
    for (size_t i = 0, total = copies.size() * (count - 1); i < total; ++i) {
        copies.push_back({step * copies[i].transform, copies[i].swapsSides != swapsSides});
    }
}

// Every stage multiplies all copies made so far: 2 places, a repeat of 3, a ring of 4 and one
// mirror letter make 48. The steps apply from the left, after a copy's own scale, turn and place,
// so repeats run along the axes of the enclosing part, and rings and mirrors work about its
// origin.
std::vector<Copy> CopiesOf(const Recipe& part) {
    const Mat4 pose = glm::mat4_cast(Euler(part["turn"].Vector3(Vec3(0)))) * Scaling(part["scale"].Vector3(Vec3(1)));
    std::vector<Copy> copies;
    // When a part has both `on` and `at`, only `on` is read.
    for (const Recipe& place : (part["on"] ? part["on"] : part["at"]).Rows())
        copies.push_back({Translation(place.Vector3()) * pose});
    if (copies.empty()) copies.push_back({pose});

    for (const Recipe& row : part["repeat"].Rows()) {
        const std::vector<Recipe> terms = row.Items(4, 4);
        Multiply(copies, terms[0].Count(1, kMaxCount), Translation({terms[1].Number(), terms[2].Number(), terms[3].Number()}));
    }
    if (part["ring"]) {
        const std::vector<Recipe> terms = part["ring"].Items(2, 2);
        const int count = terms[0].Count(1, kMaxCount);
        // A column of the identity matrix is the unit vector of that axis.
        const Vec3 axis(Mat4(1)[AxisIndex(terms[1], terms[1].Text()[0])]);
        Multiply(copies, count, glm::rotate(Mat4(1), glm::radians(360.f / count), axis));
    }
    for (char letter : part["mirror"].Text()) {
        Vec3 flip(1);
        flip[AxisIndex(part["mirror"], letter)] = -1;
        // "xz" gives four copies. Only the flip in x exchanges left and right.
        Multiply(copies, 2, Scaling(flip), letter == 'x');
    }
    return copies;
}

// The first key found in this order decides the shape, so a part with both `box` and `sphere` is a
// box.
Shape MakeShape(const Recipe& part, float bevel, int sides) {
    if (part["box"]) return Shape::Box(part["box"].Vector3(), bevel);
    if (part["cylinder"]) return Shape::Cylinder(part["cylinder"].Vector2().x, part["cylinder"].Vector2().y, sides, bevel);
    if (part["lathe"]) return Shape::Lathe(part["lathe"].Points2(2), sides);
    if (part["extrude"]) return Shape::Extrusion(part["extrude"].Points2(3), part["depth"].Number(0.1f), bevel);
    // A beam has 4 sides unless the part itself names a number; an inherited one is ignored.
    if (part["beam"]) return Shape::Beam(part["beam"].Points3(2), part["width"].Number(0.1f), part["sides"] ? sides : 4);
    if (part["plane"])
        return Shape::Plane(part["plane"].Vector2(), glm::clamp(part["cells"].Vector2(Vec2(1)), Vec2(1), Vec2(kMaxCount)));
    if (part["wedge"]) {
        const Vec3 half = part["wedge"].Vector3() / 2.f;
        // The triangle's first coordinate ends up along z and its second along y, so the wedge
        // rises from an edge at -z to its full height at +z.
        Shape wedge = Shape::Extrusion({{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}}, 2 * half.x, bevel);
        wedge.Transform(AlongAxis(0));
        return wedge;
    }
    const Recipe radii = part["dome"] ? part["dome"] : part["sphere"];
    if (!radii) part.Fail("a part needs a shape, 'parts' or 'use'");
    Shape ball = Shape::Sphere(sides, static_cast<bool>(part["dome"]));
    ball.Transform(Scaling(radii.Vector3()));
    return ball;
}

/// Drops the faces that look along directions such as "-y".
void Omit(Shape& shape, const Recipe& directions) {
    // The last letter is the axis and a leading minus the sign, so "y" and "+y" mean the same.
    // Empty text passes a blank, which AxisIndex refuses. The limit of 0.99 takes in faces within
    // about 8 degrees of the direction.
    for (const Recipe& direction : directions.Items()) {
        const std::string text = direction.Text();
        const int axis = AxisIndex(direction, text.empty() ? ' ' : text.back());
        const float sign = text.starts_with('-') ? -1 : 1;
        std::erase_if(shape.faces, [&](const Shape::Face& face) { return shape.Normal(face)[axis] * sign > 0.99f; });
    }
}

/// Walks a recipe and gathers its triangles.
class MeshBuilder {
public:
    MeshBuilder(RecipeLibrary& library, MeshDetail detail) : m_library(library), m_isCoarse(detail == MeshDetail::Coarse) {}

    MeshData Build(const Recipe& recipe) {
        AddPart(recipe, {});
        // The mesh is moved out, so a builder serves for one build.
        return std::move(m_mesh);
    }

private:
    // The scope is passed by value: what a part changes reaches the parts inside it, but neither
    // its siblings nor its parent.
    void AddPart(const Recipe& part, Scope scope) {
        part.AllowOnly(kPartKeys);
        // The depth also counts steps through `use`, so a recipe that uses itself ends here
        // instead of recursing without end.
        if (++scope.depth > kMaxDepth) part.Fail("parts nest too deeply; does a recipe use itself?");
        Inherit(part, scope);
        if (m_isCoarse && part["detail"].Flag()) return;
        // Kept apart because the loop overwrites the scope's own; without this each copy would be
        // placed relative to the one before.
        const Mat4 outer = scope.transform;
        const bool outerSwaps = scope.swapsSides;
        for (const Copy& copy : CopiesOf(part)) {
            scope.transform = outer * copy.transform;
            scope.swapsSides = outerSwaps != copy.swapsSides;
            if (part["use"]) AddPart(m_library.Find(part["use"].Text()), scope);
            for (const Recipe& inner : part["parts"].Items()) AddPart(inner, scope);
            if (!part["use"] && !part["parts"]) AddShape(part, scope);
        }
    }

    void Inherit(const Recipe& part, Scope& scope) const {
        // An outer palette wins, so that a recipe can recolour those that it uses.
        for (const auto& [name, color] : part["palette"].Members()) scope.palette.emplace(name, ReadColor(color, scope));
        scope.bevel = part["bevel"].Number(scope.bevel);
        if (part["sides"]) scope.sides = part["sides"].Count(3, kMaxCount);
        if (part["coarseSides"]) scope.coarseSides = part["coarseSides"].Count(3, kMaxCount);
        Finish& finish = scope.finish;
        // The part's palette was added above, so its colour may already use a name from it.
        if (part["color"]) finish.color = ReadColor(part["color"], scope);
        if (part["surface"]) ReadSurface(part["surface"], finish);
        finish.gloss = part["gloss"].Number(finish.gloss);
        finish.glow = part["glow"].Number(finish.glow);
        finish.shade = part["shade"].Number(finish.shade);
        finish.vary = part["vary"].Number(finish.vary);
        finish.wear = part["wear"].Number(finish.wear);
        finish.bend = part["bend"].Number(finish.bend);
        finish.isTinted = part["tint"].Flag(finish.isTinted);
        finish.isSmooth = part["smooth"].Flag(finish.isSmooth);
        finish.bone = part["bone"].Text(finish.bone);
    }

    // A literal colour comes first, then the palettes handed down, and last the shared one.
    Color ReadColor(const Recipe& value, const Scope& scope) const {
        const std::string name = value.Text();
        if (name.starts_with('#')) return value.HexColor();
        if (const auto found = scope.palette.find(name); found != scope.palette.end()) return found->second;
        const Recipe shared = m_library.Find(kPalettePath)[name];
        if (!shared) value.Fail("no palette has the colour '" + name + "'");
        return shared.HexColor();
    }

    void ReadSurface(const Recipe& value, Finish& finish) const {
        const auto surfaces = m_library.Find(kSurfacesPath).Members();
        const auto found = std::ranges::find(surfaces, value.Text(), &std::pair<std::string, Recipe>::first);
        if (found == surfaces.end()) value.Fail("there is no surface '" + value.Text() + "'");
        // The layer is the entry's place in the list, so moving an entry there changes the layer
        // number that meshes are built with.
        finish.surface = static_cast<int>(found - surfaces.begin());
        finish.surfaceMetres = found->second["metres"].Number(1);
    }

    void AddShape(const Recipe& part, const Scope& scope) {
        // A rough shape keeps its points, or it would change outline as it comes nearer.
        const bool isSimplified = m_isCoarse && !part["rough"];
        // Without `coarseSides`, 20 sides become 11, 10 become 6, and counts of 6 or fewer stay.
        // In neither case does the coarse form get more sides than the fine one.
        const int sides = !isSimplified       ? scope.sides
                          : scope.coarseSides ? std::min(*scope.coarseSides, scope.sides)
                                              : std::max(scope.sides / 2 + 1, std::min(scope.sides, 6));
        // The position is part of the seed, so copies of one part in different places can differ,
        // while fine and coarse builds of the same copy get the same seed.
        const int seed = static_cast<int>(part["seed"].Number() + glm::dot(Vec3(scope.transform[3]), Vec3(73, 179, 283)));
        Shape shape = MakeShape(part, isSimplified ? 0 : scope.bevel, sides);

        // The sizes of these are given in the model's axes, whichever way they taper.
        const Mat4 lie = AlongAxis(AxisOf(part));
        // The matrix only exchanges axes, so its transpose undoes it. A box of (1, 2, 3) along x
        // is first turned to (3, 1, 2), tapered along y, and then laid back to (1, 2, 3).
        if (part["box"] || part["wedge"] || part["sphere"] || part["beam"]) shape.Transform(glm::transpose(lie));
        if (part["taper"] || part["shear"]) shape.Taper(part["taper"].Vector2(Vec2(1)), part["shear"].Vector2());
        shape.Transform(lie);
        // This comes before the part's placing, so directions are in its own axes and do not
        // follow `turn` or `mirror`.
        Omit(shape, part["omit"]);
        // Puts the lowest point at height 0, so that the shape stands on the given place. It is
        // measured before roughening and before the part's turn.
        if (part["on"]) shape.Transform(Translation({0, -shape.Extent().Min().y, 0}));
        if (part["rough"]) shape.Roughen(part["rough"].Vector3(), seed);
        shape.Transform(scope.transform);

        Finish finish = scope.finish;
        // The name is exchanged only here, once the flag has gathered all mirrors: two nested
        // flips in x cancel out and leave the bone as written.
        if (scope.swapsSides) finish.bone = OtherSide(finish.bone);
        m_mesh.Append(finish.Dress(shape, seed));
    }

    RecipeLibrary& m_library;
    bool m_isCoarse;
    MeshData m_mesh;
};

}  // namespace

void Mesh::Describe(Fields& fields) {
    const Field& field = fields.Whole();
    const Recipe recipe(field.Path(), field.Raw());
    Resources& resources = field.GetResources();
    RecipeLibrary library(resources);
    m_data = BuildMesh(recipe, library, MeshDetail::Fine);
    if (m_data.boneNames.size() > kMaxBones) field.Fail(fmt::format("more than {} bones", kMaxBones));
    MeshData coarse = BuildMesh(recipe, library, MeshDetail::Coarse);
    // A coarse form that saves no triangles is dropped, and the mesh then has none.
    if (coarse.TriangleCount() < m_data.TriangleCount()) m_coarse = std::make_shared<Mesh>(std::move(coarse));

    // The recipe is kept as its text, a small part of what its triangles take, so that the copies can be let go and built again.
    // Meshes are read only while the world stands, and its resources with it.
    const auto text = std::make_shared<const std::string>(field.Raw().Dump());
    const auto builder = [&resources, text, file = field.Path()](MeshDetail detail) {
        return [&resources, text, file, detail] {
            // A new library is made for each rebuild, as the one above ends with this method.
            RecipeLibrary again(resources);
            return BuildMesh(Recipe(file, Json::Parse(*text).value()), again, detail);
        };
    };
    BuildCopyWith(builder(MeshDetail::Fine));
    if (m_coarse) m_coarse->BuildCopyWith(builder(MeshDetail::Coarse));
}

MeshData BuildMesh(const Recipe& recipe, RecipeLibrary& library, MeshDetail detail) {
    // A mesh is kept for as long as its resource, and it was grown one shape at a time.
    MeshData mesh = MeshBuilder(library, detail).Build(recipe);
    mesh.ShrinkToFit();
    return mesh;
}

}  // namespace Engine
