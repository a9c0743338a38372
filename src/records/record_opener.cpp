#include "records/record_opener.h"

#include "base/log_categories.h"
#include "records/exception_lines.h"
#include "records/log_mj_01.h"

#include <algorithm>

namespace velmor {

namespace {

void read_error_lines(const DiagnosticSink& debug, const RecordReadError& e, const QString& prefix = {})
{
    exception_lines(debug, e.class_name(), QString::fromStdString(e.what()), prefix);
}

} // namespace

std::optional<OpenedRecord> open_record(const std::shared_ptr<THaihuData>& haihu, const QString& xml,
                                        const TextLookup& tr, const DiagnosticSink& debug)
{
    OpenedRecord opened;
    try {
        opened.document = std::make_shared<XmlDocument>(XmlDocument::parse(xml));
    } catch (const RecordReadError& e) {
        read_error_lines(debug, e);
        return std::nullopt;
    }
    XmlDocument& doc = *opened.document;
    XmlElement* root = doc.root();
    if (!root || !root->find(u"header"))
        return opened;
    try {
        const log_mj_01::IXMLLogType log = log_mj_01::Getlog(doc);
        const log_mj_01::IXMLHeaderType header = log.Get_Header();
        const log_mj_01::IXMLBodyType body = log.Get_Body();

        int roundCount = 0;
        bool countRead = false;
        try {
            roundCount = header.integer(u"round_count");
            countRead = true;
        } catch (const RecordReadError& e) {
            read_error_lines(debug, e, QStringLiteral("1"));
        }

        THaihuData& h = *haihu;
        quietly(lcRecords, QStringLiteral("open_record tips"), [&] {
            h.tip1_str = QString::number(header.integer(u"tip_player_1"));
            h.tip2_str = QString::number(header.integer(u"tip_player_2"));
            h.tip3_str = QString::number(header.integer(u"tip_player_3"));
            if (header.integer(u"player_num") == 4)
                h.tip4_str = QString::number(header.integer(u"tip_player_4"));
        });
        quietly(lcRecords, QStringLiteral("open_record average ranks"), [&] {
            auto cut = [](const QString& s) { return s.left(5); };
            h.heikin_jyuni1_str = cut(header.text(u"heikin_jyuni_player_1"));
            h.heikin_jyuni2_str = cut(header.text(u"heikin_jyuni_player_2"));
            h.heikin_jyuni3_str = cut(header.text(u"heikin_jyuni_player_3"));
            if (!h.bool_sanma && header.integer(u"player_num") == 4)
                h.heikin_jyuni4_str = cut(header.text(u"heikin_jyuni_player_4"));
        });

        // The header's count is only a claim: a round is read only when its element is there.
        const std::vector<log_mj_01::IXMLRoundType> rounds = body.items();
        const int present = static_cast<int>(rounds.size());
        if (countRead && roundCount != present && debug)
            debug(QStringLiteral("round_count %1 differs from the %2 rounds of the record").arg(roundCount).arg(present));
        int shown = std::clamp(roundCount, 0, present);
        if (shown > kMaxRounds) {
            if (debug)
                debug(QStringLiteral("only the first %1 of %2 rounds are read").arg(kMaxRounds).arg(shown));
            shown = kMaxRounds;
        }
        opened.rounds.reserve(static_cast<std::size_t>(shown));
        for (int i = 0; i < shown; ++i) {
            const log_mj_01::IXMLRoundType& round = rounds[static_cast<std::size_t>(i)];
            auto r = std::make_shared<TRoundData>();
            r->on_create_p();
            r->haihu = haihu;
            r->index = i;
            guarded(debug, QStringLiteral("1"), [&] {
                r->log_id = header.integer(u"log_id");
                r->kyoku_id = round.integer(u"kyoku_id");
                r->ba = round.integer(u"ba");
                r->kyoku = round.integer(u"kyoku");
                r->honba = round.integer(u"honba");
                r->riti = round.integer(u"riti");
            });
            quietly(lcRecords, QStringLiteral("open_record round result"), [&] {
                r->saikoro1 = round.integer(u"saikoro1");
                r->saikoro2 = round.integer(u"saikoro2");
                r->deoya_pos = round.integer(u"deoya_pos");
                r->waerme_pos = round.integer(u"wareme_pos");
                r->result_type = round.integer(u"round_result_type");
                r->ryukyoku_type = round.text(u"ryukyoku_type");
                r->agari_type = round.integer(u"hand_result_type");
                r->hu = round.integer(u"agari_hu");
                r->han = round.integer(u"agari_han");
                r->dora = round.integer(u"agari_dora");
                r->yaku = round.text(u"agari_yaku");
                r->agari_pos = round.integer(u"agari_pos");
                r->point = round.integer(u"agari_point");
                r->tehai = round.text(u"agari_tehai");
                if (r->result_type == 1 && r->agari_pos >= 0 && r->agari_pos <= 3)
                    r->agari_username = header.text(QStringLiteral("username_player_%1").arg(r->agari_pos + 1));
                r->round_start_point_player_1 = round.integer(u"round_start_point_player_1");
                r->round_start_point_player_2 = round.integer(u"round_start_point_player_2");
                r->round_start_point_player_3 = round.integer(u"round_start_point_player_3");
                if (!h.bool_sanma)
                    r->round_start_point_player_4 = round.integer(u"round_start_point_player_4");
                r->round_final_point_player_1 = round.integer(u"round_final_point_player_1");
                r->round_final_point_player_2 = round.integer(u"round_final_point_player_2");
                r->round_final_point_player_3 = round.integer(u"round_final_point_player_3");
                if (!h.bool_sanma)
                    r->round_final_point_player_4 = round.integer(u"round_final_point_player_4");
            });
            guarded(debug, QStringLiteral("2"), [&] {
                r->command_setting = round.text(u"command_setting");
                r->command_ba_setting = round.text(u"command_ba_setting");
                r->command_pai_setting = round.text(u"command_pai_setting");
                r->command_bulk = round.text(u"command_bulk");
            });
            r->update_p(tr);
            opened.rounds.push_back(std::move(r));
        }
    } catch (const RecordReadError& e) {
        read_error_lines(debug, e);
    } catch (...) {
        if (debug)
            debug(QStringLiteral("error 4"));
    }
    return opened;
}

} // namespace velmor
