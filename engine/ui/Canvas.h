#pragma once
// A screen-space canvas: the root of a UI hierarchy. A root canvas (one with
// no canvas above it) fills the screen: its rectangle is the screen's size
// with its pivot at the screen's centre, so the world x, y of everything in
// it are screen pixels. Canvases with a higher sorting order lie on top;
// among equal orders, the later enabled one.
//
// A CanvasGroup acts on every element below it: its alpha multiplies theirs,
// and it can make them non-interactable or let raycasts pass through them.

#include "engine/core/Component.h"

namespace engine {

class Canvas : public Component {
public:
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    bool isRootCanvas() const;
    // Makes a root canvas match the screen; nothing for a nested one.
    void FitScreen();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_sortingOrder = 0;
};

class CanvasGroup : public Component {
public:
    float alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool v) { m_interactable = v; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { m_blocksRaycasts = v; }
    // Stops the groups above this one from acting below it.
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { m_ignoreParentGroups = v; }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

// What the canvas groups above an object (itself included) allow.
struct CanvasGroupEffect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
CanvasGroupEffect GroupsAbove(const GameObject* object);

}  // namespace engine
