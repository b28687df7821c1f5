#pragma once
// The intermediate scene's loader. It loads the scene named in `_menu::scena_po_medziscene` in the
// background and shows a progress bar ("Canvas/bar", a filled image) that runs ahead at a fixed pace
// of 1.2 per second, holds back to the real progress once that is known and above
// `akoze_nahrava_do`, and switches to the target when both the pace and the load are full (at
// least about 0.83 s in the intermediate scene).
//
// Targets that cannot be loaded lead back to the menu rather than to a dead end: the debug erase's
// "chyba" opens a fresh menu with the progress and sound settings of a fresh install, and a target
// that fails to load returns to the level map with a notice on screen.
//
// Callbacks: on_first_active looks up the bar; on_frame paces it and starts the real load once the
// bar passes `akoze_nahrava_do`; the load itself is a staged routine that releases the target.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class SceneNeeds;
class UiImage;
}  // namespace engine

namespace game {

class preloader_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    static constexpr const char* kChyba = "chyba";

    // Bar fill at which the real load begins; also the real progress above which the bar shows it.
    float akoze_nahrava_do = 0.2f;
    bool spustene = false;
    engine::Ref<engine::UiImage> bar;
    float progress_fake = 0;
    float progress = 0;
    float progress_zobrazeny = 0;

    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;
    void on_frame() override;

    engine::Routine AsynchronousLoad(std::string scene);

    // The shown progress for a pace and a real progress.
    static float zobrazeny(float fake, float real, float akoze_nahrava_do);

  private:
    // "chyba" and unknown targets become the menu (see the header comment).
    static std::string ciel_nacitania(const std::string& requested);
    // The notice for a target that did not load.
    static std::string nenacitane(const std::string& scene);
};

}  // namespace game
