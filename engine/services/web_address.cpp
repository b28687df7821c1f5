/*
 * Decides whether a text is an acceptable http or https address by cutting it into scheme,
 * authority and rest and checking each part against a list of allowed characters. is_web_address()
 * drives the helpers, which look only at the text: no name is looked up and nothing is decoded.
 * Whatever is not expressly allowed is refused, so a widened character set in one helper widens
 * what reaches the browser.
 */
#include "engine/services/web_address.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

constexpr std::size_t kMaxLength = 2000;

bool is_hex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}
bool is_alnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// One dot-separated part of a host name: 1 to 63 characters, with no hyphen at either end.
bool is_label(std::string_view label) {
    return !label.empty() && label.size() <= 63 && label.front() != '-' && label.back() != '-' &&
           std::all_of(label.begin(), label.end(), [](char c) { return is_alnum(c) || c == '-'; });
}

// Checks label by label. Empty labels fail, so "a..b" and a trailing dot are refused. A dotted
// IPv4 address passes here too, since digits form valid labels.
bool is_host_name(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    for (std::size_t start = 0;;) {
        std::size_t dot = host.find('.', start);
        // For the last label dot is npos, and the oversized count is cut by substr to the end of
        // the text.
        if (!is_label(host.substr(start, dot - start))) return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

// Checks the shape only: brackets around hex digits, dots and at least one colon. The shortest
// text that passes is "[::]", four characters.
bool is_ipv6_literal(std::string_view host) {
    if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
    std::string_view inside = host.substr(1, host.size() - 2);
    return inside.find(':') != std::string_view::npos &&
           std::all_of(inside.begin(), inside.end(),
                       [](char c) { return is_hex(c) || c == ':' || c == '.'; });
}

bool is_port(std::string_view port) {
    // Five digits at most keeps the value within int, so 99999 parses and then fails the range
    // test.
    if (port.empty() || port.size() > 5) return false;
    int value = 0;
    auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    // The end check refuses trailing text: "80a" parses as 80 but stops before the "a".
    return ec == std::errc() && end == port.data() + port.size() && value >= 1 && value <= 65535;
}

// In "[::1]:8080" the last colon has no bracket after it, so it splits off port 8080. In "[::1]" a
// bracket follows the last colon, so the whole text is the host. A user name is refused because
// '@' fits neither a host nor a port.
bool is_authority(std::string_view authority) {
    std::size_t colon = authority.rfind(':');
    // A colon inside brackets belongs to an IPv6 address, not to a port.
    if (colon != std::string_view::npos && authority.find(']', colon) != std::string_view::npos)
        colon = std::string_view::npos;
    std::string_view host = authority.substr(0, colon);
    if (colon != std::string_view::npos && !is_port(authority.substr(colon + 1))) return false;
    return is_host_name(host) || is_ipv6_literal(host);
}

// Path, query and fragment: RFC 3986's unreserved, sub-delimiter and separator characters.
bool is_rest(std::string_view rest) {
    constexpr std::string_view allowed = "-._~!$&'()*+,;=:@/?#[]";
    for (std::size_t i = 0; i < rest.size(); ++i) {
        char c = rest[i];
        if (c == '%') {
            // Both hex digits must lie inside the text: "%4" fails here, while "%41" passes and is
            // skipped as a whole.
            if (i + 2 >= rest.size()) return false;
            if (!is_hex(rest[i + 1]) || !is_hex(rest[i + 2])) return false;
            i += 2;
        } else if (!is_alnum(c) && allowed.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool is_web_address(std::string_view text) {
    // Non-ASCII bytes are refused first, so the character classes below never meet the locale.
    if (text.size() > kMaxLength ||
        std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 126; }))
        return false;
    std::size_t scheme_length = 0;
    if (starts_with_ignoring_case(text, "https://"))
        scheme_length = 8;
    else if (starts_with_ignoring_case(text, "http://"))
        scheme_length = 7;
    else
        return false;
    std::string_view after = text.substr(scheme_length);
    std::size_t end = after.find_first_of("/?#");
    std::string_view authority = after.substr(0, end);
    std::string_view rest = end == std::string_view::npos ? std::string_view{} : after.substr(end);
    return is_authority(authority) && is_rest(rest);
}

}  // namespace engine
