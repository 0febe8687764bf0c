/*
 * Keeps the chooser's state: the folder shown, its listed entries, the first row in view and the
 * selected index. OpenFolder rebuilds the list and resets both scroll and selection. ClickRow
 * either opens a folder through OpenFolder or selects or takes a picture. SelectedPath joins the
 * folder with the selected entry's name.
 */
#include "wizard/FileChooser.h"

#include <algorithm>
#include <cctype>


namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

bool FileChooser::IsPictureName(const std::string& name) {
    std::string lower = Lower(name);
    for (const char* ending : {".jpg", ".jpeg", ".jpe", ".bmp", ".gif", ".png"}) {
        std::string e = ending;
        // The name must be longer than the ending, so a file named just ".png" does not count as a
        // picture.
        if (lower.size() > e.size() && lower.compare(lower.size() - e.size(), e.size(), e) == 0) return true;
    }
    return false;
}

void FileChooser::OpenFolder(const fs::path& folder) {
    std::error_code ec;
    // If the path cannot be made absolute and canonical, the folder is kept as it was given.
    fs::path absolute = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    m_folder = absolute.empty() ? folder : absolute;
    m_entries.clear();
    m_first = 0;
    m_selected = -1;
    // A root gets no ".." entry, because its parent path is itself.
    if (m_folder.has_parent_path() && m_folder.parent_path() != m_folder) m_entries.push_back({"..", true});
    std::vector<Entry> folders, pictures;
    // Reading stops at the first error and keeps the entries read up to then.
    for (fs::directory_iterator it(m_folder, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Names starting with a dot are the hidden entries that are left out.
        if (name.empty() || name[0] == '.') continue;
        std::error_code typeError;
        if (it->is_directory(typeError)) folders.push_back({name, true});
        else if (IsPictureName(name)) pictures.push_back({name, false});
    }
    auto byName = [](const Entry& a, const Entry& b) { return Lower(a.name) < Lower(b.name); };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(pictures.begin(), pictures.end(), byName);
    m_entries.insert(m_entries.end(), folders.begin(), folders.end());
    m_entries.insert(m_entries.end(), pictures.begin(), pictures.end());
}

void FileChooser::ScrollRows(int by, int visibleRows) {
    // With 12 entries and 8 visible rows the first row stays within 0 to 4; with fewer entries
    // than rows it stays 0.
    int last = std::max(0, static_cast<int>(m_entries.size()) - visibleRows);
    m_first = std::clamp(m_first + by, 0, last);
}

bool FileChooser::ClickRow(int row) {
    int index = m_first + row;
    if (row < 0 || index >= static_cast<int>(m_entries.size())) return false;
    const Entry& e = m_entries[static_cast<size_t>(index)];
    if (e.folder) {
        OpenFolder(e.name == ".." ? m_folder.parent_path() : m_folder / e.name);
        return false;
    }
    // A second click on the selected picture takes it, and a click on another picture moves the
    // selection.
    if (m_selected == index) return true;
    m_selected = index;
    return false;
}

std::string FileChooser::SelectedPath() const {
    if (m_selected < 0 || m_selected >= static_cast<int>(m_entries.size())) return std::string();
    return (m_folder / m_entries[static_cast<size_t>(m_selected)].name).string();
}
