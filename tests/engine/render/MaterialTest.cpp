/*
 * These tests pin down how materials hold their properties and how renderers share or copy them. A
 * material is set up alone, by name and property, or registered under a path and loaded from
 * there. A renderer starts with shared materials; asking it for its own replaces them in its slots
 * with copies, so later colour changes stay on that object. The last test turns a renderer's local
 * bounds into world bounds through its object's transform.
 */
#include <gtest/gtest.h>

#include "engine/math/MathHelpers.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/core/Texture.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

TEST(Material, PropertiesByNameWithTheMainColourAndTexture) {
    Material m("boy_body");
    EXPECT_EQ("Standard", m.shader()->name());
    EXPECT_EQ(Color::White(), m.color());
    // An unset colour reads as clear, and reading it does not create the property: HasProperty
    // still answers false afterwards.
    EXPECT_EQ(Color::Clear(), m.GetColor("_Layer0Tint"));
    EXPECT_FALSE(m.HasProperty("_Layer0Tint"));

    m.SetColor("_Layer0Tint", Color(0.2f, 0.4f, 0.6f));
    // The setter without a name writes "_Color", as the read by name below shows.
    m.SetColor(Color::Red());
    m.SetFloat("_Glossiness", 0.5f);
    m.SetMatrix("_Matrix1", math::TRS(Vector3(1, 2, 0), Quaternion(1, 0, 0, 0), Vector3(1)));
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f), m.GetColor("_Layer0Tint"));
    EXPECT_EQ(Color::Red(), m.GetColor("_Color"));
    EXPECT_FLOAT_EQ(0.5f, m.GetFloat("_Glossiness"));
    // Element 3 of the matrix holds the translation, so the position (1, 2, 0) comes back with a 1
    // as its fourth component. A matrix never set reads as the one built from 1.f.
    EXPECT_EQ(Vector4(1, 2, 0, 1), m.GetMatrix("_Matrix1")[3]);
    EXPECT_EQ(Matrix4x4(1.f), m.GetMatrix("_Matrix2"));

    // "_MainTex" as a texture with its scale and offset, and as a vector.
    auto sand = std::make_shared<Texture>("quicksand", 256, 256);
    m.SetMainTexture(sand);
    m.SetMainTextureScale(Vector2(2, 3));
    // The vector shares its name with the texture but is kept apart from the scale and offset:
    // after this call the scale is still (2, 3) and the offset (0, 0), not parts of (1, 0, 0.5,
    // 0.5).
    m.SetVector("_MainTex", Vector4(1, 0, 0.5f, 0.5f));
    EXPECT_EQ(sand, m.GetTexture("_MainTex"));
    EXPECT_EQ(Vector2(2, 3), m.mainTextureScale());
    EXPECT_EQ(Vector2(0, 0), m.mainTextureOffset());
    EXPECT_EQ(Vector4(1, 0, 0.5f, 0.5f), m.GetVector("_MainTex"));
    // A texture that was never set still has a scale, of one in both directions.
    EXPECT_EQ(Vector2(1, 1), m.GetTextureScale("_Layer2"));

    m.SetShader(Shader::Find("Diffuse"));
    EXPECT_EQ("Diffuse", m.shader()->name());
    // An unknown shader name gives null, so the result needs a check before it is used.
    EXPECT_EQ(nullptr, Shader::Find("NoSuchShader"));
}

TEST(Material, AssetsLoadByPath) {
    auto outline = std::make_shared<Material>("Outline");
    Material::Register("OutlineEffect/Outline", outline);
    Texture::Register("Cursors/hand", 32, 32);
    // Loading hands out the registered object itself, not a copy, so a change made through one
    // holder shows for the others.
    EXPECT_EQ(outline, Material::Load("OutlineEffect/Outline"));
    EXPECT_EQ(nullptr, Material::Load("OutlineEffect/Missing"));
    const auto hand = Texture::Load("Cursors/hand");
    ASSERT_TRUE(hand);
    // The name is the last part of the path: "Cursors/hand" becomes "hand".
    EXPECT_EQ("hand", hand->name());
    EXPECT_EQ(32, hand->width());
    EXPECT_EQ(hand, Texture::Load("Cursors/hand"));
    EXPECT_EQ(nullptr, Texture::Load("Cursors/none"));
}

class RendererTest : public testing_support::EngineTest {};

TEST_F(RendererTest, InstancesAreMadeOnceAndShowOnThisObjectOnly) {
    auto skin = std::make_shared<Material>("skin");
    auto cloth = std::make_shared<Material>("cloth");
    auto* boy = GameObject::Create("boy_body_pants")->AddComponent<SkinnedMeshRenderer>();
    auto* girl = GameObject::Create("girl_body_pants")->AddComponent<SkinnedMeshRenderer>();
    boy->SetSharedMaterials({skin, cloth});
    girl->SetSharedMaterials({skin, cloth});

    // The first call copies the material in slot 0 and puts the copy in that slot. Later calls
    // return the same copy, and even sharedMaterial() now gives it, so the original can no longer
    // be reached through this renderer.
    const auto own = boy->material();
    EXPECT_EQ("skin (Instance)", own->name());
    EXPECT_EQ(own, boy->material());
    EXPECT_EQ(own, boy->sharedMaterial());
    own->SetColor(Color::Yellow());
    // Neither the original nor the other renderer that shares it sees the yellow.
    EXPECT_EQ(Color::White(), skin->color());
    EXPECT_EQ(Color::White(), girl->sharedMaterial()->color());

    // The array: every slot an instance, the first the one made already.
    auto mats = boy->materials();
    ASSERT_EQ(2u, mats.size());
    EXPECT_EQ(own, mats[0]);
    EXPECT_EQ("cloth (Instance)", mats[1]->name());
    // Handing the instances back with one more keeps them as they are.
    auto outline = std::make_shared<Material>("Outline");
    // The list now mixes two instances with one plain material; only the plain one gains the
    // "(Instance)" suffix, so no slot is copied twice.
    mats.push_back(outline);
    boy->SetMaterials(mats);
    EXPECT_EQ(3, boy->materialCount());
    EXPECT_EQ(own, boy->materials()[0]);
    EXPECT_EQ("Outline (Instance)", boy->materials()[2]->name());

    // A shared material changed shows on every renderer that still shares it.
    cloth->SetColor(Color::Blue());
    EXPECT_EQ(Color::Blue(), girl->sharedMaterials()[1]->color());
    // This slot was copied while the cloth was still white, so it missed the later change to blue.
    EXPECT_EQ(Color::White(), boy->sharedMaterials()[1]->color());
}

TEST_F(RendererTest, BoundsFollowTheObject) {
    GameObject* go = GameObject::Create("STexture");
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetLocalBounds(Bounds(Vector3(0, 0.5f, 0), Vector3(2, 1, 4)));
    go->transform()->SetPosition(Vector3(10, 0, 0));
    // A quarter turn about y swaps the extents in x and z: the local size (2, 1, 4) becomes (4, 1,
    // 2) in the world. The local centre lies on the y axis, so the turn leaves it alone and only
    // the position moves it, to (10, 0.5, 0).
    go->transform()->SetRotation(math::Euler(0, 90, 0));
    const Bounds b = r->bounds();
    EXPECT_NEAR(10.f, b.center.x, 1e-5f);
    EXPECT_NEAR(0.5f, b.center.y, 1e-5f);
    EXPECT_NEAR(4.f, b.size().x, 1e-5f);
    EXPECT_NEAR(2.f, b.size().z, 1e-5f);
    // A renderer that was given no materials returns null here instead of making an instance.
    EXPECT_EQ(nullptr, r->material());
}

}  // namespace
}  // namespace engine
