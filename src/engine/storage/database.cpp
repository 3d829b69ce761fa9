/*
 * Runs SQL on one SQLite connection and copies the results into values that need no open
 * statement. A statement is prepared once, then bound, stepped to its end and reset on each run.
 * Failures pass through `Check`, which turns result codes into exceptions. A transaction brackets
 * several runs and rolls back in its destructor unless it was committed.
 */
#include "engine/storage/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace Engine {
namespace {

constexpr int kBusyMilliseconds = 2000;

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (auto* number = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    if (auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    if (auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must live until
        // the bindings are cleared.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

SqlValue ReadCell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default:
        // Text and blobs both end up here. The length comes from SQLite, so zero bytes inside the
        // value survive.
        auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
}

template <class T>
T CellOrDefault(const SqlValue& cell) {
    auto* value = std::get_if<T>(&cell);
    return value ? *value : T{};
}

/// SQLite itself would create the file readable by everybody.
void CreatePrivately(const std::filesystem::path& file) {
    // Errors are dropped here because opening the database then fails and reports them.
    std::error_code reportedOnOpening;
    if (std::filesystem::exists(file, reportedOnOpening)) return;
    std::filesystem::create_directories(file.parent_path(), reportedOnOpening);
    if (int descriptor = open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600); descriptor >= 0) close(descriptor);
}

}  // namespace

int64_t SqlRow::Int(size_t column) const {
    return CellOrDefault<int64_t>(cells.at(column));
}

double SqlRow::Real(size_t column) const {
    // An integer cell of 3 reads as 3.0. The reverse does not hold: `Int` on a cell of 2.5 gives
    // 0.
    auto* real = std::get_if<double>(&cells.at(column));
    return real ? *real : static_cast<double>(Int(column));
}

std::string SqlRow::Text(size_t column) const {
    return CellOrDefault<std::string>(cells.at(column));
}

Database::Database(const std::filesystem::path& file) : m_connection(nullptr, sqlite3_close_v2) {
    if (!file.empty()) CreatePrivately(file);
    sqlite3* connection = nullptr;
    // An absolute path cannot be mistaken for one of SQLite's special names, such as ":memory:".
    const int result = sqlite3_open(file.empty() ? ":memory:" : std::filesystem::absolute(file).c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that it gets closed and can supply the message.
    m_connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    // SQLite reads the file only when it is first used, so a damaged one tends to show here rather
    // than at `sqlite3_open`. Foreign keys have to be switched on for each connection.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

int Database::Run(Sql statement, Parameters parameters) {
    Rows(statement, parameters);
    return sqlite3_changes(m_connection.get());
}

sqlite3_stmt* Database::Prepared(Sql statement) {
    if (const auto kept = m_prepared.find(statement.text); kept != m_prepared.end()) return kept->second.get();
    sqlite3_stmt* prepared = nullptr;
    // Just the first statement of the text is compiled and the rest is ignored, so several belong
    // in `RunScript`.
    const int result = sqlite3_prepare_v2(m_connection.get(), statement.text, -1, &prepared, nullptr);
    PreparedStatement owned(prepared, sqlite3_finalize);
    Check(result);
    return m_prepared.emplace(statement.text, std::move(owned)).first->second.get();
}

std::vector<SqlRow> Database::Rows(Sql statement, Parameters parameters) {
    sqlite3_stmt* prepared = Prepared(statement);
    // Left ready for the next run, and holding no parameter that dies with this one, whatever happens.
    const auto reset = [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        return sqlite3_clear_bindings(used);
    };
    const std::unique_ptr<sqlite3_stmt, decltype(reset)> resetter(prepared, reset);
    int index = 0;
    // SQLite counts parameters from 1. One too many is refused, while one too few leaves its "?"
    // as NULL.
    for (const SqlValue& parameter : parameters) Check(Bind(prepared, ++index, parameter));

    std::vector<SqlRow> rows;
    int result = 0;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) row.cells.push_back(ReadCell(prepared, column));
    }
    // The error takes its message before the resetter runs during unwinding.
    Check(result);
    return rows;
}

std::optional<SqlRow> Database::FirstRow(Sql statement, Parameters parameters) {
    auto rows = Rows(statement, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

int64_t Database::LastInsertedId() const {
    return sqlite3_last_insert_rowid(m_connection.get());
}

void Database::RunScript(Sql statements) {
    // Stops at the first failure. Outside a transaction, the statements before it stay in effect.
    Check(sqlite3_exec(m_connection.get(), statements.text, nullptr, nullptr, nullptr));
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    throw DatabaseError(sqlite3_errmsg(m_connection.get()), result == SQLITE_NOTADB || result == SQLITE_CORRUPT);
}

Transaction::Transaction(Database& database)
    : m_database(database), m_changesBefore(sqlite3_total_changes64(database.m_connection.get())) {
    // IMMEDIATE takes the write lock now, so a busy database fails here and not halfway through
    // the writes. If this throws, the destructor does not run and nothing is rolled back.
    m_database.RunScript("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // Calls SQLite directly and ignores the result, since a destructor must not throw.
    if (m_isOpen) sqlite3_exec(m_database.m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Transaction::HasChanges() const {
    return sqlite3_total_changes64(m_database.m_connection.get()) != m_changesBefore;
}

void Transaction::Commit() {
    m_database.RunScript("COMMIT");
    // Reached only after a successful COMMIT, so a failed one is still rolled back.
    m_isOpen = false;
}

}  // namespace Engine
