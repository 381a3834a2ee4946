#pragma once
// The scenes the front end loads by name.

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kCutSceneScene = "CutScene";
inline constexpr const char* kGamePlayScene = "GamePlay";
