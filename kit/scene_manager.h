#pragma once

// Switches the running scene: lets go of the pictures the next scene does not show, builds
// the next scene's layer and replaces the running scene with it. Each operation runs the switch
// that the shell registered for its scene.
class SceneManager {
  public:
    static void OnMainMenu();
    static void OnLevelScreen();
    static void OnPlayArea();
    static void OnPaniPuri();
    static void OnDahiPuri();
    static void OnSevPuri();
};
