#pragma once
// An ordered collection of items looked up by a name without regard to case. Insertion order is
// kept and is the search order; a second item under an existing name is refused. The engine's
// collections are small (tens to a few hundred items), so lookups are linear scans over keys
// lower-cased once when the item is added.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/StringProcedures.h"

template <class T>
class KeyedCollection {
public:
    struct Entry {
        std::string key;       // as given
        std::string lowerKey;  // for lookups
        T item;
    };

    // False (and nothing added) when an item with that name exists.
    bool Add(const std::string& key, T item) {
        std::string lower = ToLower(key);
        if (IndexOfLower(lower) != npos) return false;
        m_entries.push_back(Entry{key, std::move(lower), std::move(item)});
        return true;
    }
    T* Find(std::string_view key) {
        size_t at = IndexOf(key);
        return at == npos ? nullptr : &m_entries[at].item;
    }
    const T* Find(std::string_view key) const {
        size_t at = IndexOf(key);
        return at == npos ? nullptr : &m_entries[at].item;
    }
    bool Contains(std::string_view key) const { return IndexOf(key) != npos; }
    bool Remove(std::string_view key) {
        size_t at = IndexOf(key);
        if (at == npos) return false;
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }
    void Clear() { m_entries.clear(); }

    size_t Size() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    T& At(size_t index) { return m_entries[index].item; }
    const T& At(size_t index) const { return m_entries[index].item; }
    const std::string& KeyAt(size_t index) const { return m_entries[index].key; }

    // A copy of the items, for walks during which a callee may change the collection.
    std::vector<T> Items() const {
        std::vector<T> out;
        out.reserve(m_entries.size());
        for (const auto& e : m_entries) out.push_back(e.item);
        return out;
    }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    static constexpr size_t npos = static_cast<size_t>(-1);
    size_t IndexOf(std::string_view key) const { return IndexOfLower(ToLower(key)); }
    size_t IndexOfLower(const std::string& lower) const {
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].lowerKey == lower) return i;
        return npos;
    }
    std::vector<Entry> m_entries;
};
