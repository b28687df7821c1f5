#include "game/player/cumil_skript.hpp"

namespace game {

engine::TypeInfo cumil_skript::describe() {
    return engine::describe<cumil_skript>("cumil_skript").field("polomer", &cumil_skript::polomer);
}

}  // namespace game
