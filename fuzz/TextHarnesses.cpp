// The readers of files: the talk-scene files with their queries, the JSON
// reader and writer, and the stored settings file.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/ValidUtf8.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/xml/XmlDocument.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/Harness.h"
#include "game/conversation/LoadTalkSceneXMLData.h"

namespace fuzz {

namespace {

// Everything a conversation asks of a scene.
std::vector<std::string> Answers(const LoadTalkSceneXMLData& reader, const std::string& scene) {
    // Numbers and the two flags are turned into text so that one vector comparison covers all the
    // answers.
    std::vector<std::string> out{
        reader.GetQuestionType(scene),         reader.GetCharacterName(scene),
        reader.LoadVoiceText(scene),           reader.LoadNonVoiceText(scene),
        reader.GetSoundFileName(scene),        reader.GetCameraID(scene),
        reader.GetInteractObjHeadTo(scene),    reader.GetObjectAnimationName(scene),
        reader.GetOtherObjCharacterName(scene), reader.GetOtherObjAniName(scene),
        reader.GetSubMultichoiceGotoType(scene, "A"),
        reader.GetSubMultichoiceNextSceneName(scene, "B"),
        reader.SubMultiChoiceGetQuestionOptions(scene, "C"),
        reader.GetQuestionText(scene, 1),      reader.GetQuestionOptions(scene, 2, "D"),
        std::to_string(reader.GetQuestionNum(scene)),
        std::to_string(reader.GetVoiceStartTime(scene)),
        std::to_string(reader.GetVoiceEndTime(scene)),
        reader.PreviousButtonExist(scene) ? "prev" : "",
        reader.NextButtonExist(scene) ? "next" : "",
    };
    return out;
}

// The scene names the text names, as the element search finds them.
std::vector<std::string> SceneNames(std::string_view text) {
    std::vector<std::string> names;
    const engine::XmlDocument doc = engine::XmlDocument::Parse(text);
    if (!doc.ok()) return names;
    for (const engine::XmlNode& node : doc.ElementsByTag("sceneName")) {
        names.push_back(node.innerText());
        // The cap bounds the work for one input, as every name kept here can cost a full round of
        // queries on two readers. Text that does not parse gives no names at all.
        if (names.size() >= 16) break;
    }
    return names;
}

// The number as JSON reads it back: a record's float keeps 7 significant
// digits, a double its exact value.
void RequireNumberReadsBack(const engine::JsonValue& written, const engine::Json& original) {
    const std::string text = engine::WriteJson(written);
    const std::optional<engine::Json> back = engine::ParseJson(text);
    Require(back.has_value() && back->is_number(), "a written number parses");
    // Require returns when the handler records a failure instead of aborting, so an empty result
    // must be kept from the reads below.
    if (!back || !back->is_number()) return;
    const double d = original.get<double>();
    if (std::holds_alternative<engine::JsonValue::Float>(written.storage())) {
        const float f = static_cast<float>(d);
        const double got = back->get<double>();
        // Seven digits can be off by half a unit in the last one, at worst 5e-7 of the value: 1000
        // may come back up to 0.0005 off. The comparison is with f and not d, so what narrowing to
        // float loses is not held against the writer.
        Require(std::fabs(got - f) <= 5e-7 * std::fabs(static_cast<double>(f)) + 1e-45,
                "a written float keeps 7 significant digits");
    } else {
        Require(back->get<double>() == d, "a written double reads back exactly");
    }
}

// The document as a record of the writer; numbers as doubles, whole ones as integers.
engine::JsonValue ToWriter(const engine::Json& doc) {
    switch (doc.type()) {
        case engine::Json::value_t::null: return nullptr;
        case engine::Json::value_t::boolean: return doc.get<bool>();
        case engine::Json::value_t::number_integer: return doc.get<std::int64_t>();
        // A whole number such as 18446744073709551615 fits only the unsigned type, so it needs a
        // case of its own to read back equal.
        case engine::Json::value_t::number_unsigned: return doc.get<std::uint64_t>();
        case engine::Json::value_t::number_float: return doc.get<double>();
        case engine::Json::value_t::string: return doc.get<std::string>();
        case engine::Json::value_t::array: {
            engine::JsonArray array;
            for (const engine::Json& item : doc) array.push_back(ToWriter(item));
            return array;
        }
        case engine::Json::value_t::object: {
            engine::JsonRecord record;
            for (const auto& [key, value] : doc.items()) record.Add(key, ToWriter(value));
            return record;
        }
        default: return nullptr;
    }
}

// Comparing bits tells 0 from -0, which == would not, and lets a NaN equal itself.
bool SameFloat(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

}  // namespace

void TalkScenes(std::string_view input) {
    // Called for the reset alone: it clears the scene objects of earlier inputs before the two GUI
    // objects are made.
    EngineWorld::Fresh();
    engine::GameObject* gui = engine::GameObject::Create("GUI");
    auto* first = gui->AddComponent<LoadTalkSceneXMLData>();
    auto* second = engine::GameObject::Create("GUI2")->AddComponent<LoadTalkSceneXMLData>();
    const std::string text(input);
    const bool read = first->GeneralReadFromXML(text);
    // Reading a file twice answers as reading it once: the last matching
    // record answers, and the second read's records are the same.
    const bool again = second->GeneralReadFromXML(text) && second->GeneralReadFromXML(text);
    // again is true only when both reads by the second reader succeed; its second read is skipped
    // when its first fails.
    Require(read == again, "a file reads the same every time");
    for (const std::string& scene : SceneNames(input)) {
        if (read) Require(Answers(*first, scene) == Answers(*second, scene), "a scene answers the same after a second read");
        // These two queries run even when the read failed, and their answers are not compared;
        // they only have to come through.
        first->GetNextSceneName(scene);
        first->GetPreSceneName(scene);
    }
}

void Json(std::string_view input) {
    const std::optional<engine::Json> doc = engine::ParseJson(input);
    Require(!doc || input.find('\0') == std::string_view::npos, "a text with a NUL byte is no document");
    if (doc) {
        // Written back, the document reads as the same document.
        const std::string written = engine::WriteJson(ToWriter(*doc));
        Require(engine::IsValidUtf8(written), "written JSON is UTF-8");
        const std::optional<engine::Json> back = engine::ParseJson(written);
        Require(back.has_value(), "written JSON parses");
        if (back) Require(*back == *doc, "written JSON reads back equal");
        if (doc->is_number()) {
            RequireNumberReadsBack(engine::JsonValue(doc->get<double>()), *doc);
            const double d = doc->get<double>();
            // The float check needs a value that a normal float can hold: 1e39 is above its range,
            // and 1e-40 would be stored with fewer digits than the check asks for. Zero is let
            // through by its own test.
            if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max() &&
                (d == 0 || std::fabs(d) >= std::numeric_limits<float>::min()))
                RequireNumberReadsBack(engine::JsonValue(static_cast<float>(d)), *doc);
        }
    }
    // Any bytes as a string value: the writer's text is UTF-8 and parses, and
    // UTF-8 text comes back unchanged.
    const std::string quoted = engine::QuoteJsonString(input);
    const std::optional<engine::Json> back = engine::ParseJson(quoted);
    Require(engine::IsValidUtf8(quoted) && back && back->is_string(), "a quoted text parses as a string");
    // Bytes that are not UTF-8 cannot come back unchanged, since the quoted text has to be UTF-8,
    // so for them only the parse is checked.
    if (back && back->is_string() && engine::IsValidUtf8(input))
        Require(back->get<std::string>() == input, "quoted UTF-8 text reads back unchanged");
    // The result is dropped: the path lookup only has to get through any bytes.
    engine::JsonSourceText(input, {"UserResponse", "NoteBook"});
}

void SettingsFile(std::string_view input) {
    const std::filesystem::path file = ScratchFile("settings.json");
    {
        // The inner block closes the stream, so all bytes are written out before the store opens
        // the file. Binary mode keeps line ends as they came.
        std::ofstream out(file, std::ios::binary);
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    engine::PrefsStore loaded(file);
    // A change makes the store write the file again, with every kept entry.
    loaded.SetString("fuzz.probe", "written");
    loaded.Save();
    // This store knows only what is in the file, so it must be opened after Save.
    const engine::PrefsStore reread(file);
    Require(reread.GetString("fuzz.probe") == "written", "the settings are written out");

    // A separate parse, which reports bad text as a discarded value instead of throwing, supplies
    // the keys. Keys that the first store did not take are therefore asked for too, and must be
    // missing from the second as well.
    const nlohmann::json doc = nlohmann::json::parse(input.begin(), input.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return;
    for (const auto& [key, entry] : doc.items()) {
        Require(loaded.HasKey(key) == reread.HasKey(key), "a setting is kept across a write");
        Require(loaded.GetString(key, "\x01") == reread.GetString(key, "\x01"), "a text setting reads back equal");
        // The odd fallbacks show a lost entry: a stored 0 that the write dropped would read as 0
        // from the first store and -7 from the second, where a fallback of 0 would make the two
        // agree.
        Require(loaded.GetInt(key, -7) == reread.GetInt(key, -7), "a whole-number setting reads back equal");
        Require(SameFloat(loaded.GetFloat(key, -7.f), reread.GetFloat(key, -7.f)),
                "a float setting reads back equal");
        const float f = loaded.GetFloat(key, 0.f);
        Require(std::isfinite(f), "a float setting is finite");
        Require(engine::IsValidUtf8(loaded.GetString(key)), "a text setting is UTF-8");
    }
}

}  // namespace fuzz
