#pragma once
// The guide scene's start-up screens: the keeper of the typed credentials,
// the web-service client, the login canvas, the loading screen on its
// keep-first canvas, and the start-up sync on the run's "GUI".

namespace engine {
class GameObject;
}

void MakeStartupScreens(engine::GameObject* gui);
