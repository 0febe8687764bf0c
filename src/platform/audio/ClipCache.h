#pragma once
// Short sounds decoded whole, shared by every player that opens the same file, so switching an
// object's player back and forth between its sounds does not decode them again. The least
// recently used clips are dropped beyond a memory budget (players still holding one keep it).
// A clip is found again only while the file keeps the size and time it had when decoded.
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>

#include "platform/audio/AudioFormat.h"

class ClipCache {
public:
    explicit ClipCache(std::size_t budgetBytes = 64u << 20) : m_budget(budgetBytes) {}

    std::shared_ptr<const PcmClip> Find(const std::filesystem::path& path);
    void Put(const std::filesystem::path& path, std::shared_ptr<const PcmClip> clip);

    std::size_t Count() const { return m_entries.size(); }
    std::size_t Bytes() const { return m_bytes; }

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time{};
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        std::string path;
        Stamp stamp;
        std::shared_ptr<const PcmClip> clip;
    };
    static bool StampOf(const std::filesystem::path& path, Stamp* stamp);

    std::size_t m_budget;
    std::size_t m_bytes = 0;
    std::list<Entry> m_entries;  // most recently used first
};
