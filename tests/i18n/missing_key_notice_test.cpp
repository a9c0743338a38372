// The "key_=" notice: shown after the handler that asked, never modal, once per key, and
// replaceable or off.
#include "i18n/i18n.h"
#include "i18n/missing_key_notice.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

using namespace velmor;

namespace {

TextTables english_only()
{
    TextTables tables;
    tables[TI18n::kEnglish] = {{"PON", "Pon"}};
    return tables;
}

QList<QMessageBox*> open_boxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            boxes.append(box);
    return boxes;
}

} // namespace

TEST(MissingKeyNotice, ShowsEachMissingKeyOnceAfterTheLookupReturns)
{
    TI18n lookup(english_only());
    MissingKeyNotice notice(lookup);
    QStringList shown;
    notice.set_presenter([&shown](QWidget*, const QString& text) { shown.append(text); });

    EXPECT_TRUE(lookup.translate_f("NO_SUCH_KEY").isEmpty());
    EXPECT_TRUE(shown.isEmpty());
    lookup.translate_f("NO_SUCH_KEY");
    lookup.translate_f("PON");
    lookup.translate_f("OTHER_KEY");
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.join(' ').toStdString(), "key_=NO_SUCH_KEY key_=OTHER_KEY");
}

TEST(MissingKeyNotice, OffShowsNothing)
{
    TI18n lookup(english_only());
    MissingKeyNotice notice(lookup);
    int shown = 0;
    notice.set_presenter([&shown](QWidget*, const QString&) { ++shown; });
    notice.set_enabled(false);
    lookup.translate_f("NO_SUCH_KEY");
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, 0);
}

TEST(MissingKeyNotice, DefaultBoxIsNonModalAndPlainText)
{
    TI18n lookup(english_only());
    QWidget window;
    MissingKeyNotice notice(lookup, &window);
    lookup.translate_f("<b>KEY</b>");
    EXPECT_TRUE(open_boxes().isEmpty());
    QCoreApplication::processEvents();
    const QList<QMessageBox*> boxes = open_boxes();
    ASSERT_EQ(boxes.size(), 1);
    QMessageBox* box = boxes.front();
    EXPECT_EQ(box->text(), "key_=<b>KEY</b>");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    EXPECT_EQ(box->parentWidget(), &window);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    box->close();
}
