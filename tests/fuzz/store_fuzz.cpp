// Opening a store file of any bytes: it opens (or is moved aside for a fresh
// one), reads, takes a write and saves, and closes.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>

#include "engine/store.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DropTheLog();
    ClearScratch();
    const std::filesystem::path file = ScratchDirectory() / "store.db";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::unique_ptr<engine::Store> store = engine::Store::Open(file);
    if (!store) return 0; // refused with an error: the runner exits with a message
    (void)store->GetInt("Money");
    (void)store->GetFloat("MouseSensivity", 1);
    (void)store->GetString("ProfileName");
    store->SetInt("Money", 1100);
    store->SetFloat("MouseSensivity", 0.5f);
    if (!store->IsReadOnly() && !store->Save()) return 0;
    store.reset();
    // What was saved reads back.
    std::unique_ptr<engine::Store> reopened = engine::Store::Open(file);
    if (reopened && !reopened->IsReadOnly() && reopened->GetInt("Money") != 1100) abort();
    return 0;
}
