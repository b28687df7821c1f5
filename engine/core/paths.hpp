#pragma once
// Where the game finds its files: designer data (data/), build-time generated assets (art atlases,
// sounds, the interface font) and the user's own folder for saved progress. The first two are found
// beside the program, installed (<prefix>/share/wobble) or in its build tree, so a copy runs wherever it
// is moved; WOBBLE_DATA_DIR and WOBBLE_GENERATED_DIR (read by the program) point elsewhere.
#include <string>

namespace engine::paths {

const std::string& data_dir();
void set_data_dir(std::string dir);
const std::string& generated_dir();
void set_generated_dir(std::string dir);
// $XDG_DATA_HOME/wobble, else ~/.local/share/wobble, unless set with --data-dir.
const std::string& user_dir();
void set_user_dir(std::string dir);

std::string data(const std::string& relative);
std::string generated(const std::string& relative);

}  // namespace engine::paths
