#pragma once

#include <QString>

#include <optional>

namespace velmor {

// The per-user data folder: $VELMOR_DATA_DIR when set, else $XDG_DATA_HOME/velmor
// (~/.local/share/velmor). Created with mode 0700 on first use; no trailing "/".
QString data_folder();

// The folder joined with a relative path using "/" (no check: for names the program makes itself).
QString data_path(const QString& relative);

// For paths built from outside input: the joined path when it stays inside the data folder
// (no "..", no absolute part, no NUL), otherwise nothing.
std::optional<QString> safe_data_path(const QString& relative);

// Creates a folder inside the data folder (and its parents) with mode 0700.
bool ensure_data_subfolder(const QString& relative);

} // namespace velmor
