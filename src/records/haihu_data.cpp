#include "records/haihu_data.h"

#include "base/diagnostics.h"
#include "base/log_categories.h"
#include "base/numbers.h"
#include "i18n/i18n.h"

#include <QDate>
#include <QTime>

#include <optional>
#include <stdexcept>

namespace velmor {

namespace {

struct DateTimeParts {
    QString composed;
    std::optional<QDate> date;
    QTime time;
};

std::optional<DateTimeParts> split_datetime(const QString& text)
{
    if (text.size() < 14)
        return std::nullopt;
    const QString c = text.left(14);
    DateTimeParts parts;
    parts.composed = c.mid(0, 4) + u'/' + c.mid(4, 2) + u'/' + c.mid(6, 2) + u' ' + c.mid(8, 2) + u':' +
                     c.mid(10, 2) + u':' + c.mid(12, 2);
    for (const QChar ch : c)
        if (ch < u'0' || ch > u'9')
            return parts;
    const QDate date(c.mid(0, 4).toInt(), c.mid(4, 2).toInt(), c.mid(6, 2).toInt());
    const QTime time(c.mid(8, 2).toInt(), c.mid(10, 2).toInt(), c.mid(12, 2).toInt());
    if (date.isValid() && time.isValid()) {
        parts.date = date;
        parts.time = time;
    }
    return parts;
}

QString japanese_form(const DateTimeParts& p)
{
    // Reiwa began on 1 May 2019 (its year 1). Earlier dates count on from 1988 as Heisei years,
    // older records included. The first year is written as a number, like every other.
    static const QDate kReiwa(2019, 5, 1);
    const bool reiwa = *p.date >= kReiwa;
    return QStringLiteral("%1%2年%3月%4日 %5時%6分")
        .arg(reiwa ? QStringLiteral("令和") : QStringLiteral("平成"))
        .arg(p.date->year() - (reiwa ? 2018 : 1988))
        .arg(p.date->month())
        .arg(p.date->day())
        .arg(p.time.hour())
        .arg(p.time.minute());
}

int strict_int(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument("not an integer");
    return v;
}

QString seat_text(const TextLookup& tr, const QString& name, const QString& rank, const QString& point)
{
    return name + QStringLiteral(" (") + rank_name_f(tr, rank) + u' ' + IntToStrF(strict_int(point)) + u')';
}

} // namespace

void THaihuData::on_create_p()
{
    bool_sanma = false;
    folder = 0;
    tip1_str.clear(); tip2_str.clear(); tip3_str.clear(); tip4_str.clear();
    heikin_jyuni1_str.clear(); heikin_jyuni2_str.clear(); heikin_jyuni3_str.clear(); heikin_jyuni4_str.clear();
    my_rank.clear();
}

void THaihuData::update_p(const TextLookup& tr, int lang_id)
{
    // A seat whose point is no integer ends the seat texts; the texts built so far stay.
    quietly(lcRecords, QStringLiteral("THaihuData.update_p"), [&] {
        if (!my_rank.isEmpty())
            result_str = seat_text(tr, username_str, my_rank, my_point);
        player1_str = seat_text(tr, username1_str, rank1_str, point1_str);
        player2_str = seat_text(tr, username2_str, rank2_str, point2_str);
        player3_str = seat_text(tr, username3_str, rank3_str, point3_str);
        if (!bool_sanma)
            player4_str = seat_text(tr, username4_str, rank4_str, point4_str);
    });
    date_str = to_datetime_string_f(start_date_str, lang_id);
    rule_str = rule_name_f(tr, rule_id);
}

QString THaihuData::to_datetime_string_f(const QString& text, int language)
{
    if (language == TI18n::kJapanese)
        return to_japanese_datetime_f(text);
    const auto parts = split_datetime(text);
    if (!parts)
        return QString();
    if (!parts->date)
        return parts->composed;
    return QStringLiteral("%1-%2-%3 %4:%5")
        .arg(parts->date->year())
        .arg(parts->date->month())
        .arg(parts->date->day())
        .arg(parts->time.hour())
        .arg(parts->time.minute());
}

QString THaihuData::to_japanese_datetime_f(const QString& text)
{
    const auto parts = split_datetime(text);
    if (!parts)
        return QString();
    if (!parts->date)
        return parts->composed;
    return japanese_form(*parts);
}

} // namespace velmor
