#pragma once
// A named axis value for input code; nothing in the game makes one yet.

#include <string>
#include <utility>

namespace Corvane {

class VirtualAxis {
public:
    explicit VirtualAxis(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    float Value() const { return value_; }
    void SetValue(float value) { value_ = value; }

private:
    std::string name_;
    float value_ = 0;
};

} // namespace Corvane
