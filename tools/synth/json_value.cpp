/*
 * Reads JSON text into a tree of values with a recursive parser, and gives typed access to that
 * tree. The parser moves a single byte position forward through the text, and each parse step
 * leaves it just past what it consumed. Errors of both syntax and type end in std::runtime_error,
 * the first kind naming the byte, the second the place the caller passed in.
 */
#include "tools/synth/json_value.hpp"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace synth {

namespace {

// The names carry their article so they fit straight into the message of kind_error().
const char* kind_name(JsonValue::Kind kind) {
    switch (kind) {
        case JsonValue::Kind::null:
            return "null";
        case JsonValue::Kind::boolean:
            return "a boolean";
        case JsonValue::Kind::number:
            return "a number";
        case JsonValue::Kind::string:
            return "a string";
        case JsonValue::Kind::array:
            return "an array";
        case JsonValue::Kind::object:
            return "an object";
    }
    return "?";
}

// Produces text such as "gain: expected a number, found a string".
[[noreturn]] void kind_error(std::string_view where, const char* expected, JsonValue::Kind actual) {
    throw std::runtime_error(std::string(where) + ": expected " + expected + ", found " + kind_name(actual));
}

// Holds only a view, so the text must outlive the parser. pos_ is the next unread byte and never
// passes the end of the text.
class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    // Whitespace may follow the value, anything else is an error: "{} x" fails at byte 3.
    JsonValue document() {
        JsonValue value = parse_value();
        skip_space();
        if (pos_ != text_.size()) fail("trailing characters after the document");
        return value;
    }

  private:
    // Reports the current pos_, so a caller that wants to point at an earlier byte must move it
    // back first.
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("JSON error at byte " + std::to_string(pos_) + ": " + what);
    }

    void skip_space() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }

    // Skips whitespace for good but leaves the returned byte unread. Running out of text throws,
    // so callers get a real byte to compare.
    char peek() {
        skip_space();
        if (pos_ >= text_.size()) fail("unexpected end of input");
        return text_[pos_];
    }

    void expect(char c) {
        if (peek() != c) fail(std::string("expected '") + c + "'");
        ++pos_;
    }

    // Near the end of the text substr() returns a shorter piece, which simply doesn't match. Only
    // the prefix is compared; in "truex" the x is left for the caller, which rejects it.
    bool consume_word(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    // The first byte decides the kind. Numbers come last, so a byte that starts no value at all is
    // reported by parse_number().
    JsonValue parse_value() {
        const char c = peek();
        if (c == '{') return parse_object();
        if (c == '[') return parse_array();
        if (c == '"') return JsonValue::make_string(parse_string());
        if (consume_word("true")) return JsonValue::make_bool(true);
        if (consume_word("false")) return JsonValue::make_bool(false);
        if (consume_word("null")) return JsonValue::make_null();
        return parse_number();
    }

    JsonValue parse_object() {
        expect('{');
        std::map<std::string, JsonValue> members;
        // The empty object is handled apart because the loop insists on a member. That also makes
        // a trailing comma an error, since a name must follow it.
        if (peek() == '}') {
            ++pos_;
            return JsonValue::make_object(std::move(members));
        }
        while (true) {
            if (peek() != '"') fail("expected a member name");
            std::string key = parse_string();
            expect(':');
            // The value is parsed before the insertion is tried, so the error for a repeated name
            // gives a position behind the second value. The key is copied, not moved, because the
            // message still needs it.
            if (!members.emplace(key, parse_value()).second) fail("duplicate member \"" + key + "\"");
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            expect('}');
            return JsonValue::make_object(std::move(members));
        }
    }

    JsonValue parse_array() {
        expect('[');
        std::vector<JsonValue> items;
        if (peek() == ']') {
            ++pos_;
            return JsonValue::make_array(std::move(items));
        }
        // After a comma another value is required, so "[1,]" fails at the bracket with "expected a
        // value".
        while (true) {
            items.push_back(parse_value());
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            expect(']');
            return JsonValue::make_array(std::move(items));
        }
    }

    std::string parse_string() {
        expect('"');
        std::string out;
        // Reads bytes directly and not through peek(), which would swallow spaces that belong to
        // the string.
        while (true) {
            if (pos_ >= text_.size()) fail("unterminated string");
            const char c = text_[pos_++];
            if (c == '"') return out;
            if (c != '\\') {
                // Bytes are copied as they are, so UTF-8 text passes through unchanged.
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) fail("unterminated escape");
            const char e = text_[pos_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                default:
                    fail("unsupported escape in string");
            }
        }
    }

    JsonValue parse_number() {
        const std::size_t start = pos_;
        // Collects every byte that could belong to a number and leaves the grammar to strtod(). It
        // must use up the whole token: for "1-2" it stops after the 1, and the token is refused.
        while (pos_ < text_.size() &&
               std::string_view("+-0123456789.eE").find(text_[pos_]) != std::string_view::npos)
            ++pos_;
        if (start == pos_) fail("expected a value");
        // strtod() needs a terminated string, which a view into the text doesn't provide.
        const std::string token(text_.substr(start, pos_ - start));
        char* end = nullptr;
        const double value = std::strtod(token.c_str(), &end);
        if (end != token.c_str() + token.size()) {
            // Moves back so the error points at the start of the number, not behind it.
            pos_ = start;
            fail("malformed number");
        }
        return JsonValue::make_number(value);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

// The accessors don't convert between kinds: the string "1" is not a number here.
double JsonValue::as_number(std::string_view where) const {
    if (kind_ != Kind::number) kind_error(where, "a number", kind_);
    return number_;
}

bool JsonValue::as_bool(std::string_view where) const {
    if (kind_ != Kind::boolean) kind_error(where, "a boolean", kind_);
    return boolean_;
}

// The reference points into this value and lives no longer than it does; the same holds for arrays
// and objects.
const std::string& JsonValue::as_string(std::string_view where) const {
    if (kind_ != Kind::string) kind_error(where, "a string", kind_);
    return string_;
}

const std::vector<JsonValue>& JsonValue::as_array(std::string_view where) const {
    if (kind_ != Kind::array) kind_error(where, "an array", kind_);
    return array_;
}

const std::map<std::string, JsonValue>& JsonValue::as_object(std::string_view where) const {
    if (kind_ != Kind::object) kind_error(where, "an object", kind_);
    return object_;
}

// Other kinds keep an empty member map, so the lookup needs no check of the kind. The pointer
// refers to a member stored inside this value.
const JsonValue* JsonValue::find(const std::string& key) const {
    const auto it = object_.find(key);
    return it == object_.end() ? nullptr : &it->second;
}

// Each factory sets the kind and only the field that belongs to it; the others keep their
// defaults.
JsonValue JsonValue::make_bool(bool value) {
    JsonValue v(Kind::boolean);
    v.boolean_ = value;
    return v;
}

JsonValue JsonValue::make_number(double value) {
    JsonValue v(Kind::number);
    v.number_ = value;
    return v;
}

JsonValue JsonValue::make_string(std::string value) {
    JsonValue v(Kind::string);
    v.string_ = std::move(value);
    return v;
}

JsonValue JsonValue::make_array(std::vector<JsonValue> items) {
    JsonValue v(Kind::array);
    v.array_ = std::move(items);
    return v;
}

JsonValue JsonValue::make_object(std::map<std::string, JsonValue> members) {
    JsonValue v(Kind::object);
    v.object_ = std::move(members);
    return v;
}

// The resulting tree owns its strings, so the text may be released after the call.
JsonValue parse_json(std::string_view text) {
    return Parser(text).document();
}

}  // namespace synth
