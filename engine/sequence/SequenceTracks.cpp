/*
 * Maps track kind names to mixer makers in one process-wide table.
 */
#include "engine/sequence/SequenceTracks.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, SequenceTracks::MixerMaker, std::less<>>& Kinds() {
    // Built on first use, so registration works even from another file's static initialiser.
    static std::map<std::string, SequenceTracks::MixerMaker, std::less<>> kinds;
    return kinds;
}
}  // namespace

void SequenceTracks::RegisterKind(const std::string& kind, MixerMaker maker) {
    Kinds()[kind] = std::move(maker);
}

bool SequenceTracks::HasKind(std::string_view kind) {
    return Kinds().find(kind) != Kinds().end();
}

std::unique_ptr<TrackMixer> SequenceTracks::MakeMixer(std::string_view kind,
                                                      SequencePlayer& owner) {
    auto it = Kinds().find(kind);
    // An empty maker yields null, since calling an empty std::function throws, although HasKind
    // still reports the kind.
    return it == Kinds().end() || !it->second ? nullptr : it->second(owner);
}

}  // namespace engine
