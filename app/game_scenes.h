#pragma once

// Registers the switch of every scene of the game with the kit, so that SceneManager's
// operations reach them. The entry point does it; doing it again changes nothing.
void registerGameScenes();
