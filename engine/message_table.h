#pragma once
// By-name operations of a behaviour class (delayed calls, SendMessage). Each
// class declares its table once; names are never resolved through symbols.

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;

class MessageTable {
public:
    using Call = std::function<void(Behaviour&)>;
    struct Entry {
        std::string_view name;
        Call call;
    };

    MessageTable() = default;

    template <class T>
    static MessageTable Of(std::initializer_list<std::pair<std::string_view, void (T::*)()>> methods) {
        MessageTable table;
        for (const auto& [name, method] : methods) {
            auto m = method;
            table.entries_.push_back({name, [m](Behaviour& b) { (static_cast<T&>(b).*m)(); }});
        }
        return table;
    }

    // nullptr when the class declares no operation of that name.
    const Entry* Find(std::string_view name) const {
        for (const auto& e : entries_)
            if (e.name == name) return &e;
        return nullptr;
    }

    static const MessageTable& Empty() {
        static const MessageTable empty;
        return empty;
    }

private:
    std::vector<Entry> entries_;
};

} // namespace engine
