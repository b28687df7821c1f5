/*
 * Offers the consent panel when the object first becomes active, unless an earlier acceptance is
 * stored, and records the answer in the settings store. The panel is shown and hidden purely by
 * moving its anchored position. Accepting, refusing and closing all end in gdpr_menu_odid, while
 * the policy button only opens an address read from a data file.
 */
#include "game/menu/GDPR.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_needs.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/services/application_services.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/tween/anchored_position_target.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

bool GDPR::prve_ukazanie_gdpr_v_hre = true;

namespace {
constexpr const char* kShownKey = "gdpr_ukazane";
constexpr const char* kResultKey = "result_gdpr";
constexpr const char* kResultSdkKey = "result_gdpr_sdk";
}  // namespace

engine::TypeInfo GDPR::describe() {
    return engine::describe<GDPR>("GDPR")
        .operation("gdpr_menu_prid", &GDPR::gdpr_menu_prid)
        .operation("gdpr_menu_odid", &GDPR::gdpr_menu_odid)
        .operation("onYesClick", &GDPR::onYesClick)
        .operation("onNoClick", &GDPR::onNoClick)
        .operation("onPLClick", &GDPR::onPLClick)
        .operation("onCloseClick", &GDPR::onCloseClick)
        .class_field("prve_ukazanie_gdpr_v_hre", &prve_ukazanie_gdpr_v_hre)
        .reset_class_state(&GDPR::reset_class_state);
}

void GDPR::reset_class_state() {
    prve_ukazanie_gdpr_v_hre = true;
}

void GDPR::find_parts(engine::SceneNeeds& needs) {
    gdpr_menu = needs.object("gdpr_menu");
    needs.component<engine::RectTransform>(gdpr_menu.get());
}

void GDPR::on_first_active() {
    engine::SceneNeeds needs(*this);
    find_parts(needs);
    // Only the presence of the key counts, not its value; in this class onYesClick alone writes
    // it.
    if (engine::SettingsStore::global().has_key(kShownKey)) return;
    if (prve_ukazanie_gdpr_v_hre) {
        // Class-wide, so a second GDPR object or a return to the menu in the same run finds it
        // false and stays quiet.
        prve_ukazanie_gdpr_v_hre = false;
        gdpr_menu_prid();
    }
}

void GDPR::gdpr_menu_prid() {
    if (auto* rect = dialog()) rect->set_anchored_position({0, 0});
}

void GDPR::gdpr_menu_odid() {
    // Only x changes, which puts the panel off to the side; gdpr_menu_prid sets both coordinates
    // back to 0.
    if (auto* rect = dialog()) rect->set_anchored_position({5000, rect->anchored_position().y});
}

void GDPR::onYesClick() {
    auto& store = engine::SettingsStore::global();
    store.set_int(kShownKey, 1);
    store.set_int(kResultKey, 1);
    store.set_int(kResultSdkKey, 1);
    // Saved at once: an answer left for the next unrelated save is lost if the player quits first.
    store.save();
    gdpr_menu_odid();
}

// Leaves kShownKey unwritten, so on_first_active offers the dialog again in the next run.
void GDPR::onNoClick() {
    auto& store = engine::SettingsStore::global();
    store.set_int(kResultKey, 1);
    store.set_int(kResultSdkKey, 0);
    store.save();
    gdpr_menu_odid();
}

void GDPR::onPLClick() {
    const std::string address = privacy_policy_address();
    // An empty address has already been logged by privacy_policy_address, so the click simply does
    // nothing more.
    if (!address.empty()) engine::ApplicationServices::global().open_url(address);
}

void GDPR::onCloseClick() {
    gdpr_menu_odid();
}

std::string GDPR::privacy_policy_address() {
    const std::string file = engine::paths::data(kPolicyFile);
    std::ifstream in(file);
    // With exceptions switched off, a missing or malformed file yields a discarded value; it is
    // not an object, so control reaches the error below.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    // is_object must be tested first, because value() throws on other types. The null default
    // makes an absent key fail is_string instead of throwing.
    if (json.is_object() && json.value("privacy_policy_address", nlohmann::json()).is_string())
        return json["privacy_policy_address"].get<std::string>();
    engine::log::error(file + ": no privacy_policy_address");
    return {};
}

engine::AnchoredPositionTarget* GDPR::dialog() const {
    // An unset panel and a panel without the component both end as nullptr, so callers need a
    // single check.
    auto* rect = gdpr_menu ? gdpr_menu->get_component<engine::AnchoredPositionTarget>() : nullptr;
    if (!rect) engine::log::error("GDPR: gdpr_menu is not an interface element");
    return rect;
}

}  // namespace game
