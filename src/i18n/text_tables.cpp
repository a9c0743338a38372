#include "i18n/text_tables.h"

#include "i18n/i18n.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

// The tables live in the library's resources; a static library needs its resource initialiser
// called once from code that is certainly linked in.
static void init_tables_resource()
{
    Q_INIT_RESOURCE(text_tables);
}

namespace velmor {

namespace {

QByteArray read_resource(const QString& path, QString* error)
{
    init_tables_resource();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = path + ": " + file.errorString();
        return {};
    }
    return file.readAll();
}

} // namespace

std::optional<TextTable> parse_text_table(const QByteArray& json, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error = QStringLiteral("offset %1: %2").arg(parseError.offset).arg(parseError.errorString());
        return std::nullopt;
    }
    if (!document.isObject()) {
        if (error)
            *error = QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    TextTable table;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString()) {
            if (error)
                *error = QStringLiteral("the text of %1 is not a string").arg(it.key());
            return std::nullopt;
        }
        table.insert(it.key(), it.value().toString());
    }
    return table;
}

QString text_table_resource(int lang_id)
{
    switch (lang_id) {
    case TI18n::kJapanese: return QStringLiteral(":/velmor/i18n/ja.json");
    case TI18n::kEnglish: return QStringLiteral(":/velmor/i18n/en.json");
    case TI18n::kChineseSimplified: return QStringLiteral(":/velmor/i18n/zh_hans.json");
    case TI18n::kChineseTraditional: return QStringLiteral(":/velmor/i18n/zh_hant.json");
    default: return {};
    }
}

const QList<int>& text_table_ids()
{
    static const QList<int> ids{TI18n::kEnglish, TI18n::kJapanese, TI18n::kChineseSimplified,
                                TI18n::kChineseTraditional};
    return ids;
}

TextTables load_built_in_text_tables(QStringList* problems)
{
    TextTables tables;
    for (const int id : text_table_ids()) {
        const QString path = text_table_resource(id);
        QString error;
        const QByteArray bytes = read_resource(path, &error);
        std::optional<TextTable> table;
        if (error.isEmpty())
            table = parse_text_table(bytes, &error);
        if (table)
            tables.emplace(id, std::move(*table));
        else if (problems)
            problems->append(path + ": " + error);
    }
    return tables;
}

QStringList expand_key_list(const QString& text, QStringList* problems)
{
    static const QRegularExpression keyPattern(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    static const QRegularExpression rangePattern(QStringLiteral("^([A-Z][A-Z0-9_]*)\\{(\\d+)\\.\\.(\\d+)\\}$"));
    QStringList keys;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (const qsizetype hash = line.indexOf(QLatin1Char('#')); hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (keyPattern.match(line).hasMatch()) {
            keys.append(line);
            continue;
        }
        const QRegularExpressionMatch range = rangePattern.match(line);
        const int first = range.hasMatch() ? range.captured(2).toInt() : 0;
        const int last = range.hasMatch() ? range.captured(3).toInt() : -1;
        if (!range.hasMatch() || first > last || last - first > 1000) {
            if (problems)
                problems->append(QStringLiteral("line %1: %2").arg(n + 1).arg(lines[n]));
            continue;
        }
        for (int i = first; i <= last; ++i)
            keys.append(range.captured(1) + QString::number(i));
    }
    return keys;
}

QStringList required_text_keys()
{
    QString error;
    const QByteArray bytes = read_resource(QStringLiteral(":/velmor/i18n/keys.txt"), &error);
    return expand_key_list(QString::fromUtf8(bytes));
}

} // namespace velmor
