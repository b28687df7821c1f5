/*
 * Adds the interface types to the registry the caller passes in, then gives it two functions as
 * class state resets. Both are passed by address and not called here, so registering by itself
 * resets nothing.
 */
#include "engine/ui/register_ui_types.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/notices.hpp"
#include "engine/ui/pointer_event_trigger.hpp"
#include "engine/ui/pointer_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_particles.hpp"

namespace engine {

void register_ui_types(TypeRegistry& registry) {
    registry.add<Canvas>();
    registry.add<RectTransform>();
    registry.add<UiImage>();
    registry.add<UiParticles>();
    registry.add<Label>();
    registry.add<Button>();
    registry.add<PointerEventTrigger>();
    registry.add_class_state_reset(&PointerImage::reset_class_state);
    registry.add_class_state_reset(&notices::clear);
}

}  // namespace engine
