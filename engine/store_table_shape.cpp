#include "engine/store_table_shape.h"

#include <sqlite3.h>

#include <cctype>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Copies the value, because SQLite's buffer lasts only until the statement moves on or is
// finalized. SQL NULL becomes an empty string, as std::string must not be built from a null
// pointer.
std::string Text(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Runs a query and hands each row over; false with the code on a failure.
template <typename OnRow>
bool EachRow(sqlite3* connection, const std::string& sql, int& code, OnRow onRow) {
    sqlite3_stmt* raw = nullptr;
    code = sqlite3_prepare_v2(connection, sql.c_str(), -1, &raw, nullptr);
    // Owned before the code is tested, so each return below finalizes it.
    Statement statement(raw);
    if (code != SQLITE_OK) return false;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) onRow(statement.get());
    // Rows seen before a failure have already changed the caller's locals, so a caller must drop
    // them on false.
    if (code != SQLITE_DONE) return false;
    code = SQLITE_OK;
    return true;
}

// Whether the CREATE TABLE text holds a CHECK constraint, outside quoted names
// and strings. No pragma lists checks, and a check may refuse a save.
bool HasCheckConstraint(std::string_view sql) {
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            const char close = c == '[' ? ']' : c;
            const std::size_t end = sql.find(close, i + 1);
            if (end == std::string_view::npos) return false;
            // A doubled quote needs no case of its own: 'it''s' is skipped as 'it' and then 's'.
            i = end + 1;
            continue;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            // The word is taken whole, so a column named checked or check_in does not match.
            const std::size_t start = i;
            while (i < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[i])) || sql[i] == '_')) ++i;
            if (Lower(sql.substr(start, i - start)) == "check") return true;
            continue;
        }
        ++i;
    }
    return false;
}

struct Column {
    std::string name, type;
    int primaryKey = 0;
    int hidden = 0;
};

} // namespace

// Accepted: the columns key (TEXT, the whole primary key, binary collation),
// type (TEXT) and value (no declared type, so every number keeps its storage
// class), in any order and spelling; the key's own index. Refused: anything
// that could refuse, redirect or merge a save (another column or index, a
// trigger, a view, a check, a foreign key, a case-folding key).
TableShapeVerdict CheckPrefsTableShape(sqlite3* connection) {
    TableShapeVerdict verdict;
    int code = SQLITE_OK;
    auto failed = [&]() {
        verdict.errorCode = code;
        return verdict;
    };
    auto refuse = [&](std::string why) {
        verdict.fault = "table prefs is not the documented one (" + why + ")";
        return verdict;
    };

    std::string tableSql;
    std::string otherObject;
    if (!EachRow(connection,
                 "SELECT type, name, sql FROM sqlite_master WHERE lower(tbl_name) = 'prefs' OR lower(name) = 'prefs'",
                 code, [&](sqlite3_stmt* row) {
                     const std::string type = Text(row, 0), name = Text(row, 1);
                     // An index that a constraint creates has no SQL text; it passes here and is
                     // judged by index_list below.
                     const bool automaticIndex = type == "index" && sqlite3_column_type(row, 2) == SQLITE_NULL;
                     if (type == "table" && Lower(name) == "prefs") {
                         verdict.exists = true;
                         tableSql = Text(row, 2);
                     } else if (!automaticIndex && otherObject.empty()) {
                         otherObject = type + " '" + name + "'";
                     }
                 }))
        return failed();
    if (!otherObject.empty()) return refuse(otherObject);
    if (!verdict.exists) return verdict;
    if (HasCheckConstraint(tableSql)) return refuse("a check constraint");

    std::vector<Column> columns;
    if (!EachRow(connection, "PRAGMA table_xinfo(prefs)", code, [&](sqlite3_stmt* row) {
            // table_xinfo also lists generated columns, which table_info leaves out; fields 1, 2,
            // 5 and 6 are name, type, key position and hidden.
            columns.push_back({Lower(Text(row, 1)), Lower(Text(row, 2)), sqlite3_column_int(row, 5),
                               sqlite3_column_int(row, 6)});
        }))
        return failed();
    struct Expected {
        const char* name;
        const char* type;
        bool primaryKey;
    };
    constexpr Expected kExpected[] = {{"key", "text", true}, {"type", "text", false}, {"value", "", false}};
    // With the count right, finding each of the three different names below proves that there is
    // no extra column.
    if (columns.size() != std::size(kExpected)) return refuse(std::to_string(columns.size()) + " columns");
    for (const Expected& expected : kExpected) {
        const Column* found = nullptr;
        for (const Column& column : columns)
            if (column.name == expected.name) found = &column;
        if (!found) return refuse(std::string("no column '") + expected.name + "'");
        if (found->hidden != 0) return refuse(std::string("column '") + expected.name + "' is generated");
        if (found->type != expected.type)
            return refuse(std::string("column '") + expected.name + "' is declared '" + found->type + "'");
        // The key position counts from 1, so PRIMARY KEY (key, type) gives type a 2 and is refused
        // with "column 'type' is the key".
        if ((found->primaryKey != 0) != expected.primaryKey)
            return refuse(std::string("column '") + expected.name + (expected.primaryKey ? "' is not" : "' is") +
                          " the key");
    }

    std::string keyIndex;
    std::string otherIndex;
    if (!EachRow(connection, "PRAGMA index_list(prefs)", code, [&](sqlite3_stmt* row) {
            // Origin pk marks the primary key's index; one from a UNIQUE constraint has origin u
            // and lands in otherIndex.
            if (Text(row, 3) == "pk") keyIndex = Text(row, 1);
            else if (otherIndex.empty()) otherIndex = Text(row, 1);
        }))
        return failed();
    if (!otherIndex.empty()) return refuse("index '" + otherIndex + "'");
    if (keyIndex.empty()) return refuse("the key has no index");
    std::string quotedIndex = "\"";
    // Doubles each quote inside the name, so a"b becomes "a""b" and stays one identifier.
    for (char c : keyIndex) quotedIndex += c == '"' ? std::string("\"\"") : std::string(1, c);
    quotedIndex += '"';
    std::string collation;
    if (!EachRow(connection, "PRAGMA index_xinfo(" + quotedIndex + ")", code, [&](sqlite3_stmt* row) {
            if (sqlite3_column_int(row, 5) == 1) collation = Text(row, 4); // the key column, not the rowid
        }))
        return failed();
    // COLLATE NOCASE would make 'Vol' and 'vol' the same key. No key row at all leaves collation
    // empty, which is refused too.
    if (Lower(collation) != "binary") return refuse("the key collates as " + collation);

    bool foreignKey = false;
    if (!EachRow(connection, "PRAGMA foreign_key_list(prefs)", code, [&](sqlite3_stmt*) { foreignKey = true; }))
        return failed();
    if (foreignKey) return refuse("a foreign key");
    return verdict;
}

} // namespace engine
