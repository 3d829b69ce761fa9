/*
 * Turns one shader text into GL programs, one for each set of keywords in use, and feeds them
 * their values. The constructor only reads: it joins the file and its includes into one text and
 * notes the names tested in it. `Use` then builds a bit mask from the blocks it is given, compiles
 * that variant the first time it is met, and uploads the plain values that have changed. A variant
 * that fails stays in the map without a program, so it is neither compiled nor reported again
 * until it is forgotten.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <sstream>

#include <epoxy/gl.h>

#include "engine/assets/data_folder.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// The shader's own file has depth 0, so a file at depth 4 is still read and one at depth 5 is
// refused. This ends a file that includes itself.
constexpr int kMaxIncludeDepth = 4;
constexpr std::string_view kInclude = "#include \"";
constexpr std::string_view kKeywordTest = "#ifdef ";
// GLSL wants `#version` before anything else, so the text starts right after the bracket and the
// defines are added behind it. ES 3.00 gives array and shadow samplers no default precision, nor
// floats in the fragment stage.
constexpr std::string_view kHeader = R"(#version 300 es
precision highp float;
precision highp sampler2D;
precision mediump sampler2DArray;
precision highp sampler2DShadow;
)";

// Gives null when no block has the property. Callers need not check, since `std::get_if` takes a
// null pointer and gives null back.
const PropertyBlock::Property* FindProperty(Shader::Sources sources, PropertyId id) {
    for (const PropertyBlock* block : sources) {
        if (const auto* value = block->Find(id)) return value;
    }
    return nullptr;
}

bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_ARRAY || type == GL_SAMPLER_2D_SHADOW;
}

}  // namespace

Shader::Shader(const DataFolder& files, std::string name) : m_name(std::move(name)) {
    Read(files, m_name + ".glsl", 0);
}

void Shader::Read(const DataFolder& files, const std::string& file, int depth) {
    const std::optional<std::string> text = files.TryRead("shaders/" + file);
    // An include that fails here is left out and the rest of the text is kept.
    if (!text || depth > kMaxIncludeDepth) return Log::Error("Shader '{}': cannot read '{}'", m_name, file);
    std::istringstream stream(*text);
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with(kInclude)) {
            // For `#include "a.glsl"` the name starts at 10 and the closing quote is at 16, so 6
            // characters are taken.
            Read(files, line.substr(kInclude.size(), line.rfind('"') - kInclude.size()), depth + 1);
            continue;
        }
        m_source += line + '\n';
        if (!line.starts_with(kKeywordTest)) continue;
        // The rest of the line is the name as it stands, so a trailing space or comment would
        // become part of it. The place in `m_keywords` is the keyword's bit, and `VERTEX` and
        // `FRAGMENT` take bits too.
        const std::string keyword = line.substr(kKeywordTest.size());
        const std::pair<PropertyId, std::string> entry(keyword, keyword);
        if (std::ranges::find(m_keywords, entry) == m_keywords.end()) m_keywords.push_back(entry);
    }
}

bool Shader::Use(Sources sources, std::span<const Mat4> bones, const Texture& blank, int textureReduction, int generation) {
    if (m_source.empty()) return false;
    std::uint32_t keywords = 0;
    for (size_t bit = 0; bit < m_keywords.size(); ++bit) {
        // A keyword is on when any block has it, whereas a property comes from the first block
        // that has it. With the names `VERTEX`, `FRAGMENT`, `SHADOWS`, turning on just the last
        // gives 1 << 2 = 4. The mask has room for 32 names.
        for (const PropertyBlock* block : sources) keywords |= block->HasKeyword(m_keywords[bit].first) << bit;
    }
    // The generation is written only here, so a variant that a later generation uses again keeps
    // its first one.
    if (!m_variants.contains(keywords)) m_variants.emplace(keywords, Compile(keywords)).first->second.generation = generation;
    Variant& variant = m_variants.at(keywords);
    if (!variant.program) return false;

    glUseProgram(variant.program.Get());
    if (!bones.empty()) glUniformMatrix4fv(variant.bonesLocation, static_cast<int>(bones.size()), GL_FALSE, &bones[0][0].x);
    for (Uniform& uniform : variant.uniforms) {
        const auto* value = FindProperty(sources, uniform.id);
        if (uniform.textureUnit < 0) {
            Assign(uniform, value);
            continue;
        }
        const auto* texture = std::get_if<std::shared_ptr<Texture>>(value);
        // The unit has to be active before the texture is bound, because GL binds into the active
        // one. The sampler was pointed at its unit once, in `FindUniforms`.
        glActiveTexture(GL_TEXTURE0 + uniform.textureUnit);
        (texture && *texture ? **texture : blank).Bind(textureReduction);
    }
    return true;
}

void Shader::ForgetVariantsSince(int generation) {
    // Variants of generation 0, the default, outlive a call with 1 or more.
    std::erase_if(m_variants, [&](const auto& entry) { return entry.second.generation >= generation; });
}

// `current` mirrors what the program holds. GL sets uniforms to zero on linking and `current`
// starts at zero too, so a first value of zero needs no upload. A property that is absent or of
// another type counts as zero, which also clears what an earlier draw left.
void Shader::Assign(Uniform& uniform, const PropertyBlock::Property* value) {
    if (uniform.type == GL_FLOAT_MAT4) {
        const Mat4* given = std::get_if<Mat4>(value);
        const Mat4 matrix = given ? *given : Mat4(0);
        if (std::exchange(uniform.current, matrix) != matrix) glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &matrix[0].x);
        return;
    }
    const Vec4* given = std::get_if<Vec4>(value);
    const Vec4 vector = given ? *given : Vec4(0);
    if (std::exchange(uniform.current[0], vector) == vector) return;
    switch (uniform.type) {
    case GL_FLOAT: glUniform1fv(uniform.location, 1, &vector.x); break;
    case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &vector.x); break;
    case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &vector.x); break;
    default: glUniform4fv(uniform.location, 1, &vector.x); break;
    }
}

// Both stages come from the same text and differ only in the last define. Each failure returns an
// empty variant, whose missing program is what `Use` tests.
Shader::Variant Shader::Compile(std::uint32_t keywords) const {
    std::string preamble(kHeader);
    for (size_t bit = 0; bit < m_keywords.size(); ++bit) {
        if (keywords >> bit & 1) preamble += "#define " + m_keywords[bit].second + '\n';
    }
    Variant variant;
    variant.program = GlName(GlName::Kind::Program);
    const GLuint program = variant.program.Get();
    if (!Attach(program, GL_VERTEX_SHADER, preamble + "#define VERTEX\n")) return {};
    if (!Attach(program, GL_FRAGMENT_SHADER, preamble + "#define FRAGMENT\n")) return {};
    glLinkProgram(program);
    // The linked program no longer needs its stages, which were marked for deletion: detaching them frees their memory.
    GLuint stages[2] = {};
    GLsizei stageCount = 0;
    glGetAttachedShaders(program, 2, &stageCount, stages);
    for (GLsizei i = 0; i < stageCount; ++i) glDetachShader(program, stages[i]);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char reason[2048] = {};
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        Log::Error("Shader '{}' does not link: {}", m_name, reason);
        return {};
    }
    FindUniforms(variant);
    return variant;
}

bool Shader::Attach(unsigned program, unsigned stage, const std::string& preamble) const {
    const GLuint shader = glCreateShader(stage);
    const char* texts[] = {preamble.c_str(), m_source.c_str()};
    glShaderSource(shader, 2, texts, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char reason[2048] = {};
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        Log::Error("Shader '{}' does not compile: {}", m_name, reason);
    }
    // Deleting an attached shader only marks it, so it lives until it is detached or the program
    // goes. That way a failed stage needs no clean-up of its own.
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return isCompiled;
}

void Shader::FindUniforms(Variant& variant) {
    const GLuint program = variant.program.Get();
    // `glUniform1i` below writes to the current program, so this one must be current first.
    glUseProgram(program);
    variant.bonesLocation = glGetUniformLocation(program, "_Bones");
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (int index = 0, nextUnit = 0; index < count; ++index) {
        char name[128] = {};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, sizeof name, nullptr, &length, &type, name);
        // Arrays are not tracked one by one; `_Bones` has its own location and is uploaded whole
        // by `Use`.
        if (length > 1) continue;
        Uniform& uniform = variant.uniforms.emplace_back(Uniform{name, glGetUniformLocation(program, name), type});
        // Units are counted over samplers alone: if uniforms 1 and 4 are samplers, they get units
        // 0 and 1.
        if (IsSampler(type)) glUniform1i(uniform.location, uniform.textureUnit = nextUnit++);
    }
}

}  // namespace Engine
