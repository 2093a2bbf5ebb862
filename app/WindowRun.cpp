/*
 * Opens a window and, where possible, an audio output, then plays engine frames through a display
 * session until the frame limit, a stop signal or the session itself ends the loop. Ordinary play
 * feeds measured time into each frame, while a screenshot run feeds the engine's configured frame
 * delta and never sleeps. The result is a status of 0 or 1, or nothing when no window opened.
 */
#include "app/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/DeveloperOverlay.h"
#include "app/StopSignal.h"
#include "engine/core/Log.h"
#include "engine/audio/AudioOutput.h"
#include "engine/display/DisplaySession.h"
#include "engine/display/SdlAudioOutput.h"
#include "engine/runtime/Engine.h"

namespace zorez::app {

void WindowRun::AddOptions(CLI::App& app) {
    app.add_flag("--headless", _headless, "Run without a window, on the virtual clock");
    app.add_option("--screenshot", _screenshot, "Write the last frame (see --frames) to this PNG file and exit");
    app.add_option("--window-width", _width, "Window width in points")->check(CLI::PositiveNumber);
    app.add_option("--window-height", _height, "Window height in points")->check(CLI::PositiveNumber);
}

std::optional<int> WindowRun::Run(engine::Engine& host, int frames, bool framesGiven) {
    engine::WindowOptions options;
    options.width = _width;
    options.height = _height;
    options.dataDir = host.options().dataDir;
    std::string whyNot;
    auto window = engine::Window::Open(options, whyNot);
    if (!window) {
        engine::Log::Warning("zorez: no window (" + whyNot + "); running headless");
        return std::nullopt;
    }
    std::string noAudio;
    auto audio = engine::SdlAudioOutput::Open(noAudio);
    if (!audio)
        engine::Log::Warning("zorez: " + noAudio + "; playing silently");
    // Locals are destroyed in reverse order, so the session declared below goes first, then this
    // scope, and the window last.
    std::optional<engine::ScopedAudioOutput> speakers;
    if (audio)
        speakers.emplace(audio);
    engine::DisplaySession session(host, *window);
    DeveloperOverlay::Attach(session, host);

    using clock = std::chrono::steady_clock;
    const bool screenshot = !_screenshot.empty();
    // Without an explicit count a screenshot run lasts 60 frames, and ordinary play gets 0, which
    // the loop condition reads as no limit.
    if (!framesGiven)
        frames = screenshot ? kScreenshotFrames : 0;
    auto last = clock::now();
    // A stop signal ends the run as closing the window does, after the current frame.
    for (int frame = 1; (frames <= 0 || frame <= frames) && !StopSignal::Requested(); ++frame) {
        if (screenshot && frame == frames)
            session.RequestScreenshot(_screenshot);
        float delta = host.options().frameDelta;
        if (!screenshot) {
            // Real time: frames paced at the target rate, a stall capped.
            const int fps = host.targetFrameRate() > 0 ? host.targetFrameRate() : 60;
            // The wait is measured from the previous timestamp, so time spent on the frame counts
            // toward the interval. At 60 fps that is about 16.7 ms; a frame that took 20 ms does
            // not sleep.
            std::this_thread::sleep_until(last + std::chrono::duration_cast<clock::duration>(
                                                     std::chrono::duration<double>(1.0 / fps)));
            const auto now = clock::now();
            delta = std::min(static_cast<float>(std::chrono::duration<double>(now - last).count()),
                             engine::Engine::kMaximumDeltaTime);
            // The next interval starts from the actual wake-up time, so lost time is not made up
            // by a burst of short frames.
            last = now;
        }
        if (!session.Frame(delta))
            break;
    }
    // A run that ended before the picture was written, for instance because the window was closed
    // early, reports failure.
    if (screenshot && !session.screenshotWritten())
        return 1;
    return 0;
}

}  // namespace zorez::app
