#pragma once

#include <optional>
#include <string>

struct sqlite3;

namespace engine {

// Whether the file's prefs table keeps the store's rows as the store reads
// them back. Judged by its shape, not its SQL text: the same table written in
// other letters or spacing is the same table.
struct TableShapeVerdict {
    bool exists = false;         // a prefs table is there
    std::optional<std::string> fault; // why it cannot be used as it is
    int errorCode = 0;           // an SQLite failure while asking (0: none)
};

TableShapeVerdict CheckPrefsTableShape(sqlite3* connection);

} // namespace engine
