#pragma once
// The paged sign-up form that the login canvas's sign-up button opens: its
// field groups, the choices of its dropdowns and its buttons.

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class RegistrationNew;

// Fills `form` (kept inactive until the sign-up button opens it). Back from
// the first screen returns to `loginPanel`; `loginErrorText` is the login
// panel's line that tells of a successful registration.
RegistrationNew* MakeRegistrationForm(engine::RectTransform* form, engine::GameObject* loginPanel,
                                      engine::Text* loginErrorText);
