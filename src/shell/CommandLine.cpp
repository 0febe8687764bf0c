/*
 * Turns the argument list into a CommandLine and supplies the help text that describes the same
 * options. ParseCommandLine walks the arguments once, left to right: a flag sets its field, and an
 * option that takes a value also consumes the next argument. The first bad argument stops parsing,
 * writes a message into *error and gives nullopt. Options may repeat, and the last one wins.
 * Conflicting flags such as --windowed with --fullscreen are both kept here and are not resolved.
 */
#include "shell/CommandLine.h"

#include <cstdlib>

std::string UsageText() {
    return "Usage: buildaroo [options]\n"
           "  --help                 show this text\n"
           "  --version              show the version\n"
           "  --app-folder DIR       the folder holding Info\\ and the settings (default: the program's folder)\n"
           "  --data-dir DIR         keep the files the game writes (settings, progress) in DIR\n"
           "                         (default: the app folder when writable, else $XDG_DATA_HOME/buildaroo)\n"
           "  --windowed             play in a window\n"
           "  --fullscreen           play full screen, the picture scaled to fit\n"
           "  --skip-launcher        start the game at once with the saved settings\n"
           "  --headless             no window and no sound device; drawing goes to the back surface only\n"
           "  --virtual-time         run timers on a virtual clock that jumps to the next due time\n"
           "  --play FILE            play a user-action file (a relative name is in the app folder)\n"
           "  --record FILE          record the player's actions into FILE (a relative name is in the app folder)\n"
           "  --exit-after-play      end the game once the user-action file is played out\n"
           "  --screenshot FILE      write the last drawn frame as a BMP file at the end\n"
           "  --renderer NAME        draw with the accelerated renderer (particle effects shown) or the surface\n"
           "                         renderer for this run: accelerated or surface (default: Renderer.txt)\n"
           "  --verify               check every screen's content and report each problem with file and line\n"
           "  --calibrate-loading    time the loading steps of this start and rewrite Info\\TimeToLoad.txt\n"
           "                         from them, so later starts show the loading bar as it really goes\n"
           "  --trace-screens        print \"screen NAME\" on stdout at every screen change\n"
           "  --seed N               seed the random source with N\n"
           "  --max-time MS          end in order after MS milliseconds of clock time\n"
           "  --soak MINUTES         long play: change to every screen and use every tool there, round and\n"
           "                         round, for MINUTES of clock time, printing the resident memory and the\n"
           "                         open file handles every 10 minutes; then end in order\n";
}

// error is written without a null check whenever an argument is rejected, so callers must pass a
// real string.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string* error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Captures i by reference and advances it past the value, so the loop never reads the
        // value as an option; "--play" as the last argument gives "--play needs a value".
        auto value = [&](std::string* out) {
            if (i + 1 >= args.size()) {
                *error = a + " needs a value";
                return false;
            }
            *out = args[++i];
            return true;
        };
        // Holds the text of the numeric options only; the other options store their values
        // directly into cl.
        std::string v;
        // Only whole-argument matches count: "--help=1" or "--HELP" falls through to "unknown
        // option".
        if (a == "--help" || a == "-h") cl.help = true;
        else if (a == "--version") cl.version = true;
        else if (a == "--headless") cl.headless = true;
        else if (a == "--virtual-time") cl.virtualTime = true;
        else if (a == "--windowed") cl.windowed = true;
        else if (a == "--fullscreen") cl.fullScreen = true;
        else if (a == "--skip-launcher") cl.skipLauncher = true;
        else if (a == "--verify") cl.verify = true;
        else if (a == "--exit-after-play") cl.exitAfterPlay = true;
        else if (a == "--calibrate-loading") cl.calibrateLoading = true;
        else if (a == "--trace-screens") cl.traceScreens = true;
        else if (a == "--app-folder") { if (!value(&cl.appFolder)) return std::nullopt; }
        else if (a == "--data-dir") { if (!value(&cl.dataDir)) return std::nullopt; }
        else if (a == "--play") { if (!value(&cl.playFile)) return std::nullopt; }
        else if (a == "--record") { if (!value(&cl.recordFile)) return std::nullopt; }
        else if (a == "--screenshot") { if (!value(&cl.screenshotFile)) return std::nullopt; }
        else if (a == "--renderer") {
            if (!value(&cl.renderer)) return std::nullopt;
            // The value is already in cl.renderer when it is checked, but cl is dropped on
            // failure, so a bad name never escapes.
            if (cl.renderer != "accelerated" && cl.renderer != "surface") {
                *error = "--renderer needs accelerated or surface, not \"" + cl.renderer + "\"";
                return std::nullopt;
            }
        }
        else if (a == "--seed" || a == "--max-time" || a == "--soak") {
            if (!value(&v)) return std::nullopt;
            // strtol leaves end at the first character it could not use, so "12x" stops at 'x' and
            // is rejected, while a leading space (" 12") or a plus sign ("+12") is accepted.
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            // The empty check is needed because strtol on "" consumes nothing and leaves end on
            // the terminating '\0', which would pass the *end test as 0; "-3" is turned away by n
            // < 0.
            if (v.empty() || *end != '\0' || n < 0) {
                *error = a + " needs a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            // --max-time and --soak keep the full long, while the seed is narrowed to unsigned.
            if (a == "--seed") cl.seed = static_cast<unsigned>(n);
            else if (a == "--soak") cl.soakMinutes = n;
            else cl.maxMilliseconds = n;
        } else {
            *error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return cl;
}
