#pragma once
// Maps scene names and build indices to the builders that make them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;
    struct Entry {
        std::string name;
        int buildIndex;
        Builder builder;
    };

    // Build indices follow the order of registration, from 0.
    void Add(std::string name, Builder builder);
    const Entry* Find(std::string_view name) const;
    const Entry* Find(int buildIndex) const;
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<Entry> entries_;
};

} // namespace engine
