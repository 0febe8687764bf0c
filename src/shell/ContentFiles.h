#pragma once
// The content file procedures every loader uses: opening text files (with the one message for a
// missing file), the directory tokens of content paths, and the small name helpers.
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FileSystem;
class MessageBoxes;
class Diagnostics;

enum class FileMode { Read = 1, Write = 2, Append = 8 };

// A single-byte text file opened by OpenContentFile. Reading: the lines are numbered so that a
// loader can name the file and line in a complaint. Writing: lines are collected and written
// (CR LF endings, temporary file renamed over the target) by Close or when the stream goes away.
class TextStream {
public:
    TextStream(std::string fileName, FileMode mode, FileSystem& fs, Diagnostics& diag,
               std::vector<std::string> lines = {});
    ~TextStream();
    TextStream(const TextStream&) = delete;
    TextStream& operator=(const TextStream&) = delete;

    const std::string& FileName() const { return m_fileName; }
    bool AtEndOfStream() const { return m_next >= m_lines.size(); }
    // The next line. Past the end it reports the file once and returns an empty text.
    std::string ReadLine();
    // Starts the next multi-line record: false at the end of the file, and also (reporting the
    // record cut short) when its first line is the file's last, since a record needs more.
    bool BeginRecord(std::string& firstLine);
    // The next line as a number; text that is not a number is reported and gives nullopt.
    std::optional<double> ReadNumber();
    // Number of the line last read (1-based), 0 before the first.
    int LineNumber() const { return static_cast<int>(m_next); }
    const std::vector<std::string>& Lines() const { return m_lines; }

    // Reports a problem at the line last read.
    void Warn(const std::string& message) const;

    void WriteLine(const std::string& line);
    // Commits written lines. Returns false if the file could not be written.
    bool Close();

private:
    std::string m_fileName;
    FileMode m_mode;
    FileSystem& m_fs;
    Diagnostics& m_diag;
    std::vector<std::string> m_lines;
    size_t m_next = 0;
    bool m_pastEndReported = false;
    bool m_closed = false;
};

class ContentFiles {
public:
    ContentFiles(FileSystem& fs, MessageBoxes& boxes, Diagnostics& diag);
    ~ContentFiles();
    ContentFiles(const ContentFiles&) = delete;
    ContentFiles& operator=(const ContentFiles&) = delete;

    const std::string& AppFolder() const;
    // App folder followed by a content path.
    std::string FullName(const std::string& contentPath) const { return AppFolder() + contentPath; }

    // Opens an existing file, or creates it when create is true. A missing file without the
    // create flag shows "File <name> not found" and gives no stream.
    std::unique_ptr<TextStream> OpenContentFile(const std::string& fullName, FileMode mode, bool create);
    // The same without the message box: for files whose absence is normal.
    std::unique_ptr<TextStream> OpenIfExists(const std::string& fullName);
    bool ContentFileExists(const std::string& fullName) const;
    void DeleteIfExists(const std::string& fullName);
    bool CopyFile(const std::string& from, const std::string& to);
    // The directory of a path (see DirectoryOf below) with this app folder.
    std::string DirectoryOf(const std::string& path) const;

    FileSystem& Files() { return m_fs; }
    MessageBoxes& Boxes() { return m_boxes; }
    Diagnostics& Diag() { return m_diag; }

private:
    FileSystem& m_fs;
    MessageBoxes& m_boxes;
    Diagnostics& m_diag;
};

// Caption of the program's message boxes.
inline constexpr const char* kAppTitle = "Mediko";

// The text up to and including the last backslash, after the first occurrence of the app folder
// text has been removed; empty when there is no backslash.
std::string DirectoryOf(const std::string& path, const std::string& appFolder);
// Replaces the first directory token found ("<CurrentDirectory>\", "<PreviousDirectory>\",
// "<GlobalDirectory>\", tested in that order), at its first occurrence.
std::string ResolveDirectoryTokens(const std::string& directory, const std::string& path);
inline constexpr const char* kGlobalDirectory = "\\Info\\GlobalReferences\\";
// The name without its first "tool" and then its first "cursor".
std::string ToolFreeName(const std::string& objectName);
// The file name with its first ".wav" replaced by ".wma".
std::string SoundFileName(const std::string& fileName);
