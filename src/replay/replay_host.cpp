// What the replay controller and interpreter ask of the window that is the window's own: the
// send paths, the ranking table, the panels a new game hides, the replay's settings the panels
// read, the caption, and the final result window.

#include "replay/form_table_replay.h"

#include "base/log_categories.h"
#include "base/numbers.h"
#include "base/settings.h"
#include "net/line_sender.h"
#include "scene/table_state.h"

namespace velmor {

// ---------------------------------------------------------------- small window operations

void Tform_table_replay::sendText_p(const QString& t)
{
    quietly(lcTable, QStringLiteral("sendText_p"), [&] {
        if (links_.sender)
            links_.sender->sendText_p(QStringLiteral("8%") + t);
    });
}

void Tform_table_replay::sendText_normal_p(const QString& t)
{
    quietly(lcTable, QStringLiteral("sendText_normal_p"), [&] {
        if (links_.sender)
            links_.sender->sendText_p(t);
    });
}

void Tform_table_replay::clear_Data_ranking_p()
{
    for (auto& column : Data_ranking)
        column.fill(QString());
}

void Tform_table_replay::set_Data_ranking_cell_p(int col_, int row_, const QString& text)
{
    if (col_ >= 0 && col_ < int(Data_ranking.size()) && row_ >= 0 && row_ < int(Data_ranking[0].size()))
        Data_ranking[static_cast<std::size_t>(col_)][static_cast<std::size_t>(row_)] = text;
}

void Tform_table_replay::hide_panel_size_change_p() { panel_size_change->hide(); }

void Tform_table_replay::hide_panel_maisu_p(int pos_)
{
    if (pos_ >= 0 && pos_ < 4)
        panel_maisu[static_cast<std::size_t>(pos_)]->setVisible(false);
}

void Tform_table_replay::clear_whileSetUp_p()
{
    if (links_.clear_while_set_up)
        links_.clear_while_set_up();
}

bool Tform_table_replay::check_diff_always_on() const
{
    return links_.settings && links_.settings->choices.diff_always_on_replay;
}

int Tform_table_replay::digit_colour_f() const
{
    return links_.settings ? links_.settings->choices.digit_id_replay : 0;
}

void Tform_table_replay::set_caption_p(const QString& text) { setWindowTitle(text); }

void Tform_table_replay::presentation_timers_off_p()
{
    if (mj)
        mj->chains.stop_p();
}

// ---------------------------------------------------------------- the final result window

void Tform_table_replay::set_left_seat_p(bool sanma)
{
    if (mj)
        show_left_seat_p(mj->refs, sanma);
}

void Tform_table_replay::show_final_result_p()
{
    quietly(lcTable, QStringLiteral("show_final_result_p"), [this] {
        if (!table_state)
            return;
        const TableState& t = *table_state;
        const int seats = t.sanma_c ? 3 : 4;
        // Rows 2 and 3 are highlighted from this many points on.
        const int threshold = t.sanma_c ? 35000 : 25000;
        const auto put = [&t](vg::TvgLabel* name, vg::TvgLabel* point, int seat) {
            name->setText(t.player_name_of(seat));
            point->setText(IntToStrF(t.final_point[static_cast<std::size_t>(seat)]));
        };
        label_rank_point[3]->setVisible(!t.sanma_c);
        label_rank_username[3]->setVisible(!t.sanma_c);
        result_window->setHeight(t.sanma_c ? 255 : 300);
        for (int s = 0; s < seats; ++s) {
            const int rank = t.final_jyuni[static_cast<std::size_t>(s)];
            if (rank == 1 || (rank == 4 && !t.sanma_c)) {
                put(label_rank_username[rank - 1], label_rank_point[rank - 1], s);
            } else if (rank == 2 || rank == 3) {
                const auto row = static_cast<std::size_t>(rank - 1);
                const auto plain = row - 1;
                const bool high = t.final_point[static_cast<std::size_t>(s)] >= threshold;
                if (high)
                    put(label_rank_username[row], label_rank_point[row], s);
                else
                    put(label_rank_username_plain[plain], label_rank_point_plain[plain], s);
                panel_rank[row]->setVisible(high);
                if (!t.sanma_c)
                    for (auto* l : {label_rank[row], label_rank_point_plain[plain], label_rank_username_plain[plain]})
                        l->setVisible(!high);
            }
        }
        result_window->bringToFront();
        result_window->setVisible(true);
    });
}

} // namespace velmor
