#pragma once
// Which records a scene name can find. A record matches a name when any of
// its values equals it, so every value a record holds leads to the record:
// under each value the positions of its records in reading order, a record
// once however many of its fields hold that value.
//
// Values are kept by their hash: the reader checks each candidate record
// against the name, so two values sharing a hash cost a comparison, never a
// wrong answer.

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/conversation/SceneRecord.h"

class TalkSceneIndex {
public:
    // Adds the record read at `position`, one past the last added.
    void Add(const SceneRecord& record, std::uint32_t position);
    void Clear();
    // How many records have been added.
    std::size_t size() const { return m_size; }

    // Calls visit(position) for every record that may match the scene, in
    // reading order, until visit returns false. Every matching record is
    // among them; an empty name finds none.
    template <class Visit>
    void ForEachCandidate(std::string_view scene, Visit visit) const {
        if (scene.empty()) return;
        auto it = m_chains.find(Hash(scene));
        if (it == m_chains.end()) return;
        for (std::uint32_t link = it->second.head; link != kEnd; link = m_links[link].next) {
            if (!visit(m_links[link].position)) return;
        }
    }

private:
    static constexpr std::uint32_t kEnd = UINT32_MAX;
    static std::size_t Hash(std::string_view value);

    // The positions under one hash, chained through m_links so that a value
    // needs no list of its own.
    struct Chain {
        std::uint32_t head = kEnd;
        std::uint32_t tail = kEnd;
    };
    struct Link {
        std::uint32_t position;
        std::uint32_t next;
    };
    std::unordered_map<std::size_t, Chain> m_chains;
    std::vector<Link> m_links;
    std::size_t m_size = 0;
};
