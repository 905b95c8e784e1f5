#include "game/conversation/TalkSceneIndex.h"

#include <algorithm>
#include <bit>

#include "game/conversation/UnalignedWords.h"

using talk_scene_detail::Load4;
using talk_scene_detail::Load8;

// Most values are short names: they are hashed a word or two at a time,
// inline, where a library hash would cost a call and a loop per value.
std::uint64_t TalkSceneIndex::Hash(std::string_view value) {
    constexpr std::uint64_t kOdd = 0x9e3779b97f4a7c15;
    const char* p = value.data();
    std::size_t n = value.size();
    std::uint64_t h = n * kOdd;
    for (; n > 16; p += 16, n -= 16) h = std::rotl((h ^ Load8(p)) * kOdd, 29) ^ Load8(p + 8);
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    if (n >= 8) {
        a = Load8(p);
        b = Load8(p + n - 8);  // overlaps the first word when shorter than 16
    } else if (n >= 4) {
        a = Load4(p);
        b = Load4(p + n - 4);
    } else if (n > 0) {
        a = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8 |
            static_cast<unsigned char>(p[n - 1]) << 16;
    }
    h = std::rotl((h ^ a) * kOdd, 29) ^ b;
    // The table takes the low bits: every bit of the value must reach them.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccd;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53;
    h ^= h >> 33;
    return h;
}

const TalkSceneIndex::Chain* TalkSceneIndex::Find(std::uint64_t hash) const {
    if (m_chains.empty()) return nullptr;
    const std::size_t mask = m_chains.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Chain& chain = m_chains[i];
        if (chain.newest == kEnd) return nullptr;
        if (chain.hash == hash) return &chain;
    }
}

void TalkSceneIndex::Reserve(std::size_t more) {
    if ((m_chainCount + more) * 2 <= m_chains.size()) return;
    // Four times the room at a time: a file read anew brings thousands of
    // values, and each growth moves every chain.
    std::size_t size = std::max<std::size_t>(64, m_chains.size());
    while ((m_chainCount + more) * 2 > size) size *= 4;
    std::vector<Chain> old(size);
    old.swap(m_chains);
    const std::size_t mask = m_chains.size() - 1;
    for (const Chain& chain : old) {
        if (chain.newest == kEnd) continue;
        std::size_t i = chain.hash & mask;
        while (m_chains[i].newest != kEnd) i = (i + 1) & mask;
        m_chains[i] = chain;
    }
}

inline TalkSceneIndex::Chain& TalkSceneIndex::Insert(std::uint64_t hash) {
    const std::size_t mask = m_chains.size() - 1;
    std::size_t i = hash & mask;
    while (m_chains[i].newest != kEnd && m_chains[i].hash != hash) i = (i + 1) & mask;
    Chain& chain = m_chains[i];
    if (chain.newest == kEnd) {
        chain.hash = hash;
        ++m_chainCount;
    }
    return chain;
}

void TalkSceneIndex::Add(const SceneRecord& record, std::uint32_t position) {
    // The hashes of a few fields first, then their slots: the table is
    // larger than the cache, and the probes of one batch overlap.
    constexpr std::size_t kBatch = 16;
    std::uint64_t hashes[kBatch];
    for (auto field = record.begin(); field != record.end();) {
        if ((m_chainCount + kBatch) * 2 > m_chains.size()) Reserve(kBatch);
        const std::size_t mask = m_chains.size() - 1;
        std::size_t count = 0;
        for (; field != record.end() && count < kBatch; ++field) {
            // An empty name finds nothing, so empty values need no entry.
            if (field->second.empty()) continue;
            hashes[count] = Hash(field->second);
            __builtin_prefetch(&m_chains[hashes[count] & mask], 1);
            ++count;
        }
        for (std::size_t k = 0; k < count; ++k) {
            Chain& chain = Insert(hashes[k]);
            // Twice the same value in one record (or a shared hash) still
            // lists the record once.
            if (chain.newest != kEnd && chain.newestPosition == position) continue;
            m_links.push_back({position, chain.newest});
            chain.newest = static_cast<std::uint32_t>(m_links.size() - 1);
            chain.newestPosition = position;
        }
    }
    m_size = position + 1;
}

void TalkSceneIndex::Clear() {
    m_chains.clear();
    m_chainCount = 0;
    m_links.clear();
    m_size = 0;
}
