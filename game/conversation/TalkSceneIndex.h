#pragma once
// Which records a scene name can find. A record matches a name when any of
// its values equals it, so every value a record holds leads to the record:
// under each value the positions of its records, a record once however many
// of its fields hold that value.
//
// Values are kept by their hash: the reader checks each candidate record
// against the name, so two values sharing a hash cost a comparison, never a
// wrong answer.

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/conversation/SceneRecord.h"

class TalkSceneIndex {
public:
    // Adds the record read at `position`, one past the last added.
    void Add(const SceneRecord& record, std::uint32_t position);
    void Clear();
    // How many records have been added.
    std::size_t size() const { return m_size; }

    // Calls visit(position) for every record that may match the scene, the
    // last read first, until visit returns false. Every matching record is
    // among them; an empty name finds none. Newest first, because most
    // queries answer from the last match.
    template <class Visit>
    void ForEachCandidateNewestFirst(std::string_view scene, Visit visit) const {
        if (scene.empty()) return;
        const Chain* chain = Find(Hash(scene));
        if (!chain) return;
        for (std::uint32_t link = chain->newest; link != kEnd; link = m_links[link].older) {
            if (!visit(m_links[link].position)) return;
        }
    }

private:
    static constexpr std::uint32_t kEnd = UINT32_MAX;
    static std::uint64_t Hash(std::string_view value);

    // The positions under one hash, chained through m_links from the newest
    // back, so that adding one writes only at the ends. A chain without a
    // newest link is a free slot.
    struct Chain {
        std::uint64_t hash = 0;
        std::uint32_t newest = kEnd;
        std::uint32_t newestPosition = 0;
    };
    struct Link {
        std::uint32_t position;
        std::uint32_t older;
    };
    const Chain* Find(std::uint64_t hash) const;
    // The chain of the hash, a new empty one if there is none yet.
    Chain& Insert(std::uint64_t hash);
    // Room for `more` chains without growing.
    void Reserve(std::size_t more);

    // Open addressing in a power-of-two table at most half full: a value
    // read costs a probe or two and no allocation of its own.
    std::vector<Chain> m_chains;
    std::size_t m_chainCount = 0;
    std::vector<Link> m_links;
    std::size_t m_size = 0;
};
