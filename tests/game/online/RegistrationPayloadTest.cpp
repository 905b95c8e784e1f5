// The registration payload both sign-up forms send, the e-mail test and the
// texts of a refused registration.

#include <gtest/gtest.h>

#include <vector>

#include "engine/json/JsonReader.h"
#include "game/online/RegistrationPayload.h"

namespace {

using registration::Answers;

// One row of the payload table: the answers a form would hold and the exact body expected for
// them. The name serves only to label a failing row.
struct PayloadCase {
    const char* name;
    Answers answers;
    const char* body;
};

// Bodies are compared as whole strings, so the order of the keys, the spacing and the escapes are
// fixed along with the values. An answer left unset still has its key in the body: texts as "",
// the two flags as "N" and the ethnic groups as [].
TEST(RegistrationPayloadTest, BodyAsTheServiceReadsIt) {
    // Three treatments meet in these rows. Username and password keep their blanks and capitals;
    // the e-mail is trimmed and lower-cased; the other answers are turned into keys, so "Young
    // Person" becomes youngperson and the mobile loses its blanks. A free text does not go through
    // a caption's map: "Through a friend" is sent as friend, but "Through a friend at school" as
    // throughafriendatschool. The designated initializers have to follow the order in which
    // Answers declares its fields.
    const std::vector<PayloadCase> cases{
        {"young person with capitals and blanks",
         {.username = "Ann Lee",
          .password = "Pass Word 1",
          .email = " Ann.Lee@Example.COM ",
          .emailAllow = true,
          .whoAreYou = "Young Person",
          .region = "Hawke's Bay",
          .findOut = "Through a friend",
          .ethnicity = {"NZ European", "M\xC4\x81ori", "Cook Island Maori"},
          .age = "15",
          .gender = "Female",
          .mobile = "+64" "21 555 0101"},
         R"({"username":"Ann Lee","password":"Pass Word 1","email":"ann.lee@example.com",)"
         R"("emailallow":"Y","whoareyou":"youngperson","whoareyouother":"",)"
         R"("region":"hawkes_bay","findout":"friend","findoutother":"","research":"N",)"
         R"("ethnicity":["nzeuropean","maori","cookislandmaori"],"ethnicityother":"",)"
         R"("age":"15","gender":"female","mobile":"+64215550101"})"},
        {"maps only their own value; the e-mail keeps its words",
         {.username = R"(Jo "JJ" \ K)",
          .password = R"(p"w\)",
          .email = "ThroughAFriend@West Coast.nz",
          .whoAreYou = "Other",
          .whoAreYouOther = "West Coast aunt",
          .region = "Bay of Plenty",
          .findOut = "From a doctor/nurse",
          .findOutOther = "Through a friend at school",
          .research = true,
          .mobile = "+61"},
         R"({"username":"Jo \"JJ\" \\ K","password":"p\"w\\",)"
         R"("email":"throughafriend@west coast.nz","emailallow":"N","whoareyou":"other",)"
         R"("whoareyouother":"westcoastaunt","region":"bay_of_plenty",)"
         R"("findout":"doctor_nurse","findoutother":"throughafriendatschool","research":"Y",)"
         R"("ethnicity":[],"ethnicityother":"","age":"","gender":"","mobile":"+61"})"},
        {"the other region and source keys; a lone y or n is upper-cased",
         {.username = "u",
          .password = "p",
          .email = "u@x.nz",
          .whoAreYou = "Parent or caregiver",
          .whoAreYouOther = "y",
          .region = "Manawatu-Wanganui",
          .findOut = "At school or from a school guidance counsellor",
          .findOutOther = " n ",
          .ethnicity = {"Other"},
          .ethnicityOther = "Fijian Indian"},
         R"({"username":"u","password":"p","email":"u@x.nz","emailallow":"N",)"
         R"("whoareyou":"parentorcaregiver","whoareyouother":"Y",)"
         R"("region":"manawatu_wanganui","findout":"school","findoutother":"N",)"
         R"("research":"N","ethnicity":["other"],"ethnicityother":"fijianindian","age":"",)"
         R"("gender":"","mobile":""})"},
    };
    for (const PayloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string body = registration::PayloadJson(c.answers);
        EXPECT_EQ(body, c.body);
        // A wrong escape copied into the expected text as well would pass the comparison above.
        // Parsing catches it, above all in the row with quotes and backslashes.
        EXPECT_TRUE(engine::ParseJson(body).has_value()) << "stays valid JSON";
    }
    // The captions no case above sends, each to its key.
    const std::vector<std::pair<Answers, const char*>> keys{
        {{.region = "Tasman/Nelson"}, R"("region":"tasman_nelson")"},
        {{.region = "West Coast"}, R"("region":"west_coast")"},
        {{.findOut = "From a counsellor"}, R"("findout":"counsellor")"},
        {{.findOut = "From a youth worker"}, R"("findout":"youth_worker")"},
    };
    // Only one answer is set per row, so a fragment is searched for instead of the whole body. It
    // includes the closing quote, so a longer value that merely begins with the right key does not
    // match.
    for (const auto& [answers, key] : keys) {
        EXPECT_NE(registration::PayloadJson(answers).find(key), std::string::npos) << key;
    }
}

// The rows fix a simple test on the places of "@" and ".", not the full grammar of an address. An
// address is refused when nothing stands before the "@" or after it, when it has no ".", or when
// its only "." is the last character.
TEST(RegistrationPayloadTest, EmailTest) {
    const std::vector<std::pair<const char*, bool>> cases{
        {"ann@example.nz", true},
        {"ann.lee@example", true},  // a "." before the "@" and none after it
        {"ann@.example.nz", false},  // the first "." right after the "@"
        {"@example.nz", false},
        {"ann.example@", false},
        {"ann@example", false},
        {"ann@example.", false},
        {"ann.example.nz", false},
        {"", false},
    };
    for (const auto& [address, valid] : cases) {
        EXPECT_EQ(registration::IsValidEmail(address), valid) << address;
    }
}

// The service's reply decides the text. The first reply has "Error: " in front and is still
// recognised, so the match is not on the whole reply; the username is put into the answer.
TEST(RegistrationPayloadTest, RefusalTexts) {
    EXPECT_EQ(registration::ServerErrorMessage("Error: Username already exists", "ann"),
              "The username ann is already taken. Please select a different one.");
    EXPECT_EQ(registration::ServerErrorMessage("Email already registered", "ann"),
              "Email already in use");
    // A reply that is neither about the username nor about the e-mail reaches the player
    // unchanged.
    EXPECT_EQ(registration::ServerErrorMessage("Service unavailable", "ann"),
              "Service unavailable");
}

}  // namespace
