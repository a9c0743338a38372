#pragma once

#include <QString>

namespace velmor {

// What the controller and the interpreter ask of the live table window beyond the scene items it
// hands over: the two send paths and the window-side steps of the resets. The table window
// implements it whole: every operation is pure, so none can be left out unseen.
class TableWindowLink {
public:
    virtual ~TableWindowLink() = default;
    // Table and game commands: "8%" + t.
    virtual void sendText_p(const QString& t) = 0;
    // Commands that go out as they are.
    virtual void sendText_normal_p(const QString& t) = 0;
    virtual void hide_yaku_p() = 0;
    // The window's caption.
    virtual void set_caption_p(const QString& text) = 0;
    // The tweet texts of the last game are emptied.
    virtual void clear_tweet_texts_p() = 0;
    // The tweet retry count := 0.
    virtual void reset_tweet_retry_p() = 0;
    // A new table game: the key-help, size and settings buttons enabled, the window-size, Twitter
    // and settings panels hidden.
    virtual void reset_tools_for_new_game_p() = 0;
    // The settings window's "always show the point differences" box.
    virtual bool check_diff_always_on() const = 0;
    // The service's web-site address, the base of the game-record and user pages.
    virtual QString web_address_f() const = 0;
    // The red-tile check boxes are both checked.
    virtual void check_red_boxes_p() = 0;

    // --- the player's actions ---
    // The chat input takes the keyboard focus back after an action.
    virtual void focus_chat_input_p() = 0;
};

} // namespace velmor
