/*
 * Converts a list of integers to printable text and back. encode lays out the bytes and hands them
 * to to_base64; decode undoes this layer by layer, checking the text form, the byte count and the
 * kind byte before it reads an element. The order of these checks matters, because the count check
 * is what makes the later indexing valid. A failed check returns an empty vector, the same result
 * as for a stored empty array, so only the log tells them apart.
 */
#include "game/menu/stored_int_array.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/log.hpp"

namespace game::stored_int_array {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kIntArrayKind = 1;

std::string to_base64(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    // Rounds up to whole groups of three bytes: one stored integer makes 5 bytes, so 2 groups and
    // 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Three bytes fill 24 bits from the top, which are then cut into four 6-bit digits. Bytes
        // missing at the end stay zero, and '=' replaces the digits that would hold none of the
        // input.
        std::uint32_t chunk = std::uint32_t(bytes[i]) << 16;
        const std::size_t left = bytes.size() - i;
        if (left > 1) chunk |= std::uint32_t(bytes[i + 1]) << 8;
        if (left > 2) chunk |= bytes[i + 2];
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += left > 1 ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

// Strict: whole groups of four, padding only at the end.
std::optional<std::vector<std::uint8_t>> from_base64(const std::string& text) {
    // Empty text passes here and yields no bytes; decode then turns it down by its byte count.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t chunk = 0;
        int padding = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            const bool last_group = i + 4 == text.size();
            // Anywhere else '=' falls through to the alphabet lookup, which does not contain it,
            // and the text is rejected.
            if (c == '=' && last_group && k >= 2) {
                ++padding;
                // The shift keeps the digits already read in their places, so the bytes below are
                // taken from the same bits as in a full group.
                chunk <<= 6;
                continue;
            }
            const auto digit = kAlphabet.find(c);
            // The padding test rejects a digit that follows '=', as in "AB=C".
            if (digit == std::string_view::npos || padding > 0) return std::nullopt;
            chunk = (chunk << 6) | std::uint32_t(digit);
        }
        bytes.push_back(std::uint8_t(chunk >> 16));
        if (padding < 2) bytes.push_back(std::uint8_t(chunk >> 8));
        if (padding < 1) bytes.push_back(std::uint8_t(chunk));
    }
    return bytes;
}

}  // namespace

// For the single value 1 the bytes are 1, 1, 0, 0, 0 and the text is "AQEAAAA=".
std::string encode(const std::vector<int>& values) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(1 + values.size() * 4);
    bytes.push_back(kIntArrayKind);
    for (int value : values) {
        // Shifting the unsigned form gives the same bytes for negative values on any platform: -1
        // becomes four bytes of 255, and 258 becomes 2, 1, 0, 0.
        const auto bits = std::uint32_t(value);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(bits >> shift));
    }
    return to_base64(bytes);
}

std::vector<int> decode(const std::string& text) {
    const auto bytes = from_base64(text);
    if (!bytes) {
        engine::log::error("stored array is not Base64 text");
        return {};
    }
    // Zero bytes fail this test, so the kind byte below can be read. A lone kind byte passes and
    // decodes to an empty array.
    if (bytes->size() % 4 != 1) {
        engine::log::error("stored array has " + std::to_string(bytes->size()) +
                           " bytes, not 1 + 4 per entry");
        return {};
    }
    if ((*bytes)[0] != kIntArrayKind) {
        engine::log::error("stored array kind " + std::to_string((*bytes)[0]) + " is not an integer array");
        return {};
    }
    std::vector<int> values;
    values.reserve(bytes->size() / 4);
    // Starts after the kind byte. The count is 1 plus a multiple of 4, so i + 3 stays inside the
    // vector.
    for (std::size_t i = 1; i < bytes->size(); i += 4) {
        std::uint32_t bits = 0;
        for (int k = 0; k < 4; ++k) bits |= std::uint32_t((*bytes)[i + k]) << (8 * k);
        values.push_back(int(std::int32_t(bits)));
    }
    return values;
}

}  // namespace game::stored_int_array
