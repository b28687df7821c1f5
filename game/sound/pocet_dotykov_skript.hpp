#pragma once
// A contact counter on a body: how many of its current collisions are with objects carrying one of
// `tags`, counted once per matching entry. The object sounds read it to know whether their body
// touches the ground.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/type_info_fwd.hpp"

namespace game {

class pocet_dotykov_skript : public engine::Behaviour {
  public:
    static engine::TypeInfo describe();

    std::vector<std::string> tags;
    int pocet_dotykov = 0;

    void on_collision_begin(const engine::Collision& collision) override;
    void on_collision_end(const engine::Collision& collision) override;

  private:
    int matches(const engine::Collision& collision) const;
};

}  // namespace game
