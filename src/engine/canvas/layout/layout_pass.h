#pragma once

#include <vector>

#include "engine/core/handle.h"

namespace Engine {

class ContentFit;
class LayoutGroup;
class SceneObject;

/// The fits and layouts of an object and of the active objects below it, ready to be run for as long as that tree keeps its
/// shape.
class LayoutPass {
public:
    LayoutPass() = default;
    explicit LayoutPass(SceneObject& root) { Collect(root); }

    void Run() const;

private:
    void Collect(SceneObject& object);

    std::vector<Handle<ContentFit>> m_fits;      ///< Children before parents.
    std::vector<Handle<LayoutGroup>> m_layouts;  ///< Parents before children.
};

}  // namespace Engine
