#include "app/records_wiring.h"

#include "records/log_panel.h"

namespace velmor {

void LogBrowserTarget::process_insert_p(const QByteArray& base64) { log_.process_insert_p(base64); }
void LogBrowserTarget::set_log_id_tiles_p(const QString& id) { log_.log_id_tiles = id; }
void LogBrowserTarget::set_kyoku_id_tiles_p(const QString& id) { log_.kyoku_id_tiles = id; }
void LogBrowserTarget::set_log_id_password_p(const QString& id) { log_.log_id_password = id; }
void LogBrowserTarget::set_kyoku_id_password_p(const QString& id) { log_.kyoku_id_password = id; }
void LogBrowserTarget::load_db_p() { log_.load_db_p(); }

} // namespace velmor
