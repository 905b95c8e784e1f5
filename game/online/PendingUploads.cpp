/*
 * Takes note of a client's running uploads and waits on them frame by frame, for a bounded time.
 */
#include "game/online/PendingUploads.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

PendingUploads PendingUploads::Of(const CapturedDataInput* client) {
    PendingUploads uploads;
    if (!client) return uploads;
    uploads.m_event = client->m_sSaveURLReturn;
    uploads.m_progress = client->lastSave;
    return uploads;
}

bool PendingUploads::Settled() const {
    // An absent upload counts as settled, so a missing client ends the wait at once.
    const bool eventSettled = !m_event || m_event->IsDone();
    const bool progressSettled = !m_progress || m_progress->done;
    return eventSettled && progressSettled;
}

engine::StepSequence WaitForUploads(PendingUploads uploads, float bound, std::string giveUpWarning) {
    const double giveUpAt = engine::Time::time() + bound;
    while (!uploads.Settled()) {
        // Tested after Settled, so uploads that finish just in time log no warning.
        if (engine::Time::time() >= giveUpAt) {
            engine::Log::Warning(giveUpWarning);
            co_return;
        }
        co_await engine::WaitForNextFrame();
    }
}
