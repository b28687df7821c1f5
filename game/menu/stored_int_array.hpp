#pragma once
// The stored form of the per-level progress arrays: standard Base64 (RFC 4648 alphabet, padded) of
// one kind byte 1 (integer array) followed by every element as 4 bytes, little-endian two's
// complement, in index order. Twenty elements make 81 bytes and 108 characters.
#include <string>
#include <vector>

namespace game::stored_int_array {

std::string encode(const std::vector<int>& values);
// Empty when the text is not Base64, its byte count is not 1 plus a multiple of 4, or the first byte
// is not 1 (each logged as an error).
std::vector<int> decode(const std::string& text);

}  // namespace game::stored_int_array
