#pragma once
// The registration payload that both sign-up forms send to the product web
// service, and the checks and texts they share. The forms gather the
// answers; this writes them as the service expects them: fixed key order,
// compact JSON, and the choice captions turned into the service's keys.

#include <string>
#include <string_view>
#include <vector>

namespace registration {

struct Answers {
    std::string username{};
    std::string password{};
    std::string email{};
    bool emailAllow = false;
    std::string whoAreYou{};
    std::string whoAreYouOther{};
    std::string region{};
    std::string findOut{};
    std::string findOutOther{};
    bool research = false;
    std::vector<std::string> ethnicity{};
    std::string ethnicityOther{};
    std::string age{};
    std::string gender{};
    std::string mobile{};
};

// The payload as sent. The user name and the password go exactly as typed;
// the e-mail trimmed and lower-cased; every other text lower-cased with its
// blanks removed, a lone "y" or "n" upper-cased, and the region and the
// find-out captions mapped to the service's keys.
std::string PayloadJson(const Answers& answers);

// The texts of the "ethnicity" array as the payload writes them, joined by
// commas: what the paged form logs (by length) before it sends.
std::string EthnicityJson(const std::vector<std::string>& labels);

// An address passes when it has an "@" that is neither its first nor its
// last character and a "." that is not its last character and does not
// come directly after the "@" (the first of each counts).
bool IsValidEmail(std::string_view address);

// What a form shows for a refused registration: the service's reply, or a
// plain sentence for the two refusals it explains.
std::string ServerErrorMessage(std::string_view reply, std::string_view username);

// The help and terms links of both forms: the analytics event "OpenLink"
// with the link's name, then the product site's page in the browser.
void OpenSitePage(const std::string& link, std::string_view path);

}  // namespace registration
