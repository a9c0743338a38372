#pragma once

#include "vg/vg_object.h"
#include "vg/vg_text.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace velmor::vg {

// A filled rectangle with optional rounded corners and outline (the band behind the own hand).
class TvgRectangle : public TvgObject {
    Q_OBJECT
public:
    explicit TvgRectangle(TvgObject* parent = nullptr);

    QColor fillColor() const { return fill_; }
    void setFillColor(const QColor& c);
    QColor strokeColor() const { return stroke_; }
    // A transparent stroke draws no outline.
    void setStrokeColor(const QColor& c);
    qreal strokeThickness() const { return strokeThickness_; }
    void setStrokeThickness(qreal t);
    qreal cornerRadius() const { return radius_; }
    void setCornerRadius(qreal r);

protected:
    void paintContent(QPainter* painter) override;

private:
    QColor fill_ = QColor(0xFF, 0xFF, 0xFF);
    QColor stroke_ = Qt::transparent;
    qreal strokeThickness_ = 1;
    qreal radius_ = 0;
};

// A rounded, translucent rectangle that holds other objects (name, score, start panels).
class TvgPanel : public TvgRectangle {
    Q_OBJECT
public:
    explicit TvgPanel(TvgObject* parent = nullptr);
};

// One or more lines of plain text in a rectangle. The text is never read as markup.
class TvgLabel : public TvgObject {
    Q_OBJECT
public:
    explicit TvgLabel(TvgObject* parent = nullptr);
    TvgLabel(const QString& text, TvgObject* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    QFont font() const { return font_; }
    void setFont(const QFont& font);
    // Point size of the font (the table uses sizes such as 27 for the countdown).
    void setFontSize(qreal pointSize);
    QColor fontColor() const { return color_; }
    void setFontColor(const QColor& c);
    // Qt::Alignment flags (horizontal | vertical); default left and vertically centred.
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    // A one-line text wider than the label is cut to fit, with "…" where it is cut (default: none,
    // the text runs past the label's edges).
    void setElideMode(Qt::TextElideMode mode);
    // The text as painted: the whole text, or with an elide mode its cut form.
    QString shownText() const;

protected:
    void paintContent(QPainter* painter) override;

private:
    QString text_;
    QFont font_;
    QColor color_ = Qt::white;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap_ = false;
    Qt::TextElideMode elide_ = Qt::ElideNone;
    // The cut text and the painted layout, each kept until the content changes.
    mutable std::optional<std::pair<quint64, QString>> cut_;
    KeptText shaped_;
};

// Read-only lines of plain text, word-wrapped, without scroll bars; the newest lines stay in
// view when the text is taller than the memo. A memo that fits its text draws it smaller, down
// to a floor, until every line is in view, and then lays the lines out from the top.
class TvgMemo : public TvgObject {
    Q_OBJECT
public:
    explicit TvgMemo(TvgObject* parent = nullptr);

    QStringList lines() const { return lines_; }
    QString text() const { return lines_.join(QLatin1Char('\n')); }
    void setText(const QString& text);
    // The oldest lines go once there are more than the maximum (0, the default: no maximum).
    void appendLine(const QString& line);
    void clear();
    int maximumLineCount() const { return maxLines_; }
    void setMaximumLineCount(int lines);
    QFont font() const { return font_; }
    void setFont(const QFont& font);
    QColor fontColor() const { return color_; }
    void setFontColor(const QColor& c);
    QColor backgroundColor() const { return background_; }
    void setBackgroundColor(const QColor& c);
    bool fitsText() const { return fit_; }
    void setFitsText(bool on);

    // How the lines are drawn: the font used and, per line in view, its index and rectangle.
    struct Layout {
        QFont font;
        std::vector<std::pair<qsizetype, QRectF>> lines;
    };
    // Worked out again only after the lines, the font, the fitting or the size changed: fitting
    // measures every line at up to 30 sizes.
    const Layout& layout() const;

protected:
    void paintContent(QPainter* painter) override;

private:
    Layout measure() const;

    mutable std::optional<Layout> laidOut_;
    mutable quint64 laidOutVersion_ = 0;
    // The shaped text of each line in view, in the layout's order.
    std::vector<KeptText> shapedLines_;
    bool fit_ = false;
    QStringList lines_;
    int maxLines_ = 0;
    QFont font_;
    QColor color_ = Qt::white;
    QColor background_ = QColor(0, 0, 0, 160);
};

// A push button with a caption and/or a picture. OnClick runs on a left press and release
// inside while the button is enabled (QGraphicsItem::setEnabled).
class TvgButton : public TvgObject {
    Q_OBJECT
public:
    explicit TvgButton(TvgObject* parent = nullptr);
    TvgButton(const QString& caption, TvgObject* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& caption);
    QFont font() const { return font_; }
    void setFont(const QFont& font);
    void setFontSize(qreal pointSize);
    // A picture drawn centred (a picture button); none by default.
    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

protected:
    void paintContent(QPainter* painter) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QString text_;
    QFont font_;
    QPixmap picture_;
    KeptText shaped_;
};

// What the check box and the radio button share: a plain-text caption beside a 14-pixel mark at
// the left, IsChecked, and OnChange, which runs after every change of the state (then changed()).
class TvgCheckable : public TvgObject {
    Q_OBJECT
public:
    QString text() const { return text_; }
    void setText(const QString& caption);
    QFont font() const { return font_; }
    void setFont(const QFont& font);
    void setFontSize(qreal pointSize);
    QColor fontColor() const { return color_; }
    void setFontColor(const QColor& c);

    bool isChecked() const { return checked_; }
    void setOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

signals:
    void changed(bool checked);

protected:
    TvgCheckable(const QString& caption, TvgObject* parent);
    // Takes the state and reports it, whether or not it differs.
    void setCheckedState(bool on);
    // Draws the frame and, when checked, the mark in `square`; the painter holds the frame's pen
    // and brush.
    virtual void paintMark(QPainter* painter, const QRectF& square) = 0;
    virtual QColor captionColor() const { return color_; }

    void paintContent(QPainter* painter) override;

private:
    QString text_;
    QFont font_;
    QColor color_ = Qt::white;
    bool checked_ = false;
    std::function<void()> onChange_;
    KeptText shaped_;
};

// A check box with a plain-text caption. A left click toggles IsChecked; OnChange runs after
// every change of the state, by click or by setChecked.
class TvgCheckBox : public TvgCheckable {
    Q_OBJECT
public:
    explicit TvgCheckBox(TvgObject* parent = nullptr);
    TvgCheckBox(const QString& caption, TvgObject* parent = nullptr);

    void setChecked(bool on);

protected:
    void paintMark(QPainter* painter, const QRectF& square) override;
    void leftClicked(QPointF at) override;
};

// A radio button with a plain-text caption. Checking one unchecks every other radio button of
// the same GroupName on the same stage (or, off stage, among its siblings); a left click checks,
// never unchecks. OnChange runs after every change of the state.
class TvgRadioButton : public TvgCheckable {
    Q_OBJECT
public:
    explicit TvgRadioButton(TvgObject* parent = nullptr);
    TvgRadioButton(const QString& caption, const QString& groupName, TvgObject* parent = nullptr);

    QString groupName() const { return group_; }
    void setGroupName(const QString& name) { group_ = name; }

    void setChecked(bool on);

protected:
    void paintMark(QPainter* painter, const QRectF& square) override;
    QColor captionColor() const override;
    void leftClicked(QPointF at) override;

private:
    QString group_;
};

// A horizontal slider over [Min, Max]. Pressing or dragging moves the thumb; with Tracking on
// (the default) OnChange runs while dragging, otherwise once on release. Frequency > 0 snaps
// the value to steps of that size from Min.
class TvgTrackBar : public TvgObject {
    Q_OBJECT
public:
    explicit TvgTrackBar(TvgObject* parent = nullptr);

    qreal min() const { return min_; }
    qreal max() const { return max_; }
    void setRange(qreal min, qreal max);
    qreal value() const { return value_; }
    void setValue(qreal v);
    qreal frequency() const { return frequency_; }
    void setFrequency(qreal step) { frequency_ = step; }
    bool tracking() const { return tracking_; }
    void setTracking(bool on) { tracking_ = on; }
    void setOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

signals:
    void valueChanged(qreal value);

protected:
    void paintContent(QPainter* painter) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    qreal valueAt(qreal x) const;
    void moveTo(qreal v, bool report);
    void report();
    qreal min_ = 0;
    qreal max_ = 1;
    qreal value_ = 0;
    qreal frequency_ = 0;
    bool tracking_ = true;
    bool movedWhileDragging_ = false;
    std::function<void()> onChange_;
};

// A number between Min and Max changed by Increment with the − and + ends; the text itself is
// not editable. Decimals 0 shows whole numbers.
class TvgSpinBox : public TvgObject {
    Q_OBJECT
public:
    explicit TvgSpinBox(TvgObject* parent = nullptr);

    qreal min() const { return min_; }
    qreal max() const { return max_; }
    void setRange(qreal min, qreal max);
    qreal increment() const { return increment_; }
    void setIncrement(qreal step) { increment_ = step; }
    int decimals() const { return decimals_; }
    void setDecimals(int d);
    qreal value() const { return value_; }
    void setValue(qreal v);
    // The value as shown.
    QString text() const;
    QFont font() const { return font_; }
    void setFont(const QFont& font);
    void setOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

signals:
    void valueChanged(qreal value);

protected:
    void paintContent(QPainter* painter) override;
    void leftClicked(QPointF at) override;

private:
    qreal min_ = 0;
    qreal max_ = 100;
    qreal increment_ = 1;
    qreal value_ = 0;
    int decimals_ = 0;
    QFont font_;
    std::function<void()> onChange_;
};

} // namespace velmor::vg
