#pragma once
// The game's scenes, by the names they are registered and loaded under.

inline constexpr const char* kBootScene = "Boot"; // build index 0: the game starts there
inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kCutSceneScene = "CutScene";
inline constexpr const char* kGamePlayScene = "GamePlay";
