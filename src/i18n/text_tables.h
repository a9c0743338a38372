#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace velmor {

// One language's texts by upper-case key.
using TextTable = QHash<QString, QString>;

// The built-in tables by table id (23, 10, 4, 5).
using TextTables = std::map<int, TextTable>;

// Reads a table from its file: one JSON object of key to text. A file that is not such an object,
// or holds a text that is not a string, gives nothing and the reason in error.
std::optional<TextTable> parse_text_table(const QByteArray& json, QString* error = nullptr);

// The resource of the built-in table with that id; empty for an id without a table.
QString text_table_resource(int lang_id);

// Table ids of the built-in tables, English first.
const QList<int>& text_table_ids();

// Loads every built-in table. A table that cannot be read is left out (English then still serves)
// and each problem is one line in problems.
TextTables load_built_in_text_tables(QStringList* problems = nullptr);

// The keys of a key list: one per line, "#" starts a comment, and NAME_{a..b} stands for the
// numbered keys NAME_a to NAME_b. Malformed ranges are reported in problems and skipped.
QStringList expand_key_list(const QString& text, QStringList* problems = nullptr);

// Every key that the windows look up (the built-in key list, expanded), in list order.
QStringList required_text_keys();

} // namespace velmor
