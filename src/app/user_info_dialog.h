#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>

class QChartView;
class QLabel;
class QTabWidget;

namespace velmor {

class TI18n;

// The label endings of the four groups of the statistics dialog, in their order: four-player all
// time, four-player month, three-player all time, three-player month.
inline constexpr const char* kUserInfoGroups[4] = {"_L", "_m_L", "_s_L", "_s_m_L"};
// The number of hand counts in one hand block (the block's first text is the base).
inline constexpr int kHandCount = 53;

// The statistics dialog: a four-player and a three-player page, each with results and hands of
// all time and of the month. Every value label has the name it is filled by ("rate_m_L",
// "heikinagariten_s_L", "yaku12_s_m_L" ...); label(name) finds it.
class TuserInfoD : public QDialog {
    Q_OBJECT
public:
    explicit TuserInfoD(TI18n& i18n, QWidget* parent = nullptr);

    // The value label of that name; nullptr for a name the dialog does not have.
    QLabel* label(const QString& name) const { return labels_.value(name); }
    // Sets a label's text when it exists.
    void set_p(const QString& name, const QString& text);
    QString text(const QString& name) const;

    QTabWidget* pages = nullptr;

private:
    QWidget* resultsTab(int group);
    QWidget* handsTab(int group);
    QLabel* value(const QString& name, QWidget* parent);

    TI18n& i18n_;
    QHash<QString, QLabel*> labels_;
};

// The last-hundred-games charts: one tab per series (rate, chips, four-player rank, three-player
// rank), each with the handle name and a line chart of the values in order.
class Tdata100D : public QDialog {
    Q_OBJECT
public:
    explicit Tdata100D(TI18n& i18n, QWidget* parent = nullptr);

    // Redraws chart n (0-3) from the series' texts; a text that is no number is left out.
    void draw_p(int n, const QStringList& values);
    // The points chart n shows (x = game number from 1, y = value).
    QList<QPointF> points(int n) const;

    QLabel* name_L[4] = {};
    QTabWidget* tabs = nullptr;

private:
    TI18n& i18n_;
    QChartView* views_[4] = {};
};

} // namespace velmor
