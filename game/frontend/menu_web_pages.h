#pragma once
// The web pages the main menu opens. They are settings, kept here in one
// place and replaceable as a whole (a build for another store, a test).

#include <string>

struct MenuWebPages {
    std::string gameStorePage;     // the game's own page on the store
    std::string developerPage;     // the maker's page on the store
    std::string privacyPolicyPage;
};

// The pages in use; starts with this build's pages.
MenuWebPages& WebPagesSettings();
MenuWebPages DefaultWebPages();
