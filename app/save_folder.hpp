#pragma once
// Who keeps the player's progress. At start the game claims its save folder (the advisory lock of
// engine/store/save_folder_lock.hpp, held until the process ends). When that cannot be done (another
// copy of the game holds it, the folder cannot be made, or HOME and XDG_DATA_HOME are both unset so
// there is no folder at all) the player is told once, in the log and on screen, and the game plays on
// without saving. At the end of a run, however it was asked to end, settings changed but not yet
// saved are written.
#include "app/options.hpp"

namespace app {

// After the class-wide state reset, before the first scene.
void claim_save_folder(const Options& options);
void save_unsaved_settings();

}  // namespace app
