/*
 * Gives loaders whole-file text streams plus the path helpers for content names. A TextStream
 * holds every line in memory. In Read mode it hands the lines out in order and keeps a 1-based
 * count for complaints. In Write and Append mode it collects lines and hands the whole text to
 * FileSystem when it is closed. ContentFiles decides whether a file opens at all and shows one
 * "not found" box when it does not. While it exists, it also teaches Diagnostics to show real
 * paths.
 */
#include "shell/ContentFiles.h"

#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "shell/Diagnostics.h"
#include "shell/StringProcedures.h"

TextStream::TextStream(std::string fileName, FileMode mode, FileSystem& fs, Diagnostics& diag,
                       std::vector<std::string> lines)
    : m_fileName(std::move(fileName)), m_mode(mode), m_fs(fs), m_diag(diag), m_lines(std::move(lines)) {
    // Write and Append start past their preloaded lines, so AtEndOfStream is true and LineNumber
    // reports the count already held.
    if (m_mode != FileMode::Read) m_next = m_lines.size();
}

// Write streams therefore commit even if the caller never calls Close; m_closed keeps an earlier
// Close from writing twice.
TextStream::~TextStream() { Close(); }

std::string TextStream::ReadLine() {
    if (m_next < m_lines.size()) return m_lines[m_next++];
    if (!m_pastEndReported) {
        m_pastEndReported = true;
        m_diag.Warn(m_fileName, static_cast<int>(m_lines.size()) + 1, "the file ends before its record is complete");
    }
    return std::string();
}

bool TextStream::BeginRecord(std::string& firstLine) {
    if (AtEndOfStream()) return false;
    firstLine = ReadLine();
    // A record needs a line after its first, so a first line that is the file's last ends reading.
    if (!AtEndOfStream()) return true;
    ReadLine();  // reports the record cut short; it is left out
    return false;
}

std::optional<double> TextStream::ReadNumber() {
    // Read before the line is consumed, because a read past the end has already been handled by
    // ReadLine and must not also be called "not a number".
    bool wasPastEnd = AtEndOfStream();
    std::string line = ReadLine();
    auto v = ParseNumber(line);
    if (!v && !wasPastEnd) Warn("expected a number, found \"" + line + "\"");
    return v;
}

// LineNumber equals the lines consumed so far, which is the 1-based number of the line just read.
void TextStream::Warn(const std::string& message) const { m_diag.Warn(m_fileName, LineNumber(), message); }

void TextStream::WriteLine(const std::string& line) {
    // Lines written to a Read stream are silently dropped.
    if (m_mode == FileMode::Read) return;
    m_lines.push_back(line);
}

bool TextStream::Close() {
    if (m_closed) return true;
    m_closed = true;
    if (m_mode == FileMode::Read) return true;
    // Append mode read the old lines in at open, so both modes write the whole text.
    bool ok = m_fs.WriteLines(m_fileName, m_lines, false);
    // Named where the write went: a file under the app folder may be written into the data folder.
    if (!ok) m_diag.Warn(m_fs.LocateForWriting(m_fileName).string(), 0, "could not be written");
    return ok;
}

ContentFiles::ContentFiles(FileSystem& fs, MessageBoxes& boxes, Diagnostics& diag)
    : m_fs(fs), m_boxes(boxes), m_diag(diag) {
    // People see real paths of this system, not the program's backslashed names.
    m_diag.SetPathShower([&fs](const std::string& name) {
        // Names without a backslash are shown as given; content names are mapped through
        // FileSystem::Locate.
        return name.find('\\') == std::string::npos ? name : fs.Locate(name).string();
    });
}

// Once this object is gone, Diagnostics shows names exactly as given.
ContentFiles::~ContentFiles() { m_diag.SetPathShower(nullptr); }

const std::string& ContentFiles::AppFolder() const { return m_fs.AppFolder(); }

std::unique_ptr<TextStream> ContentFiles::OpenContentFile(const std::string& fullName, FileMode mode, bool create) {
    // A directory with the requested name counts as a missing file.
    bool exists = m_fs.Exists(fullName) && !m_fs.IsDirectory(fullName);
    if (!exists && !create) {
        m_boxes.Show(kAppTitle, "File " + m_diag.ShownPath(fullName) + " not found");
        return nullptr;
    }
    std::vector<std::string> lines;
    // Write mode skips reading, so Close replaces the old text; Append loads it so new lines
    // follow it.
    if (exists && mode != FileMode::Write) {
        auto read = m_fs.ReadLines(fullName);
        // An existing file that cannot be read gets the same message as a missing one.
        if (!read) {
            m_boxes.Show(kAppTitle, "File " + m_diag.ShownPath(fullName) + " not found");
            return nullptr;
        }
        lines = std::move(*read);
    }
    // A missing file opened with create starts with no lines.
    return std::make_unique<TextStream>(fullName, mode, m_fs, m_diag, std::move(lines));
}

std::unique_ptr<TextStream> ContentFiles::OpenIfExists(const std::string& fullName) {
    // Checked first so that a missing file stays silent; the box can then show only if reading
    // fails.
    if (!ContentFileExists(fullName)) return nullptr;
    return OpenContentFile(fullName, FileMode::Read, false);
}

bool ContentFiles::ContentFileExists(const std::string& fullName) const {
    return m_fs.Exists(fullName) && !m_fs.IsDirectory(fullName);
}

void ContentFiles::DeleteIfExists(const std::string& fullName) { m_fs.DeleteIfExists(fullName); }

bool ContentFiles::CopyFile(const std::string& from, const std::string& to) { return m_fs.Copy(from, to); }

std::string ContentFiles::DirectoryOf(const std::string& path) const { return ::DirectoryOf(path, AppFolder()); }

std::string DirectoryOf(const std::string& path, const std::string& appFolder) {
    // Example: "C:\App\Info\Screens\a.txt" with app folder "C:\App" becomes "\Info\Screens\a.txt"
    // and then "\Info\Screens\".
    std::string p = SF_remove(path, appFolder);
    size_t at = p.rfind('\\');
    if (at == std::string::npos) return std::string();
    return p.substr(0, at + 1);
}

std::string ResolveDirectoryTokens(const std::string& directory, const std::string& path) {
    static const std::string kCurrent = "<CurrentDirectory>\\";
    static const std::string kPrevious = "<PreviousDirectory>\\";
    static const std::string kGlobal = "<GlobalDirectory>\\";
    // Example: directory "\Info\Screens\" and "<CurrentDirectory>\x.txt" give
    // "\Info\Screens\x.txt".
    if (ContainsNoCase(path, kCurrent)) return directory + SF_remove(path, kCurrent);
    if (ContainsNoCase(path, kPrevious)) {
        // Drops the directory's trailing backslash and cuts at the last backslash SF_InstrRev
        // finds; when it reports no position above 0, the parent is empty text.
        std::string trimmed = directory.empty() ? directory : directory.substr(0, directory.size() - 1);
        int at = SF_InstrRev(trimmed, "\\");
        std::string parent = at > 0 ? trimmed.substr(0, static_cast<size_t>(at)) : std::string();
        return parent + SF_remove(path, kPrevious);
    }
    // Example: "<GlobalDirectory>\b.txt" gives "\Info\GlobalReferences\b.txt".
    if (ContainsNoCase(path, kGlobal)) return std::string(kGlobalDirectory) + SF_remove(path, kGlobal);
    return path;
}

// "tool" goes before "cursor", so "penciltoolcursor" becomes "pencilcursor" and then "pencil".
std::string ToolFreeName(const std::string& objectName) { return SF_remove(SF_remove(objectName, "tool"), "cursor"); }

std::string SoundFileName(const std::string& fileName) { return SF_replace(fileName, ".wav", ".wma"); }
