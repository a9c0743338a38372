#include "app/records_wiring.h"

#include "records/download_panel.h"
#include "records/log_panel.h"

namespace velmor {

void LogBrowserTarget::process_insert_p(const QByteArray& base64) { log_.process_insert_p(base64); }
void LogBrowserTarget::set_log_id_tiles_p(const QString& id) { log_.log_id_tiles = id; }
void LogBrowserTarget::set_kyoku_id_tiles_p(const QString& id) { log_.kyoku_id_tiles = id; }
void LogBrowserTarget::set_log_id_password_p(const QString& id) { log_.log_id_password = id; }
void LogBrowserTarget::set_kyoku_id_password_p(const QString& id) { log_.kyoku_id_password = id; }
void LogBrowserTarget::start_download_tiles_data_p(const QString& log_id, const QString& kyoku_id, const QString& file)
{
    log_.start_download_tiles_data_p(log_id, kyoku_id, file);
}
void LogBrowserTarget::start_download_tiles_password_p(const QString& log_id, const QString& kyoku_id,
                                                       const QString& file)
{
    log_.start_download_tiles_password_p(log_id, kyoku_id, file);
}
void LogBrowserTarget::load_db_p() { log_.load_db_p(); }

void DownloadListTarget::before_round_start_p(const QString& log_id, const QString& kyoku_id)
{
    list_.before_round_start_p(log_id, kyoku_id);
}

} // namespace velmor
