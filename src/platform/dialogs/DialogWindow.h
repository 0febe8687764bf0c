#pragma once
// The small window toolkit of the launcher and its dialogs: borderless windows that are not in
// the task bar, drawn into a picture of their own (fills, lines, ellipses, text in DejaVu fonts,
// Windows bitmaps with the key colour see-through) and shown by Present. A shaped window lets
// the desktop show through wherever it is painted in the key colour, where the window system
// can do that. Colours are 0xRRGGBB.
//
// On a high-density display every dialog is drawn at the display's scale: all coordinates here
// (sizes, positions, pointer events, the desktop size) are logical pixels, each drawn as a block
// of real pixels, and text is rendered at the scaled size, so it stays sharp.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Surface;

struct TextStyle {
    int size = 14;  // pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool centred = false;  // within the text box
    bool wrap = false;     // break lines at the box width
    std::uint32_t colour = 0x000000;
};

class DialogWindow {
public:
    // Opens a hidden window; nullptr (reason on stderr) when there is no display.
    static std::unique_ptr<DialogWindow> Open(const std::string& caption, int width, int height, bool shaped);
    ~DialogWindow();
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    unsigned Id() const;
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // False when a shaped window was asked for but the window system has none.
    bool IsShaped() const { return m_shaped; }

    void MoveTo(int x, int y);
    void Show(bool visible);
    bool Shown() const { return m_visible; }
    void Minimise();

    void FillRect(int x, int y, int w, int h, std::uint32_t colour);
    // Both end points included; clipped to the window.
    void DrawLine(int x1, int y1, int x2, int y2, std::uint32_t colour);
    void DrawEllipse(int x, int y, int w, int h, std::uint32_t colour, bool filled);
    // Text inside the box (x, y, w, h), vertically centred in it, clipped to it.
    void DrawText(int x, int y, int w, int h, const std::string& text, const TextStyle& style);
    // Width in pixels of the text on one line; 0 when there is no font.
    int TextWidth(const std::string& text, const TextStyle& style) const;
    // A Windows bitmap file (real path) at (x, y), clipped to w x h; key colour pixels are not
    // drawn. False when the file cannot be read, with the reason in error (the file is read once).
    bool DrawImage(const std::string& realPath, int x, int y, int w, int h, std::string* error = nullptr);
    // Rows of 0xRRGGBB pixels.
    void DrawPixels(const std::uint32_t* pixels, int width, int height, int x, int y);

    // Shows what was drawn. A shaped window takes its shape from the key colour of the picture.
    void Present();
    bool SaveScreenshot(const std::string& realPath) const;

private:
    DialogWindow() = default;
    SDL_Window* m_window = nullptr;
    SDL_Surface* m_picture = nullptr;
    int m_width = 0, m_height = 0;
    int m_x = 0, m_y = 0;
    bool m_shaped = false;
    bool m_visible = false;
    bool m_placed = false;
    bool m_hasShape = false;
    std::map<std::string, SDL_Surface*> m_images;  // nullptr: could not be read
    std::map<std::string, std::string> m_imageErrors;  // why, for those that could not be read
};

// What happened in one of the dialog windows.
struct DialogEvent {
    enum class Kind { MouseMove, MouseDown, Close, Exposed, Quit };
    Kind kind;
    unsigned window = 0;
    int x = 0, y = 0;
};
// Waits up to timeoutMs for an event of the dialog windows; nullopt when none came (or one that
// the dialogs do not use).
std::optional<DialogEvent> WaitDialogEvent(int timeoutMs);

// The dialogs' scale: BUILDAROO_SCALE or GDK_SCALE when set (1 or more), else from the first
// display's density (ScaleForDpi), else 1. Fixed once known.
double DialogScale();
// 96 dpi and anything below 1.25 times that give 1; above, quarter steps up to 4.
double ScaleForDpi(double dpi);

// Size of the desktop of the first display in logical pixels; 800 x 600 when unknown.
void DesktopSize(int* width, int* height);
// The system's attention sound.
void SystemBeep();
// Gives the beep's audio device back, so that the game's own audio output can have the sound card.
void CloseSystemBeep();
