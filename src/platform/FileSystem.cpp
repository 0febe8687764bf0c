/*
 * Maps the program's backslash, case-blind file names onto real paths, and does all reading and
 * writing of files. SplitName decides whether a name lies under the app folder. Resolve and
 * LocateForWriting then walk its components with ResolveIn, which matches each one against a
 * cached directory listing; for reads the data folder is tried before the app folder. Whole-file
 * writes go through WriteFileAtomically (temporary file, flush, rename) and then drop the cached
 * listings of the folders on the way, so later lookups see new entries. The listing cache is
 * shared by every lookup and has to be dropped whenever a folder changes.
 */
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Strings of different lengths never match. The cast to unsigned char keeps bytes above 127 within
// tolower's defined range, and only single-byte letters are folded.
bool SameNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Splits on both kinds of slash and drops empty components, so "\Info\\Lab/" gives {"Info","Lab"}
// and an empty path gives no parts.
std::vector<std::string> SplitComponents(const std::string& path) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

}  // namespace

// Trailing separators are stripped so that a content path starting with a backslash can follow the
// app folder directly; a lone "/" is kept, because the loop stops at one character.
FileSystem::FileSystem(std::string appFolder) : m_appFolder(std::move(appFolder)) {
    while (m_appFolder.size() > 1 && (m_appFolder.back() == '/' || m_appFolder.back() == '\\'))
        m_appFolder.pop_back();
}

// Reads a folder once and caches its entry names under the path's string form. A missing or
// unreadable folder caches an empty list, so lookups in it find nothing until Invalidate or
// InvalidateCache drops the entry. The returned reference stays valid until that entry is erased.
const std::vector<std::string>& FileSystem::Listing(const fs::path& dir) const {
    auto key = dir.string();
    auto it = m_listings.find(key);
    if (it != m_listings.end()) return it->second;
    std::vector<std::string> names;
    std::error_code ec;
    // Stops at the first error and keeps the names read so far.
    for (fs::directory_iterator d(dir, ec), end; !ec && d != end; d.increment(ec))
        names.push_back(d->path().filename().string());
    return m_listings.emplace(key, std::move(names)).first->second;
}

// Uses the same string key as Listing, so the path must be spelled the way ResolveIn built it.
void FileSystem::Invalidate(const fs::path& dir) const {
    m_listings.erase(dir.string());
}

// With app folder /g: "/g\Info\a.txt" gives base /g and rest "\Info\a.txt"; "\Info\a.txt" and a
// bare "a.txt" are both relative to /g; "/tmp/x" gives base "/" and is never redirected to the
// data folder.
FileSystem::Split FileSystem::SplitName(const std::string& name) const {
    if (name.rfind(m_appFolder, 0) == 0 && !m_appFolder.empty()) return {m_appFolder, name.substr(m_appFolder.size()), true};
    if (!name.empty() && name[0] == '\\') return {m_appFolder, name, true};
    if (!name.empty() && name[0] == '/') return {"/", name.substr(1), false};
    return {m_appFolder, name, true};
}

// Builds the path one component at a time, using the on-disk spelling found in the parent's
// listing. "." is skipped, and ".." takes the parent of what has been built so far without
// consulting any listing.
fs::path FileSystem::ResolveIn(const fs::path& base, const std::string& rest, bool* exists) const {
    bool allExist = true;
    fs::path cur = base;
    for (const auto& part : SplitComponents(rest)) {
        if (part == ".") continue;
        if (part == "..") {
            cur = cur.parent_path();
            continue;
        }
        std::string match;
        // After a missing component nothing further is looked up, so no empty listing gets cached
        // for a folder that may be created later; the remaining components keep the spelling they
        // were given.
        if (allExist) {
            const auto& names = Listing(cur);
            // An exact match wins over a case-insensitive one when both exist.
            for (const auto& n : names)
                if (n == part) { match = n; break; }
            if (match.empty())
                for (const auto& n : names)
                    if (SameNoCase(n, part)) { match = n; break; }
        }
        if (match.empty()) {
            allExist = false;
            match = part;
        }
        cur /= match;
    }
    // A final existence check is still needed, because a cached listing may be stale and ".."
    // steps are never checked against one.
    if (exists) {
        std::error_code ec;
        *exists = allExist && fs::exists(cur, ec);
    }
    return cur;
}

// For a name under the app folder, a copy in the data folder is used only when every component
// exists there; otherwise exists reports on the app folder's copy.
fs::path FileSystem::Resolve(const std::string& name, bool* exists) const {
    Split s = SplitName(name);
    if (s.underApp && !m_dataFolder.empty()) {
        bool inData = false;
        fs::path p = ResolveIn(m_dataFolder, s.rest, &inData);
        if (inData) {
            if (exists) *exists = true;
            return p;
        }
    }
    return ResolveIn(s.base, s.rest, exists);
}

// Writes go to the data folder whenever one is set, even when the file so far exists only in the
// app folder.
fs::path FileSystem::LocateForWriting(const std::string& name) const {
    Split s = SplitName(name);
    return ResolveIn(s.underApp && !m_dataFolder.empty() ? fs::path(m_dataFolder) : s.base, s.rest, nullptr);
}

void FileSystem::SetDataFolder(std::string dataFolder) {
    while (dataFolder.size() > 1 && (dataFolder.back() == '/' || dataFolder.back() == '\\')) dataFolder.pop_back();
    // A data folder equal to the app folder is stored as empty, so writes do not count as kept
    // apart. All listings are dropped because lookups now start from a different base.
    m_dataFolder = dataFolder == m_appFolder ? std::string() : std::move(dataFolder);
    m_listings.clear();
}

fs::path FileSystem::Locate(const std::string& name) const { return Resolve(name, nullptr); }

bool FileSystem::Exists(const std::string& name) const {
    bool exists = false;
    Resolve(name, &exists);
    return exists;
}

bool FileSystem::IsDirectory(const std::string& name) const {
    std::error_code ec;
    return fs::is_directory(Locate(name), ec);
}

// Each base is resolved on its own, so a copy that is missing in one folder does not stop deletion
// in the other.
void FileSystem::DeleteIfExists(const std::string& name) {
    Split s = SplitName(name);
    std::vector<fs::path> bases{s.base};
    if (s.underApp && !m_dataFolder.empty()) bases.insert(bases.begin(), fs::path(m_dataFolder));
    for (const auto& base : bases) {
        bool exists = false;
        fs::path p = ResolveIn(base, s.rest, &exists);
        if (!exists) continue;
        std::error_code ec;
        // The owner's write bit is added before removal; errors from both calls are ignored, and
        // the parent's listing is dropped so the deleted name is not found again.
        fs::permissions(p, fs::perms::owner_write, fs::perm_options::add, ec);
        fs::remove(p, ec);
        Invalidate(p.parent_path());
    }
}

// Copies through memory; the target goes wherever LocateForWriting places it.
bool FileSystem::Copy(const std::string& from, const std::string& to) {
    auto bytes = ReadBytes(from);
    if (!bytes) return false;
    return WriteBytes(to, *bytes);
}

std::optional<std::string> FileSystem::ReadBytes(const std::string& name) const {
    bool exists = false;
    fs::path p = Resolve(name, &exists);
    if (!exists) return std::nullopt;
    // A name that resolves to a folder (an empty file name in the content) is no file.
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// "a\r\nb\nc" gives {"a","b","c"}, and "a\r\n\r\n" gives {"a",""}. A CR that is not followed by LF
// stays in the line, and an empty file gives no lines.
std::optional<std::vector<std::string>> FileSystem::ReadLines(const std::string& name) const {
    auto bytes = ReadBytes(name);
    if (!bytes) return std::nullopt;
    std::vector<std::string> lines;
    std::string cur;
    const std::string& b = *bytes;
    for (size_t i = 0; i < b.size(); ++i) {
        char c = b[i];
        if (c == '\n') {
            lines.push_back(cur);
            cur.clear();
        } else if (c == '\r' && i + 1 < b.size() && b[i + 1] == '\n') {
            // CR LF: the LF ends the line on the next step.
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

namespace {

// Function-local static, so the seam exists before the first write whatever the order of static
// initialisation.
WriteFault& InjectedFault() {
    static WriteFault fault;
    return fault;
}

// errno of the injected fault for this step, else 0.
int Injected(WriteStep step, const fs::path& target) {
    const WriteFault& fault = InjectedFault();
    return fault ? fault(step, target) : 0;
}

// Read from the environment once, on first use. Negative values become zero, and text that is not
// a number gives zero through atoi.
int SlowWriteMs() {
    static const int ms = [] {
        const char* v = std::getenv("BUILDAROO_SLOW_WRITES_MS");
        return v ? std::max(0, std::atoi(v)) : 0;
    }();
    return ms;
}

// The permission bits that apply to this user deny writing (checked by the bits, so that the
// superuser is refused too).
bool BitsDenyWriting(const fs::path& p) {
    // A failed stat, such as a target that does not exist yet, denies nothing. The owner, group or
    // other bits are chosen by the effective user and group ids.
    struct stat st{};
    if (::stat(p.c_str(), &st) != 0) return false;
    if (st.st_uid == ::geteuid()) return (st.st_mode & S_IWUSR) == 0;
    if (st.st_gid == ::getegid()) return (st.st_mode & S_IWGRP) == 0;
    return (st.st_mode & S_IWOTH) == 0;
}

// Retries after a signal interrupts the write. A write that makes no progress is reported as
// ENOSPC, so the caller still has an errno to put into words.
bool WriteAll(int fd, const char* at, size_t left) {
    while (left > 0) {
        ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        at += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes a finished rename durable: the folder's entry is flushed as well as the file.
void SyncFolder(const fs::path& folder) {
    // A folder that cannot be opened is skipped, and the fsync result is ignored: the rename has
    // already taken effect, so the write counts as done.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void SetWriteFaultForTesting(WriteFault fault) { InjectedFault() = std::move(fault); }

std::string WriteFailureWords(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EACCES:
    case EPERM: return "there is no permission to write there";
    case EROFS: return "the disk is read-only";
    default: return std::strerror(error);
    }
}

// The order of steps is: make folders, check permissions, create the temporary file, write, fsync,
// close, rename, flush the folder. The fail lambda closes and unlinks only what exists so far, and
// the target is not touched before the rename.
bool WriteFileAtomically(const fs::path& target, const std::string& bytes, std::string* why) {
    const fs::path folder = target.parent_path();
    std::error_code ec;
    // An error here is ignored; a folder that could not be made shows up as a failure to open the
    // temporary file.
    fs::create_directories(folder, ec);
    fs::path tmp = target;
    // The process id keeps two running copies apart; for example, save.txt is written as
    // save.txt.tmp1234.
    tmp += ".tmp" + std::to_string(::getpid());
    int fd = -1;
    bool created = false;
    auto fail = [&](int error) {
        if (fd >= 0) ::close(fd);
        if (created) ::unlink(tmp.c_str());
        if (why) *why = WriteFailureWords(error);
        return false;
    };
    if (int e = Injected(WriteStep::Create, target)) return fail(e);
    if (BitsDenyWriting(folder) || BitsDenyWriting(target)) return fail(EACCES);
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(errno);
    created = true;
    if (int e = Injected(WriteStep::Write, target)) return fail(e);
    // With the pause set, 10 bytes go out as 5, then the pause, then 5. Unset, half is the whole
    // size and the second write is skipped.
    const size_t half = SlowWriteMs() > 0 ? bytes.size() / 2 : bytes.size();
    if (!WriteAll(fd, bytes.data(), half)) return fail(errno);
    if (half < bytes.size()) {
        ::usleep(static_cast<useconds_t>(SlowWriteMs()) * 1000);
        if (!WriteAll(fd, bytes.data() + half, bytes.size() - half)) return fail(errno);
    }
    if (int e = Injected(WriteStep::Sync, target)) return fail(e);
    // Flushed before the rename: the name never points at a file whose text is not on the disk.
    if (::fsync(fd) != 0) return fail(errno);
    // fd is reset before the result is checked, so fail does not close it a second time.
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail(errno);
    if (int e = Injected(WriteStep::Rename, target)) return fail(e);
    // rename replaces the target in one step only within one file system, which is why the
    // temporary file sits beside the target.
    if (::rename(tmp.c_str(), target.c_str()) != 0) return fail(errno);
    SyncFolder(folder);
    return true;
}

bool FileSystem::WriteBytes(const std::string& name, const std::string& bytes) {
    fs::path p = LocateForWriting(name);
    std::string why;
    bool ok = WriteFileAtomically(p, bytes, &why);
    // Listings are dropped even after a failed write, because create_directories may have made
    // folders before the failure.
    if (!ok && m_onWriteFailure) m_onWriteFailure(name, why);
    // The folders on the way may be new too (up to the folder written into).
    const size_t root = std::min(m_appFolder.size(), WriteFolder().size());
    for (fs::path d = p.parent_path(); !d.empty() && d != d.root_path(); d = d.parent_path()) {
        Invalidate(d);
        if (d.string().size() <= root) break;
    }
    return ok;
}

// Append mode rewrites the whole file from the old text; a missing old file just starts fresh. If
// the last old line has no ending, CR LF is added first, so the new lines do not join it.
bool FileSystem::WriteLines(const std::string& name, const std::vector<std::string>& lines, bool append) {
    std::string bytes;
    if (append) {
        if (auto old = ReadBytes(name)) {
            bytes = *old;
            if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
        }
    }
    for (const auto& l : lines) {
        bytes += l;
        bytes += "\r\n";
    }
    return WriteBytes(name, bytes);
}

bool FileSystem::AppendLines(const std::string& name, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& l : lines) {
        bytes += l;
        bytes += "\r\n";
    }
    // Builds all the text first so it goes out in as few writes as possible; O_APPEND puts each
    // write at the file's current end.
    fs::path p = Locate(name);
    std::error_code ec;
    // Checked before opening, because O_CREAT may create the file; only then is the folder's
    // cached listing stale and dropped.
    bool existed = fs::exists(p, ec);
    int fd = ::open(p.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* at = bytes.data();
    size_t left = bytes.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as a failure here, and errno is left as it was.
        if (n <= 0) {
            ok = false;
            break;
        }
        at += n;
        left -= static_cast<size_t>(n);
    }
    if (::close(fd) != 0) ok = false;
    if (!existed) Invalidate(p.parent_path());
    return ok;
}

// Goes through Resolve, so when the data folder has a copy, that copy's time is the one returned.
std::optional<fs::file_time_type> FileSystem::ModifiedTime(const std::string& name) const {
    bool exists = false;
    fs::path p = Resolve(name, &exists);
    if (!exists) return std::nullopt;
    std::error_code ec;
    auto t = fs::last_write_time(p, ec);
    if (ec) return std::nullopt;
    return t;
}

// Duplicates are judged without regard to case, so "Save.txt" in the data folder hides "save.txt"
// in the app folder. The data folder's listing is used only when the whole folder path exists
// there.
std::vector<std::string> FileSystem::List(const std::string& folder) const {
    Split s = SplitName(folder);
    std::vector<std::string> names;
    if (s.underApp && !m_dataFolder.empty()) {
        bool inData = false;
        fs::path p = ResolveIn(m_dataFolder, s.rest, &inData);
        if (inData) names = Listing(p);
    }
    for (const auto& n : Listing(ResolveIn(s.base, s.rest, nullptr))) {
        bool seen = false;
        for (const auto& m : names) seen = seen || SameNoCase(m, n);
        if (!seen) names.push_back(n);
    }
    return names;
}
