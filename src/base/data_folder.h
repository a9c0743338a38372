#pragma once

#include <QString>

#include <optional>

class QSaveFile;

namespace velmor {

// The per-user data folder: $VELMOR_DATA_DIR when set, else $XDG_DATA_HOME/velmor
// (~/.local/share/velmor). Created with mode 0700 on first use; no trailing "/".
QString data_folder();

// At start: makes the data folder when missing and checks that it is a real directory (no
// symbolic link) owned by the player; group and other permission bits are removed, and files and
// folders made from now on are private (umask 077). The problem, in plain words, when the folder
// cannot be used; the program must then not start.
std::optional<QString> prepare_data_folder();

// The folder joined with a relative path using "/" (no check: for names the program makes itself).
QString data_path(const QString& relative);

// For paths built from outside input: the joined path when it stays inside the data folder
// (no "..", no absolute part, no NUL), otherwise nothing.
std::optional<QString> safe_data_path(const QString& relative);

// Creates a folder inside the data folder (and its parents) with mode 0700. False when a part of
// the path is a symbolic link or no folder (nothing is followed or changed there).
bool ensure_data_subfolder(const QString& relative);

// True when the folder is the data folder or a real folder inside it: no symbolic link on the way
// down from the data folder, so what is written there stays inside.
bool is_real_data_subfolder(const QString& folder);

// True when the path is a symbolic link: a final name the program writes must not be one, or the
// write would land wherever it points.
bool is_symlink(const QString& path);

// Opens a file that takes its final name on commit, mode 0600; refused (with the reason) when the
// final name is a symbolic link.
bool open_private_file(QSaveFile& file, QString* error = nullptr);

} // namespace velmor
