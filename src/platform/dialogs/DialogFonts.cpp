/*
 * Opens DejaVu faces from one fixed folder through SDL_ttf and uses them to render or measure
 * UTF-8 text. Each size, bold and italic combination is opened once and cached in a process-wide
 * map. A missing bold or oblique face falls back to the plain face with SDL_ttf's synthetic style.
 * The style is set again on every call because one cached font serves both underlined and plain
 * text.
 */
#include "platform/dialogs/DialogFonts.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <map>
#include <tuple>

#include "platform/dialogs/DialogWindow.h"

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";

struct OpenedFont {
    TTF_Font* font = nullptr;
    int missingStyle = TTF_STYLE_NORMAL;  // drawn by the renderer when the face file is missing
};

OpenedFont Open(int size, bool bold, bool italic) {
    // TTF_Init is tried once; after a failure, every later call returns an empty font without
    // retrying.
    static bool ready = false, failed = false;
    if (!ready && !failed) {
        ready = TTF_Init() == 0;
        failed = !ready;
        if (failed) std::fprintf(stderr, "No text in the dialogs: %s\n", TTF_GetError());
    }
    if (!ready) return {};
    static std::map<std::tuple<int, bool, bool>, OpenedFont> fonts;
    auto key = std::make_tuple(size, bold, italic);
    auto found = fonts.find(key);
    if (found != fonts.end()) return found->second;
    const char* face = bold ? (italic ? "DejaVuSans-BoldOblique.ttf" : "DejaVuSans-Bold.ttf")
                            : (italic ? "DejaVuSans-Oblique.ttf" : "DejaVuSans.ttf");
    OpenedFont opened;
    opened.font = TTF_OpenFont((std::string(kFontFolder) + face).c_str(), size);
    if (!opened.font) {
        // The plain face drawn bold or slanted by the renderer is better than no text.
        opened.font = TTF_OpenFont((std::string(kFontFolder) + "DejaVuSans.ttf").c_str(), size);
        // Records the style the renderer must synthesize on the plain face.
        opened.missingStyle = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    }
    static bool reported = false;
    if (!opened.font && !reported) {
        reported = true;
        std::fprintf(stderr, "No text in the dialogs: the DejaVu fonts are missing from %s\n", kFontFolder);
    }
    // A failed open is cached too, with a null font, so the files are not tried again for that
    // key.
    return fonts[key] = opened;
}

}  // namespace

SDL_Surface* RenderText(const std::string& text, const TextStyle& style, int wrapWidth) {
    OpenedFont f = Open(style.size, style.bold, style.italic);
    if (!f.font) return nullptr;
    // Set on every call, since the cached font is shared by underlined and plain text of the same
    // size and weight.
    TTF_SetFontStyle(f.font, f.missingStyle | (style.underline ? TTF_STYLE_UNDERLINE : 0));
    // The 0xRRGGBB colour is split into bytes: 0x404040 gives 64, 64, 64, fully opaque.
    SDL_Color colour{static_cast<Uint8>((style.colour >> 16) & 0xFF), static_cast<Uint8>((style.colour >> 8) & 0xFF),
                     static_cast<Uint8>(style.colour & 0xFF), 255};
    if (!style.wrap) return TTF_RenderUTF8_Blended(f.font, text.c_str(), colour);
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
    TTF_SetFontWrappedAlign(f.font, style.centred ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
#endif
    return TTF_RenderUTF8_Blended_Wrapped(f.font, text.c_str(), colour, static_cast<Uint32>(wrapWidth));
}

int TextWidthOf(const std::string& text, const TextStyle& style) {
    OpenedFont f = Open(style.size, style.bold, style.italic);
    if (!f.font) return 0;
    TTF_SetFontStyle(f.font, f.missingStyle | (style.underline ? TTF_STYLE_UNDERLINE : 0));
    int w = 0, h = 0;
    // Width 0 when measuring fails, the same answer as when there is no font.
    if (TTF_SizeUTF8(f.font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}
