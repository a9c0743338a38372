#pragma once

#include "app/dispatch_targets.h"

namespace velmor {

class Tform_download;
class Tform_log;

// Hands the dispatcher's record codes to the log browser.
class LogBrowserTarget : public RecordsTarget {
public:
    explicit LogBrowserTarget(Tform_log& log) : log_(log) {}
    void process_insert_p(const QByteArray& base64) override;
    void set_log_id_tiles_p(const QString& id) override;
    void set_kyoku_id_tiles_p(const QString& id) override;
    void set_log_id_password_p(const QString& id) override;
    void set_kyoku_id_password_p(const QString& id) override;
    void start_download_tiles_data_p(const QString& log_id, const QString& kyoku_id, const QString& file) override;
    void start_download_tiles_password_p(const QString& log_id, const QString& kyoku_id, const QString& file) override;
    void load_db_p() override;

private:
    Tform_log& log_;
};

// Hands the dispatcher's round announcement to the download list.
class DownloadListTarget : public DownloadTarget {
public:
    explicit DownloadListTarget(Tform_download& list) : list_(list) {}
    void before_round_start_p(const QString& log_id, const QString& kyoku_id) override;

private:
    Tform_download& list_;
};

} // namespace velmor
