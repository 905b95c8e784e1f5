// The avatar look on the body models: from Global, and from a stored record
// through the client's read.

#include <gmock/gmock.h>

#include <cctype>

#include "content/scenes/AvatarModels.h"
#include "engine/core/Prefs.h"
#include "tests/game/screens/AvatarFixture.h"

using namespace avatar_testing;
using engine::Color;

namespace {

constexpr Color kHair{0.25f, 0.17f, 0.1f, 1};
constexpr Color kSkin{0.49f, 0.4f, 0.35f, 1};
constexpr Color kEyes{0.55f, 0.73f, 0.94f, 1};
constexpr Color kCloth{0.82f, 0.2f, 0.2f, 1};
constexpr Color kTrim{0.1f, 0.48f, 0.68f, 1};

using LookTest = AvatarTest;

TEST_F(LookTest, TheStoredLookDressesItsBodyAndHidesTheOther) {
    Global::CurrentPlayerName = "Girl";
    Global::userHairStyleNum = 3;
    Global::userHairColor = kHair;
    Global::userSkinColor = kSkin;
    Global::userEyeColor = kEyes;
    Global::userClothColor = kCloth;
    Global::userTrimTextureNum = 2;
    Global::userTrimColor = kTrim;
    BodyPartHelper* boy = Model("Avatars/Boy");
    BodyPartHelper* girl = Model("Avatars/Girl");
    ASSERT_TRUE(boy && girl);
    boy->SetCharacterUsingBodyData();
    girl->SetCharacterUsingBodyData();

    EXPECT_FALSE(boy->gameObject()->activeSelf());
    ASSERT_TRUE(girl->gameObject()->activeSelf());
    EXPECT_EQ(ShownHair(*girl), std::vector<int>{3});
    for (int i = 1; i <= avatar_models::kHairMeshes; ++i)
        EXPECT_EQ(MaterialOf(*girl, "girl_hair_" + std::to_string(i))->color(), kHair) << i;
    for (int slot = 0; slot < 3; ++slot)  // face, body, arms
        EXPECT_EQ(MaterialOf(*girl, "girl_body_pants", slot)->color(), kSkin) << slot;
    EXPECT_EQ(MaterialOf(*girl, "girl_head", avatar_models::kEyeMaterialNumber)->color(), kEyes);
    for (const std::string& part : TrimParts(*girl)) {
        auto trim = MaterialOf(*girl, part);
        EXPECT_EQ(trim->GetColor("_Layer0Tint"), kCloth) << part;
        EXPECT_EQ(trim->GetColor("_Layer2Tint"), kTrim) << part;
        ASSERT_TRUE(trim->GetTexture("_Layer2")) << part;
        EXPECT_EQ(trim->GetTexture("_Layer2")->name(), "girl_trim_2") << "the girl's own table";
    }
    EXPECT_TRUE(Shown(*girl, "girl_bag_1"));
    EXPECT_FALSE(Shown(*girl, "girl_bag_2"));
}

// A stored avatar record read offline, then put on both bodies.
struct RecordCase {
    const char* what;
    const char* record;
    const char* body;  // "" when neither body shows
    std::vector<int> hair;
    const char* trimTexture;  // "" for none
    int storedBodyType;
};

class LookRecordTest : public AvatarTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(LookRecordTest, ARecordShowsWhatItNamesAndNothingItCannot) {
    const RecordCase& c = GetParam();
    Global::userBodyType = 0;
    engine::Prefs::SetString("character_playerprefs", c.record);
    RunToEnd(client->ReadUserLevelDataFromServer_NewJsonSchema(1, true));
    BodyPartHelper* boy = Model("Avatars/Boy");
    BodyPartHelper* girl = Model("Avatars/Girl");
    boy->SetCharacterUsingBodyData();
    girl->SetCharacterUsingBodyData();

    EXPECT_EQ(Global::CurrentPlayerName, c.body);
    EXPECT_EQ(boy->gameObject()->activeSelf(), std::string(c.body) == "Boy");
    EXPECT_EQ(girl->gameObject()->activeSelf(), std::string(c.body) == "Girl");
    for (BodyPartHelper* model : {boy, girl}) {
        EXPECT_EQ(ShownHair(*model), c.hair) << model->characterName;
        EXPECT_TRUE(Shown(*model, model->characterName + "_body_pants"));
        auto pattern = MaterialOf(*model, "Belt")->GetTexture("_Layer2");
        EXPECT_EQ(pattern ? pattern->name() : "", c.trimTexture) << model->characterName;
    }
    EXPECT_EQ(Global::userBodyType, c.storedBodyType);
    EXPECT_FALSE(m_log.Contains("loaded: <script>")) << "an unknown body is not taken as a name";
}

const std::string kRest =
    R"("userHairColor":[1,1,1,1],"userSkinColor":[1,1,1,1],"userEyeColor":[1,1,1,1],)"
    R"("userClothColor":[1,1,1,1],"userTrimTextureNum":1,"userTrimColor":[1,1,1,1],)"
    R"("userBackPackNum":1)";
std::string Record(const std::string& gender, int hair, const std::string& tail) {
    return R"({"Character":{"userGender":")" + gender + R"(","userHairStyle":)" +
           std::to_string(hair) + "," + tail + "}}";
}
const std::string kGirl6 = Record("Girl", 6, kRest + R"(,"userBodyType":0)");
const std::string kCaps = Record("BOY", 2, kRest);
const std::string kPartial = R"({"Character":{"userGender":"girl","userHairStyle":4}})";
const std::string kScript = Record("<script>x</script>", 2, kRest);
const std::string kFarHair = Record("Boy", 99, kRest);
const std::string kFarTrim = Record("Girl", 1,
    R"("userHairColor":[1,1,1,1],"userSkinColor":[1,1,1,1],"userEyeColor":[1,1,1,1],)"
    R"("userClothColor":[1,1,1,1],"userTrimTextureNum":99,"userTrimColor":[1,1,1,1],)"
    R"("userBackPackNum":1,"userBodyType":5)");

INSTANTIATE_TEST_SUITE_P(
    Records, LookRecordTest,
    ::testing::Values(
        RecordCase{"every field", kGirl6.c_str(), "Girl", {6}, "girl_trim_1", 0},
        RecordCase{"body name in capitals", kCaps.c_str(), "Boy", {2}, "boy_trim_1", 0},
        RecordCase{"partial record", kPartial.c_str(), "Girl", {4}, "girl_trim_0", 0},
        RecordCase{"unknown body", kScript.c_str(), "", {2}, "", 0},
        RecordCase{"hair style beyond the meshes", kFarHair.c_str(), "Boy", {}, "boy_trim_1", 0},
        RecordCase{"trim and body type beyond the tables", kFarTrim.c_str(), "Girl", {1}, "", 5}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(LookTest, AHeadWithoutTheEyeMaterialKeepsTheEyesAsTheyAre) {
    engine::GameObject* root = nullptr;
    {
        engine::Engine::BuildScope build(engine());
        root = engine::GameObject::Create("Girl");
        avatar_models::BuildBodyModel(*root, "girl", false);
        // A head mesh with one material: the eye slot does not exist.
        root->transform()->Find("girl_head")->gameObject()->GetComponent<engine::Renderer>()
            ->SetSharedMaterials({std::make_shared<engine::Material>("girl_head")});
    }
    auto* girl = root->GetComponent<BodyPartHelper>();
    EXPECT_EQ(girl->eyeMaterial, nullptr);
    EXPECT_TRUE(m_log.Contains("No renderer on the body."));
    Global::CurrentPlayerName = "Girl";
    Global::userSkinColor = kSkin;
    girl->SetCharacterUsingBodyData();
    EXPECT_EQ(MaterialOf(*girl, "girl_body_pants")->color(), kSkin) << "the rest still applies";
}

TEST_F(LookTest, ChangingTheBodyTypeReTintsTheClothesWithTheStoredColour) {
    Global::CurrentPlayerName = "Boy";
    Global::userClothColor = kCloth;
    BodyPartHelper* boy = Model("Avatars/Boy");
    for (const std::string& part : TrimParts(*boy))
        MaterialOf(*boy, part)->SetColor("_Layer0Tint", kTrim);
    boy->SetPants(0);
    for (const std::string& part : TrimParts(*boy))
        EXPECT_EQ(MaterialOf(*boy, part)->GetColor("_Layer0Tint"), kCloth) << part;
    EXPECT_EQ(Global::userBodyType, 0);
}

}  // namespace
