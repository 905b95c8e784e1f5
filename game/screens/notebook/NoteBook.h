#pragma once
// The level-end notebook pages, one per level, each on its level's
// interface object ("L1GUI".."L7GUI") and switched on by the guide's
// end-of-level conversation under its class name. What they share is
// NoteBookPage; what a level shows and saves is its row.

#include "game/screens/notebook/NoteBookPage.h"

const NoteBookRow& NoteBookRowOf(int level);

class L1NoteBook final : public NoteBookPage {
public:
    L1NoteBook() : NoteBookPage(NoteBookRowOf(1)) {}
};
class L2NoteBook final : public NoteBookPage {
public:
    L2NoteBook() : NoteBookPage(NoteBookRowOf(2)) {}
};
class L3NoteBook final : public NoteBookPage {
public:
    L3NoteBook() : NoteBookPage(NoteBookRowOf(3)) {}
};
class L4NoteBook final : public NoteBookPage {
public:
    L4NoteBook() : NoteBookPage(NoteBookRowOf(4)) {}
};
class L5NoteBook final : public NoteBookPage {
public:
    L5NoteBook() : NoteBookPage(NoteBookRowOf(5)) {}
};
class L6NoteBook final : public NoteBookPage {
public:
    L6NoteBook() : NoteBookPage(NoteBookRowOf(6)) {}
};
class L7NoteBook final : public NoteBookPage {
public:
    L7NoteBook() : NoteBookPage(NoteBookRowOf(7)) {}
};
