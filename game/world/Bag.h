#pragma once
// The player's bag inside a level: a picture near the bottom-left corner;
// a tap slides out a row of item buttons to its right (help, the saved
// notebook page of the previous level and three exercise screens, each
// from a given level on) and another tap slides it back.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Texture.h"
#include "engine/core/Types.h"
#include "engine/gui/GuiSkin.h"

class Bag : public engine::Component {
public:
    // The bag is drawn and reacts.
    bool m_bShow = true;
    engine::GuiSkinPtr m_skin;
    engine::TexturePtr m_tBag;
    // In order: 0 help, 1 notebook, 2 shield, 3 sort-it, 4 key.
    std::vector<engine::TexturePtr> m_tItems;
    // A slide takes 1 / 2 s.
    float m_fMoveSpeed = 2.f;
    // Bag and item size in the 1024 x 768 design space.
    static inline float m_fWidth = 70.f;
    static inline float m_fHeight = 70.f;
    float m_fTimer = 0.f;
    engine::Rect m_rBag;
    std::vector<engine::Rect> m_rItemRects;
    std::vector<engine::Vector2> m_vFinalPos;
    // The row is (or is going) out.
    bool m_bToggleShowItems = false;
    bool m_bMove = false;
    // A saved notebook page opened from the bag shows.
    bool m_bNotebookUp = false;

    enum Item { Help = 0, Notebook = 1, Shield = 2, SortIt = 3, Key = 4 };

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    bool TappedThisFrame() const;
    void Slide(float dt);
    void CloseRow();
    bool ItemButton(Item item, bool visible);
    void NotebookButton();
    void OpenExercise(const char* levelGui, const char* component);
    static bool AutoTalkSceneRuns();
};
