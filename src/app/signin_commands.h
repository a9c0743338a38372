#pragma once

#include "base/version.h"

#include <QString>

namespace velmor {

// A game id as the server hands them out: 1 to 18 ASCII digits. Anything else from the server is
// refused before it reaches the account list or mj.ini.
bool is_game_id(const QString& id);

// Base64 of the text's UTF-8 bytes.
QString base64_utf8(const QString& text);

QString login_command(const QString& id, const QString& password, int language_id, int translation_id,
                      int country_id, const QString& machine_id);
QString newlogin_command(const QString& name, const QString& password, const QString& web_id,
                         const QString& web_password, int language_id, int translation_id, int country_id,
                         const QString& machine_id);
// The first account-sync command; the web account is encoded in CP932 as the service expects.
QString sync_command_1(const QString& web_id, const QString& web_password);
// The second: the account list of the web account.
QString sync_command_2(const QString& web_id, const QString& web_password);

} // namespace velmor
