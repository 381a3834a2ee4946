// Checks one screen by hand, as the screen tests do:
//   screen_check REPORT.json SHOT.png
// prints each fault (text out of its box, overlapping texts, too little
// contrast, a button without a label, something off screen) and exits 1 when
// there is any, 2 when the files cannot be read.

#include <iostream>
#include <string>
#include <vector>

#include "tests/platform/picture.h"
#include "tests/screen/screen_check.h"
#include "tests/screen/ui_report.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: screen_check REPORT.json SHOT.png\n";
        return 2;
    }
    std::vector<UiElement> elements;
    std::string error;
    if (!ReadUiReport(argv[1], elements, error)) {
        std::cerr << "screen_check: " << error << '\n';
        return 2;
    }
    Picture shot;
    if (!shot.Load(argv[2])) {
        std::cerr << "screen_check: cannot read the picture '" << argv[2] << "'\n";
        return 2;
    }
    const std::vector<std::string> faults = CheckScreen(elements, shot);
    for (const std::string& fault : faults) std::cout << fault << '\n';
    std::cout << elements.size() << " elements, " << faults.size() << " faults\n";
    return faults.empty() ? 0 : 1;
}
