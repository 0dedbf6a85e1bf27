#pragma once

class BackNavigation;
class ConnectionCheck;
class MainMenuInput;
class SceneManager;
class SpriteRegistry;

/// What the UI's buttons, panels and helpers reach outside the toolkit; the
/// app wires them before the main scene loads. An absent service is logged
/// where it is needed and its step is skipped.
struct UiServices {
    BackNavigation* navigation = nullptr;
    ConnectionCheck* connection = nullptr;
    MainMenuInput* mainMenu = nullptr;
    SpriteRegistry* sprites = nullptr;
    SceneManager* scenes = nullptr;

    static void set(const UiServices& services);
    static const UiServices& get();
};
