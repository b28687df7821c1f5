#pragma once
// A picture holder: of its direct children it shows only one. Holders named with "mrak" (clouds) and
// "kost" take turns through class-wide counters, each holder one picture on from the one before, so
// neighbouring holders differ; the level controller seeds the counters from the level number when it
// is created (`seed_for_level`), so the pictures do not depend on which behaviour starts first.
// A holder without children shows nothing and leaves the counters alone.
#include "engine/core/behaviour.hpp"
#include "engine/core/type_info.hpp"

namespace game {

class obrazok_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    static float cislo_obrazku_mrak;
    static float cislo_obrazku_kost;
    static void reset_class_state();
    // Level number mod 10 for clouds, mod 4 for the other kind.
    static void seed_for_level(int level);

    void on_first_active() override;
};

}  // namespace game
