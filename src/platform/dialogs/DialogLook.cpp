/*
 * Draws the parts of a dialog on a DialogWindow in fixed colours and text sizes: a raised button
 * with its label, the face with a caption and wrapped body text, and the bevelled frame.
 */
#include "platform/dialogs/DialogLook.h"

#include "platform/dialogs/BorderLines.h"
#include "platform/dialogs/DialogWindow.h"

namespace dialog_look {

void Raised(DialogWindow& w, const Box& b, const std::string& label) {
    w.FillRect(b.x, b.y, b.w, b.h, kButtonFace);
    // DrawLine takes inclusive end points here, so each edge ends at w-1 or h-1. Highlight goes
    // top and left, dark shadow bottom and right.
    w.DrawLine(b.x, b.y, b.x + b.w - 1, b.y, kHighlight);
    w.DrawLine(b.x, b.y, b.x, b.y + b.h - 1, kHighlight);
    w.DrawLine(b.x, b.y + b.h - 1, b.x + b.w - 1, b.y + b.h - 1, kDarkShadow);
    w.DrawLine(b.x + b.w - 1, b.y, b.x + b.w - 1, b.y + b.h - 1, kDarkShadow);
    TextStyle style;
    style.size = 14;
    style.bold = true;
    style.centred = true;
    // The label is inset 2 pixels horizontally and 1 pixel vertically inside the edge lines.
    w.DrawText(b.x + 2, b.y + 1, b.w - 4, b.h - 2, label, style);
}

void FaceWithText(DialogWindow& w, int width, int height, const std::string& caption, const std::string& text,
                  int textHeight) {
    w.FillRect(0, 0, width, height, kFace);
    TextStyle title;
    title.size = 16;
    title.bold = true;
    w.DrawText(14, 10, width - 28, 22, caption, title);
    TextStyle body;
    body.size = 14;
    body.wrap = true;
    // The body starts below the caption with 20-pixel side margins and wraps within width-40.
    w.DrawText(20, 36, width - 40, textHeight, text, body);
}

void Frame(DialogWindow& w, int width, int height) {
    for (const auto& line : LoadBorders(width, height)) {
        // BorderLine ends are exclusive and DrawLine's are inclusive, so 1 is taken off the
        // coordinate that grows. For example, the top line (0,0)-(100,0) is drawn as (0,0)-(99,0).
        int x2 = line.x2 - (line.x2 > line.x1 ? 1 : 0), y2 = line.y2 - (line.y2 > line.y1 ? 1 : 0);
        w.DrawLine(line.x1, line.y1, x2, y2, line.colour);
    }
}

}  // namespace dialog_look
