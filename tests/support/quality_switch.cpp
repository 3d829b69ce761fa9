/*
 * Measures how much of a battle picture one quality flag affects, by comparing two screenshots
 * between which no game frame is asked for.
 */
#include "support/quality_switch.h"

#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "runner/playthrough.h"
#include "support/engine_pictures.h"

namespace Testing {

double ShareThatASwitchChanges(int level, bool Engine::Quality::* switched) {
    Playthrough play;
    play.options.windowSize = {640, 360};
    play.Play("skip to hangar\n enter battle");
    auto& render = Engine::System<Engine::RenderSystem>();
    render.quality.SetLevel(level);
    render.quality.*switched = false;
    const Engine::Bitmap off = render.Screenshot();
    render.quality.*switched = true;
    const Engine::Bitmap on = render.Screenshot();
    play.Quit();
    EXPECT_EQ(off.bytes.size(), on.bytes.size());
    // Pictures that are empty or differ in size give 0, which avoids a division by zero.
    if (off.bytes.empty() || off.bytes.size() != on.bytes.size()) return 0;
    // Four bytes make a pixel: 921600 bytes are 230400 pixels, so 2304 changed ones give 0.01.
    return static_cast<double>(PixelsChanged(off, on)) / (static_cast<double>(on.bytes.size()) / 4);
}

}  // namespace Testing
