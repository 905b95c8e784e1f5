#include "game/conversation/TalkSceneIndex.h"

#include <algorithm>
#include <functional>

std::uint64_t TalkSceneIndex::Hash(std::string_view value) {
    return std::hash<std::string_view>{}(value);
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
    std::size_t size = std::max<std::size_t>(64, m_chains.size());
    while ((m_chainCount + more) * 2 > size) size *= 2;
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

TalkSceneIndex::Chain& TalkSceneIndex::Insert(std::uint64_t hash) {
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
        Reserve(kBatch);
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
