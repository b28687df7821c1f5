#pragma once
// The privacy consent dialog over the menu. On the first starts of the game the panel "gdpr_menu" is
// moved on screen; accepting ends the questioning for good ("gdpr_ukazane"), refusing or closing
// leaves it to be asked at the next start. Within one run it is offered at most once.
//
// The answers go into the settings store without a save of their own: they reach the disk with the
// store's next save. The policy button opens the address kept in data/menu/consent.json
// ("privacy_policy_address") through the application services; the dialog stays open.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
class AnchoredPositionTarget;
class SceneNeeds;
class SceneObject;
}  // namespace engine

namespace game {

class GDPR : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();
    static void reset_class_state();

    static constexpr const char* kPolicyFile = "menu/consent.json";

    engine::Ref<engine::SceneObject> gdpr_menu;
    // The dialog has not yet been offered in this run.
    static bool prve_ukazanie_gdpr_v_hre;

    void find_parts(engine::SceneNeeds& needs);
    void on_first_active() override;

    void gdpr_menu_prid();
    void gdpr_menu_odid();
    void onYesClick();
    void onNoClick();
    void onPLClick();
    void onCloseClick();

    // The address from kPolicyFile under the data folder; empty (logged) when it cannot be read.
    static std::string privacy_policy_address();

  private:
    // The dialog's rectangle, or nullptr (logged).
    engine::AnchoredPositionTarget* dialog() const;
};

}  // namespace game
