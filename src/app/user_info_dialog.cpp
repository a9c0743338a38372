#include "app/user_info_dialog.h"

#include "app/captioned.h"
#include "app/dialog_frame.h"
#include "app/lobby_limits.h"
#include "i18n/i18n.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollArea>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace velmor {

namespace {

// The dialog's content above a right-aligned close button.
void lay_out_with_close_button(QDialog& dialog, TI18n& i18n, QWidget* content)
{
    auto* closeB = captioned<QPushButton>(i18n, &dialog, QStringLiteral("APP_LABEL_CLOSE"));
    QObject::connect(closeB, &QPushButton::clicked, &dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(content, 1);
    layout->addLayout(button_row({closeB}));
}

struct Row {
    const char* name; // label name without the group ending
    const char* key;  // caption key
};

// The rows of a results tab, in the order shown.
constexpr Row kResultRows[] = {
    {"rate", "SCORE_RATE_TITLE"},
    {"tip", "SCORE_CHIP_TITLE"},
    {"siai", "OLD_SCORE_SIAI"},
    {"jyuni", "OLD_SCORE_HEIKIN_JYUNI"},
    {"jyuni1", "RANK_1"},
    {"jyuni2", "RANK_2"},
    {"jyuni3", "RANK_3"},
    {"jyuni4", "RANK_4"},
    {"jikan", "STAT_PLAY_TIME"},
    {"heikinjikan", "STAT_AVG_GAME_TIME"},
    {"heikinmotiten", "STAT_AVG_POINTS"},
    {"heikinagariten", "STAT_AVG_WIN_POINTS"},
    {"agariritu", "STAT_WIN_RATE"},
    {"heikintumoagariten", "STAT_AVG_TSUMO_POINTS"},
    {"tumoagariritu", "STAT_TSUMO_RATE"},
    {"ritiagari", "STAT_RIICHI"},
    {"ritiheikinten", "STAT_RIICHI_AVG"},
    {"heikinhoujyuten", "STAT_AVG_DEALIN_POINTS"},
    {"houjyuritu", "STAT_DEALIN_RATE"},
};

// Figures of the newest rates ("608") shown on the all-time tabs.
constexpr Row kNewRateRows4[] = {
    {"new_rate", "STAT_NEW_RATE"},
    {"sankoro", "STAT_SANKORO"},
    {"hi_sankoro", "STAT_HI_SANKORO"},
    {"wariai_sankoro", "STAT_SANKORO_RATIO"},
    {"wariai_hi_sankoro", "STAT_HI_SANKORO_RATIO"},
};
constexpr Row kNewRateRows3[] = {{"new_rate", "STAT_NEW_RATE"}};

// Ticks of the charts' game axis (every tenth of it) and of the rate and chip axes.
constexpr int kGameTicks = 11;
constexpr int kFigureTicks = 5;

void bold(QLabel* l, double scale = 1.0)
{
    QFont f = l->font();
    f.setBold(true);
    if (scale != 1.0)
        f.setPointSizeF(f.pointSizeF() * scale);
    l->setFont(f);
}

} // namespace

TuserInfoD::TuserInfoD(TI18n& i18n, QWidget* parent) : QDialog(parent), i18n_(i18n)
{
    setObjectName(QStringLiteral("TuserInfoD"));
    setModal(false);
    i18n.register_text(this, QStringLiteral("APP_CAPTION_USER_INFO"));
    pages = new QTabWidget(this);
    for (int page = 0; page < 2; ++page) {
        auto* tabs = new QTabWidget(pages);
        tabs->setDocumentMode(true);
        const int all = page * 2;
        const int month = page * 2 + 1;
        const std::pair<QWidget*, const char*> order[] = {
            {resultsTab(all), "STAT_TAB_RESULTS_ALL"},
            {handsTab(all), "STAT_TAB_HANDS_ALL"},
            {resultsTab(month), "STAT_TAB_RESULTS_MONTH"},
            {handsTab(month), "STAT_TAB_HANDS_MONTH"},
        };
        for (const auto& [w, key] : order)
            add_captioned_tab(i18n, tabs, w, QString::fromLatin1(key));
        add_captioned_tab(i18n, pages, tabs, page == 0 ? QStringLiteral("STAT_PAGE_4") : QStringLiteral("STAT_PAGE_3"));
    }
    lay_out_with_close_button(*this, i18n, pages);
    resize(560, 620);
}

QLabel* TuserInfoD::value(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    labels_.insert(name, l);
    return l;
}

namespace {
// A tab's content that scrolls when the dialog is shorter than its rows, so that the dialog fits
// small screens.
QScrollArea* scrolling(QWidget* inner)
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(inner);
    return scroll;
}
} // namespace

QWidget* TuserInfoD::resultsTab(int group)
{
    const QString x = QString::fromLatin1(kUserInfoGroups[group]);
    const bool sanma = group >= 2;
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(5);
    QLabel* name = value(QStringLiteral("name") + x, tab);
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bold(name, 1.3);
    grid->addWidget(name, 0, 0, 1, 2);
    int row = 1;
    const auto addRow = [&](const Row& r) {
        QLabel* v = value(QString::fromLatin1(r.name) + x, tab);
        grid->addWidget(captioned<QLabel>(i18n_, tab, QString::fromLatin1(r.key)), row, 0);
        grid->addWidget(v, row, 1);
        ++row;
    };
    for (const Row& r : kResultRows) {
        // The three-player page has no fourth place.
        if (sanma && QLatin1String(r.name) == QLatin1String("jyuni4")) {
            QLabel* hidden = value(QStringLiteral("jyuni4") + x, tab);
            hidden->hide();
            continue;
        }
        addRow(r);
    }
    if (group == 0)
        for (const Row& r : kNewRateRows4)
            addRow(r);
    if (group == 2)
        for (const Row& r : kNewRateRows3)
            addRow(r);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(0, 1);
    return scrolling(tab);
}

QWidget* TuserInfoD::handsTab(int group)
{
    const QString x = QString::fromLatin1(kUserInfoGroups[group]);
    auto* inner = new QWidget;
    auto* grid = new QGridLayout(inner);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(4);
    QLabel* name = value(QStringLiteral("name_y") + x, inner);
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bold(name, 1.3);
    grid->addWidget(name, 0, 0, 1, 4);
    const auto cell = [&](int index, const QString& key, const QString& labelName) {
        const int row = 1 + index / 2;
        const int col = (index % 2) * 2;
        grid->addWidget(captioned<QLabel>(i18n_, inner, key), row, col);
        grid->addWidget(value(labelName, inner), row, col + 1);
    };
    cell(0, QStringLiteral("STAT_HAND_BASE"), QStringLiteral("yaku_base") + x);
    cell(1, QStringLiteral("YAKU_22"), QStringLiteral("toitoi") + x);
    for (int i = 1; i <= kHandCount; ++i)
        cell(i + 1, QStringLiteral("YAKU_%1").arg(i - 1), QStringLiteral("yaku%1").arg(i) + x);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(2, 150);
    grid->setRowStretch(2 + (kHandCount + 2) / 2, 1);
    return scrolling(inner);
}

void TuserInfoD::set_p(const QString& name, const QString& text)
{
    // A label shows a figure or, the longest, a handle name.
    if (QLabel* l = labels_.value(name))
        l->setText(cut_text(text, lobby_limits::kName, "statistics value"));
}

QString TuserInfoD::text(const QString& name) const
{
    const QLabel* l = labels_.value(name);
    return l ? l->text() : QString();
}

// Charts of the last hundred games.

Tdata100D::Tdata100D(TI18n& i18n, QWidget* parent) : QDialog(parent), i18n_(i18n)
{
    setObjectName(QStringLiteral("Tdata100D"));
    setModal(false);
    i18n.register_text(this, QStringLiteral("APP_CAPTION_DATA100"));
    tabs = new QTabWidget(this);
    const char* keys[4] = {"DATA100_TAB_RATE", "DATA100_TAB_CHIP", "DATA100_TAB_RANK4", "DATA100_TAB_RANK3"};
    const QColor colours[4] = {QColor(0x1f, 0x6f, 0xb4), QColor(0xc8, 0x8a, 0x12), QColor(0x2e, 0x8b, 0x57),
                               QColor(0xb0, 0x3a, 0x4e)};
    for (int n = 0; n < 4; ++n) {
        auto* page = new QWidget(tabs);
        auto* v = new QVBoxLayout(page);
        v->setContentsMargins(10, 8, 10, 8);
        name_L[n] = new QLabel(page);
        name_L[n]->setObjectName(QStringLiteral("name_L%1").arg(n + 1));
        name_L[n]->setTextFormat(Qt::PlainText);
        bold(name_L[n], 1.25);
        auto* chart = new QChart;
        chart->legend()->hide();
        chart->setMargins(QMargins(4, 4, 4, 4));
        chart->setBackgroundRoundness(0);
        auto* series = new QLineSeries(chart);
        QPen pen(colours[n]);
        pen.setWidthF(2.0);
        series->setPen(pen);
        auto* dots = new QScatterSeries(chart);
        dots->setMarkerSize(6);
        dots->setColor(colours[n]);
        dots->setBorderColor(colours[n]);
        chart->addSeries(series);
        chart->addSeries(dots);
        auto* ax = new QValueAxis(chart);
        ax->setLabelFormat(QStringLiteral("%d"));
        ax->setRange(0, 100);
        ax->setTickCount(kGameTicks);
        auto* ay = new QValueAxis(chart);
        ay->setLabelFormat(n >= 2 ? QStringLiteral("%.1f") : QStringLiteral("%d"));
        ay->setTickCount(kFigureTicks);
        chart->addAxis(ax, Qt::AlignBottom);
        chart->addAxis(ay, Qt::AlignLeft);
        for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(series), static_cast<QAbstractSeries*>(dots)}) {
            s->attachAxis(ax);
            s->attachAxis(ay);
        }
        // Rank 1 is the best: the rank charts put it at the top.
        if (n >= 2) {
            ay->setReverse(true);
            ay->setRange(1, 4);
            ay->setTickCount(7);
        }
        views_[n] = new QChartView(chart, page);
        views_[n]->setRenderHint(QPainter::Antialiasing);
        v->addWidget(name_L[n]);
        v->addWidget(views_[n], 1);
        add_captioned_tab(i18n, tabs, page, QString::fromLatin1(keys[n]));
    }
    lay_out_with_close_button(*this, i18n, tabs);
    resize(720, 460);
    // The pages behind the first tab are laid out only when first shown, and a chart whose axes
    // change before it has ever had a size measures their labels at none: they stay elided ("…")
    // when it is shown. Each chart starts at about its page's size; its view fits it when shown.
    for (QChartView* view : views_)
        view->chart()->resize(QSizeF(680, 340));
}

void Tdata100D::draw_p(int n, const QStringList& values)
{
    if (n < 0 || n >= 4)
        return;
    QList<QPointF> pts;
    for (qsizetype i = 0; i < values.size(); ++i) {
        bool ok = false;
        const double y = values[i].trimmed().toDouble(&ok);
        if (ok && std::isfinite(y))
            pts.append(QPointF(double(i + 1), y));
    }
    QChart* chart = views_[n]->chart();
    const auto series = chart->series();
    for (QAbstractSeries* s : series)
        static_cast<QXYSeries*>(s)->replace(pts);
    auto* ax = static_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
    auto* ay = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    // Game numbers from 0 to a multiple of ten, so that every tick falls on a whole game.
    const qsizetype games = std::max<qsizetype>(10, values.size());
    ax->setRange(0, double((games + 9) / 10 * 10));
    if (n < 2) {
        if (pts.isEmpty()) {
            ay->setRange(0, 1);
        } else {
            const auto [lo, hi] = std::minmax_element(pts.begin(), pts.end(),
                                                      [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
            const double span = std::max(1.0, hi->y() - lo->y());
            // Nice numbers change the tick count: every drawing starts from the same one, so that the
            // same values give the same axis.
            ay->setTickCount(kFigureTicks);
            ay->setRange(lo->y() - span * 0.1, hi->y() + span * 0.1);
            ay->applyNiceNumbers();
        }
    }
}

QList<QPointF> Tdata100D::points(int n) const
{
    if (n < 0 || n >= 4)
        return {};
    return static_cast<QXYSeries*>(views_[n]->chart()->series().value(0))->points();
}

} // namespace velmor
