#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// A statement that the database refused, or a file that it could not use.
struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), isDamage(isDamage) {}

    bool isDamage;  ///< The file is no database or is corrupt, as opposed to busy, full or out of reach.
};

/// One cell of a row, or one parameter of a statement.
using SqlValue = std::variant<std::monostate, int64_t, double, std::string>;

/// One row of a result. Reading a cell as what it is not gives zero or the empty text.
struct SqlRow {
    int64_t Int(size_t column) const;
    double Real(size_t column) const;
    std::string Text(size_t column) const;

    std::vector<SqlValue> cells;
};

/// The text of a statement. Only a literal converts, so outside input can reach the database only as a parameter.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}

    const char* text;
};

/// An SQLite file. Every operation throws DatabaseError when it fails. For one thread at a time.
class Database {
public:
    using Parameters = std::initializer_list<SqlValue>;

    /// Opens or creates the file, readable by its owner only. An empty path gives a database in memory.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement, with a parameter for each "?", and gives the number of rows that it changed.
    int Run(Sql statement, Parameters parameters = {});
    std::vector<SqlRow> Rows(Sql statement, Parameters parameters = {});
    std::optional<SqlRow> FirstRow(Sql statement, Parameters parameters = {});
    int64_t LastInsertedId() const;

    /// Runs several statements that take no parameters.
    void RunScript(Sql statements);

private:
    friend class Transaction;

    void Check(int result) const;
    /// The statement of this text, prepared the first time that it is run and kept for the next.
    sqlite3_stmt* Prepared(Sql statement);

    using PreparedStatement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    /// By the address of the literal, which holds one text for the program's life. Finalized before the connection closes.
    std::unordered_map<const char*, PreparedStatement> m_prepared;
};

/// Undoes everything since its creation unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    /// Whether a row has been written since its creation.
    bool HasChanges() const;
    void Commit();

private:
    Database& m_database;
    int64_t m_changesBefore;
    bool m_isOpen = true;
};

}  // namespace Engine
