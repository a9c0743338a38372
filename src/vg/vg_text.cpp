#include "vg/vg_text.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextOption>
#include <QtMath>

#include <algorithm>

namespace velmor::vg {

namespace {

// The flags this layout takes; any other goes to drawText.
constexpr int kLaidOutFlags = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextWordWrap;

int deviceDpi(const QPainter& painter)
{
    return painter.device() ? painter.device()->logicalDpiY() : 0;
}

// The alignment as drawText reads it: left when none is given, left and right swapped right to left.
int visualFlags(Qt::LayoutDirection direction, int flags)
{
    if (!(flags & Qt::AlignHorizontal_Mask))
        flags |= Qt::AlignLeft;
    if (!(flags & Qt::AlignAbsolute) && (flags & (Qt::AlignLeft | Qt::AlignRight)) &&
        direction == Qt::RightToLeft)
        flags ^= (Qt::AlignLeft | Qt::AlignRight);
    return flags;
}

} // namespace

struct KeptText::Laid {
    // What the layout was made for.
    quint64 version = 0;
    QRectF rect;
    int flags = 0;
    QFont font;
    int dpi = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    // True: drawText draws it each time (see draw()).
    bool byDrawText = false;
    QTextLayout layout;
    // Where each line is drawn, and whether the text reaches out of the rectangle and is clipped.
    std::vector<QPointF> origins;
    bool clip = false;

    bool madeFor(quint64 v, const QRectF& r, int f, const QFont& fnt, int d, Qt::LayoutDirection dir) const
    {
        return version == v && rect == r && flags == f && dpi == d && direction == dir && font == fnt;
    }
};

KeptText::KeptText() = default;
KeptText::~KeptText() = default;
KeptText::KeptText(KeptText&&) noexcept = default;
KeptText& KeptText::operator=(KeptText&&) noexcept = default;

std::unique_ptr<KeptText::Laid> KeptText::layOut(const QFont& font, Qt::LayoutDirection direction,
                                                 const QRectF& rect, int flags, const QString& text)
{
    auto laid = std::make_unique<Laid>();
    // Right-to-left text (drawText places its lines by their trailing blanks), other flags,
    // decorations drawn after the text and texts with several length variants take paths of
    // drawText that this layout does not follow.
    const bool rightToLeft =
        direction == Qt::RightToLeft || (direction == Qt::LayoutDirectionAuto && text.isRightToLeft());
    if (rightToLeft || (flags & ~kLaidOutFlags) || font.underline() || font.overline() || font.strikeOut() ||
        text.contains(QChar(0x9C))) {
        laid->byDrawText = true;
        return laid;
    }
    flags = visualFlags(direction, flags);
    // drawText shows a carriage return and a tab as a space, and a line feed as a line break.
    QString shown = text;
    for (QChar& c : shown) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    QTextLayout& layout = laid->layout;
    layout.setText(shown);
    layout.setFont(font);
    QTextOption option;
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeft); // the lines are placed below, not by the layout
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    const bool wrap = flags & Qt::TextWordWrap;
    const qreal lineWidth = wrap ? std::max<qreal>(0, rect.width()) : qreal(0x01000000);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    qreal width = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        height += leading;
        // Each line starts on a whole pixel.
        height = qCeil(height);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        // Lines below the rectangle are never seen.
        if (height >= rect.height())
            break;
    }
    layout.endLayout();

    qreal yoff = 0;
    if (flags & Qt::AlignBottom)
        yoff = rect.height() - height;
    else if (flags & Qt::AlignVCenter)
        yoff = (rect.height() - height) / 2;
    qreal xoff = 0;
    if (flags & Qt::AlignRight)
        xoff = rect.width() - width;
    else if (flags & Qt::AlignHCenter)
        xoff = (rect.width() - width) / 2;
    laid->clip = !rect.contains(QRectF(rect.x() + xoff, rect.y() + yoff, width, height));
    for (int i = 0; i < layout.lineCount(); ++i) {
        const qreal advance = layout.lineAt(i).horizontalAdvance();
        qreal x = 0;
        if (flags & Qt::AlignRight)
            x = rect.width() - advance;
        else if (flags & Qt::AlignHCenter)
            x = (rect.width() - advance) / 2;
        laid->origins.emplace_back(rect.x() + x, rect.y() + yoff);
    }
    return laid;
}

void KeptText::draw(QPainter& painter, const QRectF& rect, int flags, const QString& text, quint64 version)
{
    if (text.isEmpty() || painter.pen().style() == Qt::NoPen)
        return;
    const QFont font = painter.font();
    const int dpi = deviceDpi(painter);
    const Qt::LayoutDirection direction = painter.layoutDirection();
    if (!laid_ || !laid_->madeFor(version, rect, flags, font, dpi, direction)) {
        laid_ = layOut(font, direction, rect, flags, text);
        laid_->version = version;
        laid_->rect = rect;
        laid_->flags = flags;
        laid_->font = font;
        laid_->dpi = dpi;
        laid_->direction = direction;
    }
    if (laid_->byDrawText) {
        painter.drawText(rect, flags, text);
        return;
    }
    if (laid_->clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    for (int i = 0; i < laid_->layout.lineCount(); ++i)
        laid_->layout.lineAt(i).draw(&painter, laid_->origins[static_cast<std::size_t>(i)]);
    if (laid_->clip)
        painter.restore();
}

} // namespace velmor::vg
