/*
 * Wraps an SDL window with an OpenGL ES context, and also works headless, where most calls only
 * update stored values. `Native` owns the system's objects and is created by `RequireContext`, at
 * once for a visible window and on demand for a headless one. `Poll` is the frame's entry point:
 * it passes on system events, begins the input frame and reports addresses that could not be
 * opened. Those come from background threads through a list that is shared under a lock.
 */
#include "engine/window/window.h"

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <epoxy/gl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/input/input.h"
#include "engine/window/system_events.h"

namespace Engine {

void ShowErrorBox(const std::string& title, const std::string& text) {
    // Without a display server there is nowhere to show the box.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

namespace {

// Stands in when the display does not tell its rate.
constexpr int kUsualRefreshRate = 60;
constexpr std::string_view kSoftwareRenderers[] = {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// The video and gamepad drivers, running.
struct Drivers {
    explicit Drivers(bool isHeadless) {
        // The override priority lets this win over a driver chosen in the environment.
        if (isHeadless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would otherwise turn an interrupt into a quit event, which a headless window does
        // not read.
        if (isHeadless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display");
        // With no display the library falls back to drawing where nobody can see it.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
            // Called by hand, because a constructor that throws does not run its own destructor.
            SDL_Quit();
            throw std::runtime_error("There is no display");
        }
        // Its result is not checked, so a machine without gamepad support still gets its window.
        if (!isHeadless) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    ~Drivers() { SDL_Quit(); }
};

}  // namespace

/// What the system holds for the window.
struct Window::Native {
    // Members are destroyed in reverse order: the context, then its window, and the drivers last.
    // Keep this order.
    Drivers drivers;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};

    explicit Native(const WindowOptions& options) : drivers(options.isHeadless) {
        // These attributes shape the window and context created below, so they must be set before
        // either exists.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        const Uint32 flags =
            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // A headless window is only there to carry a context, so one pixel will do.
        const glm::ivec2 size = options.isHeadless ? glm::ivec2(1) : glm::ivec2(options.width, options.height);
        window.reset(
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
        if (!window) Fail("Cannot open a window");
        context.reset(SDL_GL_CreateContext(window.get()));
        // On a throw the members already built are released, the window and drivers among them.
        if (!context) Fail("OpenGL ES 3.0 is not available");
    }
};

/// The addresses that the opener has failed on since the last `Poll`.
struct Window::FailedOpenings {
    // Guards `urls`, which the waiting threads fill and `Poll` empties.
    std::mutex mutex;
    std::vector<std::string> urls;
};

Window::Window(WindowOptions options) : m_options(std::move(options)), m_failedOpenings(std::make_shared<FailedOpenings>()) {
    if (IsHeadless()) return;
    RequireContext();
    SDL_SetWindowMinimumSize(m_native->window.get(), kLeastWindowWidth, kLeastWindowHeight);
    // The system may grant another size than the one asked for, so the real one is read back.
    SDL_GetWindowSize(m_native->window.get(), &m_options.width, &m_options.height);
    // The swap interval needs a current context, so the stored count is applied only now.
    SetFrameSync(m_frameSync);
}

// Defined here because destroying `m_native` needs the complete `Native`.
Window::~Window() = default;

void Window::RequireContext() {
    if (!m_native) m_native = std::make_unique<Native>(m_options);
}

void Window::Poll(Input& input) {
    if (IsOnScreen()) {
        // Fetches events without removing them, so the two checks below can look for pauses before
        // `ForwardSystemEvents` empties the queue.
        SDL_PumpEvents();
        if (SDL_HasEvent(SDL_APP_WILLENTERBACKGROUND)) paused.Emit(true);
        if (SDL_HasEvent(SDL_APP_DIDENTERFOREGROUND)) paused.Emit(false);
        // Once set, the wish to close stays set through later polls.
        m_wantsToClose |= !ForwardSystemEvents(input, Size());
        SDL_GetWindowSize(m_native->window.get(), &m_options.width, &m_options.height);
    }
    // Runs after this frame's events have been injected, and for a headless window too.
    input.BeginFrame(m_isCursorLocked);
    std::vector<std::string> failed;
    {
        const std::scoped_lock lock(m_failedOpenings->mutex);
        // Taken out under the lock and reported after it is released, so handlers do not hold up
        // the waiting threads.
        failed.swap(m_failedOpenings->urls);
    }
    for (const std::string& url : failed) urlNotOpened.Emit(url);
}

void Window::SetSize(int width, int height) {
    m_options.width = std::max(width, 1);
    m_options.height = std::max(height, 1);
    if (IsOnScreen()) SDL_SetWindowSize(m_native->window.get(), Width(), Height());
}

void Window::SetFullScreen(bool isOn) {
    m_options.isFullScreen = isOn;
    if (IsOnScreen()) SDL_SetWindowFullscreen(m_native->window.get(), isOn ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

std::vector<glm::ivec2> Window::Resolutions() const {
    std::vector<glm::ivec2> sizes;
    // SDL lists the largest mode first, so walking backwards gives ascending sizes. Off screen the
    // index starts at -1 and the loop is skipped.
    for (int index = IsOnScreen() ? SDL_GetNumDisplayModes(0) - 1 : -1; index >= 0; --index) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(0, index, &mode) == 0) sizes.emplace_back(mode.w, mode.h);
    }
    // Modes that differ only in refresh rate or colour depth are neighbours in SDL's list, which
    // is what `unique` needs.
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    if (sizes.empty()) sizes.emplace_back(Width(), Height());
    return sizes;
}

void Window::SetAutoLandscapeRotation(bool isAllowed) {
    m_allowsAutoLandscapeRotation = isAllowed;
    // With rotation off, the present side is held; any orientation other than LandscapeLeft is
    // held as LandscapeRight.
    const char* held = Orientation() == ScreenOrientation::LandscapeLeft ? "LandscapeLeft" : "LandscapeRight";
    SDL_SetHint(SDL_HINT_ORIENTATIONS, isAllowed ? "LandscapeLeft LandscapeRight" : held);
}

ScreenOrientation Window::Orientation() const {
    switch (IsOnScreen() ? SDL_GetDisplayOrientation(0) : SDL_ORIENTATION_UNKNOWN) {
    case SDL_ORIENTATION_LANDSCAPE: return ScreenOrientation::LandscapeRight;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return ScreenOrientation::LandscapeLeft;
    case SDL_ORIENTATION_UNKNOWN: return ScreenOrientation::Unknown;
    default: return ScreenOrientation::Portrait;
    }
}

float Window::ScreenDpi() const {
    float diagonal = 0;
    // A density of 0 means unknown: there is no screen, or the system cannot tell.
    if (!IsOnScreen() || SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_native->window.get()), &diagonal, nullptr, nullptr) != 0)
        return 0;
    return diagonal;
}

float Window::SafeInset() const {
    SDL_Rect whole{};
    SDL_Rect usable{};
    if (!IsOnScreen() || !IsFullScreen() || SDL_GetDisplayBounds(0, &whole) != 0 || SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return 0;
    // The strip at the left edge that the system keeps for itself: a usable area starting at 44 on
    // a display starting at 0 gives 44.
    return static_cast<float>(usable.x - whole.x);
}

void Window::SetCursorLocked(bool isLocked) {
    // Kept for headless windows as well, since `Poll` hands it to the input each frame.
    m_isCursorLocked = isLocked;
    if (IsOnScreen()) SDL_SetRelativeMouseMode(isLocked ? SDL_TRUE : SDL_FALSE);
}

void Window::SetTextEntry(bool isOn) {
    if (IsOnScreen()) (isOn ? SDL_StartTextInput : SDL_StopTextInput)();
}

std::string Window::Clipboard() const {
    // A headless window reads back its own text and leaves the system's clipboard alone.
    if (IsHeadless()) return m_clipboard;
    // SDL allocates the text for the caller, who must free it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) {
    m_clipboard = text;
    if (IsOnScreen()) SDL_SetClipboardText(text.c_str());
}

void Window::SetFrameSync(int count) {
    m_frameSync = count;
    if (IsOnScreen()) SDL_GL_SetSwapInterval(count);
}

double Window::FrameSeconds() const {
    // Zeroed, so that off screen or after a failed query the usual rate is used.
    SDL_DisplayMode mode{};
    if (IsOnScreen()) SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_native->window.get()), &mode);
    // The rate is cut to a whole number, and a frame that is held back too long misses its refresh.
    return m_frameSync / ((mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate) + 1.0);
}

void Window::SetKeepsScreenAwake(bool isOn) {
    if (IsOnScreen()) (isOn ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

std::string Window::GraphicsDeviceName() const {
    // OpenGL answers only with a context, so before `RequireContext` the name is empty.
    return m_native ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : "";
}

std::string Window::GraphicsVendorName() const {
    return m_native ? reinterpret_cast<const char*>(glGetString(GL_VENDOR)) : "";
}

bool Window::DrawsInSoftware() const {
    const std::string device = IsOnScreen() ? GraphicsDeviceName() : "";
    // Searches within the name, because drivers add details such as versions to it. The empty name
    // of a headless window matches nothing.
    return std::ranges::any_of(kSoftwareRenderers, [&](std::string_view name) { return device.find(name) != device.npos; });
}

void Window::Present() {
    if (IsOnScreen()) SDL_GL_SwapWindow(m_native->window.get());
}

bool Window::OpenUrl(const std::string& url) {
    // Other schemes and plain paths are refused, and so are capitals in the scheme.
    if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
    // Refuses spaces and control characters. As unsigned values, the bytes of UTF-8 letters lie
    // above the space and pass.
    if (std::ranges::any_of(url, [](unsigned char letter) { return letter <= ' '; })) return false;
    // Recorded before the headless return, so a window that opens nothing still remembers the
    // address.
    m_lastOpenedUrl = url;
    if (IsHeadless()) return true;

    std::string program = "xdg-open";
    // The arguments go to the program directly, without a shell, and the list must end with null.
    char* const arguments[] = {program.data(), m_lastOpenedUrl.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // Waiting blocks, so it gets its own thread, which also keeps the finished child from
    // lingering as a zombie. It captures copies and a shared pointer to the list, not the window,
    // which may be gone by then.
    std::thread([child, failed = m_failedOpenings, url = m_lastOpenedUrl] {
        int status = 0;
        const bool isOpened = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (isOpened) return;
        const std::scoped_lock lock(failed->mutex);
        failed->urls.push_back(url);
    }).detach();
    // Says only that the opener was started. If it fails later, `urlNotOpened` reports that from a
    // following `Poll`.
    return true;
}

}  // namespace Engine
