// The settings store's file. Read as the game reads it at start: either every value is taken and the
// store saves and reads back to the same text, or the file is set aside whole (byte for byte) under a
// new name, the log names the file and the fault, and the store starts empty and can save again.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/file_store_backend.hpp"
#include "engine/store/settings_store.hpp"
#include "fuzz/fuzz_support.hpp"

namespace {

namespace fs = std::filesystem;

std::string set_aside_copy(const std::string& folder, const std::string& file) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(fs::path(file).filename().string() + ".damaged-"))
            return entry.path().string();
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start();
    const std::string folder = fuzz::scratch("store");
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string file = folder + "/settings.json";
    const std::string input(reinterpret_cast<const char*>(data), size);
    fuzz::write_file(file, data, size);

    fuzz::clear_log();
    engine::SettingsStore store(std::make_unique<engine::FileStoreBackend>(file));
    const std::string aside = set_aside_copy(folder, file);
    if (fuzz::logged().empty()) {
        fuzz::check(aside.empty() && fuzz::read_file(file) == input, "an accepted file was moved or changed");
        fuzz::check(store.save(), "an accepted store could not save");
        engine::SettingsStore again(std::make_unique<engine::FileStoreBackend>(file));
        fuzz::check(fuzz::logged().empty(),
                    "the saved text does not read back: " +
                        (fuzz::logged().empty() ? std::string() : fuzz::logged().front()));
        fuzz::check(again.to_text() == store.to_text(), "the saved text reads back different values");
        return 0;
    }
    const std::string& error = fuzz::logged().front();
    fuzz::check(error.find(file) != std::string::npos && error.find("damaged (") != std::string::npos,
                "unclear error: " + error);
    fuzz::check(!aside.empty() && fuzz::read_file(aside) == input, "a damaged file was not kept whole");
    fuzz::check(!fs::exists(file), "a damaged file stayed in the store's way");
    static const std::string empty_text =
        engine::SettingsStore(std::make_unique<engine::FileStoreBackend>(folder + "/absent.json")).to_text();
    fuzz::check(store.to_text() == empty_text, "a damaged file left values behind");
    fuzz::check(store.save() && fs::exists(file), "the store cannot save after setting a damaged file aside");
    return 0;
}
