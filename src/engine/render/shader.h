#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/render/gl_name.h"
#include "engine/render/property_block.h"

namespace Engine {

class DataFolder;

/// One file of `data/shaders`. It holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`, and may `#include "file"`.
/// Any other name that it tests with `#ifdef` is a keyword; a variant is compiled for each set of keywords that is drawn.
class Shader {
public:
    /// Where a draw's values come from; the first block that has a property gives it.
    using Sources = std::span<const PropertyBlock* const>;

    /// A file that is missing or does not compile is reported in the log once, and draws nothing.
    Shader(const DataFolder& files, std::string name);

    /// Makes the right variant current and gives it its values. An absent texture reads as `blank`. A variant that has to be
    /// linked for it belongs to `generation`.
    bool Use(Sources sources, std::span<const Mat4> bones, const Texture& blank, int textureReduction, int generation = 0);
    /// Deletes the compiled programs: each takes about a megabyte, and those of another quality are no longer drawn.
    void ForgetVariants() { m_variants.clear(); }
    /// Deletes the programs that were linked for `generation` or a later one.
    void ForgetVariantsSince(int generation);
    size_t VariantCount() const { return m_variants.size(); }

private:
    /// A uniform of one variant, with the value that it holds now.
    struct Uniform {
        PropertyId id;
        int location = 0;
        unsigned type = 0;
        int textureUnit = -1;
        Mat4 current{0};
    };

    /// The program for one set of keywords.
    struct Variant {
        GlName program;
        std::vector<Uniform> uniforms;
        int bonesLocation = -1;
        int generation = 0;
    };

    void Read(const DataFolder& files, const std::string& file, int depth);
    Variant Compile(std::uint32_t keywords) const;
    bool Attach(unsigned program, unsigned stage, const std::string& preamble) const;
    static void FindUniforms(Variant& variant);
    static void Assign(Uniform& uniform, const PropertyBlock::Property* value);

    std::string m_name;
    std::string m_source;
    std::vector<std::pair<PropertyId, std::string>> m_keywords;
    std::map<std::uint32_t, Variant> m_variants;  ///< By a bit for each keyword.
};

}  // namespace Engine
