/*
 * Turns the answers of a sign-up form into the JSON body for the service, and holds the e-mail
 * check, the refusal texts and the link opening that go with it. PayloadJson sends most texts
 * through Rewritten; the region and the find-out caption then go through Mapped, whose tables
 * expect text already lower-cased and without spaces, so that order must stay. The functions keep
 * nothing between calls.
 */
#include "game/online/RegistrationPayload.h"

#include <array>
#include <utility>

#include "engine/json/JsonWriter.h"
#include "engine/platform/Platform.h"
#include "game/online/Analytics.h"
#include "game/online/CapturedDataInput.h"

namespace registration {

namespace {

using Replacement = std::pair<std::string_view, std::string_view>;

// Region captions, once lower-cased and without blanks, to the service's keys.
constexpr std::array<Replacement, 5> kRegionKeys{{
    {"bayofplenty", "bay_of_plenty"},
    {"hawke'sbay", "hawkes_bay"},
    {"manawatu-wanganui", "manawatu_wanganui"},
    {"tasman/nelson", "tasman_nelson"},
    {"westcoast", "west_coast"},
}};

// Find-out captions to the service's source keys.
constexpr std::array<Replacement, 5> kFindOutKeys{{
    {"fromacounsellor", "counsellor"},
    {"atschoolorfromaschoolguidancecounsellor", "school"},
    {"fromadoctor/nurse", "doctor_nurse"},
    {"fromayouthworker", "youth_worker"},
    {"throughafriend", "friend"},
}};

// Searching resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: it would match everywhere and the loop
// would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Changes ASCII capitals only, whatever the locale; the bytes of accented UTF-8 letters pass
// through untouched.
std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string Rewritten(std::string_view value) {
    std::string out;
    for (char c : LowerCase(value)) {
        if (c != ' ') out += c;
    }
    // Lower-casing has just turned the "Y" and "N" flags small, so they are restored here; "No"
    // stays "no".
    if (out == "y") return "Y";
    if (out == "n") return "N";
    return out;
}

// Replaces matches inside the value, pair after pair. "Hawke's Bay" arrives as "hawke'sbay" and
// leaves as "hawkes_bay"; a value without a match is returned as it came.
template <std::size_t N>
std::string Mapped(std::string value, const std::array<Replacement, N>& keys) {
    for (const auto& [from, to] : keys) value = ReplaceAll(std::move(value), from, to);
    return value;
}

std::string Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

engine::JsonArray EthnicityArray(const std::vector<std::string>& labels) {
    engine::JsonArray array;
    for (const std::string& label : labels) {
        // The macron goes first because Rewritten would keep it: "Māori" becomes "Maori", then
        // "maori".
        array.emplace_back(Rewritten(ReplaceAll(label, "M\xC4\x81ori", "Maori")));
    }
    return array;
}

}  // namespace

std::string EthnicityJson(const std::vector<std::string>& labels) {
    const std::string array = engine::WriteJson(engine::JsonValue(EthnicityArray(labels)));
    // Cuts off the array's two brackets; no labels give "[]" and so an empty string.
    return array.substr(1, array.size() - 2);
}

std::string PayloadJson(const Answers& a) {
    engine::JsonRecord record;
    record.Add("username", a.username)
        .Add("password", a.password)
        .Add("email", LowerCase(Trimmed(a.email)))
        .Add("emailallow", Rewritten(a.emailAllow ? "Y" : "N"))
        .Add("whoareyou", Rewritten(a.whoAreYou))
        .Add("whoareyouother", Rewritten(a.whoAreYouOther))
        .Add("region", Mapped(Rewritten(a.region), kRegionKeys))
        .Add("findout", Mapped(Rewritten(a.findOut), kFindOutKeys))
        .Add("findoutother", Rewritten(a.findOutOther))
        .Add("research", Rewritten(a.research ? "Y" : "N"))
        .Add("ethnicity", EthnicityArray(a.ethnicity))
        .Add("ethnicityother", Rewritten(a.ethnicityOther))
        .Add("age", Rewritten(a.age))
        .Add("gender", Rewritten(a.gender))
        .Add("mobile", Rewritten(a.mobile));
    return engine::WriteJson(record);
}

bool IsValidEmail(std::string_view address) {
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at == address.size() - 1) return false;
    const std::size_t dot = address.find('.');
    if (dot == std::string_view::npos || dot == address.size() - 1) return false;
    return dot != at + 1;
}

// Recognises refusals by fragments of the service's wording, so these must match its replies.
// Anything else is shown unchanged.
std::string ServerErrorMessage(std::string_view reply, std::string_view username) {
    if (reply.find("Username already") != std::string_view::npos) {
        return "The username " + std::string(username) +
               " is already taken. Please select a different one.";
    }
    if (reply.find("Email already") != std::string_view::npos) return "Email already in use";
    return std::string(reply);
}

void OpenSitePage(const std::string& link, std::string_view path) {
    Analytics::OpenLink(link);
    // Address and path are joined as they are, with no slash added between them.
    engine::Platform::OpenUrl(CapturedDataInput::settings.productWebServiceBaseAddress +
                              std::string(path));
}

}  // namespace registration
