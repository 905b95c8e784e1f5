/*
 * Runs a shield screen from enabling to Next, as its row directs. Enabling opens the menu or keeps
 * the one already open, places the shield copy, and picks the skill flags by the previous scene
 * before names and colours are drawn from them. After that, Update and OnGUI share the repeated
 * work: the row decides which of them recolours the pieces and which polls for Next. Next takes
 * the shield down and hands the conversation its steps or one fixed scene. The ShieldCopy helpers
 * accept a null copy or screen, so a failed template leaves the rest running.
 */
#include "game/exercises/shield/ShieldScreen.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlays.h"
#include "engine/ui/Image.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/exercises/shield/ShieldMenu.h"
#include "game/screens/NextScreen.h"
#include "game/state/Global.h"

const std::array<const char*, kShieldSkills> kShieldPieceNames{
    "_[id]2001_[bx]1_[by]10_[bz]10_[mini]2_[pick]_", "_[id]2002_[bx]1_[by]10_[bz]10_[mini]2_[pick]_",
    "_[id]2003_[bx]1_[by]10_[bz]10_[mini]2_[pick]_", "_[id]2004_[bx]1_[by]10_[bz]10_[mini]2_[pick]_",
    "_[id]2005_[bx]1_[by]10_[bz]10_[mini]2_[pick]_", "_[id]2006_[bx]1_[by]10_[bz]10_[mini]2_[pick]_",
};

engine::GameObject* ShieldCopy::Place(const std::string& shieldTemplate, engine::Vector3 position,
                                      engine::Transform* parent) {
    engine::GameObject* copy = engine::Resources::Instantiate(shieldTemplate, parent);
    if (copy) copy->transform()->SetLocalPosition(position);
    return copy;
}

// Does not stop at the first match, so pieces that share a name all take the texture.
void ShieldCopy::Paint(engine::GameObject* copy, std::string_view pieceName,
                       const engine::TexturePtr& texture) {
    if (!copy) return;
    for (engine::MeshRenderer* piece : copy->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (piece->gameObject()->name() != pieceName) continue;
        if (auto material = piece->material()) material->SetMainTexture(texture);
    }
}

void ShieldCopy::Colour(engine::GameObject* copy, std::span<const std::string> pieceNames,
                        const std::vector<bool>& flags, const engine::TexturePtr& lit,
                        const engine::TexturePtr& unlit) {
    // The shorter list sets the end: with seven names and six flags, the seventh piece keeps the
    // texture it has.
    for (std::size_t i = 0; i < flags.size() && i < pieceNames.size(); ++i) {
        Paint(copy, pieceNames[i], flags[i] ? lit : unlit);
    }
}

void ShieldCopy::ShowBackground(bool shown) {
    engine::GameObject* background = engine::GameObject::Find("CharacterCustomiseBackground");
    if (!background) return;
    // The avatar screens show the same backdrop as a canvas picture.
    if (auto* overlay = background->GetComponent<engine::OverlayTexture>()) {
        overlay->SetEnabled(shown);
    } else if (auto* picture = background->GetComponent<engine::Image>()) {
        picture->SetEnabled(shown);
    }
}

// A screen already marked for destruction counts as closed, so no caller writes to a menu that is
// about to go.
ShieldMenu* ShieldCopy::MenuOf(engine::GameObject* screen) {
    return screen && !screen->IsDestroyRequested() ? screen->GetComponent<ShieldMenu>() : nullptr;
}

std::vector<std::string> SixPieces() {
    return {kShieldPieceNames.begin(), kShieldPieceNames.end()};
}

// The flags are sized from childObjectNames, not from `pieces`, which has been moved from by then.
// This relies on childObjectNames being declared before displayName in the class.
ShieldComponent::ShieldComponent(std::vector<std::string> pieces, bool flagsOn,
                                 std::string shieldTemplate)
    : m_shieldPrf(std::move(shieldTemplate)),
      childObjectNames(std::move(pieces)),
      displayName(childObjectNames.size(), flagsOn) {}

ShieldMenu* ShieldComponent::Menu() const { return ShieldCopy::MenuOf(menu.Get()); }

bool ShieldComponent::HoldsScreen() const {
    return menu && !menu->IsDestroyRequested();
}

void ShieldComponent::ColourPieces() {
    ShieldCopy::Colour(m_shieldObjectClone.Get(), childObjectNames, displayName, colourTexture,
                       greyScaleTexture);
}

void ShieldComponent::PutShieldUp(engine::Vector3 position) {
    m_vShieldPosition = position;
    m_shieldObjectClone = ShieldCopy::Place(m_shieldPrf, m_vShieldPosition);
    ShieldCopy::ShowBackground(true);
}

void ShieldComponent::TakeShieldDown() {
    if (m_shieldObjectClone) engine::Destroy(m_shieldObjectClone.Get());
    ShieldCopy::ShowBackground(false);
}

namespace {

std::vector<bool> FlagsOf(const SkillFlags& flags) {
    return std::vector<bool>(flags.begin(), flags.end());
}

}  // namespace

// Only a reference to the row is kept, so the row must outlive the component.
ShieldScreen::ShieldScreen(const ShieldRow& row) : ShieldComponent(SixPieces(), true), m_row(row) {}

void ShieldScreen::OnEnable() {
    bool opened = false;
    // A kept screen leaves `opened` false, so the fixed names below are not written to it a second
    // time.
    if (!m_row.keepsOpenScreen || !HoldsScreen()) {
        TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
        menu = canvas ? canvas->ShowPrefab("ShieldAgainstDepression") : nullptr;
        opened = true;
    }
    PutShieldUp(m_row.placement);
    if (m_row.clearsLevelStartedWhenEnabled) Global::levelStarted = false;

    bool matched = false;
    // The first row naming the previous scene wins. With no match, displayName still holds the
    // flags of the last enabling, or all true the first time.
    for (const ShieldFlagsAfter& row : m_row.flagsAfter) {
        if (row.previous != Global::PreviousSceneName) continue;
        displayName = FlagsOf(row.flags);
        matched = true;
        break;
    }
    ShieldMenu* shield = Menu();
    if (shield) {
        using Names = ShieldRow::Names;
        switch (m_row.names) {
            case Names::Template: break;
            case Names::Lit: shield->SetNames(displayName); break;
            // Without a match the labels stay untouched, although displayName may still hold flags
            // from an earlier enabling.
            case Names::LitWhenMatched:
                if (matched) shield->SetNames(displayName);
                break;
            case Names::Fixed:
                if (opened) shield->SetNames(FlagsOf(m_row.fixedNames));
                break;
        }
    }
    // Has to follow the flag lookup above, or the pieces would show the previous enabling's flags.
    if (m_row.colouring == ShieldRow::Colouring::WhenEnabled) ColourPieces();
}

// Sends the flags again on each call, so a change to displayName shows at the next frame without
// further notice.
void ShieldScreen::Refresh() {
    if (m_row.names == ShieldRow::Names::Lit) {
        if (ShieldMenu* shield = Menu()) shield->SetNames(displayName);
    }
    ColourPieces();
}

// TakeNext is called either here or in OnGUI, never in both for one row, so the two passes do not
// compete for the same click.
void ShieldScreen::Update() {
    if (m_row.colouring == ShieldRow::Colouring::EveryFrame) Refresh();
    if (m_row.next == ShieldRow::NextSource::NextScreenEveryFrame) TakeNext();
}

void ShieldScreen::OnGUI() {
    if (m_row.colouring == ShieldRow::Colouring::EveryInterfacePass) ColourPieces();
    if (m_row.next != ShieldRow::NextSource::NextScreenEveryFrame) TakeNext();
}

void ShieldScreen::OnDisable() {
    if (m_row.closesScreenWhenDisabled && HoldsScreen()) engine::Destroy(menu.Get());
}

void ShieldScreen::TakeNext() {
    bool next = false;
    if (m_row.next == ShieldRow::NextSource::MenuFlagInterfacePass) {
        ShieldMenu* shield = Menu();
        // The right arrow counts as Next here even when no menu is open.
        next = (shield && shield->WasNextClicked()) || Global::arrowKey == "right";
    } else {
        next = screens::NextRequested(menu.Get());
    }
    if (!next) return;

    TakeShieldDown();
    if (m_row.clearsLevelStartedOnNextAfterHub && Global::LevelSVisited) {
        Global::levelStarted = false;
    }
    game::HandBack to{.steps = m_row.steps, .level = m_row.level, .screen = menu.Get()};
    if (!m_row.afterHubVisit.empty() && Global::LevelSVisited) {
        // Emptying the span drops only this hand-back's view of the steps; the row's table is
        // unchanged for the next visit.
        to.steps = {};
        to.next = m_row.afterHubVisit;
    }
    game::HandBackToConversation(*this, to);
}
