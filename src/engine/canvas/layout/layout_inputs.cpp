#include "engine/canvas/layout/layout_inputs.h"

#include <atomic>

namespace Engine {
namespace {

/// Shared by every world in the process: a change in one only makes the others lay out once more.
std::atomic<std::uint64_t> g_layoutInputsVersion{0};  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

std::uint64_t LayoutInputs::Version() {
    return g_layoutInputsVersion.load(std::memory_order_relaxed);
}

void LayoutInputs::Touch() {
    g_layoutInputsVersion.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Engine
