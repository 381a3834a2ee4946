#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Text final : public Graphic {
public:
    std::string text;
};

} // namespace engine
