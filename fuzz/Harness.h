#pragma once
// One fuzz harness per reader of outside input. A harness takes any bytes,
// hands them to its reader the way the outside would (a file on disk, a
// server reply through the scripted transport) and checks what the reader
// promises. A broken promise goes to Broken: under the fuzzer that is a crash
// with the input kept; in the corpus replay test it is a test failure.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct Harness {
    std::string_view name;
    void (*run)(std::string_view input);
};

// Every harness, by the name its fuzzer and corpus folder carry.
std::span<const Harness> Harnesses();
const Harness* FindHarness(std::string_view name);

using BrokenHandler = void (*)(std::string_view promise);
// The fuzzer's handler aborts; the replay test records a failure instead.
void SetBrokenHandler(BrokenHandler handler);
void Require(bool holds, std::string_view promise);

// An input that feeds several replies: the parts between record-separator
// bytes (0x1E), always `count` of them (missing ones empty).
std::vector<std::string> Parts(std::string_view input, std::size_t count);

// The harnesses.
void TalkScenes(std::string_view input);
void Json(std::string_view input);
void SettingsFile(std::string_view input);
void FailedRequests(std::string_view input);
void LoginReply(std::string_view input);
void ConfigReply(std::string_view input);
void RegistrationReply(std::string_view input);
void AvatarReply(std::string_view input);
void ProgressReply(std::string_view input);
void SavePointReply(std::string_view input);
void NotebookReply(std::string_view input);
void ResearchReplies(std::string_view input);
void RemoteConfigReply(std::string_view input);

}  // namespace fuzz
