#include "records/record_lists.h"

namespace velmor {

namespace {

bool read_int(const QString& text, int* value)
{
    bool ok = false;
    *value = text.trimmed().toInt(&ok);
    return ok;
}

} // namespace

void RecordLists::clear()
{
    for (auto& l : lists_)
        l.clear();
}

void RecordLists::load(const std::vector<RecordRow>& rows, const TextLookup& tr, int lang_id)
{
    clear();
    for (auto& l : lists_)
        l.reserve(rows.size() / 4);
    lists_[All].reserve(rows.size());
    for (std::size_t n = rows.size(); n-- > 0;) {
        const RecordRow& row = rows[n];
        int folder = 0, rule = 0, rank = 0;
        if (!read_int(row[RecordRow::Folder], &folder) || !read_int(row[RecordRow::RuleId], &rule) ||
            !read_int(row[RecordRow::MyRank], &rank) || rank == 0)
            continue; // a row that cannot be listed is left out; older games still show
        try {
            auto e = std::make_shared<THaihuData>();
            e->on_create_p();
            e->index = static_cast<int>(n);
            e->row_id = row[RecordRow::Id].toLongLong();
            e->log_id = row[RecordRow::LogId];
            e->user_id = row[RecordRow::UserId];
            e->user_id_meta = row[RecordRow::UserIdMeta];
            e->rule_id = row[RecordRow::RuleId];
            e->username_str = row[RecordRow::Username];
            e->my_rank = row[RecordRow::MyRank];
            e->my_point = row[RecordRow::MyPoint];
            e->complete_str = row[RecordRow::Complete];
            e->username1_str = row[RecordRow::Username1];
            e->username2_str = row[RecordRow::Username2];
            e->username3_str = row[RecordRow::Username3];
            e->username4_str = row[RecordRow::Username4];
            e->start_date_str = row[RecordRow::StartDate];
            e->end_date_str = row[RecordRow::EndDate];
            e->rank1_str = row[RecordRow::Rank1];
            e->rank2_str = row[RecordRow::Rank2];
            e->rank3_str = row[RecordRow::Rank3];
            e->rank4_str = row[RecordRow::Rank4];
            e->point1_str = row[RecordRow::Point1];
            e->point2_str = row[RecordRow::Point2];
            e->point3_str = row[RecordRow::Point3];
            e->point4_str = row[RecordRow::Point4];
            e->folder = folder;
            e->bool_sanma = rule >= 200;
            e->update_p(tr, lang_id);
            // The filtered lists show the same texts as the list of all games, so they share the
            // entry instead of building copies of it.
            lists_[All].push_back(e);
            if (folder == 1)
                lists_[Favorites].push_back(e);
            if (e->bool_sanma) {
                lists_[Player3].push_back(e);
                if (rank >= 1 && rank <= 3)
                    lists_[Player3Rank1 + rank - 1].push_back(e);
            } else {
                lists_[Player4].push_back(e);
                if (rank >= 1 && rank <= 4)
                    lists_[Player4Rank1 + rank - 1].push_back(e);
            }
        } catch (...) {
            // This row is left out; the next one is read.
        }
    }
}

RecordLists::Entry RecordLists::at(int id, int row) const
{
    if (id < 0 || id >= Count)
        return nullptr;
    const auto& l = lists_[static_cast<std::size_t>(id)];
    if (row < 0 || row >= static_cast<int>(l.size()))
        return nullptr;
    return l[static_cast<std::size_t>(row)];
}

int RecordLists::find_in_all(const QString& log_id) const
{
    const auto& all = lists_[All];
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]->log_id == log_id)
            return static_cast<int>(i);
    return -1;
}

bool RecordLists::favourite_flag(int id, int row) const
{
    if (id == Favorites)
        return false;
    const Entry e = at(id, row);
    return e && e->folder != 0;
}

QString RecordLists::caption_key(int id)
{
    switch (id) {
    case All: return QStringLiteral("MENU_ALL");
    case Favorites: return QStringLiteral("MENU_FAVORITE");
    case Player4: return QStringLiteral("MENU_4PLAYER");
    case Player3: return QStringLiteral("MENU_3PLAYER");
    default:
        if (id >= Player4Rank1 && id <= Player4Rank4)
            return QStringLiteral("RANK_%1").arg(id - Player4Rank1 + 1);
        if (id >= Player3Rank1 && id <= Player3Rank3)
            return QStringLiteral("RANK_%1").arg(id - Player3Rank1 + 1);
        return QString();
    }
}

int RecordLists::parent_of(int id)
{
    if (id >= Player4Rank1 && id <= Player4Rank4)
        return Player4;
    if (id >= Player3Rank1 && id <= Player3Rank3)
        return Player3;
    return -1;
}

QString RecordLists::caption(int id, const TextLookup& tr) const
{
    QString text = tr ? tr(caption_key(id)) : QString();
    if (count(id) > 0)
        text += QStringLiteral(" (%1)").arg(count(id));
    return text;
}

} // namespace velmor
