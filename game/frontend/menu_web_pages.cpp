/*
 * Holds one shared set of page addresses, filled with the defaults on first use and handed out by
 * reference for changing in place.
 */
#include "game/frontend/menu_web_pages.h"

MenuWebPages DefaultWebPages() {
    return {
        .gameStorePage = "https://play.google.com/store/apps/details?id=com.corvane.caretaker",
        .developerPage = "https://play.google.com/store/apps/developer?id=Corvane",
        .privacyPolicyPage = "https://corvane.example/caretaker/privacy-policy",
    };
}

MenuWebPages& WebPagesSettings() {
    static MenuWebPages pages = DefaultWebPages();
    return pages;
}
