/*
 * Keeps decoded clips in a list ordered by last use, each stored with the file's size and write
 * time at the moment it was put. Find drops an entry whose file has changed or can no longer be
 * read. Put replaces any entry for the same path, then evicts from the back while the total is
 * over budget.
 */
#include "platform/audio/ClipCache.h"

// Fails when either the size or the time cannot be read, so a missing file never matches a stored
// stamp.
bool ClipCache::StampOf(const std::filesystem::path& path, Stamp* stamp) {
    std::error_code ec;
    stamp->size = std::filesystem::file_size(path, ec);
    if (ec) return false;
    stamp->time = std::filesystem::last_write_time(path, ec);
    return !ec;
}

std::shared_ptr<const PcmClip> ClipCache::Find(const std::filesystem::path& path) {
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->path != path.native()) continue;
        Stamp now;
        // A stale entry is erased and nothing is returned, so the caller decodes again and Put
        // stores the fresh clip.
        if (!StampOf(path, &now) || !(now == it->stamp)) {
            m_bytes -= it->clip->Bytes();
            m_entries.erase(it);
            return nullptr;
        }
        // splice relinks the node without invalidating `it`, so the clip can still be returned
        // through it.
        m_entries.splice(m_entries.begin(), m_entries, it);
        return it->clip;
    }
    return nullptr;
}

void ClipCache::Put(const std::filesystem::path& path, std::shared_ptr<const PcmClip> clip) {
    Stamp stamp;
    if (!clip || !StampOf(path, &stamp)) return;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->path == path.native()) {
            m_bytes -= it->clip->Bytes();
            m_entries.erase(it);
            break;
        }
    }
    m_bytes += clip->Bytes();
    m_entries.push_front(Entry{path.native(), stamp, std::move(clip)});
    // Keep at least the clip just decoded, whatever its size.
    while (m_bytes > m_budget && m_entries.size() > 1) {
        m_bytes -= m_entries.back().clip->Bytes();
        m_entries.pop_back();
    }
}
