#include "records/round_files_link.h"

#include "records/download_panel.h"
#include "records/log_panel.h"

#include <QPointer>

namespace velmor {

namespace {

void show_raised(QWidget& w)
{
    w.show();
    w.raise();
}

} // namespace

void link_round_files(Tform_log& browser, Tform_download& list)
{
    // Each connection has the receiving window as its context, so it ends with either window.
    QObject::connect(&browser, &Tform_log::roundFileStored, &list, [&list](const RoundFileRequest& r) {
        if (r.kind == RoundFileRequest::Kind::Tiles)
            list.after_download_tiles_p(r.log_id, r.kyoku_id, r.folder);
        else
            list.after_download_password_p(r.log_id, r.kyoku_id, r.folder);
    });
    QObject::connect(&browser, &Tform_log::roundFileNotStored, &list,
                     [&list](const RoundFileRequest& r, const QString& reason) { list.not_stored_p(r.file, reason); });
    QObject::connect(&browser, &Tform_log::downloadListRequested, &list, [&list] { show_raised(list); });
    QObject::connect(&list, &Tform_download::logBrowserRequested, &browser, [&browser] { show_raised(browser); });
    list.tiles_admission = [guard = QPointer<Tform_log>(&browser)](const QString& log_id, const QString& kyoku_id) {
        return guard ? guard->tiles_admission(log_id, kyoku_id) : RoundFileDownloader::Admission::Taken;
    };
}

} // namespace velmor
