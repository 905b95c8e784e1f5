/*
 * Turns talk-scene files into records and answers questions about them by scene name. A read
 * streams each file's children through two callbacks: one filters a child by the scene's question
 * type and stores it in the record under construction, the other moves the finished record into
 * the list and the index. The getters all search that list through the index, newest record first,
 * and differ in which matching record they let answer. A link value that begins with "Imag" leaves
 * the data side: it disables the conversation runner and enables a component chosen by the switch
 * table. Within a scene the question type has to come before its objects, since it decides which
 * of them are kept.
 */
#include "game/conversation/LoadTalkSceneXMLData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/conversation/Links.h"
#include "game/conversation/ScriptSwitchTable.h"
#include "game/conversation/TalkSceneFile.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/conversation/UnalignedWords.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(LoadTalkSceneXMLData);

using talk_scene_detail::Load4;
using talk_scene_detail::Load8;

namespace {

// The question types a key is taken for: a bit each.
enum : std::uint8_t {
    kStatementBit = 1,
    kNonVoiceBit = 2,
    kMultiChoiceBit = 4,
    kSubMultiChoiceBit = 8,
    kEveryType = 15,
    kSpokenTypes = kStatementBit | kSubMultiChoiceBit,  // a speaker in the world
};

// Pairs a key with the question types under which an object of that name is stored. A mask of 0
// marks names that are read as elements of the scene itself, so no object is taken under them.
struct KeyRule {
    std::string_view key;
    std::uint8_t types;
};
// The keys with a fixed name; a record's numbered question keys are ruled
// on apart. A rule's place is also the key's bit in Reading::held.
constexpr KeyRule kKeyRules[] = {
    {"VoiceText", kEveryType},
    {"NonVoiceText", kEveryType},
    {"VoiceStartTime", kEveryType},
    {"VoiceEndTime", kEveryType},
    {"NextSceneName", kEveryType},
    {"PreviousSceneName", kEveryType},
    {"NextbuttonExist", kEveryType},
    {"PreviousbuttonExist", kEveryType},
    {"ObjectAnimation", kEveryType},
    {"AudioName", kSpokenTypes},
    {"CameraID", kSpokenTypes},
    {"InteractObjectsHeadTo", kSpokenTypes},
    {"OtherObjAnimation", kStatementBit},
    {"OptionA", kSubMultiChoiceBit},
    {"OptionB", kSubMultiChoiceBit},
    {"OptionC", kSubMultiChoiceBit},
    {"OptionD", kSubMultiChoiceBit},
    {"OptionGotoA", kSubMultiChoiceBit},
    {"OptionGotoB", kSubMultiChoiceBit},
    {"OptionGotoC", kSubMultiChoiceBit},
    {"OptionGotoD", kSubMultiChoiceBit},
    {"QuestionNumber", kMultiChoiceBit},
    // The scene's own elements rather than objects.
    {"sceneName", 0},
    {"PersonName", 0},
    {"QuestionType", 0},
};
// A rule's place is used as a shift count into the 32-bit Reading::held, so a 33rd rule would have
// no bit.
static_assert(std::size(kKeyRules) <= 32);
// These three are places in kKeyRules, counted from 0, and must move with the table. ReadObject
// and the element callback compare against them as bounds, so object keys stay below 21 and scene
// elements stay from 22 upwards.
constexpr int kQuestionNumberRule = 21;
constexpr int kFirstSceneElementRule = 22;
constexpr int kQuestionTypeRule = 24;

// Where a key stands in kRuleBySlot: its length and end letters tell the
// fixed-name keys apart, so a key is compared whole once at most.
constexpr std::size_t SlotOf(std::string_view key) {
    // The key must not be empty, because front() and back() need a character; RuleOf checks that
    // first. "CameraID" gives 8 * 7 + 67 * 2 + 68 = 258, and 258 & 63 is slot 2.
    return (key.size() * 7 + static_cast<unsigned char>(key.front()) * 2 +
            static_cast<unsigned char>(key.back())) & 63;
}
// Built at compile time from kKeyRules, with -1 for a slot no key falls into. Two keys in one slot
// would overwrite each other and leave fewer filled slots than rules, which the assertion below
// detects by counting.
constexpr std::array<std::int8_t, 64> kRuleBySlot = [] {
    std::array<std::int8_t, 64> slots{};
    slots.fill(-1);
    for (std::size_t i = 0; i < std::size(kKeyRules); ++i) {
        slots[SlotOf(kKeyRules[i].key)] = static_cast<std::int8_t>(i);
    }
    return slots;
}();
static_assert(std::count_if(kRuleBySlot.begin(), kRuleBySlot.end(),
                            [](std::int8_t rule) { return rule >= 0; }) ==
                  static_cast<std::ptrdiff_t>(std::size(kKeyRules)),
              "two fixed-name keys share a slot: change SlotOf's factors");

constexpr std::size_t kLongestFixedKey = [] {
    std::size_t longest = 0;
    for (const KeyRule& rule : kKeyRules) longest = std::max(longest, rule.key.size());
    return longest;
}();
// IsFixedKey compares at most three words of eight bytes, so a key longer than 24 would have
// characters it never looks at.
static_assert(kLongestFixedKey <= 24);

// Whether the key is the fixed one, a word at a time and inline: once per
// field read. The fixed keys are at most three words long, compared as
// overlapping words with one branch, so that keys of every length in turn
// cost no mispredicted loop.
bool IsFixedKey(std::string_view fixed, std::string_view key) {
    const std::size_t n = fixed.size();
    if (n != key.size()) return false;
    const char* p = fixed.data();
    const char* q = key.data();
    if (n >= 8) {
        // The three loads start at 0, middle and n - 8. For the 21 characters of
        // "InteractObjectsHeadTo" that is 0, 8 and 13, which covers every byte; up to 16
        // characters the first and last words already do, so the middle one repeats the last.
        const std::size_t middle = n > 16 ? 8 : n - 8;
        return ((Load8(p) ^ Load8(q)) | (Load8(p + middle) ^ Load8(q + middle)) |
                (Load8(p + n - 8) ^ Load8(q + n - 8))) == 0;
    }
    // Two overlapping halves again: "OptionA" has 7 characters and is compared from 0 and from 3.
    if (n >= 4) return ((Load4(p) ^ Load4(q)) | (Load4(p + n - 4) ^ Load4(q + n - 4))) == 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] != q[i]) return false;
    }
    return true;
}

// The rule of a key with a fixed name, or -1.
int RuleOf(std::string_view key) {
    if (key.empty()) return -1;
    const int rule = kRuleBySlot[SlotOf(key)];
    // An unknown key can land in a filled slot, so the slot only proposes a rule and the full
    // comparison decides.
    return rule >= 0 && IsFixedKey(kKeyRules[rule].key, key) ? rule : -1;
}

// The comparison is exact, case included. The 0 for an unknown type is a real answer: it makes
// ReadObject skip the scene's objects, whereas a type not yet given makes it report a fault.
std::uint8_t TypesOf(std::string_view questionType) {
    if (questionType == "Statement") return kStatementBit;
    if (questionType == "NonVoiceStatement") return kNonVoiceBit;
    if (questionType == "MultiChoice") return kMultiChoiceBit;
    if (questionType == "SubMultiChoiceQuestion") return kSubMultiChoiceBit;
    return 0;
}

// A question number as the files write it: plain decimal, no leading zero.
std::optional<int> QuestionIndex(std::string_view digits) {
    // Six digits at most keep the value within 999999, so the sum below cannot overflow. A leading
    // zero is refused because the getters build their keys with std::to_string and would never ask
    // for "Question01".
    if (digits.empty() || digits.front() == '0' || digits.size() > 6) return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string_view Trimmed(std::string_view text) {
    // The cast matters for bytes above 127: std::isspace is undefined for a negative char.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "12a" stops before the end and yields none, as does a
    // value too large for an int.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Decimal numbers are written with a point whatever the device's language.
float ParseFloat(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text that is empty, out of range or only partly a number counts as 0, so "1.5" gives 1.5 but
    // "1,5" gives 0.
    if (ec != std::errc{} || end != text.data() + text.size()) return 0.f;
    return value;
}


// The comparison is exact and looks at values only, never at keys. It also has the last word on
// the candidates that the index offers.
bool Matches(const SceneRecord& record, std::string_view scene) {
    // An empty pointer names no scene; without this every record holding an
    // empty field (most of them) would answer for it.
    if (scene.empty()) return false;
    return std::any_of(record.begin(), record.end(),
                       [&](const auto& field) { return field.second == scene; });
}

// Returns a copy that does not depend on the record. An absent key and an empty value look the
// same here; callers that must tell them apart use find themselves.
std::string ValueOf(const SceneRecord& record, std::string_view key) {
    auto it = record.find(key);
    return it == record.end() ? std::string() : std::string(it->second);
}

}  // namespace

// The files (and the scene editor's texts) write a line break as the two characters backslash and "n".
std::string WithLineBreaks(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // There is no escape for the sequence itself: two backslashes followed by "n" become one
        // backslash and a line break. A backslash at the very end is kept, as the bounds test
        // keeps the look-ahead inside the text.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// ---- reading ----------------------------------------------------------------

bool LoadTalkSceneXMLData::GeneralReadFromXML(const std::optional<std::string>& file) {
    if (!file || file->empty()) {
        engine::Log::Error("There's no file asset to load.");
        return false;
    }

    // The list may have been changed from outside since the last read.
    Indexed();
    // The file's records keep their texts where the parse leaves them.
    m_store = std::make_shared<SceneRecordStore>();
    Reading reading;
    // m_xmlElement is public and may already hold fields. With every bit set, SetField replaces
    // through Set instead of appending, so no fixed key ends up in the record twice.
    if (!m_xmlElement.empty()) {
        // Begun outside a read: what it holds is not known bit by bit.
        reading.held = ~0u;
        if (auto type = m_xmlElement.find("QuestionType"); type != m_xmlElement.end()) {
            reading.types = TypesOf(type->second);
        }
    }
    std::string fault;
    const bool parsed = ForEachTalkSceneChildIn(
        *file, m_store->TextBuffer(file->size()),
        [&](const TalkSceneChildView& child) {
            const std::string_view text = child.textJoined ? m_store->Keep(child.text) : child.text;
            if (child.name == "object") {
                // The fault text quotes the scene name read so far; it is empty when the sceneName
                // element has not come yet.
                if (!child.hasNameAttribute) {
                    fault = "an object without a name in scene '" +
                            ValueOf(m_xmlElement, "sceneName") + "'";
                    return false;
                }
                return ReadObject(reading, child.nameAttribute, text, fault) != ChildResult::Fault;
            }
            const int rule = RuleOf(child.name);
            // This also drops unknown elements, whose rule is -1, and names such as AudioName that
            // count only as objects. Neither ends the read.
            if (rule < kFirstSceneElementRule) return true;  // not a field of the scene
            // Takes effect for the objects that follow; those already stored under an earlier type
            // stay in the record.
            if (rule == kQuestionTypeRule) reading.types = TypesOf(text);
            SetField(reading, rule, kKeyRules[rule].key, text);
            return true;
        },
        [&] {
            m_xmlScenes.push_back(std::move(m_xmlElement));
            // A moved-from record has no guaranteed content, so a fresh one is assigned before the
            // next scene starts. Reading is reset with it, because its bits and types describe
            // only that record.
            m_xmlElement = SceneRecord{};
            reading = Reading{};
            const std::size_t position = m_xmlScenes.size() - 1;
            // The index grows only while it was level with the list before this record: with 5
            // records indexed, the new one must be at position 5. Otherwise it is left alone and
            // Indexed() rebuilds it at the next query.
            if (m_index.size() == position) {
                m_index.Add(m_xmlScenes.back(), static_cast<std::uint32_t>(position));
            }
        },
        fault);
    // The reader gives up its share of the store whether or not the parse succeeded; the next read
    // makes a new one.
    m_store.reset();

    if (!parsed) {
        // The scene being read when the fault came is dropped; the scenes
        // completed before it stay.
        m_xmlElement = SceneRecord{};
        engine::Log::Error("<TalkScene_Error>: talk-scene file not read to its end: " + fault);
        return false;
    }
    return true;
}

// Needs m_store, so it works only during a read. CameraID, for example, is rule 10 and bit 1024:
// the first one is appended without a search, a second one finds the bit set and replaces the
// value. Numbered question keys come with rule -1 and have no bit, so they take the searching path
// each time.
void LoadTalkSceneXMLData::SetField(Reading& reading, int rule, std::string_view key,
                                    std::string_view value) {
    // A key given twice keeps its last value; a key with a fixed name is
    // looked for only when it was given before.
    const std::uint32_t bit = rule < 0 ? 0 : 1u << rule;
    if (rule >= 0 && !(reading.held & bit)) {
        m_store->Append(m_xmlElement, key, value);
    } else {
        m_store->Set(m_xmlElement, key, value);
    }
    reading.held |= bit;
}

LoadTalkSceneXMLData::ChildResult LoadTalkSceneXMLData::ReadObject(Reading& reading,
                                                                   std::string_view key,
                                                                   std::string_view value,
                                                                   std::string& fault) {
    // Without a type there is no way to tell which objects belong to the scene, so the read stops
    // instead of guessing.
    if (!reading.types) {
        fault = "object '" + std::string(key) + "' before the question type in scene '" +
                ValueOf(m_xmlElement, "sceneName") + "'";
        return ChildResult::Fault;
    }
    const std::uint8_t types = *reading.types;
    if (!types) return ChildResult::Skipped;

    const int rule = RuleOf(key);
    // Both the rule's range and its mask must allow the key. AudioName has mask 9: a Statement (1)
    // keeps it, a MultiChoice scene (4) does not. QuestionNumber is held back from this test
    // because its value has to be parsed as well.
    bool take = rule >= 0 && rule < kQuestionNumberRule && (kKeyRules[rule].types & types);
    if (!take && types == kMultiChoiceBit) {
        if (rule == kQuestionNumberRule) {
            auto count = ParseInt(value);
            if (!count) {
                fault = "question number '" + std::string(value) + "' is not a whole number";
                return ChildResult::Fault;
            }
            // The count limits the numbered keys that come after it, so it has to precede them;
            // until a scene gives its own, the count of an earlier one applies. Zero or a negative
            // count admits no question.
            MulitiQuestionNum = *count;
            take = true;
        } else if (key.starts_with("Question")) {
            // "Question" is 8 characters long, so "Question3" leaves "3". A key such as
            // "QuestionType" leaves letters, gets no index and is skipped.
            auto k = QuestionIndex(key.substr(8));
            take = k && *k <= MulitiQuestionNum;
        } else if (key.starts_with("Q") && key.size() > 8) {
            // "Q" + k + "Option" + letter
            const std::string_view tail = key.substr(key.size() - 7);
            // Only the capital letters A to D are accepted; tail[6] is the last character of the
            // key.
            const bool optionTail = tail.starts_with("Option") && tail[6] >= 'A' && tail[6] <= 'D';
            // Removes the leading "Q" and the seven characters of the tail. "Q12OptionC" has 10
            // characters, so two remain, "12"; the length test above guarantees at least one.
            auto k = QuestionIndex(key.substr(1, key.size() - 8));
            take = optionTail && k && *k <= MulitiQuestionNum;
        }
    }
    if (!take) return ChildResult::Skipped;
    SetField(reading, rule, key, value);
    return ChildResult::Taken;
}

// ---- queries ----------------------------------------------------------------

const TalkSceneIndex& LoadTalkSceneXMLData::Indexed() const {
    // Equal counts are taken to mean that the index is level. After the list was cleared, 12
    // indexed records stand against 0 and everything is rebuilt. The index is mutable so that
    // const queries can do this.
    if (m_index.size() != m_xmlScenes.size()) {
        m_index.Clear();
        for (std::size_t i = 0; i < m_xmlScenes.size(); ++i) {
            m_index.Add(m_xmlScenes[i], static_cast<std::uint32_t>(i));
        }
    }
    return m_index;
}

// A candidate that fails Matches is passed over without reaching visit, and the search continues.
// An empty scene name therefore never reaches visit.
template <class Visit>
void LoadTalkSceneXMLData::ForEachMatchNewestFirst(std::string_view scene, Visit visit) const {
    Indexed().ForEachCandidateNewestFirst(scene, [&](std::uint32_t position) {
        const SceneRecord& record = m_xmlScenes[position];
        return !Matches(record, scene) || visit(record);
    });
}

// The visitor stops at the first match, so the newest matching record answers even when it lacks
// the key.
std::optional<std::string> LoadTalkSceneXMLData::LastValue(std::string_view scene,
                                                           std::string_view key) const {
    std::optional<std::string> value;
    ForEachMatchNewestFirst(scene, [&](const SceneRecord& record) {
        value = ValueOf(record, key);
        return false;
    });
    return value;
}

// Passes over matching records without the key and goes on to older ones. If the newer of two
// matches has no OptionA and the older one does, this returns the older text where LastValue
// returns "".
std::optional<std::string> LoadTalkSceneXMLData::LastHeldValue(std::string_view scene,
                                                               std::string_view key) const {
    std::optional<std::string> value;
    ForEachMatchNewestFirst(scene, [&](const SceneRecord& record) {
        auto it = record.find(key);
        if (it == record.end()) return true;
        value = std::string(it->second);
        return false;
    });
    return value;
}

// A single matching record with exactly "yes" is enough, even if a newer one says something else
// or lacks the key.
bool LoadTalkSceneXMLData::AnySaysYes(std::string_view scene, std::string_view key) const {
    bool yes = false;
    ForEachMatchNewestFirst(scene, [&](const SceneRecord& record) {
        auto it = record.find(key);
        yes = it != record.end() && it->second == "yes";
        return !yes;
    });
    return yes;
}

std::string LoadTalkSceneXMLData::GetQuestionType(std::string_view scene) const {
    return LastValue(scene, "QuestionType").value_or("");
}

std::string LoadTalkSceneXMLData::GetCharacterName(std::string_view scene) const {
    return LastValue(scene, "PersonName").value_or("");
}

// Line breaks are converted on the way out, so the record keeps the text as written and matching
// compares against that form.
std::string LoadTalkSceneXMLData::LoadVoiceText(std::string_view scene) const {
    return WithLineBreaks(LastValue(scene, "VoiceText").value_or(""));
}

std::string LoadTalkSceneXMLData::LoadNonVoiceText(std::string_view scene) const {
    return WithLineBreaks(LastValue(scene, "NonVoiceText").value_or(""));
}

bool LoadTalkSceneXMLData::PreviousButtonExist(std::string_view scene) const {
    return AnySaysYes(scene, "PreviousbuttonExist");
}

bool LoadTalkSceneXMLData::NextButtonExist(std::string_view scene) const {
    return AnySaysYes(scene, "NextbuttonExist");
}

std::string LoadTalkSceneXMLData::GetSoundFileName(std::string_view scene) const {
    return LastValue(scene, "AudioName").value_or("");
}

std::string LoadTalkSceneXMLData::GetCameraID(std::string_view scene) const {
    return LastValue(scene, "CameraID").value_or("");
}

std::string LoadTalkSceneXMLData::GetInteractObjHeadTo(std::string_view scene) const {
    return LastValue(scene, "InteractObjectsHeadTo").value_or("");
}

std::string LoadTalkSceneXMLData::GetObjectAnimationName(std::string_view scene) const {
    return LastValue(scene, "ObjectAnimation").value_or("");
}

// The part before the first underscore, taken from the newest matching record: "Guide_Wave" gives
// "Guide".
std::string LoadTalkSceneXMLData::GetOtherObjCharacterName(std::string_view scene) const {
    const std::string value = LastValue(scene, "OtherObjAnimation").value_or("");
    const auto underscore = value.find('_');
    // Without an underscore the value names a clip but no object.
    return underscore == std::string::npos ? std::string() : value.substr(0, underscore);
}

// The part after the first underscore, so "Guide_Wave_Big" gives "Wave_Big", and a value without
// one is returned whole. Unlike the character name, it comes from the newest match that holds the
// key, so the two can stem from different records.
std::string LoadTalkSceneXMLData::GetOtherObjAniName(std::string_view scene) const {
    const std::string value = LastHeldValue(scene, "OtherObjAnimation").value_or("");
    const auto underscore = value.find('_');
    return underscore == std::string::npos ? value : value.substr(underscore + 1);
}

std::string LoadTalkSceneXMLData::GetQuestionText(std::string_view scene, int question) const {
    return LastValue(scene, "Question" + std::to_string(question)).value_or("");
}

// Builds the same key form that ReadObject accepts: question 2 and letter "C" ask for "Q2OptionC".
std::string LoadTalkSceneXMLData::GetQuestionOptions(std::string_view scene, int question,
                                                     std::string_view letter) const {
    const std::string key = "Q" + std::to_string(question) + "Option" + std::string(letter);
    return WithLineBreaks(LastValue(scene, key).value_or(""));
}

std::string LoadTalkSceneXMLData::SubMultiChoiceGetQuestionOptions(std::string_view scene,
                                                                   std::string_view letter) const {
    return WithLineBreaks(LastHeldValue(scene, "Option" + std::string(letter)).value_or(""));
}

// An option's target is a four-letter kind followed by a scene name: "TextScene5" gives "Text"
// here and "Scene5" from GetSubMultichoiceNextSceneName.
std::string LoadTalkSceneXMLData::GetSubMultichoiceGotoType(std::string_view scene,
                                                            std::string_view letter) const {
    return LastValue(scene, "OptionGoto" + std::string(letter)).value_or("").substr(0, 4);
}

std::string LoadTalkSceneXMLData::GetSubMultichoiceNextSceneName(std::string_view scene,
                                                                 std::string_view letter) const {
    const std::string value = LastValue(scene, "OptionGoto" + std::string(letter)).value_or("");
    // substr(4) throws on a text shorter than four characters, hence the length test; a bare kind
    // yields an empty name.
    return value.size() > 4 ? value.substr(4) : std::string();
}

float LoadTalkSceneXMLData::GetVoiceStartTime(std::string_view scene) const {
    return ParseFloat(LastValue(scene, "VoiceStartTime").value_or(""));
}

float LoadTalkSceneXMLData::GetVoiceEndTime(std::string_view scene) const {
    // The first matching record answers, unlike the other single values.
    const SceneRecord* first = nullptr;
    // Always continuing makes the last assignment the oldest match. With 4.5 read first and 6.0
    // later, the answer is 4.5. The pointer stays valid because the list does not change during
    // the search.
    ForEachMatchNewestFirst(scene, [&](const SceneRecord& record) {
        first = &record;
        return true;
    });
    return first ? ParseFloat(ValueOf(*first, "VoiceEndTime")) : 0.f;
}

int LoadTalkSceneXMLData::GetQuestionNum(std::string_view scene) const {
    return ParseInt(LastValue(scene, "QuestionNumber").value_or("")).value_or(0);
}

// ---- hand-off ---------------------------------------------------------------

std::string LoadTalkSceneXMLData::GetNextSceneName(std::string_view scene) {
    return ResolveLink(scene, LinkSide::Next);
}

std::string LoadTalkSceneXMLData::GetPreSceneName(std::string_view scene) {
    return ResolveLink(scene, LinkSide::Previous);
}

// "TextScene5" and plain "Scene5" both give "Scene5"; only "Imag" links switch anything. prefix is
// a view into value, so value has to stay unchanged while it is used.
std::string LoadTalkSceneXMLData::ResolveLink(std::string_view scene, LinkSide side) {
    // The link is resolved from the last matching record first and handed
    // over once: a file read twice must not run a handler twice.
    const std::string value =
        LastValue(scene, side == LinkSide::Next ? "NextSceneName" : "PreviousSceneName")
            .value_or("");
    const std::string_view prefix = std::string_view(value).substr(0, 4);
    if (prefix == "Text") return value.substr(4);
    if (prefix != "Imag") return value;

    const std::string name = value.substr(4);
    // Next runs the full hand-off, which also hides the dialogue. Previous only disables the
    // runner and switches, and does not log a missing level object. The name is returned whether
    // or not a component was found.
    if (side == LinkSide::Next) {
        HandOffTo(name);
    } else if (Carries(name, false)) {
        DisableRunner();
        SwitchScriptByName(name);
    }
    return name;
}

// The check comes before any switching, so an unknown name leaves the runner enabled and the
// dialogue visible.
bool LoadTalkSceneXMLData::HandOffTo(std::string_view name) {
    // No component carries "GoodbyeQuit"; the table turns it into `Goodbye`.
    if (name != "GoodbyeQuit" && !Carries(name, true)) return false;
    SwitchOffDialogue(name);
    return true;
}

// "GUI" is asked first; the level object is searched, and its absence logged, only when "GUI" does
// not have the component.
bool LoadTalkSceneXMLData::Carries(std::string_view className, bool logMissing) const {
    engine::GameObject* gui = engine::GameObject::Find("GUI");
    return (gui && gui->GetComponent(className)) || FindOnLevelObject(className, logMissing);
}

engine::Component* LoadTalkSceneXMLData::FindOnLevelObject(std::string_view className,
                                                           bool logMissing) const {
    const int level = Global::CurrentLevelNumber();
    // Level 3 looks for "L3GUI". Outside 1 to 7 the answer is null without a log entry, even when
    // logging was asked for.
    if (level < 1 || level > 7) return nullptr;
    const std::string objectName = "L" + std::to_string(level) + "GUI";
    engine::GameObject* levelObject = engine::GameObject::Find(objectName);
    if (!levelObject) {
        if (logMissing) engine::Log::Error("Could not find: " + objectName);
        return nullptr;
    }
    return levelObject->GetComponent(className);
}

void LoadTalkSceneXMLData::DisableRunner() const {
    if (auto* runner = GetComponent<TalkScenes>()) runner->SetEnabled(false);
}

// Does not check that the name leads anywhere; HandOffTo does that beforehand. The runner is
// disabled before the new component is enabled, and SwitchScriptByName can still read its current
// scene afterwards.
bool LoadTalkSceneXMLData::SwitchOffDialogue(std::string_view name) {
    DisableRunner();
    SwitchScriptByName(name);
    if (TextDisplayCanvas::instance) TextDisplayCanvas::instance->HideDialogue();
    return true;
}

void LoadTalkSceneXMLData::SwitchScriptByName(std::string_view name) {
    // Stored before the table is consulted, so the scene being left is remembered even for a name
    // without a row.
    if (auto* runner = GetComponent<TalkScenes>()) {
        Global::PreviousSceneName = runner->GetCurrentScene();
    }
    const game::SwitchRow* row = game::FindSwitchRow(name);
    if (!row) return;

    // A missing component is passed over silently, as several cases look up objects that need not
    // exist.
    auto enable = [](engine::Component* component) {
        if (component) component->SetEnabled(true);
    };

    switch (row->target) {
        case game::SwitchTarget::OwnObject:
            enable(gameObject()->GetComponent(name));
            break;

        case game::SwitchTarget::Goodbye: {
            engine::GameObject* gui = engine::GameObject::Find("GUI");
            // Asks for the literal class name, because `name` may be "GoodbyeQuit", which no
            // component carries.
            engine::Component* goodbye = gui ? gui->GetComponent("Goodbye") : nullptr;
            GoodByeScript = goodbye;
            if (!goodbye) break;
            if (auto* fields = dynamic_cast<GoodbyeFields*>(goodbye)) {
                // Written before the component is enabled, so its enabling step already sees the
                // value, and written in both cases, so an earlier quit does not linger.
                fields->m_bGameWasQuit = name == "GoodbyeQuit";
            }
            goodbye->SetEnabled(true);
            break;
        }

        // Searches below the reader's own transform rather than the whole scene, and enables the
        // fixed "CutSceneStart" whatever name was asked for.
        case game::SwitchTarget::CutSceneOnOwnL1GUI: {
            engine::Transform* child = transform()->Find("L1GUI");
            if (child) enable(child->gameObject()->GetComponent("CutSceneStart"));
            break;
        }

        case game::SwitchTarget::LevelObject:
        case game::SwitchTarget::LevelObjectRerun: {
            // The table row gives the object to search and the requested name gives the component
            // on it; if either is absent, nothing is enabled.
            engine::GameObject* levelObject = engine::GameObject::Find(row->object);
            engine::Component* component = levelObject ? levelObject->GetComponent(name) : nullptr;
            if (!component) break;
            // The level 6 switches choose Hope's next scene in their enabling
            // step, which must run again although they may be enabled.
            if (row->target == game::SwitchTarget::LevelObjectRerun) component->SetEnabled(false);
            component->SetEnabled(true);
            break;
        }

        case game::SwitchTarget::LettersMiniGame: {
            // An instance that is already present ends the case, so repeated requests do not stack
            // up copies.
            if (engine::GameObject::Find("L3DragAndDropBlinc")) break;
            engine::GameObject* game = engine::Resources::Instantiate("L3DragAndDropBlinc");
            if (!game) break;
            // Named so that a later request finds it and makes no second one.
            game->SetName(MiniGame_L3DragAndDropBlinc ? MiniGame_L3DragAndDropBlinc->name()
                                                      : std::string("L3DragAndDropBlinc"));
            break;
        }
    }
}
