/*
 * Draws the parts of the wizard windows that the launcher's labels and picture buttons leave out,
 * reading only WizardLogic's accessors. DrawWizardWindow picks one drawing function per window,
 * and the Done window draws nothing here. Shared helpers frame wells, write notes, copy the
 * visible part of a picture and draw scroll bars, while stage 2 clips its outline pixel by pixel
 * to the photo view. Each function draws in order, so later steps paint over earlier ones.
 */
#include "wizard/WizardView.h"

#include <algorithm>
#include <vector>

#include "platform/dialogs/DialogWindow.h"
#include "wizard/WizardLayout.h"
#include "wizard/WizardLogic.h"

namespace {

constexpr std::uint32_t kShadow = 0x808080;
constexpr std::uint32_t kHighlight = 0xFFFFFF;
constexpr std::uint32_t kDark = 0x404040;
constexpr std::uint32_t kWell = 0xFFFFFF;
constexpr std::uint32_t kOutline = 0xFF2020;
constexpr std::uint32_t kPoint = 0xFFFF00;
constexpr std::uint32_t kBarTrack = 0xD8D8D8;
constexpr std::uint32_t kBarFace = 0xB8B8B8;
constexpr std::uint32_t kSelectedRow = 0x3060C0;

// A sunken well one pixel outside the rectangle.
void Sunken(DialogWindow& win, const Rect& r) {
    // The shadow goes on the top and left and the highlight on the bottom and right. The preview
    // rect (140, 116, 160 x 120) gets a frame from (139, 115) to (300, 236).
    win.DrawLine(r.x - 1, r.y - 1, r.x + r.w, r.y - 1, kShadow);
    win.DrawLine(r.x - 1, r.y - 1, r.x - 1, r.y + r.h, kShadow);
    win.DrawLine(r.x - 1, r.y + r.h, r.x + r.w, r.y + r.h, kHighlight);
    win.DrawLine(r.x + r.w, r.y - 1, r.x + r.w, r.y + r.h, kHighlight);
}

void Note(DialogWindow& win, const Rect& r, const std::string& text, bool centred = true) {
    TextStyle style;
    style.size = 12;
    style.centred = centred;
    // Boxes taller than 24 wrap: the photo note (22 high) stays on one line, while the partition
    // note (32) and the figure note (40) wrap.
    style.wrap = r.h > 24;
    style.colour = 0x202020;
    win.DrawText(r.x, r.y, r.w, r.h, text, style);
}

// The part of a picture that falls inside the clip rectangle, drawn with its top left at (x, y).
void DrawClipped(DialogWindow& win, const PixelImage& image, int x, int y, const Rect& clip) {
    // The image's rectangle at (x, y) is intersected with the clip, and the overlap's rows are
    // copied into one w x h buffer for DrawPixels. With PhotoLeft -820 on a 1600-wide photo and
    // the 775-wide view, left is 0, right is min(780, 775) = 775, and each row starts at source
    // column 820.
    int left = std::max(x, clip.x), top = std::max(y, clip.y);
    int right = std::min(x + image.width, clip.x + clip.w), bottom = std::min(y + image.height, clip.y + clip.h);
    // Empty images (width 0) and pictures scrolled fully out of the clip end here.
    if (right <= left || bottom <= top) return;
    int w = right - left, h = bottom - top;
    std::vector<std::uint32_t> part(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int row = 0; row < h; ++row) {
        const std::uint32_t* from = &image.pixels[static_cast<size_t>(top - y + row) * static_cast<size_t>(image.width) +
                                                  static_cast<size_t>(left - x)];
        std::copy(from, from + w, &part[static_cast<size_t>(row) * static_cast<size_t>(w)]);
    }
    win.DrawPixels(part.data(), w, h, left, top);
}

void Arrow(DialogWindow& win, int cx, int cy, int dx, int dy) {
    // A small filled triangle pointing along (dx, dy).
    for (int i = 0; i < 5; ++i) {
        // For dx = 1, step i draws a column at cx + 2 - i that is 2i + 1 pixels tall. That gives a
        // one-pixel tip two pixels right of centre and a nine-pixel base two pixels left; with dx
        // = 0 the rows run along dy instead.
        int along = 2 - i;
        if (dx != 0) win.DrawLine(cx + dx * along, cy - i, cx + dx * along, cy + i, kDark);
        else win.DrawLine(cx - i, cy + dy * along, cx + i, cy + dy * along, kDark);
    }
}

void ScrollBar(DialogWindow& win, const Rect& r, const ScrollBarState& bar, bool horizontal) {
    // The track is filled first, then the two end buttons, each with a highlight on its top and
    // left.
    win.FillRect(r.x, r.y, r.w, r.h, kBarTrack);
    const int s = kScrollBarSize;
    Rect first{r.x, r.y, s, s};
    Rect last = horizontal ? Rect{r.x + r.w - s, r.y, s, s} : Rect{r.x, r.y + r.h - s, s, s};
    for (const Rect& b : {first, last}) {
        win.FillRect(b.x, b.y, b.w, b.h, kBarFace);
        win.DrawLine(b.x, b.y, b.x + b.w - 1, b.y, kHighlight);
        win.DrawLine(b.x, b.y, b.x, b.y + b.h - 1, kHighlight);
    }
    if (!bar.enabled) return;  // a bar with nothing to scroll shows no thumb and grey arrows
    Arrow(win, first.x + s / 2, first.y + s / 2, horizontal ? -1 : 0, horizontal ? 0 : -1);
    Arrow(win, last.x + s / 2, last.y + s / 2, horizontal ? 1 : 0, horizontal ? 0 : 1);
    // The thumb travels over the length less the two arrow buttons and its own size, so the
    // horizontal bar's 771 gives 723. At max, the thumb's right edge meets the far button at 4 +
    // 16 + 723 + 16 = 759, and with max 0 the thumb stays at the start.
    int track = (horizontal ? r.w : r.h) - 2 * s - s;
    int at = bar.max > 0 ? track * bar.value / bar.max : 0;
    Rect thumb = horizontal ? Rect{r.x + s + at, r.y, s, s} : Rect{r.x, r.y + s + at, s, s};
    win.FillRect(thumb.x, thumb.y, thumb.w, thumb.h, kBarFace);
    win.DrawLine(thumb.x, thumb.y, thumb.x + s - 1, thumb.y, kHighlight);
    win.DrawLine(thumb.x, thumb.y, thumb.x, thumb.y + s - 1, kHighlight);
    win.DrawLine(thumb.x, thumb.y + s - 1, thumb.x + s - 1, thumb.y + s - 1, kDark);
    win.DrawLine(thumb.x + s - 1, thumb.y, thumb.x + s - 1, thumb.y + s - 1, kDark);
}

// True only inside kPhotoView, so the outline and points never paint over the labels or the bars.
bool Clipped(int x, int y) { return x >= kPhotoView.x && y >= kPhotoView.y && x < kPhotoView.x + kPhotoView.w && y < kPhotoView.y + kPhotoView.h; }

// A segment two pixels wide, clipped to the photo's part of the window.
void Segment(DialogWindow& win, int x1, int y1, int x2, int y2) {
    // Draws one 2 x 2 block per step along the longer axis, placed by integer interpolation: (0,
    // 0) to (10, 4) has 10 steps, and step 5 lands at (5, 2). A zero-length segment draws one
    // block at its start.
    int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int i = 0; i <= steps; ++i) {
        int x = steps ? x1 + (x2 - x1) * i / steps : x1, y = steps ? y1 + (y2 - y1) * i / steps : y1;
        for (int oy = 0; oy < 2; ++oy)
            for (int ox = 0; ox < 2; ++ox)
                if (Clipped(x + ox, y + oy)) win.FillRect(x + ox, y + oy, 1, 1, kOutline);
    }
}

void DrawSelectPicture(DialogWindow& win, const WizardLogic& w) {
    win.FillRect(kPreviewRect.x, kPreviewRect.y, kPreviewRect.w, kPreviewRect.h, kWell);
    Sunken(win, kPreviewRect);
    // The preview is drawn at its own size from the rect's corner; an empty preview leaves the
    // white well.
    if (w.Preview().width > 0) win.DrawPixels(w.Preview().pixels.data(), w.Preview().width, w.Preview().height, kPreviewRect.x, kPreviewRect.y);
    Note(win, kPhotoNoteRect, w.PhotoNote());
}

void DrawPartitionPicture(DialogWindow& win, const WizardLogic& w) {
    // The grey fill comes first, so the area beside a photo smaller than the view shows as empty.
    win.FillRect(kPhotoView.x, kPhotoView.y, kPhotoView.w, kPhotoView.h, kShadow);
    DrawClipped(win, w.Photo(), w.PhotoLeft(), w.PhotoTop(), kPhotoView);
    const int left = w.PhotoLeft(), top = w.PhotoTop();
    // Segments and points are in photo coordinates and are shifted by the same offsets as the
    // photo, so they scroll with it.
    for (const auto& line : w.Outline().Segments())
        Segment(win, left + line.m_nTrueX1, top + line.m_nTrueY1, left + line.m_nTrueX2, top + line.m_nTrueY2);
    // Each point is a 4 x 4 yellow square from -1 to +2 around it, drawn after the segments so it
    // lies on top.
    for (const auto& p : w.Outline().Points())
        for (int oy = -1; oy <= 2; ++oy)
            for (int ox = -1; ox <= 2; ++ox)
                if (Clipped(left + p.x + ox, top + p.y + oy)) win.FillRect(left + p.x + ox, top + p.y + oy, 1, 1, kPoint);
    ScrollBar(win, kHScrollRect, w.HScroll(), true);
    ScrollBar(win, kVScrollRect, w.VScroll(), false);
    // Fills the square where the two bars meet, at (775, 600).
    win.FillRect(kVScrollRect.x, kHScrollRect.y, kScrollBarSize, kScrollBarSize, kBarTrack);
    Note(win, kPartitionNoteRect, w.PartitionNote());
}

void DrawEditDoctorCursor(DialogWindow& win, const WizardLogic& w) {
    // A black frame one pixel outside the 64 x 128 figure area, from (99, 99) to (164, 228).
    Rect border{kFigureRect.x - 1, kFigureRect.y - 1, kFigureRect.w + 2, kFigureRect.h + 2};
    win.DrawLine(border.x, border.y, border.x + border.w - 1, border.y, 0x000000);
    win.DrawLine(border.x, border.y + border.h - 1, border.x + border.w - 1, border.y + border.h - 1, 0x000000);
    win.DrawLine(border.x, border.y, border.x, border.y + border.h - 1, 0x000000);
    win.DrawLine(border.x + border.w - 1, border.y, border.x + border.w - 1, border.y + border.h - 1, 0x000000);
    const PixelImage& figure = w.Figure();
    // The figure is drawn at its own size; with width 0, only the frame and the note appear.
    if (figure.width > 0) win.DrawPixels(figure.pixels.data(), figure.width, figure.height, kFigureRect.x, kFigureRect.y);
    Note(win, kFigureNoteRect, w.FigureNote());
}

void DrawChooseFile(DialogWindow& win, const WizardLogic& w) {
    const FileChooser& c = w.Chooser();
    TextStyle folder;
    folder.size = 13;
    folder.bold = true;
    win.DrawText(kFolderRect.x, kFolderRect.y, kFolderRect.w, kFolderRect.h, c.Folder().string(), folder);
    win.FillRect(kFileListRect.x, kFileListRect.y, kFileListRect.w, kFileListRect.h, kWell);
    Sunken(win, kFileListRect);
    const auto& entries = c.Entries();
    // Draws up to 12 rows from FirstRow and stops at the end of the entries: with FirstRow 11, row
    // 2 is entry 13 at y = 74 + 48 = 122.
    for (int row = 0; row < kFileRows; ++row) {
        int index = c.FirstRow() + row;
        if (index >= static_cast<int>(entries.size())) break;
        const auto& e = entries[static_cast<size_t>(index)];
        int y = kFileListRect.y + row * kFileRowHeight;
        TextStyle style;
        style.size = 14;
        style.bold = e.folder;
        // The selected row gets a blue band and white text.
        if (index == c.Selected()) {
            win.FillRect(kFileListRect.x, y, kFileListRect.w, kFileRowHeight, kSelectedRow);
            style.colour = 0xFFFFFF;
        }
        // Folders are bold with a marker and a trailing slash, ".." becomes an up entry, and files
        // are indented by three spaces.
        std::string text = e.folder ? (e.name == ".." ? "\u2191 .. (up one folder)" : "\u25B8 " + e.name + "/") : "   " + e.name;
        win.DrawText(kFileListRect.x + 6, y, kFileListRect.w - 12, kFileRowHeight, text, style);
    }
    // A folder with no entries, or only "..", gets a centred note at y = 194, across the sixth
    // row.
    if (entries.empty() || (entries.size() == 1 && entries[0].name == ".."))
        Note(win, {kFileListRect.x, kFileListRect.y + 120, kFileListRect.w, 24}, "No pictures in this folder.");
    if (!w.ChooserNote().empty()) {
        // The chooser's note sits in a band from y = 364, just below the list, which ends at 362.
        win.FillRect(20, 364, 440, 20, kLauncherGreen);
        Note(win, {20, 364, 440, 20}, w.ChooserNote());
    }
}

}  // namespace

void DrawWizardWindow(LauncherWindow window, DialogWindow& win, const WizardLogic& wizard) {
    switch (window) {
    case LauncherWindow::SelectPicture: DrawSelectPicture(win, wizard); break;
    case LauncherWindow::PartitionPicture: DrawPartitionPicture(win, wizard); break;
    case LauncherWindow::EditDoctorCursor: DrawEditDoctorCursor(win, wizard); break;
    case LauncherWindow::ChooseFile: DrawChooseFile(win, wizard); break;
    default: break;
    }
}
