#pragma once
// Maps the program's file names onto the Linux file system.
//
// The program names files the Windows way: the app folder followed by a content path such as
// \Info\Lab\beaker.txt, with backslashes and without regard to case. Every component is matched
// against the directory listing without regard to case (listings are cached and dropped whenever
// the program itself changes a directory). A file or folder that does not exist yet keeps the
// spelling it was given; an existing one keeps its own.
//
// Files the program writes may be kept apart from the app folder (an installed, read-only
// tree): with a data folder set (see DataFolder.h), every file under the app folder is written
// at the same place under the data folder instead, and read from there when it exists there,
// else from the app folder. Names outside the app folder are never redirected.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class FileSystem {
public:
    explicit FileSystem(std::string appFolder);

    const std::string& AppFolder() const { return m_appFolder; }

    // Keeps written files apart from the app folder, in dataFolder (empty: in the app folder).
    void SetDataFolder(std::string dataFolder);
    // Where written files go: the data folder when set, else the app folder.
    const std::string& WriteFolder() const { return m_dataFolder.empty() ? m_appFolder : m_dataFolder; }
    bool KeepsWritesApart() const { return !m_dataFolder.empty(); }

    // The real path of a program file name for reading: app folder + content path, a content
    // path alone (starting with a backslash), or a plain absolute path. With a data folder, a
    // file that exists there is found there first.
    std::filesystem::path Locate(const std::string& name) const;
    // The real path a program file name is written to (or created, or locked) at. Anything that
    // writes a file by its real path (a bitmap saved by a back end, a lock file) asks here.
    std::filesystem::path LocateForWriting(const std::string& name) const;

    bool Exists(const std::string& name) const;
    bool IsDirectory(const std::string& name) const;
    // Deletes the file if it exists (read-only files too), in the data folder and in the app
    // folder, so a deleted save does not come back from under it. Never reports a missing file.
    void DeleteIfExists(const std::string& name);
    bool Copy(const std::string& from, const std::string& to);

    // Reads a single-byte text file into lines. Lines end with CR LF; LF alone and a last line
    // without an ending are accepted. nullopt when the file cannot be read.
    std::optional<std::vector<std::string>> ReadLines(const std::string& name) const;
    std::optional<std::string> ReadBytes(const std::string& name) const;

    // Writes lines, each ended with CR LF. The text goes to a temporary file beside the target
    // that is then renamed over it, so a crash never leaves half a file. Append mode adds to
    // the existing text (also through a temporary copy).
    bool WriteLines(const std::string& name, const std::vector<std::string>& lines, bool append = false);
    bool WriteBytes(const std::string& name, const std::string& bytes);
    // Adds lines (CR LF endings) to the end of a file in place, creating it if need be: one write
    // of the file system, whatever the file's length, for logs that grow while they are written.
    // A crash can only lose or cut short what this call adds.
    bool AppendLines(const std::string& name, const std::vector<std::string>& lines);

    // Names of the entries of a folder (the program's spelling on disk); with a data folder, its
    // entries first, then those of the app folder that it does not have.
    std::vector<std::string> List(const std::string& folder) const;

    // When the file was last written; nullopt when it does not exist.
    std::optional<std::filesystem::file_time_type> ModifiedTime(const std::string& name) const;

    // Told of every write that failed (the name as given, and why in plain words), so the
    // program can tell the player; the old file is intact whenever this is called.
    void SetWriteFailureListener(std::function<void(const std::string& name, const std::string& why)> listener) {
        m_onWriteFailure = std::move(listener);
    }

    // Forget every cached listing (after something outside the program changed the tree).
    void InvalidateCache() const { m_listings.clear(); }

private:
    // A name split into the folder it is relative to and the rest; underApp when that folder is
    // the app folder (so the data folder may stand in for it).
    struct Split {
        std::filesystem::path base;
        std::string rest;
        bool underApp = false;
    };
    Split SplitName(const std::string& name) const;
    std::filesystem::path ResolveIn(const std::filesystem::path& base, const std::string& rest, bool* exists) const;
    // For reading: the data folder's file when it exists, else the app folder's.
    std::filesystem::path Resolve(const std::string& name, bool* exists) const;
    const std::vector<std::string>& Listing(const std::filesystem::path& dir) const;
    void Invalidate(const std::filesystem::path& dir) const;

    std::string m_appFolder;
    std::string m_dataFolder;
    mutable std::map<std::string, std::vector<std::string>> m_listings;
    std::function<void(const std::string&, const std::string&)> m_onWriteFailure;
};

// The one way the program writes a whole file: the bytes go to a temporary file in the same
// folder, which is flushed to the disk and then renamed over the target (the folder is flushed
// too), so a crash, a kill or a full disk leaves either the old file or the new one, whole.
// A folder or an existing file whose permission bits deny writing is refused, as for any user:
// a tree made read-only is not written into by a game started as the superuser.
// On failure the target is untouched, the temporary file is gone, and why (if given) says what
// went wrong in plain words.
// For crash tests (tools/kill_campaign.sh) the environment variable BUILDAROO_SLOW_WRITES_MS=N
// pauses every write for N ms halfway through its temporary file, so that kills land inside
// writes often; unset, nothing waits.
bool WriteFileAtomically(const std::filesystem::path& target, const std::string& bytes, std::string* why = nullptr);

// The steps of an atomic write, for the test seam below.
enum class WriteStep { Create, Write, Sync, Rename };
// Test seam: consulted before each step of every atomic write. Return 0 to let the step run, or
// an errno value (ENOSPC, EACCES, EIO ...) to make it fail as the system would. Process-wide;
// nullptr removes it.
using WriteFault = std::function<int(WriteStep step, const std::filesystem::path& target)>;
void SetWriteFaultForTesting(WriteFault fault);

// Plain words for a failed write's errno value ("the disk is full", "no permission to write").
std::string WriteFailureWords(int error);
