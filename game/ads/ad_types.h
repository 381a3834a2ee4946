#pragma once
// The kinds the ad manager works with, and the second network's identifiers.

#include <string>

enum class BannerPos { Top = 0, TopLeft = 1, TopRight = 2, Bottom = 3, BottomLeft = 4, BottomRight = 5 };
enum class BannerSize { Small = 0, Smart = 1, LeaderBoard = 2, Adaptive = 3 };
enum class AdLoadingStatus { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };
enum class AdType { NoAds = 0, Ads = 1 };

// Supplied with the scene; nothing is set by default.
struct AdmobId {
    std::string ADMOB_APP_ID; // read by nothing in the game
    std::string ADMOB_BANNER_AD_ID;
    std::string ADMOB_INTERTITIAL_AD_ID;
    std::string ADMOB_AppOpen_AD_ID;
    std::string ADMOB_AppOpen_AD_ID2;
    std::string ADMOB_AppOpen_AD_ID3;
};
