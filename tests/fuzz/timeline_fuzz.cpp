// The input timeline's parser, on any text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/input_timeline.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DropTheLog();
    InputTimeline timeline;
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!timeline.Parse(text, "fuzz", error) && error.empty()) abort(); // a refusal always says why
    return 0;
}
