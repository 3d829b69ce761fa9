/*
 * Takes pictures of the rendered screen and writes them as PNG files beside the player's settings.
 * The components decide when to capture and under which name, on a click, a key or the start, and
 * pass their renderer and folder to the AlphaCapture functions. An opaque capture is a single
 * screenshot, while a transparent one draws the scene on black and on white and works out each
 * pixel's alpha from the two. Both end in the same writer, which logs a failure and returns false.
 */
#include "game/debug/tools/screen_capture.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/window/window.h"

namespace Orv {
namespace {

bool Write(const Bitmap& picture, const std::filesystem::path& folder, const std::string& fileName) {
    const auto file = folder / fileName;
    std::error_code error;
    // The file name may itself contain folders, so the parent of the full path is made. An error
    // here is not checked, because SavePng then fails and is reported below.
    std::filesystem::create_directories(file.parent_path(), error);
    if (picture.SavePng(file)) return true;
    Log::Error("Could not write the capture {}", file.string());
    return false;
}

/// The main camera, cleared to one colour while a picture is drawn, as it was again afterwards.
class SolidBackground {
public:
    // Both camera settings are copied before the body changes the backdrop, so that the destructor
    // can put them back.
    SolidBackground(RenderSystem& renderer, Camera& camera)
        : m_renderer(renderer), m_camera(camera), m_backdrop(camera.backdrop), m_color(camera.backgroundColor) {
        m_camera.backdrop = Backdrop::Color;
    }
    // Restoring in the destructor covers each way out of the scope, an exception from drawing
    // included.
    ~SolidBackground() {
        m_camera.backdrop = m_backdrop;
        m_camera.backgroundColor = m_color;
    }
    // A copy would restore the camera a second time, perhaps over later changes.
    SolidBackground(const SolidBackground&) = delete;
    SolidBackground& operator=(const SolidBackground&) = delete;

    Bitmap DrawOn(Color color) {
        m_camera.backgroundColor = color;
        return m_renderer.Screenshot();
    }

private:
    RenderSystem& m_renderer;
    Camera& m_camera;
    Backdrop m_backdrop;
    Color m_color;
};

/// A pixel of the picture on white, given its colour on black and on white.
Color Unmix(Color onBlack, Color onWhite) {
    if (onBlack == Color{0, 0, 0, 0}) return onWhite;
    // Over black a channel is colour times alpha, and over white it is that plus 1 minus alpha, so
    // the difference gives the alpha. Red 0.4 on black and 0.9 on white give 0.5. Red alone is
    // compared, and the clamp catches results outside 0 to 1.
    const float alpha = std::clamp(1 + (onBlack.r - onWhite.r), 0.0f, 1.0f);
    // A background pixel: nothing of the scene is in it, and dividing by its alpha would mean nothing.
    if (alpha == 0) return Color{0, 0, 0, 0};
    // The channel on black is already multiplied by alpha, so dividing recovers the colour: 0.4 /
    // 0.5 = 0.8. The cap keeps rounding from going above 1.
    const auto unmixed = [alpha](float channel) { return std::min(channel / alpha, 1.0f); };
    return Color{unmixed(onBlack.r), unmixed(onBlack.g), unmixed(onBlack.b), alpha};
}

}  // namespace

// Beside the settings, in the player's own folder.
std::filesystem::path AlphaCapture::CaptureFolder(const KeyValueStore& settings) {
    return settings.File().parent_path() / "Captures";
}

bool AlphaCapture::CaptureScreen(RenderSystem& renderer, const std::filesystem::path& folder, const std::string& fileName,
                                 int supersize) {
    return Write(renderer.Screenshot(supersize), folder, fileName);
}

bool AlphaCapture::captureScreenshot(RenderSystem& renderer, const std::filesystem::path& folder, const std::string& fileName,
                                     int) {
    Camera* camera = renderer.Contents().MainCamera();
    if (camera == nullptr) {
        Log::Error("There is no camera to capture {} with", fileName);
        return false;
    }
    Bitmap onWhite;
    Bitmap onBlack;
    {
        // The inner scope gives the camera its own background back before the pixels are worked on
        // and the file is written.
        SolidBackground background(renderer, *camera);
        onBlack = background.DrawOn(Color{0, 0, 0, 1});
        onWhite = background.DrawOn(Color{1, 1, 1, 1});
    }
    // The result replaces the white picture in place, which works because each pixel depends only
    // on the same position in the two pictures.
    for (int y = 0; y < onWhite.height; ++y)
        for (int x = 0; x < onWhite.width; ++x) onWhite.Set(x, y, Unmix(onBlack.Get(x, y), onWhite.Get(x, y)));
    return Write(onWhite, folder, fileName);
}

void Screenshot::Inject(Container& services) {
    m_renderer = &services.Get<RenderSystem>();
    m_settings = &services.Get<KeyValueStore>();
}

void Screenshot::OnPointerClick(const PointerState&) {
    // The name is fixed, so every click writes to the same file.
    AlphaCapture::CaptureScreen(*m_renderer, AlphaCapture::CaptureFolder(*m_settings), "Screenshot.png");
}

void ScreenShot::Describe(Fields& fields) {
    fields.Optional("Name", m_name);
    fields.Optional("index", m_index);
    fields.Optional("Quality", m_quality);
    fields.Optional("ScreenOnStart", m_screenOnStart);
    fields.Optional("keyScreenShot", m_keyScreenShot);
}

void ScreenShot::Inject(Container& services) {
    m_input = &services.Get<Input>();
    m_renderer = &services.Get<RenderSystem>();
    m_settings = &services.Get<KeyValueStore>();
}

void ScreenShot::OnFirstFrame() {
    if (m_screenOnStart) GetScreen();
}

void ScreenShot::OnFrame() {
    // Acts on release, so holding the key down does not take a picture in every frame.
    if (m_input->WasReleased(m_keyScreenShot)) GetScreen();
}

void ScreenShot::GetScreen() {
    m_fileName = fmt::format("{}_{}.png", m_name, m_index);
    AlphaCapture::CaptureScreen(*m_renderer, AlphaCapture::CaptureFolder(*m_settings), m_fileName, m_quality);
    // The number goes up after use, so the defaults give "ScreenShot_0.png", then
    // "ScreenShot_1.png".
    ++m_index;
    Log::Info("created: {}", m_fileName);
}

void screens::Describe(Fields& fields) {
    fields.Optional("GO", m_models);
    fields.Optional("NowModel", m_nowModel);
    fields.Optional("TransparencyCapture", m_transparencyCapture);
    fields.Optional("QS", m_qs);
    fields.Optional("width", m_width);
    fields.Optional("height", m_height);
}

void screens::Inject(Container& services) {
    services.Fill(m_input, m_settings, m_window, m_renderer);
}

void screens::OnFirstFrame() {
    // The owner's name serves as the file name when the current entry of the list has no object.
    m_model = Owner().Name();
    m_animations.clear();
    m_window->SetFullScreen(false);
    // Sets the window's size, which is also the size of a transparent picture and is multiplied by
    // `m_qs` for an opaque one.
    m_window->SetSize(m_width, m_height);
}

void screens::OnFrame() {
    // The check for an empty list protects the clamp, the indexing and the remainder below, which
    // all need at least one model.
    if (!m_input->WasReleased(Key::Space) || m_models.empty()) return;
    // The index can be set from the scene's data and may lie outside the list: with three models,
    // 7 becomes 2 and -1 becomes 0.
    m_nowModel = std::clamp(m_nowModel, 0, static_cast<int>(m_models.size()) - 1);
    const Handle<SceneObject>& current = m_models[static_cast<std::size_t>(m_nowModel)];
    m_fileName = (current ? current->Name() : m_model) + ".png";
    Log::Error("{}", m_fileName);
    const std::filesystem::path folder = AlphaCapture::CaptureFolder(*m_settings);
    if (m_transparencyCapture)
        AlphaCapture::captureScreenshot(*m_renderer, folder, m_fileName, 1);
    else
        AlphaCapture::CaptureScreen(*m_renderer, folder, m_fileName, m_qs);
    // After the last model the first comes round again.
    ShowOnly((m_nowModel + 1) % static_cast<int>(m_models.size()));
}

void screens::ShowOnly(int index) {
    m_nowModel = index;
    // All are hidden before one is shown, so a model listed twice still ends up visible.
    for (const auto& model : m_models)
        if (model) model->SetActive(false);
    if (const auto& current = m_models[static_cast<std::size_t>(index)]) current->SetActive(true);
}

void screens::TestAllAnims() {
    // Clearing first keeps repeated calls from adding the same names again; without an animator or
    // a graph the list stays empty.
    m_animations.clear();
    const Animator* animator = Owner().GetComponent<Animator>();
    if (animator == nullptr || animator->Graph() == nullptr) return;
    for (const std::string& name : animator->Graph()->ClipNames()) {
        m_animations.push_back(name);
        Log::Info("{}", name);
    }
}

}  // namespace Orv
