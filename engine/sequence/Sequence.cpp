/*
 * Computes clip weights and a sequence's length, and gives clips a default of no behaviour.
 */
#include "engine/sequence/Sequence.h"

#include <algorithm>

namespace engine {

float SequenceClip::WeightAt(double time) const {
    if (time < start || time > end()) return 0.f;
    double weight = 1.0;
    // For start 2, duration 4, easeIn 1 and easeOut 2, time 2.5 gives 0.5 and time 5 gives (6 - 5)
    // / 2 = 0.5. Where the eases overlap, the smaller weight wins.
    if (easeIn > 0.0 && time < start + easeIn) weight = std::min(weight, (time - start) / easeIn);
    if (easeOut > 0.0 && time > end() - easeOut)
        weight = std::min(weight, (end() - time) / easeOut);
    return static_cast<float>(std::clamp(weight, 0.0, 1.0));
}

std::unique_ptr<ClipBehaviour> SequenceClip::CreateBehaviour(SequencePlayer& /*player*/) const {
    return nullptr;
}

SequenceTrack& Sequence::AddTrack(std::string name, std::string kind) {
    // Held by pointer, so the returned reference survives later growth of the vector.
    m_tracks.push_back(std::make_unique<SequenceTrack>(std::move(name), std::move(kind)));
    return *m_tracks.back();
}

double Sequence::duration() const {
    double end = 0.0;
    for (const auto& track : m_tracks) {
        for (const auto& clip : track->clips()) end = std::max(end, clip->end());
    }
    return end;
}

}  // namespace engine
