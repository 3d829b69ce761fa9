#pragma once

#include <span>
#include <vector>

#include "engine/canvas/paint/screen_place.h"

namespace Engine {

class Canvas;
class Graphic;
class SceneObject;

/// The graphics that are on screen now, from back to front. It is good until the scene next changes.
class GraphicList {
public:
    /// A graphic with the place that its ancestors give it.
    struct Item {
        Graphic* graphic = nullptr;
        ScreenPlace place;
        int order = 0;
    };

    GraphicList(std::span<Canvas* const> roots, Vec2 screenSize);

    const std::vector<Item>& Items() const { return m_items; }
    /// The object of the frontmost hit target under a pixel.
    SceneObject* HitAt(Vec2 pixels) const;

private:
    void Add(SceneObject& object, const ScreenPlace& parent, int order);

    Rect m_screen;
    std::vector<Item> m_items;
};

}  // namespace Engine
