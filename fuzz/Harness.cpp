/*
 * Keeps the fixed table of fuzz harnesses and passes their failed checks to one replaceable
 * handler. Harnesses and FindHarness both read kHarnesses, so an entry added there can be reached
 * by listing and by name. Require calls s_broken, which is shared by the whole process and aborts
 * until SetBrokenHandler changes it.
 */
#include "fuzz/Harness.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

void AbortOnBroken(std::string_view promise) {
    std::fprintf(stderr, "broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

BrokenHandler s_broken = AbortOnBroken;

constexpr std::array kHarnesses{
    Harness{"talk_scenes", TalkScenes},
    Harness{"json", Json},
    Harness{"settings_file", SettingsFile},
    Harness{"failed_requests", FailedRequests},
    Harness{"reply_login", LoginReply},
    Harness{"reply_config", ConfigReply},
    Harness{"reply_registration", RegistrationReply},
    Harness{"reply_avatar", AvatarReply},
    Harness{"reply_progress", ProgressReply},
    Harness{"reply_save_point", SavePointReply},
    Harness{"reply_notebook", NotebookReply},
    Harness{"reply_research", ResearchReplies},
    Harness{"reply_remote_config", RemoteConfigReply},
};

}  // namespace

std::span<const Harness> Harnesses() { return kHarnesses; }

const Harness* FindHarness(std::string_view name) {
    for (const Harness& h : kHarnesses)
        if (h.name == name) return &h;
    return nullptr;
}

// Null puts the aborting handler back, so s_broken can be called at any time.
void SetBrokenHandler(BrokenHandler handler) { s_broken = handler ? handler : AbortOnBroken; }

void Require(bool holds, std::string_view promise) {
    if (!holds) s_broken(promise);
}

// Only the first count - 1 separators split; later ones stay inside the last part. With count 3,
// "a", 0x1E, "b" gives "a", "b" and an empty string.
std::vector<std::string> Parts(std::string_view input, std::size_t count) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() + 1 < count) {
        const std::size_t end = input.find('\x1e', start);
        if (end == std::string_view::npos) break;
        parts.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    if (start <= input.size()) parts.emplace_back(input.substr(start));
    parts.resize(count);
    return parts;
}

}  // namespace fuzz
