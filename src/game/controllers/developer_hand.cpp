// The developer win-hand layout: a complete winning hand written as text, laid face down at a
// seat and turned up in two steps, ending with the leave and rematch buttons.
//
// The text: fields separated by ","; the last names the winning tile, between two "@" for a
// tsumo or two ":" for a ron (neither: a ron without a winning tile). A field without "." is a
// concealed tile; a field with "." is a meld: {a.b.c.d} a concealed kan, <a.b.c> kind 3,
// (a.b.c) kind 1, [a.b.c] kind 2.

#include "game/controllers/mahjong_engine.h"

#include "base/log_categories.h"
#include "base/tile_code.h"

#include <cmath>

namespace velmor {

namespace {

// The fields between the delimiters, empty ones kept; none for an empty text.
QStringList split_fields(const QString& s, const QString& delimiter)
{
    if (s.isEmpty() || delimiter.isEmpty())
        return {};
    return s.split(delimiter, Qt::KeepEmptyParts);
}

struct Meld {
    enum Kind { Concealed = 0, Open1 = 1, Open2 = 2, Open3 = 3 } kind;
    std::vector<int> codes;
};

struct AgariText {
    std::vector<int> concealed;
    std::vector<Meld> melds; // in text order
    bool tsumo = false;
    int winning = kNoTile;
};

AgariText parse_agari(const QString& text)
{
    AgariText out;
    const QStringList fields = split_fields(text, QStringLiteral(","));
    if (fields.isEmpty())
        return out;
    QString last = fields.last();
    out.tsumo = last.contains(u'@');
    if (out.tsumo || last.contains(u':')) {
        last.remove(u'@').remove(u':');
        bool ok = false;
        const int code = last.toInt(&ok);
        out.winning = ok ? code : kNoTile;
    }
    for (qsizetype i = 0; i + 1 < fields.size(); ++i) {
        QString f = fields[i];
        bool ok = false;
        if (!f.contains(u'.')) {
            const int code = f.toInt(&ok);
            if (ok)
                out.concealed.push_back(code);
            continue;
        }
        Meld meld{Meld::Concealed, {}};
        if (f.contains(u'}'))
            meld.kind = Meld::Concealed;
        else if (f.contains(u'>'))
            meld.kind = Meld::Open3;
        else if (f.contains(u')'))
            meld.kind = Meld::Open1;
        else if (f.contains(u']'))
            meld.kind = Meld::Open2;
        else
            continue;
        for (const char* bracket : {"{}", "<>", "()", "[]"})
            if (f.contains(QLatin1Char(bracket[1])))
                f.remove(QLatin1Char(bracket[0])).remove(QLatin1Char(bracket[1]));
        for (const QString& c : f.split(u'.')) {
            const int code = c.toInt(&ok);
            if (ok)
                meld.codes.push_back(code);
        }
        out.melds.push_back(std::move(meld));
    }
    return out;
}
} // namespace

void TMahjongEngine::draw_agari_p(int pos_, const QString& agari_)
{
    if (agari_.isEmpty()) {
        timer_final[1].start();
        return;
    }
    if (!tiles136 || pos_ < 0 || pos_ > 3)
        return;
    quietly(lcGame, QStringLiteral("draw_agari_p"), [&] {
        TTiles136Logic& scene = *tiles136;
        set_shown(refs.tehai_back, false);
        timer_agari_tumohai.stop();
        timer_agari_tehai.stop();
        for (int s = 0; s < 4; ++s) {
            scene.naki_list_of[static_cast<std::size_t>(s)].clear();
            scene.nakiCt_of[static_cast<std::size_t>(s)] = 0;
        }
        scene.bool_sound_off = true;
        scene.bool_scale_off = true;
        // The scene's stores own every sprite of an earlier layout: clearing the scene releases
        // them once, the lists here only forget them.
        scene.clear_all_p();
        tile_agari = nullptr;
        tehai_agari.clear();
        all_tiles_final.clear();
        scene.paiset_2d_physics.clear();
        scene.images.clear();

        const AgariText hand = parse_agari(agari_);
        tehai_ = hand.concealed;
        sounds.tehaiSetupSoundPlay_p();

        const int n = static_cast<int>(tehai_.size());
        for (int i = 0; i < n; ++i) {
            double x = 0, y = 0;
            int size = 3;
            switch (pos_) {
            case 0: x = scene.tehai_open.X + 50 + 38 * i, y = scene.tehai_open.Y + 15, size = 2; break;
            case 1: x = scene.haipai_of[1].X, y = scene.haipai_of[1].Y - 34 * i; break;
            case 2: x = std::round(scene.haipai_of[2].X - 34 * i), y = scene.haipai_of[2].Y; break;
            default: x = scene.haipai_of[3].X, y = scene.haipai_of[3].Y + 34 * i; break;
            }
            if (TTileObject* t = scene.drawPai_f(kTileTop, pos_, 1, x, y, size)) {
                t->index_in_tehai = i;
                t->where = 1;
                tehai_agari.push_back(t);
                all_tiles_final.push_back(t);
            }
        }
        for (auto m = hand.melds.rbegin(); m != hand.melds.rend(); ++m) {
            const std::vector<int>& c = m->codes;
            if (m->kind == Meld::Concealed) {
                if (c.size() == 4)
                    scene.naki_ankan_of_p(pos_, c[1]);
            } else if (c.size() == 3) {
                scene.naki_of_f(pos_, m->kind, kNoTile, c[0], c[1], c[2]);
            } else if (c.size() == 4 && (m->kind != Meld::Open1 || pos_ == 0)) {
                scene.naki_of_f(pos_, m->kind, c[0], c[1], c[2], c[3]);
            }
        }
        if (hand.tsumo && hand.winning != kNoTile) {
            double x = 0, y = 0;
            int size = 3;
            switch (pos_) {
            case 0: x = scene.tehai_open.X + 50 + 39 * n + 10, y = scene.tehai_open.Y + 40, size = 2; break;
            case 1: x = scene.tehaiS_open.X, y = scene.tehaiS_open.Y - 34 * n - 6; break;
            case 2: x = scene.haipai_of[2].X - 34 * n - 6, y = scene.haipai_of[2].Y; break;
            default: x = scene.haipai_of[3].X, y = scene.haipai_of[3].Y + 34 * n + 6; break;
            }
            tile_agari = scene.add_tile_with_physics_random(kTileTop, pos_, 1, x, y, size);
            if (tile_agari)
                all_tiles_final.push_back(tile_agari);
        }
        if (hand.tsumo)
            open_tumohai_p(pos_, hand.winning, 100);
        open_tehai_p(pos_, 300);
    });
}

void TMahjongEngine::open_tumohai_p(int pos_, int agarihai_, int delay_)
{
    pos_agari = pos_;
    agarihai = agarihai_;
    timer_agari_tumohai.setInterval(delay_);
    timer_agari_tumohai.start();
}

void TMahjongEngine::open_tehai_p(int pos_, int delay_)
{
    pos_agari = pos_;
    timer_agari_tehai.setInterval(delay_);
    timer_agari_tehai.start();
}

void TMahjongEngine::on_timer_agari_tumohai_p()
{
    try {
        if (!tile_agari || !tiles136)
            return;
        TTiles136Logic& scene = *tiles136;
        tile_agari->hide_p();
        std::erase(all_tiles_final, tile_agari);
        tile_agari = nullptr;
        sounds.tumoHaiSoundPlay_p(pos_agari);
        const int n = static_cast<int>(tehai_.size());
        double x = 0, y = 0;
        int size = 3;
        switch (pos_agari) {
        case 0: x = scene.tehai_open.X + 50 + 41 * n + 10, y = scene.tehai_open.Y + 15, size = 5; break;
        case 1: x = scene.tehaiS_open.X, y = scene.tehaiS_open.Y - 34 * n - 6; break;
        case 2: x = scene.haipai_of[2].X - 34 * n - 6, y = scene.haipai_of[2].Y; break;
        default: x = scene.haipai_of[3].X, y = scene.haipai_of[3].Y + 34 * n + 6; break;
        }
        tile_agari = scene.add_tile_with_physics_random(agarihai, pos_agari, 1, x, y, size);
        if (!tile_agari)
            throw std::runtime_error("no winning tile");
        all_tiles_final.push_back(tile_agari);
    } catch (...) {
        log_failure(lcGame, QStringLiteral("on_timer_agari_tumohai_p"));
        debug_p(QStringLiteral("ERROR tumohai"));
    }
}

void TMahjongEngine::on_timer_agari_tehai_p()
{
    try {
        if (!tiles136)
            throw std::runtime_error("no scene");
        TTiles136Logic& scene = *tiles136;
        for (TTileObject* t : tehai_agari)
            if (t)
                t->hide_p();
        sounds.tehaiSoundPlay_p(pos_agari, static_cast<int>(tehai_.size()));
        for (int i = 0; i < static_cast<int>(tehai_.size()); ++i) {
            double x = 0, y = 0;
            int size = 3;
            switch (pos_agari) {
            case 0: x = scene.tehai_open.X + 50 + 41 * i, y = scene.tehai_open.Y + 15, size = 5; break;
            case 1: x = scene.tehaiS_open.X, y = scene.tehaiS_open.Y - 34 * i; break;
            case 2: x = std::round(scene.haipai_of[2].X - 34 * i), y = scene.haipai_of[2].Y; break;
            default: x = scene.tehaiK_open.X, y = scene.tehaiK_open.Y + 33 * i; break;
            }
            TTileObject* t = scene.add_tile_with_physics_random(tehai_[static_cast<std::size_t>(i)], pos_agari, 1, x, y, size);
            if (!t)
                throw std::runtime_error("no hand tile");
            t->index_in_tehai = i;
            t->where = 1;
            tehai_agari.push_back(t);
            all_tiles_final.push_back(t);
        }
    } catch (...) {
        log_failure(lcGame, QStringLiteral("on_timer_agari_tehai_p"));
        debug_p(QStringLiteral("ERROR tehai"));
    }
    timer_final[1].setInterval(300);
    timer_final[1].start();
}

} // namespace velmor
