#include <gtest/gtest.h>

#include <string>

#include "engine/services/web_address.hpp"

namespace {

struct AddressCase {
    std::string text;
    bool accepted;
};

TEST(WebAddress, OnlyPlainHttpAndHttpsAddressesPass) {
    const AddressCase cases[] = {
        {"https://example.org", true},
        {"http://example.org/", true},
        {"https://www.example.org/privacy-policy/?lang=sk&v=2#section-3", true},
        {"HTTPS://Example.ORG:8443/a%20b", true},
        {"http://127.0.0.1:8080/x", true},
        {"https://[::1]:443/", true},
        {"https://example.org/a(b)*c,d;e=f!g'h~i@j:k", true},
        {"https://xn--bcher-kva.example/", true},
        {"", false},
        {"example.org", false},
        {"ftp://example.org/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"https:example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.org:", false},
        {"https://example.org:0/", false},
        {"https://example.org:65536/", false},
        {"https://example.org:80a/", false},
        {"https://user:secret@example.org/", false},
        {"https://trusted.org@evil.example/", false},
        {"https://exa mple.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {"https://example.org/\t", false},
        {"https://example.org/\"quoted\"", false},
        {"https://example.org/<script>", false},
        {"https://example.org\\evil.example", false},
        {"https://example.org/{x}|y^z`", false},
        {"https://example.org/%zz", false},
        {"https://example.org/%2", false},
        {"https://ex\xc3\xa4mple.org/", false},
        {"https://example.org/caf\xc3\xa9", false},
        {"https://-bad.org", false},
        {"https://bad-.org", false},
        {"https://a..b", false},
        {"https://example.org./", false},
        {"https://[::1/", false},
        {"https://[zz::1]/", false},
        {"--help", false},
        {"-https://example.org", false},
        {"https://" + std::string(64, 'a') + ".org", false},
        {"https://example.org/" + std::string(2000, 'a'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::is_web_address(c.text), c.accepted) << '"' << c.text << '"';
}

}  // namespace
