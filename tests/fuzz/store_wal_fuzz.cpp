// A store file and the log a killed game left beside it (its WAL, the saves
// not yet checkpointed into the file), either of them of any bytes: the store
// opens as the game opens it and reads every key, or the file is moved aside,
// with its log, exactly as it was found, for a fresh store. What is saved
// then reads back.
//
// An input is the file's length (two bytes, little-endian), the file, then
// the log. The seeds are small stores of 512-byte pages with a valid log.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/store.h"
#include "game/core/stored_key_constants.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

fs::path WithSuffix(const fs::path& path, const char* suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// Every key the game reads under its name alone, read as each type.
void ReadEveryKey(const engine::Store& store) {
    for (std::string_view key : StoredKeyConstants::kNamedKeys) {
        (void)store.GetInt(key);
        (void)store.GetFloat(key, 1);
        (void)store.GetString(key);
        (void)store.HasKey(key);
    }
    for (std::string_view stem : StoredKeyConstants::kNumberedKeyStems)
        for (int n = 0; n < 8; ++n) (void)store.GetInt(std::string(stem) + std::to_string(n));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DropTheLog();
    if (size < 2) return 0;
    ClearScratch();
    const fs::path file = ScratchDirectory() / "store.db";
    const std::size_t fileSize = std::min<std::size_t>(data[0] | (std::size_t{data[1]} << 8), size - 2);
    const std::string fileBytes(reinterpret_cast<const char*>(data) + 2, fileSize);
    const std::string logBytes(reinterpret_cast<const char*>(data) + 2 + fileSize, size - 2 - fileSize);
    Write(file, fileBytes);
    Write(WithSuffix(file, "-wal"), logBytes);

    std::unique_ptr<engine::Store> store = engine::Store::Open(file);
    if (!store) return 0; // refused with an error: the runner exits with a message
    const fs::path aside = WithSuffix(file, ".corrupt-1");
    if (fs::exists(aside)) {
        // Moved aside as it was found, its log with it; the fresh store is empty.
        if (Bytes(aside) != fileBytes) abort();
        if (Bytes(WithSuffix(aside, "-wal")) != logBytes) abort();
        if (store->HasKey("Money")) abort();
    }
    ReadEveryKey(*store);
    store->SetInt("Money", 1100);
    if (!store->IsReadOnly() && !store->Save()) return 0;
    store.reset();
    std::unique_ptr<engine::Store> reopened = engine::Store::Open(file);
    if (reopened && !reopened->IsReadOnly() && reopened->GetInt("Money") != 1100) abort();
    return 0;
}
