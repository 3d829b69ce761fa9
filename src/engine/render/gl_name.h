#pragma once

namespace Engine {

/// Owns one object of the graphics context. It may outlive that context, and then reads as empty.
class GlName {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    GlName() = default;
    explicit GlName(Kind kind);
    GlName(GlName&& other) noexcept;
    GlName& operator=(GlName&& other) noexcept;
    ~GlName();

    unsigned Get() const { return m_name; }
    explicit operator bool() const;

    /// Called when the context goes away with everything in it.
    static void ForgetAll();

private:
    Kind m_kind = Kind::Buffer;
    unsigned m_name = 0;
    int m_context = 0;
};

}  // namespace Engine
