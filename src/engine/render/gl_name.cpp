/*
 * Ties each name to the context it was made in by a number, and treats it as live only while that
 * number is the current one. `ForgetAll` moves the number on, which empties all earlier names at
 * once without visiting them, and their destructors then make no graphics calls.
 */
#include "engine/render/gl_name.h"

#include <utility>

#include <epoxy/gl.h>

namespace Engine {
namespace {

// Starts above the 0 of a default `GlName`, which therefore reads as empty.
int currentContext = 1;

}  // namespace

GlName::GlName(Kind kind) : m_kind(kind), m_context(currentContext) {
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &m_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &m_name); break;
    case Kind::Texture: glGenTextures(1, &m_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &m_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &m_name); break;
    case Kind::Program: m_name = glCreateProgram(); break;
    }
}

GlName::GlName(GlName&& other) noexcept {
    *this = std::move(other);
}

// Whatever this held moves to `other` and is deleted when that is destroyed, not here.
GlName& GlName::operator=(GlName&& other) noexcept {
    std::swap(m_kind, other.m_kind);
    std::swap(m_name, other.m_name);
    std::swap(m_context, other.m_context);
    return *this;
}

GlName::~GlName() {
    if (!*this) return;
    switch (m_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &m_name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &m_name); break;
    case Kind::Texture: glDeleteTextures(1, &m_name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &m_name); break;
    case Kind::Program: glDeleteProgram(m_name); break;
    }
}

GlName::operator bool() const {
    return m_context == currentContext;
}

void GlName::ForgetAll() {
    ++currentContext;
}

}  // namespace Engine
