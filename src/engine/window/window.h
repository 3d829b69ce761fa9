#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace Engine {

class Input;

/// Which way up a hand-held screen is.
enum class ScreenOrientation { Unknown, Portrait, LandscapeLeft, LandscapeRight };

/// How a window starts.
struct WindowOptions {
    std::string title{};
    int width = 1280;
    int height = 720;
    bool isFullScreen = false;
    bool isHeadless = false;  ///< Needs no display, and touches no driver until something is drawn.
};

// The least that a window on the desktop may be made, in pixels.
inline constexpr int kLeastWindowWidth = 640;
inline constexpr int kLeastWindowHeight = 360;

/// Tells of a failure in a window of the desktop's own, for a program that has none yet; nothing happens without a display.
void ShowErrorBox(const std::string& title, const std::string& text);

/// The program's one window and its graphics context. Sizes are in pixels.
class Window : public Object {
public:
    /// Throws, with the driver's reason, when a window that is not headless cannot be opened.
    explicit Window(WindowOptions options = {.isHeadless = true});
    ~Window() override;

    /// Starts a frame of `input` and hands it what has happened since the last call.
    void Poll(Input& input);
    bool WantsToClose() const { return m_wantsToClose; }

    bool IsHeadless() const { return m_options.isHeadless; }
    int Width() const { return m_options.width; }
    int Height() const { return m_options.height; }
    Vec2 Size() const { return Vec2(Width(), Height()); }
    void SetSize(int width, int height);
    ScreenOrientation Orientation() const;
    /// Lets the display turn the window between the two landscape orientations by itself, or holds it in the one it is in.
    void SetAutoLandscapeRotation(bool isAllowed);
    bool AllowsAutoLandscapeRotation() const { return m_allowsAutoLandscapeRotation; }
    /// Dots per inch of the display that the window is on, diagonally; 0 when the display does not tell, or there is none.
    float ScreenDpi() const;
    /// How much of the display's left side cannot be used.
    float SafeInset() const;
    bool IsFullScreen() const { return m_options.isFullScreen; }
    void SetFullScreen(bool isOn);
    /// The sizes that the display offers, smallest first.
    std::vector<glm::ivec2> Resolutions() const;

    /// A locked cursor is hidden and reports only its movement. This is our own state, whatever the driver makes of it.
    bool IsCursorLocked() const { return m_isCursorLocked; }
    void SetCursorLocked(bool isLocked);
    /// Whether typing arrives as text, through the system's input method.
    void SetTextEntry(bool isOn);
    std::string Clipboard() const;
    void SetClipboard(const std::string& text);
    /// Shows a frame at every `count`-th refresh of the display; 0 does not wait.
    void SetFrameSync(int count);
    int FrameSync() const { return m_frameSync; }
    /// How long a frame lasts at that pace; 0 when it does not wait.
    double FrameSeconds() const;
    void SetKeepsScreenAwake(bool isOn);

    /// Makes the graphics context if there is none yet. Throws when that fails.
    void RequireContext();
    /// The name of what draws; empty while there is no context.
    std::string GraphicsDeviceName() const;
    /// Who made what draws; empty while there is no context.
    std::string GraphicsVendorName() const;
    /// Whether the processor draws, for want of a graphics card. A headless window never says so: nobody waits for its frames.
    bool DrawsInSoftware() const;
    void Present();

    /// Opens an http or https address in the browser, and refuses any other. A headless window only records it.
    bool OpenUrl(const std::string& url);
    const std::string& LastOpenedUrl() const { return m_lastOpenedUrl; }
    /// An address that `OpenUrl` took but the desktop's opener then failed on, such as for want of a browser; told by a
    /// later `Poll`.
    Signal<std::string> urlNotOpened;

    /// The system has sent the program to the background, or brought it back. Losing the focus is not that.
    Signal<bool> paused;

private:
    struct Native;
    struct FailedOpenings;

    bool IsOnScreen() const { return !IsHeadless(); }

    WindowOptions m_options;
    std::unique_ptr<Native> m_native;
    bool m_wantsToClose = false;
    bool m_isCursorLocked = false;
    bool m_allowsAutoLandscapeRotation = true;
    int m_frameSync = 1;
    std::string m_clipboard;  ///< Of a headless window.
    std::string m_lastOpenedUrl;
    std::shared_ptr<FailedOpenings> m_failedOpenings;  ///< Shared with the threads that wait for the opener.
};

}  // namespace Engine
