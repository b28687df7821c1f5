#pragma once
// The frame stages in which behaviours are called back, and which of them a class takes part in: a
// class that keeps Behaviour's empty on_frame is not visited in the frame stage at all, so a scene of
// hundreds of behaviours that mostly answer contacts or pointers costs nothing per frame for them.
#include <cstdint>
#include <type_traits>

namespace engine {

class Behaviour;

enum class BehaviourStage : std::uint8_t { physics_step, frame, after_frame, gui };
inline constexpr int kBehaviourStageCount = 4;
inline constexpr std::uint8_t kEveryBehaviourStage = (1u << kBehaviourStageCount) - 1;

constexpr std::uint8_t stage_bit(BehaviourStage stage) {
    return std::uint8_t(1u << unsigned(stage));
}

// The stages whose callback T declares itself or inherits from a class other than Behaviour. Where
// that cannot be seen (the override is not public), the stage is counted in.
template <class T>
constexpr std::uint8_t stages_taken_by() {
    using Plain = void (Behaviour::*)();
    std::uint8_t stages = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::on_physics_step), Plain>; })
        stages |= stage_bit(BehaviourStage::physics_step);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::on_frame), Plain>; })
        stages |= stage_bit(BehaviourStage::frame);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::after_frame), Plain>; })
        stages |= stage_bit(BehaviourStage::after_frame);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::on_gui), Plain>; })
        stages |= stage_bit(BehaviourStage::gui);
    return stages;
}

}  // namespace engine
