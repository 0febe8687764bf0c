/*
 * Implements the dialog window toolkit on SDL. Each window draws into its own real-pixel picture,
 * and every drawing call turns logical coordinates into real ones through Scaled and Block.
 * Present copies that picture to the window and, for shaped windows, sets the shape from the key
 * colour first. DialogScale is worked out once, from the environment or the first display's
 * density, and is shared by drawing, text measuring, pointer events and the desktop size.
 */
#include "platform/dialogs/DialogWindow.h"

#include <SDL.h>
#include <SDL_shape.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/SurfaceFile.h"
#include "platform/Window.h"
#include "platform/dialogs/DialogFonts.h"
#include "render/BitmapFile.h"

namespace {

constexpr std::uint8_t kKeyLevel = 200;  // the key colour is grey 200, 200, 200

// Splits 0xRRGGBB into its three channels and maps them into the surface's own pixel format.
Uint32 Mapped(SDL_Surface* s, std::uint32_t rgb) {
    return SDL_MapRGB(s->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Writes one 32-bit pixel, so the surface must be 32 bits per pixel, as the XRGB8888 picture is;
// points off the surface are dropped.
void PutPixel(SDL_Surface* s, int x, int y, Uint32 pixel) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return;
    // The row is found through pitch, not width, because rows may be padded.
    auto* row = static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
    reinterpret_cast<Uint32*>(row)[x] = pixel;
}

// The display's scale, applied to every dialog: every coordinate the dialogs use is a logical
// pixel, drawn as Scaled(n) real pixels, text rendered at the scaled size so it stays sharp.
int Scaled(int v) { return static_cast<int>(std::lround(v * DialogScale())); }
// A logical pixel's block of real pixels.
SDL_Rect Block(int x, int y, int w, int h) { return SDL_Rect{Scaled(x), Scaled(y), Scaled(x + w) - Scaled(x), Scaled(y + h) - Scaled(y)}; }

// At scale 1 a logical pixel is one real pixel; otherwise it fills the whole block, which
// SDL_FillRect clips to the surface.
void PutBlock(SDL_Surface* s, int x, int y, Uint32 pixel) {
    if (DialogScale() == 1.0) return PutPixel(s, x, y, pixel);
    // Width and height come from the difference of scaled edges, so neighbouring blocks neither
    // overlap nor leave gaps: at 1.5, pixel 0 covers real 0 to 1 and pixel 1 covers real 2 only.
    SDL_Rect r = Block(x, y, 1, 1);
    SDL_FillRect(s, &r, pixel);
}

// Copies a picture into the block of logical pixels at `at` (nearest pixels when scaled).
void BlitScaled(SDL_Surface* from, const SDL_Rect* source, SDL_Surface* to, SDL_Rect at) {
    if (DialogScale() == 1.0) {
        SDL_BlitSurface(from, source, to, &at);
        return;
    }
    // SDL_BlitScaled stretches the source rectangle to the real block.
    SDL_Rect real = Block(at.x, at.y, at.w, at.h);
    SDL_BlitScaled(from, source, to, &real);
}

// Returns 0 when neither variable holds a scale of 1 or more, so DialogScale falls back to the
// display; a value below 1 or unreadable (atof gives 0) goes on to the next name.
double ScaleFromEnvironment() {
    for (const char* name : {"BUILDAROO_SCALE", "GDK_SCALE"}) {
        if (const char* v = std::getenv(name)) {
            double scale = std::atof(v);
            if (scale >= 1.0) return scale;
        }
    }
    return 0;
}

}  // namespace

// With 144 dpi, 144/96 is 1.5, and 1.5 times 4 is 6, giving 1.5. With 107 dpi the quarter steps
// round to 1.0, so the result is 1. With 110 dpi they round to 1.25. With 500 dpi they reach 5.25,
// which is capped at 4.
double ScaleForDpi(double dpi) {
    if (dpi <= 0) return 1.0;
    // Quarter steps; ordinary displays (up to about 107 dpi) stay at 1.
    double scale = std::round(dpi / 96.0 * 4.0) / 4.0;
    return scale < 1.25 ? 1.0 : std::min(scale, 4.0);
}

double DialogScale() {
    // Cached for the program's life once positive; 0 means not yet known.
    static double scale = 0;
    if (scale > 0) return scale;
    double fromEnvironment = ScaleFromEnvironment();
    // Environment scales are capped at 4, like display-derived ones.
    if (fromEnvironment > 0) return scale = std::min(fromEnvironment, 4.0);
    // Not cached here, so the first call after video starts reads the real display.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return 1.0;  // asked again once there is a display
    float ddpi = 0, hdpi = 0, vdpi = 0;
    // A failing DPI query caches 1.0; only the horizontal density is used.
    scale = SDL_GetDisplayDPI(0, &ddpi, &hdpi, &vdpi) == 0 ? ScaleForDpi(hdpi) : 1.0;
    return scale;
}

// Sizes are logical; the window and its picture are made at Scaled(width) by Scaled(height) real
// pixels.
std::unique_ptr<DialogWindow> DialogWindow::Open(const std::string& caption, int width, int height, bool shaped) {
    if (!InitVideo()) return nullptr;
    std::unique_ptr<DialogWindow> w(new DialogWindow());
    w->m_width = width;
    w->m_height = height;
    const int realWidth = Scaled(width), realHeight = Scaled(height);
    // Only the role-model window stays out of the task bar: a minimised dialog must have a way back.
    Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
    if (shaped) {
        flags |= SDL_WINDOW_SKIP_TASKBAR;
        // Shaped windows are created at 0, 0; Present reapplies the stored position once the first
        // shape is set.
        w->m_window = SDL_CreateShapedWindow(caption.c_str(), 0, 0, static_cast<unsigned>(realWidth),
                                             static_cast<unsigned>(realHeight), flags);
        w->m_shaped = w->m_window != nullptr;
    }
    // A failed shaped window falls back to an ordinary one, with m_shaped left false.
    if (!w->m_window)
        w->m_window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, realWidth, realHeight, flags);
    if (!w->m_window) {
        std::fprintf(stderr, "Could not open the window %s: %s\n", caption.c_str(), SDL_GetError());
        // Returning here lets the unique_ptr destructor free whatever was already made.
        return nullptr;
    }
    SDL_HideWindow(w->m_window);
    if (w->m_shaped) {
        // The window's picture must come from the window system itself: an accelerated one
        // would have the window made again for OpenGL, and the new window loses its shape.
        const char* old = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        // The old value is copied before SetHint, because the string SDL_GetHint gave may not
        // survive the change; null is passed back when there was no hint.
        std::string saved = old ? old : "";
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Called only for its side effect of creating the window surface while the hint is 0.
        SDL_GetWindowSurface(w->m_window);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, old ? saved.c_str() : nullptr);
    }
    // XRGB8888 matches the 32-bit writes of PutPixel and the format images are converted to.
    w->m_picture = SDL_CreateRGBSurfaceWithFormat(0, realWidth, realHeight, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!w->m_picture) {
        std::fprintf(stderr, "Could not make the picture of %s: %s\n", caption.c_str(), SDL_GetError());
        return nullptr;
    }
    // The picture starts white until the first drawing.
    SDL_FillRect(w->m_picture, nullptr, Mapped(w->m_picture, 0xFFFFFF));
    return w;
}

DialogWindow::~DialogWindow() {
    // Cached images include null entries for files that could not be read, hence the check.
    for (auto& [path, image] : m_images)
        if (image) SDL_FreeSurface(image);
    if (m_picture) SDL_FreeSurface(m_picture);
    if (m_window) SDL_DestroyWindow(m_window);
}

unsigned DialogWindow::Id() const { return SDL_GetWindowID(m_window); }

void DialogWindow::MoveTo(int x, int y) {
    // The position is kept in real pixels so Show and Present can reapply it without scaling
    // again.
    m_x = Scaled(x);
    m_y = Scaled(y);
    m_placed = true;
    SDL_SetWindowPosition(m_window, m_x, m_y);
}

void DialogWindow::Show(bool visible) {
    // Repeated calls with the same state do nothing.
    if (visible == m_visible) return;
    m_visible = visible;
    if (visible) {
        SDL_ShowWindow(m_window);
        // Restoring undoes a minimise, and the stored position is reapplied because showing may
        // place the window elsewhere.
        SDL_RestoreWindow(m_window);
        SDL_RaiseWindow(m_window);
        if (m_placed) SDL_SetWindowPosition(m_window, m_x, m_y);
    } else {
        SDL_HideWindow(m_window);
    }
}

void DialogWindow::Minimise() { SDL_MinimizeWindow(m_window); }

void DialogWindow::FillRect(int x, int y, int w, int h, std::uint32_t colour) {
    SDL_Rect r = Block(x, y, w, h);
    SDL_FillRect(m_picture, &r, Mapped(m_picture, colour));
}

// Bresenham's line, stepping in x, y or both while err tracks the distance from the true line.
// From (0,0) to (3,1) it draws (0,0), (1,0), (2,1), (3,1). Each point is a logical block.
void DialogWindow::DrawLine(int x1, int y1, int x2, int y2, std::uint32_t colour) {
    Uint32 pixel = Mapped(m_picture, colour);
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        PutBlock(m_picture, x1, y1, pixel);
        // The test comes after drawing, so both end points are drawn, and a zero-length line draws
        // one block.
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

// Pixels are tested at their centres in logical coordinates. For w = h = 4 the corner pixel's
// centre gives 0.75² + 0.75² = 1.125 and is left out, while (1,0) gives 0.625 and is drawn.
void DialogWindow::DrawEllipse(int x, int y, int w, int h, std::uint32_t colour, bool filled) {
    if (w <= 0 || h <= 0) return;
    Uint32 pixel = Mapped(m_picture, colour);
    // A pixel belongs to the ellipse when its centre lies inside; the outline is what lies
    // inside the ellipse but not inside the one a pixel smaller all round.
    auto inside = [](double px, double py, double cx, double cy, double rx, double ry) {
        // For w or h of 2 or less the inner radius is 0 or below, so nothing counts as inner and
        // the outline is drawn as filled.
        if (rx <= 0 || ry <= 0) return false;
        double nx = (px - cx) / rx, ny = (py - cy) / ry;
        return nx * nx + ny * ny <= 1.0;
    };
    double cx = x + w / 2.0, cy = y + h / 2.0, rx = w / 2.0, ry = h / 2.0;
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) {
            double mx = px + 0.5, my = py + 0.5;
            if (!inside(mx, my, cx, cy, rx, ry)) continue;
            if (filled || !inside(mx, my, cx, cy, rx - 1.0, ry - 1.0)) PutBlock(m_picture, px, py, pixel);
        }
}

// Text is rendered at the real size and blitted directly rather than through BlitScaled, which
// keeps glyphs sharp; wrapping uses the real box width.
void DialogWindow::DrawText(int x, int y, int w, int h, const std::string& text, const TextStyle& style) {
    if (text.empty()) return;
    TextStyle real = style;
    real.size = Scaled(style.size);
    SDL_Rect box = Block(x, y, w, h);
    SDL_Surface* rendered = RenderText(text, real, box.w);
    if (!rendered) return;
    // Taller text gives a negative offset and is cut by the clip rectangle; text wider than the
    // box stays left-aligned and is clipped at the right.
    SDL_Rect at{box.x, box.y + (box.h - rendered->h) / 2, rendered->w, rendered->h};
    if (style.centred && rendered->w < box.w) at.x = box.x + (box.w - rendered->w) / 2;
    SDL_SetClipRect(m_picture, &box);
    SDL_BlitSurface(rendered, nullptr, m_picture, &at);
    // The clip is reset so later fills and blits reach the whole picture.
    SDL_SetClipRect(m_picture, nullptr);
    SDL_FreeSurface(rendered);
}

int DialogWindow::TextWidth(const std::string& text, const TextStyle& style) const {
    // Measures at the scaled font size and converts back, rounding up so the logical width covers
    // the real text. At scale 2 a real width of 101 gives 51.
    if (DialogScale() == 1.0) return TextWidthOf(text, style);
    TextStyle real = style;
    real.size = Scaled(style.size);
    return static_cast<int>(std::ceil(TextWidthOf(text, real) / DialogScale()));
}

bool DialogWindow::DrawImage(const std::string& realPath, int x, int y, int w, int h, std::string* error) {
    // Keyed by path; a failed read is cached too, as null with its reason, so a file is read only
    // once.
    auto found = m_images.find(realPath);
    if (found == m_images.end()) {
        SDL_Surface* image = nullptr;
        // The game's own bitmap reader: it checks the headers against the file before anything
        // is allocated, and reads every bitmap the game's screens can show.
        std::string why;
        if (SDL_Surface* loaded = ReadBitmapFile(realPath, &why)) {
            // Converted to the picture's format so the colour key matches exactly; the loaded copy
            // is freed either way.
            image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0);
            SDL_FreeSurface(loaded);
            if (image) SDL_SetColorKey(image, SDL_TRUE, SDL_MapRGB(image->format, kKeyLevel, kKeyLevel, kKeyLevel));
        }
        found = m_images.emplace(realPath, image).first;
        // The reader's own reason is preferred; otherwise SDL's last error, such as from the
        // conversion.
        if (!image) m_imageErrors[realPath] = why.empty() ? SDL_GetError() : why;
    }
    if (!found->second) {
        if (error) *error = m_imageErrors[realPath];
        return false;
    }
    // Clipped to w x h of the picture, and to the picture itself.
    SDL_Rect source{0, 0, std::min(w, found->second->w), std::min(h, found->second->h)};
    BlitScaled(found->second, &source, m_picture, SDL_Rect{x, y, source.w, source.h});
    return true;
}

void DialogWindow::DrawPixels(const std::uint32_t* pixels, int width, int height, int x, int y) {
    // Wraps the caller's rows without copying them, so they only need to live for this call; the
    // pitch assumes rows packed at 4 bytes per pixel.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_XRGB8888);
    if (!from) return;
    BlitScaled(from, nullptr, m_picture, SDL_Rect{x, y, width, height});
    SDL_FreeSurface(from);
}

void DialogWindow::Present() {
    // The shape is set again from the current picture on every Present, so drawing in the key
    // colour changes it.
    if (m_shaped) {
        SDL_WindowShapeMode mode;
        mode.mode = ShapeModeColorKey;
        mode.parameters.colorKey = SDL_Color{kKeyLevel, kKeyLevel, kKeyLevel, 255};
        if (SDL_SetWindowShape(m_window, m_picture, &mode) != 0) {
            // The window system has no shaped windows after all: the key colour shows.
            m_shaped = false;
        } else if (!m_hasShape) {
            // A shaped window waits off screen until it has its first shape.
            m_hasShape = true;
            if (m_placed) SDL_SetWindowPosition(m_window, m_x, m_y);
        }
    }
    // The real-sized picture is copied 1:1; with no window surface nothing is shown.
    SDL_Surface* screen = SDL_GetWindowSurface(m_window);
    if (!screen) return;
    SDL_BlitSurface(m_picture, nullptr, screen, nullptr);
    SDL_UpdateWindowSurface(m_window);
}

// Saves the picture at real pixels, not logical ones.
bool DialogWindow::SaveScreenshot(const std::string& realPath) const { return SaveSurfaceBmp(m_picture, realPath); }

namespace {
// Rounds down. At scale 1.5, real pixel 5 becomes logical 3.
int ToLogical(int real) { return static_cast<int>(std::floor(real / DialogScale())); }
}  // namespace

std::optional<DialogEvent> WaitDialogEvent(int timeoutMs) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return std::nullopt;
    SDL_Event e;
    // Negative timeouts are treated as 0.
    if (!WaitWindowEvent(&e, timeoutMs < 0 ? 0 : timeoutMs)) return std::nullopt;
    switch (e.type) {
    case SDL_QUIT:
        // Quit carries no window, so its window field stays 0.
        return DialogEvent{DialogEvent::Kind::Quit};
    case SDL_MOUSEMOTION:
        return DialogEvent{DialogEvent::Kind::MouseMove, e.motion.windowID, ToLogical(e.motion.x), ToLogical(e.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
        // Only the left button is reported; other buttons come back as no event.
        if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return DialogEvent{DialogEvent::Kind::MouseDown, e.button.windowID, ToLogical(e.button.x), ToLogical(e.button.y)};
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) return DialogEvent{DialogEvent::Kind::Close, e.window.windowID};
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
            e.window.event == SDL_WINDOWEVENT_SHOWN)
            return DialogEvent{DialogEvent::Kind::Exposed, e.window.windowID};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Falls back to 800 by 600 when video is not started or the query fails; the real size is divided
// by the scale and truncated.
void DesktopSize(int* width, int* height) {
    *width = 800;
    *height = 600;
    SDL_DisplayMode mode;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        *width = static_cast<int>(mode.w / DialogScale());
        *height = static_cast<int>(mode.h / DialogScale());
    }
}
