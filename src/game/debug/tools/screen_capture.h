#pragma once

#include <filesystem>

#include "engine/canvas/events/handlers.h"
#include "engine/input/key.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Window;
class Input;
class KeyValueStore;
class RenderSystem;
}  // namespace Engine

namespace Orv {

/// Pictures for developers, written as PNG files into the "Captures" folder beside the player's settings.
namespace AlphaCapture {

/// The folder that captures go into, beside the file of the player's settings.
std::filesystem::path CaptureFolder(const KeyValueStore& settings);
/// The screen as `renderer` draws it now, `supersize` times as wide and as high as the window, written into `folder`. False,
/// with a log, when the file cannot be written.
bool CaptureScreen(RenderSystem& renderer, const std::filesystem::path& folder, const std::string& fileName, int supersize = 1);
/// The screen with a transparent background: drawn once on black and once on white by the main camera, a pixel's alpha is
/// how little the two differ. `q` has no effect.
bool captureScreenshot(RenderSystem& renderer, const std::filesystem::path& folder, const std::string& fileName, int q);

}  // namespace AlphaCapture

/// Writes "Screenshot.png" when its element is clicked.
class Screenshot final : public Component, public IPointerHandler {
public:
    void Inject(Container& services) override;
    void OnPointerClick(const PointerState&) override;

private:
    RenderSystem* m_renderer = nullptr;
    KeyValueStore* m_settings = nullptr;
};

/// Writes numbered pictures, "<Name>_<index>.png", when its key is let go.
class ScreenShot final : public Component {
public:
    void Inject(Container& services) override;
    void Describe(Fields& fields) override;

    void GetScreen();
    void ResetIndex() { m_index = 0; }
    const std::string& FileName() const { return m_fileName; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    std::string m_name = "ScreenShot";
    int m_index = 0;    ///< The next file's number.
    int m_quality = 1;  ///< The supersize factor: a picture is this many times as wide and as high as the window.
    bool m_screenOnStart = false;
    Key m_keyScreenShot = Key::Space;
    std::string m_fileName;  ///< The last file written.
    Input* m_input = nullptr;
    RenderSystem* m_renderer = nullptr;
    KeyValueStore* m_settings = nullptr;
};

/// Takes one picture of each model in turn on Space, showing only the current one; transparent ones on request.
class screens final : public Component {
public:
    void Inject(Container& services) override;
    void Describe(Fields& fields) override;

    /// Collects and logs the names of the object's animation clips.
    void TestAllAnims();
    const std::vector<std::string>& Animations() const { return m_animations; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void ShowOnly(int index);

    std::vector<Handle<SceneObject>> m_models;
    int m_nowModel = 0;
    bool m_transparencyCapture = false;
    int m_qs = 1;  ///< The supersize factor of an opaque picture; a transparent one has the window's size.
    int m_width = 512;
    int m_height = 768;
    std::string m_model = "New Model";
    std::vector<std::string> m_animations;
    std::string m_fileName;
    Input* m_input = nullptr;
    Window* m_window = nullptr;
    RenderSystem* m_renderer = nullptr;
    KeyValueStore* m_settings = nullptr;
};

}  // namespace Orv
