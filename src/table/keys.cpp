// Keys, menus and the action-button handlers of the table window: the buttons and their menu
// items, the call buttons' hover preview, the keyboard cursor through the own hand, the round
// switches' keys, the point-difference hover and the red-tile boxes.

#include "table/form_table.h"

#include "base/diagnostics.h"
#include "base/log_categories.h"
#include "base/tile_code.h"
#include "scene/tiles136_logic.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include <cmath>

namespace velmor {

bool Tform_table::keys_on_f() const
{
    return mj && !mj->audience && links_.settings && links_.settings->options.key_select;
}

// ---------------------------------------------------------------- buttons

void Tform_table::build_action_handlers_p()
{
    if (!mj)
        return;
    TMahjongEngine& m = *mj;
    // The button runs its action, then the chat input takes the focus back.
    const auto act = [this](int index, void (TMahjongEngine::*op)()) {
        if (vg::TvgButton* b = action_button[static_cast<std::size_t>(index)])
            b->setOnClick([this, op] {
                if (!mj)
                    return;
                ((*mj).*op)();
                focus_chat_input_p();
            });
    };
    act(0, &TMahjongEngine::pon_p);
    act(1, &TMahjongEngine::ueti_p);
    act(2, &TMahjongEngine::nakati_p);
    act(3, &TMahjongEngine::sitati_p);
    act(4, &TMahjongEngine::minkan_p);
    act(5, &TMahjongEngine::ankan_p);
    act(6, &TMahjongEngine::kakan_p);
    act(7, &TMahjongEngine::riti_p);
    act(9, &TMahjongEngine::kyuhai_p);
    act(11, &TMahjongEngine::next_p);
    act(15, &TMahjongEngine::saisen_p);
    action_button[8]->setOnClick([this] {
        if (!mj)
            return;
        clickSoundPlay_p();
        mj->agari_p();
        focus_chat_input_p();
    });
    action_button[10]->setOnClick([this] {
        if (!mj)
            return;
        mj->pass_p();
        focus_chat_input_p();
        mj->bool_time_max_used = false;
        mj->time_max_used_count = 0;
    });
    action_button[16]->setOnClick([this] {
        focus_chat_input_p();
        if (mj)
            mj->saisen_cancel_p();
    });
    const auto toggle = [this](vg::TvgButton* b, void (TMahjongEngine::*op)()) {
        b->setOnClick([this, op] {
            if (mj)
                ((*mj).*op)();
        });
    };
    toggle(button_naki_on, &TMahjongEngine::naki_ari_p);
    toggle(button_naki_off, &TMahjongEngine::naki_nasi_p);
    toggle(button_ron_on, &TMahjongEngine::ron_ari_p);
    toggle(button_ron_off, &TMahjongEngine::ron_nasi_p);

    // Pointing at a call button raises the hand tiles the call would use.
    const auto hover = [this](int index, std::function<void(TTiles136Logic&)> raise) {
        vg::TvgButton* b = action_button[static_cast<std::size_t>(index)];
        b->setOnMouseEnter([this, raise] {
            if (mj && mj->tiles136)
                raise(*mj->tiles136);
        });
        b->setOnMouseLeave([this] {
            if (mj && mj->tiles136)
                mj->tiles136->tehai_y_init_p();
        });
    };
    hover(0, [&m](TTiles136Logic& s) { s.tehai_up_pon_p(m.curSutehai); });
    hover(1, [](TTiles136Logic& s) { s.tehai_up_ue_ti_p(); });
    hover(2, [](TTiles136Logic& s) { s.tehai_up_naka_ti_p(); });
    hover(3, [](TTiles136Logic& s) { s.tehai_up_sita_ti_p(); });
    hover(4, [&m](TTiles136Logic& s) { s.tehai_up_minkan_p(m.curSutehai); });
    hover(5, [](TTiles136Logic& s) { s.tehai_up_select_ankan_p(); });
    hover(6, [](TTiles136Logic& s) { s.tehai_up_select_kakan_p(); });

    // The centre, the seat winds and the point counters show the point differences.
    std::vector<vg::TvgObject*> sources{img_center_front};
    for (int s = 0; s < 4; ++s) {
        for (vg::TvgImage* wind : img_seat[s])
            sources.push_back(wind);
        sources.push_back(panel_digit[s]);
    }
    for (vg::TvgObject* source : sources) {
        if (!source)
            continue;
        // Hovered without catching clicks, so a right click still reaches the table.
        source->setAcceptHoverEvents(true);
        source->setOnMouseEnter([this] {
            if (mj)
                mj->countdown.hover_enter_p();
        });
        source->setOnMouseLeave([this] {
            if (mj)
                mj->countdown.hover_leave_p();
        });
    }

    UseRed5CB->setOnChange([this] {
        if (mj)
            mj->countdown.UseRed5CBChange();
    });
    UseRed3CB->setOnChange([this] {
        if (mj)
            mj->countdown.UseRed3CBChange();
    });
}

// ---------------------------------------------------------------- the chat input's menu

void Tform_table::Copy2Click()
{
    quietly(lcTable, QStringLiteral("Copy2Click"), [this] {
        memo_table->copy();
        edit_chat_input->setFocus();
    });
}

void Tform_table::build_key_menu_p()
{
    ppm_edit = new QMenu(edit_chat_input);
    ppm_edit->setObjectName(QStringLiteral("ppm_edit"));
    edit_chat_input->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit_chat_input, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ppm_edit->popup(edit_chat_input->mapToGlobal(at)); });

    const auto item = [this](QMenu* menu, QAction*& action, const char* name, const QString& caption,
                             const QKeySequence& key, std::function<void()> handler) {
        action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        if (!key.isEmpty()) {
            action->setShortcut(key);
            // The keys act while the chat input has the focus.
            action->setShortcutContext(Qt::WidgetShortcut);
            edit_chat_input->addAction(action);
        }
        connect(action, &QAction::triggered, this, std::move(handler));
    };
    item(ppm_edit, N1, "N1", QStringLiteral("コピー"), {}, [this] { edit_chat_input->copy(); });

    ppm_memo = new QMenu(memo_table);
    ppm_memo->setObjectName(QStringLiteral("ppm_memo"));
    memo_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memo_table, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ppm_memo->popup(memo_table->mapToGlobal(at)); });
    Copy2 = ppm_memo->addAction(QStringLiteral("コピー"));
    Copy2->setObjectName(QStringLiteral("Copy2"));
    Copy2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // The key acts while the memo has the focus.
    Copy2->setShortcutContext(Qt::WidgetShortcut);
    memo_table->addAction(Copy2);
    connect(Copy2, &QAction::triggered, this, [this] { Copy2Click(); });
    // The cut item copies and leaves the text where it is.
    item(ppm_edit, N2, "N2", QStringLiteral("カット"), {}, [this] { edit_chat_input->copy(); });
    item(ppm_edit, N3, "N3", QStringLiteral("貼り付け"), {}, [this] { edit_chat_input->paste(); });
    N4 = ppm_edit->addMenu(QStringLiteral("キー操作"));
    N4->setObjectName(QStringLiteral("N4"));
    // The arrow items show their keys; the window's arrow shortcuts act for them.
    for (QAction* arrow : {leftM, rightM, upM, downM})
        N4->addAction(arrow);
    leftM->setText(QStringLiteral("牌選択左移動「←」"));
    rightM->setText(QStringLiteral("牌選択左移動「→」"));
    upM->setText(QStringLiteral("牌選択牌を切る「↑」"));
    downM->setText(QStringLiteral("牌を通す　ツモギリ　次へ進む「↓」"));

    const auto call = [this](int index, void (TMahjongEngine::*op)()) {
        return [this, index, op] {
            vg::TvgObject* b = action_button[static_cast<std::size_t>(index)];
            if (!keys_on_f() || !b || !b->isVisible())
                return;
            ((*mj).*op)();
            focus_chat_input_p();
        };
    };
    const auto switch_key = [this](void (Tform_table::*handler)()) {
        return [this, handler] {
            if (!links_.settings || !links_.settings->options.key_select || !mj)
                return;
            (this->*handler)();
        };
    };
    item(N4, switch_ronM, "switch_ronM", QStringLiteral("ロン有り無し切り替え"), QKeySequence(Qt::Key_F3),
         switch_key(&Tform_table::f3_key_p));
    item(N4, switch_nakiM, "switch_nakiM", QStringLiteral("鳴き有り無し切り替え"), QKeySequence(Qt::Key_F4),
         switch_key(&Tform_table::f4_key_p));
    item(N4, ponM, "ponM", QStringLiteral("ポン"), QKeySequence(Qt::Key_F5), call(0, &TMahjongEngine::pon_p));
    item(N4, uetiM, "uetiM", QStringLiteral("上チー（メンツの上になる牌をもらって）"), QKeySequence(Qt::Key_F6),
         call(1, &TMahjongEngine::ueti_p));
    item(N4, nakatiM, "nakatiM", QStringLiteral("中チー（メンツの中になる牌をもらって）"), QKeySequence(Qt::Key_F7),
         call(2, &TMahjongEngine::nakati_p));
    item(N4, sitatiM, "sitatiM", QStringLiteral("下チー（メンツの下になる牌をもらって）"), QKeySequence(Qt::Key_F8),
         call(3, &TMahjongEngine::sitati_p));
    item(N4, minkanM, "minkanM", QStringLiteral("ミンカン"), QKeySequence(Qt::Key_F9),
         call(4, &TMahjongEngine::minkan_p));
    // F9 belongs to the open kan; the closed kan is reached through its item only.
    item(N4, ankanM, "ankanM", QStringLiteral("アンカン"), {}, call(5, &TMahjongEngine::ankan_p));
    item(N4, kakanM, "kakanM", QStringLiteral("加カン"), QKeySequence(Qt::Key_F10), call(6, &TMahjongEngine::kakan_p));
    item(N4, kyuhaiM, "kyuhaiM", QStringLiteral("九種九牌"), QKeySequence(Qt::Key_F11),
         call(9, &TMahjongEngine::kyuhai_p));
    item(N4, agariM, "agariM", QStringLiteral("アガリ"), QKeySequence(Qt::Key_F12), call(8, &TMahjongEngine::agari_p));
    item(N4, ritiM, "ritiM", QStringLiteral("リーチ"), QKeySequence(Qt::CTRL | Qt::Key_F11),
         call(7, &TMahjongEngine::riti_p));
    ankanM->setShortcut({});
}

// ---------------------------------------------------------------- the keyboard cursor

bool Tform_table::chat_arrow_key_p(QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::NoModifier || !keys_on_f())
        return false;
    void (Tform_table::*step)() = nullptr;
    switch (key->key()) {
    case Qt::Key_Left: step = &Tform_table::left_key_p; break;
    case Qt::Key_Right: step = &Tform_table::right_key_p; break;
    case Qt::Key_Up: step = &Tform_table::up_key_p; break;
    case Qt::Key_Down: step = &Tform_table::down_key_p; break;
    default: return false;
    }
    // Claimed at the override, so the window's shortcut stays out; acted on at the press.
    event->accept();
    if (event->type() == QEvent::KeyPress)
        (this->*step)();
    return true;
}

void Tform_table::rightMClick()
{
    if (keys_on_f())
        right_key_p();
}

void Tform_table::leftMClick()
{
    if (keys_on_f())
        left_key_p();
}

void Tform_table::upMClick()
{
    if (keys_on_f())
        up_key_p();
}

void Tform_table::downMClick()
{
    if (keys_on_f())
        down_key_p();
}

namespace {
// The last position of the cursor's ring: past the drawn tile when there is one.
int ring_end(const TMahjongEngine& mj)
{
    return mj.curTumohai == kNoTile ? mj.tr.count : mj.tr.count + 1;
}
} // namespace

void Tform_table::left_key_p()
{
    if (!mj || mj->audience)
        return;
    if (mj->selected_pai > 0)
        --mj->selected_pai;
    else if (mj->selected_pai == 0)
        mj->selected_pai = ring_end(*mj);
    else
        return;
    move_paiselecter(mj->selected_pai);
}

void Tform_table::right_key_p()
{
    if (!mj || mj->audience)
        return;
    mj->selected_pai = mj->selected_pai < ring_end(*mj) ? mj->selected_pai + 1 : 0;
    move_paiselecter(mj->selected_pai);
}

void Tform_table::move_paiselecter(int pos)
{
    if (!mj || !mj->tiles136 || mj->audience || !paiselecter || pos == 14)
        return;
    double x = paiselecter->positionX();
    if (pos >= 0 && pos <= 13)
        x = std::round(mj->tiles136->haipai_of[kMe].X) + 52 * pos;
    // The drawn tile stands apart from the hand.
    if (pos == mj->tr.count)
        x += 8;
    paiselecter->setPositionX(x);
}

void Tform_table::up_key_p()
{
    if (!mj || mj->audience || !mj->tiles136)
        return;
    quietly(lcTable, QStringLiteral("up_key_p"), [this] {
        TMahjongEngine& m = *mj;
        const TTiles136Logic& scene = *m.tiles136;
        const TTiles136Logic::TileList& row = scene.tile_tehai_of[kMe];
        TTileObject* tile = nullptr;
        if (m.selected_pai == m.tr.count)
            tile = scene.tile_current_tumo_of[kMe];
        else if (in_range(m.selected_pai, static_cast<int>(row.size())))
            tile = row[static_cast<std::size_t>(m.selected_pai)];
        if (!tile || !(m.canSute || m.selectAnkan || m.selectKakan))
            return;
        if ((tile->where != where::kHandMe && tile->where != where::kDrawnMe) || tile->pai_type != 0)
            return;
        m.process_tile_click_p(tile->pai_Integer, tile->index_in_tehai, m.selectKakan, m.selectAnkan, tile->b_tumohai);
    });
}

void Tform_table::down_key_p()
{
    if (mj && !mj->audience)
        mj->pass_or_tumogiri_p();
}

// ---------------------------------------------------------------- the round switches' keys

namespace {
// The switch key of a pair: "allow" while the refusing face shows, "refuse" when neither shows,
// nothing while the allowing face shows.
void switch_pair(Tform_table& w, const vg::TvgObject* on_face, const vg::TvgObject* off_face, const char* allow,
                 const char* refuse)
{
    const bool on_shown = on_face && on_face->isVisible();
    const bool off_shown = off_face && off_face->isVisible();
    if (on_shown)
        return;
    if (!w.mj->audience)
        w.sendText_p(QLatin1String(off_shown ? allow : refuse));
    w.focus_chat_input_p();
}
} // namespace

void Tform_table::f3_key_p()
{
    switch_pair(*this, button_ron_on, button_ron_off, "c%32", "c%33");
}

void Tform_table::f4_key_p()
{
    switch_pair(*this, button_naki_on, button_naki_off, "c%30", "c%31");
}

} // namespace velmor
