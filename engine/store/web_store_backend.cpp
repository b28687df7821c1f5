#ifdef __EMSCRIPTEN__
#include "engine/store/web_store_backend.hpp"

#include <emscripten.h>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// The browser's localStorage, reached through small JavaScript functions. Each returns a failure
// instead of throwing, since a disabled or full storage throws in JavaScript. The formatter knows no
// JavaScript ("===" and regular expressions): it stays off for them.
// clang-format off

// Bytes of the stored UTF-8 text, -1 when there is no entry, -2 when the storage cannot be read.
EM_JS(int, web_storage_size, (const char* key), {
    try {
        if (typeof localStorage === 'undefined') return -1;
        var value = localStorage.getItem(UTF8ToString(key));
        return value === null ? -1 : lengthBytesUTF8(value);
    } catch (e) {
        return -2;
    }
});

// Copies the entry, with its terminating zero, into out (size bytes). 0 on success.
EM_JS(int, web_storage_copy, (const char* key, char* out, int size), {
    try {
        stringToUTF8(localStorage.getItem(UTF8ToString(key)), out, size);
        return 0;
    } catch (e) {
        return -1;
    }
});

// Replaces the entry. 0 on success, else -1 (no storage, quota exceeded).
EM_JS(int, web_storage_set, (const char* key, const char* text), {
    try {
        localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 0;
    } catch (e) {
        return -1;
    }
});

EM_JS(void, web_storage_remove, (const char* key), {
    try {
        localStorage.removeItem(UTF8ToString(key));
    } catch (e) {
    }
});

// The time now as "20261223T164300Z", as the desktop store names set-aside files.
EM_JS(void, web_utc_stamp, (char* out, int size), {
    stringToUTF8(new Date().toISOString().replace(/[-:]/g, "").slice(0, 15) + "Z", out, size);
});
// clang-format on

std::string utc_stamp() {
    char text[32];
    web_utc_stamp(text, int(sizeof text));
    return text;
}

}  // namespace

WebStoreBackend::WebStoreBackend(std::string key) : key_(std::move(key)) {}

std::string WebStoreBackend::where() const {
    return "browser storage \"" + key_ + "\"";
}

StoredText WebStoreBackend::read() {
    const int size = web_storage_size(key_.c_str());
    if (size == -1) return {};
    StoredText stored;
    std::string text(std::size_t(size < 0 ? 0 : size) + 1, '\0');
    if (size < 0 || web_storage_copy(key_.c_str(), text.data(), int(text.size())) != 0) {
        stored.state = StoredText::State::unreadable;
        stored.reason = "the browser refused to read it";
        return stored;
    }
    text.pop_back();
    stored.state = StoredText::State::present;
    stored.text = std::move(text);
    return stored;
}

bool WebStoreBackend::write(const std::string& text) {
    if (web_storage_set(key_.c_str(), text.c_str()) == 0) return true;
    log::error("settings: cannot write " + where() + " (no storage, or it is full)");
    return false;
}

std::string WebStoreBackend::keep_copy() {
    const std::string base = key_ + ".damaged-" + utc_stamp();
    std::string target = base;
    for (int n = 2; web_storage_size(target.c_str()) >= 0; ++n) target = base + "-" + std::to_string(n);
    StoredText stored = read();
    if (stored.state != StoredText::State::present ||
        web_storage_set(target.c_str(), stored.text.c_str()) != 0) {
        log::error("settings: cannot set aside " + where());
        return {};
    }
    return target;
}

std::string WebStoreBackend::set_aside() {
    std::string target = keep_copy();
    if (!target.empty()) web_storage_remove(key_.c_str());
    return target;
}

}  // namespace engine
#endif
