/*
 * Writes a small playable game into a TempAppFolder: the content text files the loaders read, plus
 * a solid-colour 24-bit BMP for every picture. WriteScreen and WriteObject each lay down one
 * item's chain of files, a description, data, states, animation, frames, script list and main
 * script, linked by <CurrentDirectory> references so each item stays inside its own folder.
 * WriteAll builds the game from them, an intro screen that leads to a hall with a door and a
 * wrench, a room with a patient, and the tools and cursors screens with their global objects, then
 * overwrites a few generated files where an item needs more than the common shape.
 */
#include "support/MiniGame.h"

#include <cstdint>

#include "shell/TaskScriptVariants.h"

namespace {
// Appends v little-endian, lowest byte first, as BMP fields require; 54 becomes the bytes 36 00 00
// 00.
void Put32(std::string& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& b, std::uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
}
// a is taken by value and returned with b appended, so a call never changes the caller's vector.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}  // namespace

// The 54 bytes before the pixels are the 14-byte file header and the 40-byte info header of an
// uncompressed 24-bit bitmap.
void WriteSolidBmp(TempAppFolder& app, const std::string& relative, int width, int height, Colour c) {
    // Each row is 3 bytes per pixel rounded up to a multiple of 4: width 5 needs 15 bytes and
    // takes 16, width 800 takes 2400.
    int rowBytes = (width * 3 + 3) & ~3;
    std::string b;
    b += "BM";
    // Total file size: for 800x600, 54 + 2400 * 600 = 1440054 bytes.
    Put32(b, static_cast<std::uint32_t>(54 + rowBytes * height));
    Put32(b, 0);
    Put32(b, 54);
    Put32(b, 40);
    Put32(b, static_cast<std::uint32_t>(width));
    // A positive height means rows are stored bottom to top, which makes no difference when every
    // row is the same.
    Put32(b, static_cast<std::uint32_t>(height));
    Put16(b, 1);
    Put16(b, 24);
    // Compression 0 means raw pixels; the size that follows counts the padded rows.
    Put32(b, 0);
    Put32(b, static_cast<std::uint32_t>(rowBytes * height));
    // Horizontal and vertical resolution in pixels per metre, then zero for colours used and
    // colours important.
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, 0);
    Put32(b, 0);
    std::string row;
    for (int x = 0; x < width; ++x) {
        // Pixels are stored blue, green, red.
        row += static_cast<char>(c.b);
        row += static_cast<char>(c.g);
        row += static_cast<char>(c.r);
    }
    // Pads the row with zero bytes up to rowBytes.
    row.resize(static_cast<size_t>(rowBytes), '\0');
    for (int y = 0; y < height; ++y) b += row;
    app.WriteRaw(relative, b);
}

void MiniGame::WriteScreen(const std::string& name, const std::string& type, Colour colour,
                           const std::vector<std::string>& script, const std::vector<std::string>& children) {
    std::string dir = "Info/screens/" + name + "/";
    // The picture path in anim.txt is rooted at the app folder in backslash form, unlike the
    // <CurrentDirectory> references in the other files.
    std::string cdir = "\\Info\\screens\\" + name + "\\";
    // children.txt is only named, and written further down, when the screen has children;
    // otherwise the description says nothing.
    m_app.Write(dir + name + ".txt", {type, name, "0", "0", "800", "600", "<CurrentDirectory>\\data.txt",
                                      children.empty() ? "nothing" : "<CurrentDirectory>\\children.txt", ""});
    m_app.Write(dir + "data.txt", {"<CurrentDirectory>\\states.txt", "<CurrentDirectory>\\anim.txt", "nothing",
                                   "<CurrentDirectory>\\scripts.txt", "nothing"});
    m_app.Write(dir + "states.txt", {"default", "nothing", "bg", "main", "0", "0"});
    m_app.Write(dir + "anim.txt", {cdir + "bg.bmp", "<CurrentDirectory>\\frames.txt", "bg", "100", "nonloop", "nothing",
                                   "f1", "statedone"});
    m_app.Write(dir + "frames.txt", {"f1", "nothing", "0", "0", "0", "0", "800", "600", "x"});
    m_app.Write(dir + "scripts.txt", {"main", "<CurrentDirectory>\\main.txt", "x"});
    m_app.Write(dir + "main.txt", script);
    if (!children.empty()) m_app.Write(dir + "children.txt", children);
    WriteSolidBmp(m_app, dir + "bg.bmp", 800, 600, colour);
}

void MiniGame::WriteObject(const std::string& folder, const std::string& type, const std::string& name, int w, int h,
                           Colour colour, const std::vector<std::string>& states, const std::vector<std::string>& script) {
    std::string dir = folder + "/" + name + "/";
    m_app.Write(dir + name + ".txt", {type, name, "0", "0", std::to_string(w), std::to_string(h),
                                      "<CurrentDirectory>\\data.txt", "nothing", ""});
    m_app.Write(dir + "data.txt", {"<CurrentDirectory>\\states.txt", "<CurrentDirectory>\\anim.txt", "nothing",
                                   "<CurrentDirectory>\\scripts.txt", "nothing"});
    std::vector<std::string> stateLines;
    // Each state adds a six-line record using the still animation and the main script, so two
    // states give twelve lines.
    for (const auto& s : states) stateLines = Concat(stateLines, {s, "nothing", "still", "main", "0", "0"});
    m_app.Write(dir + "states.txt", stateLines);
    m_app.Write(dir + "anim.txt", {"<CurrentDirectory>\\pic.bmp", "<CurrentDirectory>\\frames.txt", "still", "100",
                                   "nonloop", "nothing", "f1", "statedone"});
    m_app.Write(dir + "frames.txt", {"f1", "nothing", "stable", "stable", "0", "0", std::to_string(w), std::to_string(h), "x"});
    m_app.Write(dir + "scripts.txt", {"main", "<CurrentDirectory>\\main.txt", "x"});
    m_app.Write(dir + "main.txt", script);
    WriteSolidBmp(m_app, dir + "pic.bmp", w, h, colour);
}

void MiniGame::WriteAll() {
    // Both versions of every task script, so installing them at start always succeeds.
    for (std::string base : TaskScriptBases()) {
        // TaskScriptBases gives backslash paths; they are turned into forward slashes and their
        // leading separator dropped to make them relative to the app folder.
        for (char& c : base) if (c == '\\') c = '/';
        m_app.Write(base.substr(1) + "safemode.txt", {"runstate easy"});
        m_app.Write(base.substr(1) + "normalmode.txt", {"runstate normal"});
    }
    m_app.Write("Info/screens.txt", {"\\Info\\screens\\introscreen\\introscreen.txt", "\\Info\\screens\\hall1\\hall1.txt",
                                     "\\Info\\screens\\room1\\room1.txt", "\\Info\\screens\\tools\\tools.txt",
                                     "\\Info\\screens\\cursors\\cursors.txt"});
    m_app.Write("Info/globalgameobjects.txt", {"\\Info\\global\\handcursor\\handcursor.txt",
                                               "\\Info\\global\\wrenchcursor\\wrenchcursor.txt",
                                               "\\Info\\global\\wrenchtool\\wrenchtool.txt"});
    m_app.Write("Info/globalHotspotobjects.txt", {});
    m_app.Write("Info/globalsoundstates.txt", {});
    m_app.Write("Info/globalscriptstates.txt", {});
    m_app.Write("Info/globalpictures.txt", {});
    // The intro's script runs mtp cs_hall1 on any action matching *mouseclick.
    WriteScreen("introscreen", "hall", kIntro, {"if action = *mouseclick", "mtp cs_hall1", "endif"}, {});
    WriteScreen("hall1", "hall", kHall, {}, {"\\Info\\objects\\door\\door.txt xpos_100 ypos_100",
                                             "\\Info\\objects\\wrench\\wrench.txt xpos_500 ypos_100"});
    WriteScreen("room1", "hall", kRoom, {}, {"\\Info\\objects\\hull\\hull.txt xpos_300 ypos_200"});
    WriteScreen("tools", "hall", kBlank, {}, {});
    // The exit dialog starts hidden through visible_off.
    WriteScreen("cursors", "overlay", kBlank, {}, {"\\Info\\objects\\exitdialog\\exitdialog.txt xpos_200 ypos_200 visible_off"});
    // The tools and cursors screens only draw their children: no full-screen background.
    m_app.Write("Info/screens/tools/anim.txt", {"nothing"});
    m_app.Write("Info/screens/tools/states.txt", {"default", "nothing", "nothing", "main", "0", "0"});
    m_app.Write("Info/screens/cursors/anim.txt", {"nothing"});
    m_app.Write("Info/screens/cursors/states.txt", {"default", "nothing", "nothing", "main", "0", "0"});

    // "*mouseclick" would also match the "nothandmouseclick" of a miss: name the hit exactly.
    WriteObject("Info/objects", "button", "door", 200, 300, {200, 160, 40}, {"default"},
                {"if action = handmouseclick", "mtp cs_room1", "endif"});
    // The pick-up asks the tools bar for the tool; the answer runs its "toolwon" script.
    WriteObject("Info/objects", "button", "wrench", 100, 100, {90, 90, 200}, {"default"},
                {"if action = handmouseclick", "mtp tool_wrench", "endif"});
    // Replaces the scripts.txt WriteObject wrote, adding the toolwon script beside main; it must
    // follow that call.
    m_app.Write("Info/objects/wrench/scripts.txt", {"main", "<CurrentDirectory>\\main.txt", "x", "toolwon",
                                                    "<CurrentDirectory>\\toolwon.txt", "x"});
    m_app.Write("Info/objects/wrench/toolwon.txt", {"mtp toscreen_tools_addglobalobj_wrenchtool"});
    // The states given here are overwritten just below by a states file that adds better2-owww and
    // gives only default, better1 and wave the main script.
    WriteObject("Info/objects", "patient", "hull", 200, 200, {150, 150, 150},
                {"default", "better1", "better2", "default-owww", "better1-owww", "wave"},
                {"if action = wrenchmouseclick", "change <incrementstate>", "elseif action = handmouseclick",
                 "runstate wave", "endif"});
    // Every healing stage has its "-owww" state: not looping, no script. The last stage is whole:
    // no script, so the wrench asks for no stage after it.
    m_app.Write("Info/objects/hull/states.txt",
                {"default", "nothing", "still", "main", "0", "0", "better1", "nothing", "still", "main", "0", "0",
                 "better2", "nothing", "still", "nothing", "0", "0", "default-owww", "nothing", "still", "nothing", "0", "0",
                 "better1-owww", "nothing", "still", "nothing", "0", "0", "better2-owww", "nothing", "still", "nothing", "0",
                 "0", "wave", "nothing", "still", "main", "0", "0"});
    WriteObject("Info/objects", "dialog", "exitdialog", 300, 150, {250, 250, 250}, {"default"},
                {"if action = handmouseclick", "mtp exitgame", "endif"});
    // The launcher's character.
    WriteObject("Info/rolemodel", "doctor", "robo", 120, 200, {240, 120, 40}, {"default"}, {});
    // A description at the rolemodel level whose data path goes through the robo folder, since
    // <CurrentDirectory> there is Info/rolemodel.
    m_app.Write("Info/rolemodel/patientobj.txt", {"doctor", "robo", "0", "0", "120", "200",
                                                  "<CurrentDirectory>\\robo\\data.txt", "nothing", ""});
    WriteObject("Info/global", "button", "handcursor", 16, 16, {255, 255, 0}, {"default"}, {});
    WriteObject("Info/global", "button", "wrenchcursor", 16, 16, {0, 255, 255}, {"default"}, {});
    // A hand click on the tool runs mtp cursor_wrench.
    WriteObject("Info/global", "tool", "wrenchtool", 60, 60, {0, 200, 200}, {"default"},
                {"if action = handmouseclick", "mtp cursor_wrench", "endif"});
}
