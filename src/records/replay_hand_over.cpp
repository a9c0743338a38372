#include "records/replay_hand_over.h"

#include "base/base64.h"
#include "base/split.h"
#include "records/haihu_data.h"
#include "records/log_mj_01.h"
#include "records/round_data.h"
#include "records/xml_record.h"

namespace velmor {

bool wareme_rule_f(const QString& rule_id)
{
    static const QStringList rules = [] {
        QStringList r{"3", "4", "8", "9", "13", "14", "103", "104", "108", "109", "113", "114"};
        for (int id = 201; id <= 212; ++id)
            r << QString::number(id);
        return r;
    }();
    return rules.contains(rule_id);
}

ReplayRoundLines replay_round_lines_f(const TRoundData& round, const DiagnosticSink& debug)
{
    ReplayRoundLines lines;
    const QStringList bulk = split_fields(round.command_bulk);
    if (bulk.size() >= 6)
        lines.dice_line = bulk.at(3) + u'%' + bulk.at(4) + u'%' + bulk.at(5);
    lines.command_setting = round.command_setting;
    lines.command_ba_setting = round.command_ba_setting;
    lines.command_pai_setting = round.command_pai_setting;
    if (bulk.size() < 7) {
        lines.steps_readable = false;
        return lines;
    }
    const std::optional<QByteArray> moves = base64_decode_lenient(bulk.at(6).toUtf8());
    if (!moves) {
        if (debug)
            debug(QStringLiteral("error 1 at assign_round_data_p"));
        lines.steps_readable = false;
        return lines;
    }
    lines.steps = split_fields(QString::fromLatin1(*moves), u'#');
    return lines;
}

namespace {

// Reads the seats in order; the first that fails ends the group and keeps the rest as they were.
template <typename T, typename Read>
void read_group(std::array<std::optional<T>, 4>& out, int seats, Read read)
{
    for (int i = 0; i < seats; ++i) {
        std::optional<T> value = read(i);
        if (!value)
            return;
        out[static_cast<std::size_t>(i)] = std::move(value);
    }
}

} // namespace

ReplayRoundSetup replay_round_setup_f(const std::shared_ptr<THaihuData>& haihu,
                                      const std::shared_ptr<TRoundData>& round, int round_count,
                                      XmlDocument* document, const DiagnosticSink& debug)
{
    ReplayRoundSetup s;
    s.haihu = haihu;
    s.round = round;
    s.round_count = round_count;
    if (!haihu || !round)
        return s;
    const THaihuData& h = *haihu;
    s.myname = h.username_str;
    s.sanma_c = h.bool_sanma;
    if (!h.rule_id.isEmpty())
        s.wareme_c = wareme_rule_f(h.rule_id);
    const int seats = h.bool_sanma ? 3 : 4;
    const std::array<const QString*, 4> tips{&h.tip1_str, &h.tip2_str, &h.tip3_str, &h.tip4_str};
    read_group(s.tip, seats, [&](int i) -> std::optional<int> {
        bool ok = false;
        const int v = tips[static_cast<std::size_t>(i)]->toInt(&ok);
        return ok ? std::optional<int>(v) : std::nullopt;
    });
    const std::array<const QString*, 4> ranks{&h.heikin_jyuni1_str, &h.heikin_jyuni2_str, &h.heikin_jyuni3_str,
                                              &h.heikin_jyuni4_str};
    read_group(s.heikin_jyuni, seats, [&](int i) { return std::optional<QString>(*ranks[static_cast<std::size_t>(i)]); });
    if (document && document->root() && document->root()->find(u"header")) {
        try {
            const log_mj_01::IXMLHeaderType header = log_mj_01::Getlog(*document).Get_Header();
            read_group(s.country, seats, [&](int i) -> std::optional<int> {
                try {
                    return header.integer(QStringLiteral("country_id_player_%1").arg(i + 1));
                } catch (const RecordReadError&) {
                    return std::nullopt;
                }
            });
        } catch (const RecordReadError&) {
            // A header that cannot be read leaves the countries unknown; the rounds still replay.
        }
    }
    s.lines = replay_round_lines_f(*round, debug);
    return s;
}

} // namespace velmor
