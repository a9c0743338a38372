#include "game/names.h"

#include "base/log_categories.h"
#include "i18n/i18n.h"

#include <QRegularExpression>

namespace velmor {

namespace {

QString lookup(const TextLookup& tr, const QString& key)
{
    return tr ? tr(key) : QString();
}

} // namespace

QString get_yaku_name_f(const TextLookup& tr, int yaku_id_)
{
    if (yaku_id_ < 0 || yaku_id_ > 54)
        return QString();
    // The server's ids 13 and 14 are the other way round from the text keys.
    int key = yaku_id_;
    if (yaku_id_ == 13)
        key = 14;
    else if (yaku_id_ == 14)
        key = 13;
    try {
        return lookup(tr, QStringLiteral("YAKU_%1").arg(key));
    } catch (...) {
        log_failure(lcGame, QStringLiteral("get_yaku_name_f"));
        return QString();
    }
}

QString get_agari_name_f(const TextLookup& tr, int agari_id_, int hu_, int han_)
{
    try {
        if (agari_id_ < 60) {
            QString text = lookup(tr, QStringLiteral("HAND_TYPE_0"));
            text.replace(QStringLiteral("[s]"), QString::number(hu_), Qt::CaseInsensitive);
            text.replace(QStringLiteral("[t]"), QString::number(han_), Qt::CaseInsensitive);
            return text;
        }
        if (agari_id_ <= 68)
            return lookup(tr, QStringLiteral("HAND_TYPE_%1").arg(agari_id_ - 59));
    } catch (...) {
        log_failure(lcGame, QStringLiteral("get_agari_name_f"));
    }
    return QString();
}

QString get_ryukyoku_name_f(const TextLookup& tr, int ryukyoku_id_)
{
    if (ryukyoku_id_ < 0 || ryukyoku_id_ > 8)
        return QString();
    try {
        return lookup(tr, QStringLiteral("DRAW_%1").arg(ryukyoku_id_));
    } catch (...) {
        log_failure(lcGame, QStringLiteral("get_ryukyoku_name_f"));
        return QString();
    }
}

QString get_dora_name_f(const TextLookup& tr, int dora_)
{
    return lookup(tr, QStringLiteral("DORA")) + QChar(0x00D7) + QString::number(dora_);
}

QString expand_yaku_text_f(const TextLookup& tr, const QString& yaku)
{
    // One pass over the tokens; numbers outside the ranges stay as written.
    static const QRegularExpression token(QStringLiteral(R"(\{\$(?:YAKU_DORA_(\d+)|YAKU_(\d+)|TAG_BS)\})"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString out;
    out.reserve(yaku.size());
    qsizetype last = 0;
    auto it = token.globalMatch(yaku);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(yaku).mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        bool ok = false;
        if (m.capturedLength(1) > 0) {
            const int n = m.captured(1).toInt(&ok);
            out += ok && n <= 30 && QString::number(n) == m.captured(1) ? get_dora_name_f(tr, n) : m.captured(0);
        } else if (m.capturedLength(2) > 0) {
            const int n = m.captured(2).toInt(&ok);
            out += ok && n <= 54 && QString::number(n) == m.captured(2) ? get_yaku_name_f(tr, n) : m.captured(0);
        } else {
            out += lookup(tr, QStringLiteral("TAG_BS"));
        }
    }
    out += QStringView(yaku).mid(last);
    return out;
}

QString round_name_f(const TextLookup& tr, int ba, int kyoku, int honba)
{
    QString name;
    if (kyoku >= 1 && kyoku <= 4) {
        if (ba == 0)
            name = lookup(tr, QStringLiteral("ROUND_TON_%1").arg(kyoku));
        else if (ba == 1)
            name = lookup(tr, QStringLiteral("ROUND_NAN_%1").arg(kyoku));
    }
    return name + u' ' + lookup(tr, QStringLiteral("ROUND_HONBA_%1").arg(honba));
}

QString rule_name_f(const TextLookup& tr, const QString& rule_id)
{
    return lookup(tr, QStringLiteral("RULE_") + rule_id);
}

QString rank_name_f(const TextLookup& tr, const QString& rank)
{
    return lookup(tr, QStringLiteral("RANK_") + rank);
}

TextLookup text_lookup(TI18n& i18n)
{
    return [&i18n](const QString& key) { return i18n.translate_f(key); };
}

QString get_yaku_name_f(TI18n& i18n, int yaku_id_) { return get_yaku_name_f(text_lookup(i18n), yaku_id_); }
QString get_agari_name_f(TI18n& i18n, int agari_id_, int hu_, int han_)
{
    return get_agari_name_f(text_lookup(i18n), agari_id_, hu_, han_);
}
QString get_ryukyoku_name_f(TI18n& i18n, int ryukyoku_id_)
{
    return get_ryukyoku_name_f(text_lookup(i18n), ryukyoku_id_);
}
QString get_dora_name_f(TI18n& i18n, int dora_) { return get_dora_name_f(text_lookup(i18n), dora_); }

} // namespace velmor
