#pragma once
// The saved notebook pages on "GUI": pages 1 to 6 show the notebook page of
// their level read-only (the bag opens the page of the level before the
// current one); SavedL7NoteBook is the closing summary of the programme,
// drawn with the immediate-mode GUI.

#include "engine/core/Component.h"
#include "engine/core/Texture.h"
#include "engine/gui/GuiSkin.h"
#include "game/screens/notebook/SavedNoteBookPage.h"

const SavedNoteBookRow& SavedNoteBookRowOf(int level);

class SavedL1NoteBook final : public SavedNoteBookPage {
public:
    SavedL1NoteBook() : SavedNoteBookPage(SavedNoteBookRowOf(1)) {}
};
class SavedL2NoteBook final : public SavedNoteBookPage {
public:
    SavedL2NoteBook() : SavedNoteBookPage(SavedNoteBookRowOf(2)) {}
};
class SavedL3NoteBook final : public SavedNoteBookPage {
public:
    SavedL3NoteBook() : SavedNoteBookPage(SavedNoteBookRowOf(3)) {}
};
class SavedL4NoteBook final : public SavedNoteBookPage {
public:
    SavedL4NoteBook() : SavedNoteBookPage(SavedNoteBookRowOf(4)) {}
};
class SavedL5NoteBook final : public SavedNoteBookPage {
public:
    SavedL5NoteBook() : SavedNoteBookPage(SavedNoteBookRowOf(5)) {}
};
class SavedL6NoteBook final : public SavedNoteBookPage {
public:
    SavedL6NoteBook() : SavedNoteBookPage(SavedNoteBookRowOf(6)) {}
};

// The summary "In a nutshell", with the picture taken home at level 7.
class SavedL7NoteBook final : public engine::Component {
public:
    engine::GuiSkinPtr m_skin;
    engine::TexturePtr m_tShield;
    engine::TexturePtr m_tPicture;

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;
};
