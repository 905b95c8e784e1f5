#pragma once
// The frame of the shield screens: the screen over a copy of the 3D shield,
// the skill names and the coloured pieces that the moment calls for, and on
// Next the hand-back to the conversation at the scene that follows the one
// that opened it. What a level does differently is its row
// (ShieldAgaDepression.cpp).

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/core/Types.h"
#include "game/conversation/HandBack.h"

class ShieldMenu;

namespace engine {
class Transform;
}

// The six skills in the order of every flag array, with the object name of
// each skill's piece in the 3D shield.
inline constexpr int kShieldSkills = 6;
enum ShieldSkill { SortIt, SpotIt, SwapIt, SolveIt, DoIt, Relax };
extern const std::array<const char*, kShieldSkills> kShieldPieceNames;
// The piece of the seventh skill, HOPE, on the level 7 shield.
inline constexpr const char* kHopePieceName = "_[id]2007_[bx]1_[by]10_[bz]10_[mini]2_[pick]_";

using SkillFlags = std::array<bool, kShieldSkills>;
inline constexpr SkillFlags kAllSkills{true, true, true, true, true, true};
constexpr SkillFlags Only(ShieldSkill skill) {
    SkillFlags flags{};
    flags[skill] = true;
    return flags;
}

// The shield copy and its colouring, shared by the shield screens and the
// shield exercises.
struct ShieldCopy {
    // Copies the template at the position, no rotation, under `parent` (its
    // local position) or in world coordinates.
    static engine::GameObject* Place(const std::string& shieldTemplate, engine::Vector3 position,
                                     engine::Transform* parent = nullptr);
    // Each named piece gets `lit` when its flag is true, `unlit` otherwise,
    // as its material's main texture. Pieces beyond the flags are left alone.
    static void Colour(engine::GameObject* copy, std::span<const std::string> pieceNames,
                       const std::vector<bool>& flags, const engine::TexturePtr& lit,
                       const engine::TexturePtr& unlit);
    // One piece, found by name among the copy's children.
    static void Paint(engine::GameObject* copy, std::string_view pieceName,
                      const engine::TexturePtr& texture);
    // The full-screen backdrop of "CharacterCustomiseBackground": its overlay
    // texture, or the canvas picture the avatar screens show there.
    static void ShowBackground(bool shown);
    // The open ShieldMenu of a screen, or null.
    static ShieldMenu* MenuOf(engine::GameObject* screen);
};

struct ShieldFlagsAfter {
    std::string_view previous;
    SkillFlags flags;
};

struct ShieldRow {
    int level;
    engine::Vector3 placement;
    // Which skills are lit after which previous scene; after any other the
    // flags stay as they were.
    std::span<const ShieldFlagsAfter> flagsAfter{};
    enum class Names {
        Template,        // the names the template shows
        Lit,             // the lit skills
        LitWhenMatched,  // the lit skills after a scene of `flagsAfter`, else the template's
        Fixed,           // `fixedNames`, set when a new screen opens
    };
    Names names = Names::Template;
    SkillFlags fixedNames{};
    enum class Colouring { None, WhenEnabled, EveryFrame, EveryInterfacePass };
    Colouring colouring = Colouring::None;
    enum class NextSource { NextScreenEveryFrame, NextScreenInterfacePass, MenuFlagInterfacePass };
    NextSource next = NextSource::NextScreenEveryFrame;
    std::span<const game::SceneStep> steps{};
    // Once the hub has been visited after the gem, any previous scene
    // continues here; empty: no such rule.
    std::string_view afterHubVisit{};
    // Opens a screen only when it holds none; otherwise one at every enabling.
    bool keepsOpenScreen = false;
    bool closesScreenWhenDisabled = false;
    bool clearsLevelStartedWhenEnabled = false;
    bool clearsLevelStartedOnNextAfterHub = false;
};

// What every component over a copy of the 3D shield holds: the copy, its
// pieces by skill and the flags that light them, and the screen above it.
class ShieldComponent : public engine::Component {
public:
    // The 3D shield (scene value: a template path) and where its copy goes.
    std::string m_shieldPrf;
    engine::Vector3 m_vShieldPosition{};
    engine::Ref<engine::GameObject> m_shieldObjectClone;
    const std::vector<std::string> childObjectNames;
    // Per skill, shown, placed or picked, by member; kept from one enabling
    // to the next.
    std::vector<bool> displayName;
    engine::TexturePtr colourTexture;
    engine::TexturePtr greyScaleTexture;
    // The open screen.
    engine::Ref<engine::GameObject> menu;

protected:
    ShieldComponent(std::vector<std::string> pieces, bool flagsOn,
                    std::string shieldTemplate = "Shields/ShieldAgainstDepression");

    ShieldMenu* Menu() const;
    bool HoldsScreen() const;
    // Every piece that has a flag, lit or grey by it.
    void ColourPieces();
    // Places the copy at `position` in world coordinates and shows the backdrop.
    void PutShieldUp(engine::Vector3 position);
    // Destroys the copy and takes the backdrop down.
    void TakeShieldDown();
};

// The six skill pieces, in skill order.
std::vector<std::string> SixPieces();

class ShieldScreen : public ShieldComponent {
protected:
    explicit ShieldScreen(const ShieldRow& row);

    void OnEnable() override;
    void Update() override;
    void OnGUI() override;
    void OnDisable() override;

private:
    void Refresh();
    void TakeNext();

    const ShieldRow& m_row;
};
