#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <string_view>
#include <vector>

// Sets of paths for the scans' hundreds of thousands of items: Qt's string
// hash is slow on long paths, and a node per path costs more than the hash.
inline size_t pathHash(QStringView path)
{
    return std::hash<std::u16string_view>()(
        std::u16string_view(reinterpret_cast<const char16_t*>(path.data()), size_t(path.size())));
}

// Open addressing in one array; paths are only ever added. The hash can be
// worked out beforehand (on other threads) and handed in.
template <typename Key> class BasicPathSet
{
public:
    explicit BasicPathSet(size_t expected = 0) { reserve(expected); }

    // Room for count paths in all without growing.
    void reserve(size_t count)
    {
        size_t capacity = 16;
        while (capacity < count * 2)
            capacity *= 2;
        if (capacity > m_slots.size())
            rehash(capacity);
    }

    // True when the path was not in the set yet.
    bool insert(const Key& path) { return insert(path, pathHash(path)); }
    bool insert(const Key& path, size_t hash)
    {
        if ((m_count + 1) * 2 > m_slots.size())
            rehash(m_slots.size() * 2);
        const size_t tag = tagOf(hash);
        size_t at = tag & m_mask;
        for (; m_slots[at].tag != 0; at = (at + 1) & m_mask) {
            if (m_slots[at].tag == tag && QStringView(m_slots[at].key) == QStringView(path))
                return false;
        }
        m_slots[at].tag = tag;
        m_slots[at].key = path;
        ++m_count;
        return true;
    }

    bool contains(QStringView path) const { return contains(path, pathHash(path)); }
    bool contains(QStringView path, size_t hash) const
    {
        if (m_count == 0)
            return false;
        const size_t tag = tagOf(hash);
        for (size_t at = tag & m_mask; m_slots[at].tag != 0; at = (at + 1) & m_mask) {
            if (m_slots[at].tag == tag && QStringView(m_slots[at].key) == path)
                return true;
        }
        return false;
    }

    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }

private:
    struct Slot
    {
        size_t tag = 0; // the hash with its top bit set; 0 for a free slot
        Key key;
    };

    static size_t tagOf(size_t hash) { return hash | (size_t(1) << (sizeof(size_t) * 8 - 1)); }

    void rehash(size_t capacity)
    {
        std::vector<Slot> old(capacity);
        old.swap(m_slots);
        m_mask = capacity - 1;
        for (Slot& slot : old) {
            if (slot.tag == 0)
                continue;
            size_t at = slot.tag & m_mask;
            while (m_slots[at].tag != 0)
                at = (at + 1) & m_mask;
            m_slots[at].tag = slot.tag;
            m_slots[at].key = std::move(slot.key);
        }
    }

    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    size_t m_count = 0;
};

// Keeps its own copies of the paths.
using PathSet = BasicPathSet<QString>;
// Refers to paths the caller keeps, unchanged, for as long as the set lives.
using PathViewSet = BasicPathSet<QStringView>;
