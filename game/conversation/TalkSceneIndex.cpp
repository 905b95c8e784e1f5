#include "game/conversation/TalkSceneIndex.h"

#include <functional>

std::size_t TalkSceneIndex::Hash(std::string_view value) {
    return std::hash<std::string_view>{}(value);
}

void TalkSceneIndex::Add(const SceneRecord& record, std::uint32_t position) {
    for (const auto& field : record) {
        // An empty name finds nothing, so empty values need no entry.
        if (field.second.empty()) continue;
        Chain& chain = m_chains[Hash(field.second)];
        // Twice the same value in one record (or a shared hash) still lists
        // the record once.
        if (chain.tail != kEnd && m_links[chain.tail].position == position) continue;
        const auto link = static_cast<std::uint32_t>(m_links.size());
        m_links.push_back({position, kEnd});
        if (chain.tail == kEnd) {
            chain.head = link;
        } else {
            m_links[chain.tail].next = link;
        }
        chain.tail = link;
    }
    m_size = position + 1;
}

void TalkSceneIndex::Clear() {
    m_chains.clear();
    m_links.clear();
    m_size = 0;
}
