#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

class QPainter;

namespace velmor::vg {

// Plain text drawn in a rectangle as QPainter::drawText(rect, flags, text) draws it, with the
// shaping kept between paints: shaping (itemizing, font matching, glyph lookup) is most of what
// drawText costs, and a label on the table is painted far more often than its text changes.
// Kept while the owner's content version (which must cover the text), the rectangle, the flags,
// the painter's font and its layout direction stay the same.
class KeptText {
public:
    KeptText();
    ~KeptText();
    KeptText(KeptText&&) noexcept;
    KeptText& operator=(KeptText&&) noexcept;

    // Draws `text` with the painter's font and pen; `flags` takes the alignment and
    // Qt::TextWordWrap. Texts drawText treats specially (several length variants) and
    // decorated fonts (underline and the like) go to drawText every time.
    void draw(QPainter& painter, const QRectF& rect, int flags, const QString& text, quint64 version);

private:
    struct Laid;
    static std::unique_ptr<Laid> layOut(const QFont& font, Qt::LayoutDirection direction, const QRectF& rect,
                                        int flags, const QString& text);

    std::unique_ptr<Laid> laid_;
};

} // namespace velmor::vg
