#pragma once
// The test a text must pass before it is handed to the system's browser.
#include <string_view>

namespace engine {

// True only for an absolute http or https address: a host name (letters, digits, hyphens, dots), an
// IPv4 address or a bracketed IPv6 address, an optional port 1 to 65535, then an optional path, query
// and fragment of printable ASCII where every '%' starts a two-digit hex escape. Refused: any other
// scheme, user names before an '@' (they disguise the real host), spaces, control characters,
// non-ASCII, the characters " < > \ ^ ` { | } and anything longer than 2000 characters.
bool is_web_address(std::string_view text);

}  // namespace engine
