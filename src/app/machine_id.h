#pragma once

#include <QString>

namespace velmor {

// The first non-loopback hardware address as six lower-case hex pairs joined by "-"; "mac" when none.
QString mac_address_f();
// A stable identifier that names no person: the first 20 hex digits of the SHA-1 of the machine's
// unique id, "-" and "user".
QString os_serial_f();
// What the login commands send (Base64 of it): the address, ":" and the serial text.
QString machine_identifier(const QString& mac_address, const QString& os_serial);

} // namespace velmor
