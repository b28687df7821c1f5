#pragma once
// The player's comfort choices, kept as 0/1 ints in the settings store and read where they apply:
// larger touch buttons, the touch buttons' pairs swapped for the left hand, and camera shakes at a
// quarter of their strength.
namespace game::comfort {

inline constexpr const char* kLargeButtonsKey = "touch_buttons_large";
inline constexpr const char* kLeftHandedKey = "touch_left_handed";
inline constexpr const char* kReducedShakeKey = "reduced_shake";

bool is_on(const char* key);
// Flips one choice and saves the store at once, so a choice is never lost to a quit.
bool toggle(const char* key);

// How strongly the camera shakes: 1, or 0.25 with reduced shake.
float shake_strength();

}  // namespace game::comfort
