/*
 * Sets up SDL, an OpenGL context and Dear ImGui in that order, and takes them down in reverse. A
 * frame begins with BeginFrame, has its scene and interface drawn, and ends with Present; pixels
 * are read back before that last step. Sizes come in window points and framebuffer pixels, which
 * differ on high-density displays, and drawing and reading use the latter.
 */
#include "engine/display/Window.h"

#include <SDL.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr float kFontPixels = 40.f;

// A variable set to an empty string counts as unset.
bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}
}  // namespace

// Packs the colour as 0xRRGGBB, dropping alpha: red 255, green 128, blue 0 gives 0xFF8000. Black
// inside the picture and a point outside it both return 0.
std::uint32_t WindowPixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return (static_cast<std::uint32_t>(rgba[i]) << 16) | (static_cast<std::uint32_t>(rgba[i + 1]) << 8) | rgba[i + 2];
}

// Naming an SDL video driver is enough by itself, so a driver that needs no display server can
// still be tried.
std::optional<std::string> Window::MissingDisplay() {
    if (Set("SDL_VIDEODRIVER") || Set("DISPLAY") || Set("WAYLAND_DISPLAY"))
        return std::nullopt;
    return std::string("neither DISPLAY nor WAYLAND_DISPLAY is set");
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& whyNot) {
    if (auto missing = MissingDisplay()) {
        whyNot = *missing;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = std::string("SDL could not open a display: ") + SDL_GetError();
        return nullptr;
    }
    // From here on a failed step just returns: the destructor releases whatever the window holds
    // so far and balances the SDL_InitSubSystem above.
    std::unique_ptr<Window> window(new Window());
    // SDL reads these attributes when the window and context are created, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!window->_window) {
        whyNot = std::string("SDL could not open a window: ") + SDL_GetError();
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        whyNot = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->_window, window->_context);
    // Swaps don't wait for the display's refresh, so Present does not pace the frame loop.
    SDL_GL_SetSwapInterval(0);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    window->_imgui = true;
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep Dear ImGui from writing its settings and log files into the working
    // directory.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    const std::string fontPath = options.dataDir + "/" + kFontFile;
    // The check comes first because Dear ImGui asserts on a font file it cannot open, rather than
    // just returning null.
    if (std::filesystem::exists(fontPath))
        window->_font = io.Fonts->AddFontFromFileTTF(fontPath.c_str(), kFontPixels, nullptr,
                                                     io.Fonts->GetGlyphRangesCyrillic());
    if (!window->_font) {
        Log::ErrorF("{}: the font could not be read; texts use the built-in font", fontPath);
        window->_font = io.Fonts->AddFontDefault();
    }
    ImGui_ImplSDL2_InitForOpenGL(window->_window, window->_context);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    return window;
}

Window::~Window() {
    // The back ends go before the context they belong to, and before the OpenGL context, which
    // must still exist while the renderer deletes its objects.
    if (_imgui) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::width() const {
    int w = 0;
    SDL_GetWindowSize(_window, &w, nullptr);
    return w;
}

int Window::height() const {
    int h = 0;
    SDL_GetWindowSize(_window, nullptr, &h);
    return h;
}

int Window::drawableWidth() const {
    int w = 0;
    SDL_GL_GetDrawableSize(_window, &w, nullptr);
    return w;
}

int Window::drawableHeight() const {
    int h = 0;
    SDL_GL_GetDrawableSize(_window, nullptr, &h);
    return h;
}

void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(_window, width, height);
}

// Both back ends prepare their part, such as display size and input, before ImGui::NewFrame reads
// it.
void Window::BeginFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void Window::RenderInterface() {
    ImGui::Render();
    // The viewport is reset to the whole framebuffer, since scene drawing may have left it on a
    // smaller rectangle.
    glViewport(0, 0, drawableWidth(), drawableHeight());
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

// OpenGL returns rows from the bottom, so they are copied in reverse: at a height of 960, output
// row 0 comes from row 959. Call it before Present, as the back buffer's contents are undefined
// after a swap.
WindowPixels Window::ReadPixels() const {
    WindowPixels pixels;
    pixels.width = drawableWidth();
    pixels.height = drawableHeight();
    const std::size_t row = static_cast<std::size_t>(pixels.width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(pixels.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    pixels.rgba.resize(bottomUp.size());
    for (int y = 0; y < pixels.height; ++y)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(pixels.height - 1 - y)),
                    row, pixels.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    // The picture is opaque whatever blending left in the alpha channel.
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
    return pixels;
}

bool Window::SavePng(const WindowPixels& pixels, const std::string& path) {
    // An empty picture is refused before the encoder is called, and is logged like a failed write.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        stbi_write_png(path.c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(), pixels.width * 4) == 0) {
        Log::ErrorF("{}: the screenshot could not be written", path);
        return false;
    }
    return true;
}

}  // namespace engine
