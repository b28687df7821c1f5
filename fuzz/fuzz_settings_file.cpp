// The settings store's file. Read as the game reads it at start, one of three outcomes:
// - accepted: every value is taken, the file is untouched, and the store saves and reads back the same;
// - partly readable (it parses, some values are of the wrong form): the log names the file and the
//   values, a copy is kept byte for byte, the file stays in place until a save, and what was read
//   saves and reads back the same;
// - damaged (it does not parse as an object): the log names the file and the fault, the file is set
//   aside byte for byte, the store is empty and can save.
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
    fuzz::check(fuzz::logged().size() == 1 && error.find(file) != std::string::npos,
                "unclear error: " + error);
    fuzz::check(!aside.empty() && fuzz::read_file(aside) == input, "the file was not kept whole");
    // Told apart by how the line starts: the rest quotes the file's own keys and bytes.
    if (error.rfind("settings: " + file + " holds values that cannot be read: \"", 0) == 0) {
        fuzz::check(fuzz::read_file(file) == input, "a partly readable file was changed before a save");
        fuzz::check(store.save(), "a partly readable store could not save");
        fuzz::clear_log();
        engine::SettingsStore again(std::make_unique<engine::FileStoreBackend>(file));
        fuzz::check(fuzz::logged().empty() && again.to_text() == store.to_text(),
                    "the values kept from a partly readable file do not read back");
        return 0;
    }
    fuzz::check(error.rfind("settings: " + file + " is damaged (", 0) == 0, "unclear error: " + error);
    fuzz::check(!fs::exists(file), "a damaged file stayed in the store's way");
    static const std::string empty_text =
        engine::SettingsStore(std::make_unique<engine::FileStoreBackend>(folder + "/absent.json")).to_text();
    fuzz::check(store.to_text() == empty_text, "a damaged file left values behind");
    fuzz::check(store.save() && fs::exists(file), "the store cannot save after setting a damaged file aside");
    return 0;
}
