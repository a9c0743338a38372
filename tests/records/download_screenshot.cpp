// Shows the download list with a few rounds on the screen and saves a picture of the whole screen
// for review: download_screenshot OUT.png [en]. Run it under Xvfb to see how the window sits on a
// small screen.
#include "base/data_folder.h"
#include "i18n/i18n.h"
#include "records/download_panel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>

using namespace velmor;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("download_list.png");
    const bool english = argc > 2 && qstrcmp(argv[2], "en") == 0;
    QTemporaryDir dir;
    qputenv("VELMOR_DATA_DIR", dir.path().toUtf8());

    TI18n i18n;
    i18n.set_language(english ? 1 : 0);
    Tform_download list(i18n);
    // Rounds of one game: the latest one has just been announced, the others have their files.
    for (int kyoku = 1; kyoku <= 5; ++kyoku) {
        const QString log = QStringLiteral("81234567");
        const QString id = QString::number(3000 + kyoku);
        list.before_round_start_p(log, id);
        list.after_round_start_p();
        if (kyoku < 5)
            list.after_download_tiles_p(log, id, data_path(QStringLiteral("data/tiles_data/%1/%2/").arg(log, id)));
        if (kyoku < 4)
            list.after_download_password_p(log, id, data_path(QStringLiteral("data/tiles_password/%1/%2/").arg(log, id)));
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    list.move(screen.center() - QPoint(list.width() / 2, list.height() / 2));
    list.show();
    list.ListView_all->selectRow(1);
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    const QPixmap shot = qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen")
                             ? list.grab()
                             : QGuiApplication::primaryScreen()->grabWindow(0);
    return shot.save(out) ? 0 : 1;
}
