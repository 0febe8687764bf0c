#pragma once
// The desktop's own open-file dialog, through zenity where it is installed. The program waits
// for the dialog as for any modal dialog. The file name never passes through a shell: zenity is
// started with an argument vector and its answer read from a pipe.
#include <string>
#include <vector>

struct FileFilter {
    std::string text;                   // what the dialog shows, e.g. "Bitmap Files (*.bmp)"
    std::vector<std::string> patterns;  // e.g. "*.bmp"
};

enum class FileDialogAnswer { Chosen, Cancelled, Unavailable };

// Asks for an existing file; the first filter is selected. Unavailable when there is no such
// dialog on this desktop (no zenity, no display, or it could not start).
FileDialogAnswer AskDesktopForFile(const std::string& title, const std::vector<FileFilter>& filters, std::string* path);

// The argument vector given to zenity (without the program name), for the tests: the title, the
// filters in order with the upper-case spelling of each pattern added (the dialog's patterns
// heed case, camera files are often named .JPG).
std::vector<std::string> ZenityArguments(const std::string& title, const std::vector<FileFilter>& filters);
