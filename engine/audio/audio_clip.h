#pragma once

#include <memory>
#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0; // seconds
};
// Clips are assets shared by whoever plays them; an empty pointer is "no clip".
using AudioClipRef = std::shared_ptr<const AudioClip>;

inline AudioClipRef MakeAudioClip(std::string name, float length) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
}

} // namespace engine
