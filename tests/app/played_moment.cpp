/*
 * Turns a list of timed moments into output options before a run, and judges the files written for
 * them afterwards. Both halves build the same DIR/NAME stem, so the judging needs the directory
 * the options were made with. Judging loads the report and the screenshot, copies them if asked,
 * then checks names, texts and the whole screen.
 */
#include "tests/app/played_moment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "tests/platform/picture.h"
#include "tests/screen/screen_check.h"
#include "tests/screen/ui_report.h"

namespace {

std::string Seconds(double value) {
    // Stream formatting adds no trailing zeros: 11.7 gives "11.7" and 51 gives "51".
    std::ostringstream text;
    text << value;
    return text.str();
}

// The result points into `elements` and lives no longer than it. A hidden or covered element does
// not end the search, so a later one of the same name still counts.
const UiElement* Seen(const std::vector<UiElement>& elements, const std::string& name) {
    for (const UiElement& element : elements)
        if (element.name == name && screen_check::Visible(element) && !element.covered) return &element;
    return nullptr;
}

void Keep(const std::filesystem::path& dir, const PlayedMoment& moment, const std::string& prefix) {
    const char* keep = std::getenv("CARETAKER_SCREENS_KEEP");
    if (!keep || !*keep) return;
    // Errors are swallowed here: a copy that fails does not fail the test.
    std::error_code ignored;
    std::filesystem::create_directories(keep, ignored);
    for (const char* extension : {".json", ".png"})
        std::filesystem::copy_file(dir / (std::string(moment.name) + extension),
                                   std::filesystem::path(keep) / (prefix + "-" + moment.name + extension),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
}

} // namespace

void AddMomentOutputs(std::vector<std::string>& args, const std::filesystem::path& dir,
                      std::span<const PlayedMoment> moments) {
    for (const PlayedMoment& moment : moments) {
        const std::string at = Seconds(moment.seconds) + ":" + (dir / moment.name).string();
        args.insert(args.end(), {"--ui-report", at + ".json", "--screenshot", at + ".png"});
    }
}

void JudgePlayedMoment(const std::filesystem::path& dir, const PlayedMoment& moment, const std::string& keepPrefix) {
    SCOPED_TRACE(std::string(moment.name) + " at " + Seconds(moment.seconds) + " s");
    std::vector<UiElement> elements;
    std::string why;
    // A failed ASSERT returns from this function only, so a caller's loop goes on to the next
    // moment.
    ASSERT_TRUE(ReadUiReport(dir / (std::string(moment.name) + ".json"), elements, why)) << why;
    Picture screenshot;
    ASSERT_TRUE(screenshot.Load(dir / (std::string(moment.name) + ".png")));
    // Copied before the checks below, so a moment that fails them is kept too.
    Keep(dir, moment, keepPrefix);

    for (const std::string& entry : moment.mustSee) {
        // "Button_Retry~Retry" splits at 12 into the name and the text "Retry"; without a tilde,
        // npos makes substr take the whole entry.
        const std::size_t tilde = entry.find('~');
        const std::string name = entry.substr(0, tilde);
        const UiElement* found = Seen(elements, name);
        if (!found) ADD_FAILURE() << "'" << name << "' is not seen";
        else if (tilde != std::string::npos &&
                 (found->text + found->label).find(entry.substr(tilde + 1)) == std::string::npos)
            ADD_FAILURE() << "'" << name << "' reads '" << found->text << found->label << "'";
    }
    for (const std::string& name : moment.mustNotSee) EXPECT_EQ(Seen(elements, name), nullptr) << "'" << name << "' is seen";

    std::string listed;
    for (const std::string& fault : CheckScreen(elements, screenshot)) listed += "\n  " + fault;
    EXPECT_TRUE(listed.empty()) << "faults:" << listed;
}
