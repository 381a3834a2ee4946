// The game's reads of what it stored, on values of any kind: every key the
// game reads is given an int, a float or a string from the input (wrong
// types, huge and negative numbers, NaN, long text), then the menu or the
// gameplay scene loads and plays a few frames on it.
//
// An input is a scene byte, then records: a key byte (a key of the table
// below, a numbered key with the number from the next byte, or a key the
// record spells out), a type byte and the value.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/store.h"
#include "game/core/scene_names.h"
#include "game/core/stored_key_constants.h"
#include "game/inventory/change_materials_poster.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/physical_equipment_details.h"
#include "game/player/item_script.h"
#include "scenes/gameplay_inventory.h"
#include "scenes/scene_list.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/headless_game.h"

namespace {

constexpr float kDt = 0.05f;
constexpr int kFrames = 4;
constexpr std::size_t kMaxRecords = 64;

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint32_t Word() {
        std::uint32_t word = 0;
        for (int n = 0; n < 4; ++n) word |= std::uint32_t{Byte()} << (8 * n);
        return word;
    }
    // Up to 16 times the length byte: long text within a small input budget repeats.
    std::string Text() {
        const std::size_t length = std::size_t{Byte()} * 16;
        std::string text;
        text.reserve(length);
        while (text.size() < length) {
            if (empty()) {
                text.append(length - text.size(), 'x');
                break;
            }
            text.push_back(static_cast<char>(Byte()));
        }
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Numbers after a numbered key: the small ones the game uses, and the edges.
int KeyNumber(std::uint8_t byte) {
    switch (byte) {
    case 255: return std::numeric_limits<int>::max();
    case 254: return std::numeric_limits<int>::min();
    case 253: return -1;
    default: return byte % 48;
    }
}

struct KeyTable {
    std::vector<std::string> keys;     // whole keys
    std::vector<std::string> numbered; // followed by a number
};

// Every key the game reads: its own names, and those of the kinds, foods and
// the poster board of the gameplay scene.
KeyTable BuildKeyTable(engine::Engine& game) {
    KeyTable table;
    for (std::string_view key : StoredKeyConstants::kNamedKeys) table.keys.emplace_back(key);
    table.keys.emplace_back("InterInterval");
    for (std::string_view stem : StoredKeyConstants::kNumberedKeyStems) table.numbered.emplace_back(stem);
    table.keys.push_back(ChangeMaterialsPoster::PlacedKey(kPosterBoardName));
    table.keys.push_back(ChangeMaterialsPoster::TextureKey(kPosterBoardName));
    StartScene(game, kGamePlayScene);
    game.Step(kDt);
    const Corvane::InventoryManager* inventory = Corvane::InventoryManager::Instance.Get();
    if (!inventory) abort(); // the gameplay scene always has one
    for (const engine::PrefabRef& kind : inventory->Equipments) {
        const Corvane::PhysicalEquipmentDetails* details = Corvane::InventoryManager::DetailsOf(kind);
        if (!details) continue;
        table.keys.push_back(details->Name);
        table.keys.push_back(details->Name + "_Count");
        for (const char* suffix : {"_Health", "_PosX", "_PosY", "_PosZ", "_RotX", "_RotY", "_RotZ", "_ScaleX", "_ScaleY",
                                   "_ScaleZ"})
            table.numbered.push_back(details->Name + "\x01" + suffix); // \x01: where the slot number goes
    }
    for (const engine::PrefabRef& food : inventory->FoodAndDrinks) {
        if (!food) continue;
        if (const auto* item = food->reference().GetComponent<Corvane::ItemScript>())
            table.keys.push_back(std::string(StoredKeyConstants::kNamedKeyStems[0]) + item->Name);
    }
    table.numbered.push_back(std::string("\x01") + "textureChanged");
    return table;
}

std::string Numbered(const std::string& pattern, int number) {
    const std::size_t slot = pattern.find('\x01');
    if (slot == std::string::npos) return pattern + std::to_string(number);
    return pattern.substr(0, slot) + std::to_string(number) + pattern.substr(slot + 1);
}

engine::Engine& Game(KeyTable*& table) {
    static KeyTable keys;
    static engine::Engine* game = [] {
        engine::Engine* started = NewHeadlessGame();
        keys = BuildKeyTable(*started);
        return started;
    }();
    table = &keys;
    return *game;
}

void Fill(engine::Store& store, const KeyTable& table, Reader& input) {
    for (std::size_t record = 0; record < kMaxRecords && !input.empty(); ++record) {
        const std::size_t pick = input.Byte();
        std::string key;
        if (pick < table.keys.size()) key = table.keys[pick];
        else if (pick < table.keys.size() + table.numbered.size())
            key = Numbered(table.numbered[pick - table.keys.size()], KeyNumber(input.Byte()));
        else key = input.Text();
        switch (input.Byte() % 3) {
        case 0: store.SetInt(key, static_cast<int>(input.Word())); break;
        case 1: {
            const std::uint32_t bits = input.Word();
            float value;
            std::memcpy(&value, &bits, sizeof value);
            store.SetFloat(key, value);
            break;
        }
        default: store.SetString(key, input.Text()); break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DropTheLog();
    KeyTable* table = nullptr;
    engine::Engine& game = Game(table);
    Reader input(data, size);
    const char* scene = input.Byte() % 2 == 0 ? kGamePlayScene : kMainMenuScene;
    engine::Store& store = game.store();
    store.DeleteAll();
    Fill(store, *table, input);
    game.LoadSceneNow(scene);
    for (int frame = 0; frame < kFrames; ++frame) game.Step(kDt);
    return 0;
}
