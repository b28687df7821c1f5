/*
 * Keeps a renderer's sorting layer as a name for data and as an index for the render system's
 * sort, both always set together.
 */
#include "engine/render/renderer.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/sorting_layers.hpp"

namespace engine {

Renderer::Renderer() {
    sorting_layer_index_ = SortingLayers::default_index();
}

TypeInfo Renderer::describe() {
    return engine::describe<Renderer>("Renderer")
        .property("sorting_layer", &Renderer::sorting_layer_data, &Renderer::set_sorting_layer_data)
        .field("sorting_order", &Renderer::sorting_order_);
}

void Renderer::set_sorting_layer(std::string name) {
    int index = SortingLayers::index(name);
    // An unknown name has index -1, which would sort behind every real layer, so the default's
    // index replaces it.
    sorting_layer_index_ = index >= 0 ? index : SortingLayers::default_index();
    sorting_layer_ = index >= 0 ? std::move(name) : std::string("Default");
}

// Checks before setting, so a rejected name leaves the renderer unchanged.
void Renderer::set_sorting_layer_data(std::string name) {
    if (SortingLayers::index(name) < 0)
        throw FieldError("a sorting layer of data/render/sorting_layers.json, got \"" + name + "\"");
    set_sorting_layer(std::move(name));
}

}  // namespace engine
