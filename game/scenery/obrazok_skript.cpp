/*
 * On activation a holder steps the counter shared by its kind and makes just the child at that
 * index active, so its picture depends on the last seed or reset and on how many holders came
 * before it.
 */
#include "game/scenery/obrazok_skript.hpp"

#include <string>

#include "engine/core/type_builder.hpp"

namespace game {

float obrazok_skript::cislo_obrazku_mrak = 0;
float obrazok_skript::cislo_obrazku_kost = 0;

engine::TypeInfo obrazok_skript::describe() {
    return engine::describe<obrazok_skript>("obrazok_skript")
        .class_field("cislo_obrazku_mrak", &obrazok_skript::cislo_obrazku_mrak)
        .class_field("cislo_obrazku_kost", &obrazok_skript::cislo_obrazku_kost)
        .reset_class_state(&obrazok_skript::reset_class_state);
}

void obrazok_skript::reset_class_state() {
    cislo_obrazku_mrak = 0;
    cislo_obrazku_kost = 0;
}

void obrazok_skript::seed_for_level(int level) {
    cislo_obrazku_mrak = float(level % 10);
    cislo_obrazku_kost = float(level % 4);
}

namespace {

// Steps the counter on, wrapping past the last picture, and shows only that one.
void show_next(const std::vector<engine::Transform*>& pictures, float& counter) {
    // Steps before showing: from a counter of 3, a holder with six pictures shows index 4, while
    // one with four wraps to index 0.
    counter += 1;
    if (counter > float(pictures.size() - 1)) counter = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i]->object().set_active(float(i) == counter);
}

}  // namespace

void obrazok_skript::on_first_active() {
    const std::vector<engine::Transform*> pictures = transform().children();
    // Without this return, `size() - 1` in show_next would wrap round to a huge unsigned number.
    if (pictures.empty()) return;
    const std::string& name = object().name();
    if (name.find("mrak") != std::string::npos) show_next(pictures, cislo_obrazku_mrak);
    if (name.find("kost") != std::string::npos) show_next(pictures, cislo_obrazku_kost);
}

}  // namespace game
