#pragma once
// The uploads a teardown waits for before it destroys the client: the last
// event request (the save-point event) and the last progress save, each
// settled by its own completion. Which path each took (posted, or queued in
// the failed-requests file) was fixed when it started, so a network lost or
// found while they run changes nothing here. Both keep their body in the
// failed-requests file while they run, so a wait that gives up loses nothing.

#include <memory>
#include <string>

#include "engine/core/StepSequence.h"
#include "game/online/CapturedDataInput.h"

class PendingUploads {
public:
    // What the client has under way now; none for a missing client.
    static PendingUploads Of(const CapturedDataInput* client);
    // Each upload has been answered (success or failure) or was queued.
    bool Settled() const;

private:
    CapturedDataInput::Request m_event;
    std::shared_ptr<const CapturedDataInput::SaveCompletion> m_progress;
};

// Resumes every frame until the uploads have settled, or logs `giveUpWarning`
// once `bound` seconds have passed and ends all the same.
engine::StepSequence WaitForUploads(PendingUploads uploads, float bound, std::string giveUpWarning);
