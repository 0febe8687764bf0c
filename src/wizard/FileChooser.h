#pragma once
// The wizard's own file chooser, for desktops without an open-file dialog: one folder at a time,
// its sub-folders and the pictures the wizard reads, chosen by mouse alone. A click on a folder
// opens it; a click on a picture selects it, and a second click on it (or Open) takes it.
#include <filesystem>
#include <string>
#include <vector>

class FileChooser {
public:
    struct Entry {
        std::string name;  // ".." for the folder above
        bool folder = false;
    };

    // Lists the folder (folders first, then pictures, each sorted without regard to case;
    // hidden entries left out). A folder that cannot be read lists nothing but the way up.
    void OpenFolder(const std::filesystem::path& folder);
    const std::filesystem::path& Folder() const { return m_folder; }
    const std::vector<Entry>& Entries() const { return m_entries; }

    int FirstRow() const { return m_first; }
    void ScrollRows(int by, int visibleRows);
    int Selected() const { return m_selected; }

    // A click on row (0 = the first row shown). True when it took a picture.
    bool ClickRow(int row);
    // The selected picture's full path; empty when none is selected.
    std::string SelectedPath() const;

    // Whether a file name has one of the picture endings (.jpg .jpeg .jpe .bmp .gif .png, any case).
    static bool IsPictureName(const std::string& name);

private:
    std::filesystem::path m_folder;
    std::vector<Entry> m_entries;
    int m_first = 0;
    int m_selected = -1;
};
