#pragma once

#include "app/dispatch_targets.h"

namespace velmor {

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
    void load_db_p() override;

private:
    Tform_log& log_;
};

} // namespace velmor
