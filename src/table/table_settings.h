#pragma once

#include <QString>

namespace velmor {

// What the table window reads from and records in the lobby window's settings (which write them
// to mj.ini), and the few settings-window values it consults. The application wires one instance
// into the window.
struct TableWindowSettings {
    int table_size_id = 0;
    // A size was saved by an earlier run; a first start picks one for the screen.
    bool table_size_chosen = false;
    int table_size_chat = 70;
    int table_size_width = 0;
    int table_size_height = 0;
    float table_size_scale = 0.5f;
    int table_size_width_mat = 0;
    int table_size_height_mat = 0;
    int table_x = 0;
    int table_y = 0;
    bool key_select = true;
    bool bool_utf8_mode = true;
    bool check_hide_taskbar = false;
    bool check_diff_always_on = false;
    // The service's site (result pages, the Twitter client's site address).
    QString web_site;
    // The application's OAuth consumer key and secret (settings, empty unless configured).
    QString consumer_key, consumer_secret;
};

} // namespace velmor
