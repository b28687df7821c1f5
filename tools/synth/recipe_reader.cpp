/*
 * Builds a Recipe from JSON text and hands it to the renderer that fits its kind. read_recipe
 * parses the text, looks at "kind" and lets read_effect or read_song pull members through one
 * top-level RecipeFields, with nested readers for layers, filters, tracks and the like. A reader
 * notes which members were asked for, so each finish call has to come after the last read of its
 * object. Paths are passed down with the values so that errors can name the nested member. Faulty
 * input ends in an exception, and no partly filled recipe is returned.
 */
#include "tools/synth/recipe_reader.hpp"

#include <map>
#include <stdexcept>

#include "tools/synth/effect_renderer.hpp"
#include "tools/synth/json_value.hpp"
#include "tools/synth/loudness.hpp"
#include "tools/synth/recipe_fields.hpp"
#include "tools/synth/song_renderer.hpp"

namespace synth {

namespace {

// Looks `name` up in a table and returns the mapped value. On a miss the error lists the accepted
// names in the map's sorted order, so for waveforms it ends in "noise, saw, sine, square,
// triangle". Matching is exact, including case.
template <typename T>
T pick(const std::map<std::string, T>& names, const std::string& name, const std::string& where) {
    const auto it = names.find(name);
    if (it != names.end()) return it->second;
    std::string known;
    for (const auto& [n, value] : names) known += (known.empty() ? "" : ", ") + n;
    throw std::runtime_error(where + ": \"" + name + "\" is not one of " + known);
}

Waveform read_waveform(const std::string& name, const std::string& where) {
    static const std::map<std::string, Waveform> names = {{"sine", Waveform::sine},
                                                          {"square", Waveform::square},
                                                          {"saw", Waveform::saw},
                                                          {"triangle", Waveform::triangle},
                                                          {"noise", Waveform::noise}};
    return pick(names, name, where);
}

// Reads the optional sub-object `key` of `f` with `read`, then rejects its unread members.
template <typename Read>
void read_member(RecipeFields& f, const std::string& key, Read read) {
    // An absent member returns before `read` runs, so the fallbacks inside the callbacks apply
    // only when the sub-object is given. An empty object {} therefore differs from leaving the key
    // out.
    if (!f.has(key)) return;
    RecipeFields member(f.value(key), f.path_of(key));
    read(member);
    member.finish();
}

// Reads the array `value` at `path`, one item at a time with `read(item, item_path)`.
template <typename Read>
auto read_items(const JsonValue& value, const std::string& path, Read read) {
    // The item type is taken from what `read` returns, so one helper serves layers, filters,
    // formants and tracks. The index in the path counts from 0: the third layer is "layers[2]".
    std::vector<decltype(read(value, path))> items;
    const auto& list = value.as_array(path);
    for (std::size_t i = 0; i < list.size(); ++i)
        items.push_back(read(list[i], path + "[" + std::to_string(i) + "]"));
    return items;
}

// The optional list `key` of `f`; empty when absent.
template <typename Read>
auto read_list(RecipeFields& f, const std::string& key, Read read) {
    // decltype does not evaluate its operand, so f.value, which throws on a missing member, is not
    // called here; only the vector type is taken from it.
    if (!f.has(key)) return decltype(read_items(f.value(key), key, read))();
    return read_items(f.value(key), f.path_of(key), read);
}

EnvelopeDesc read_adsr(const JsonValue& value, const std::string& where) {
    const auto& parts = value.as_array(where);
    if (parts.size() != 4) throw std::runtime_error(where + ": expected [attack, decay, sustain, release]");
    EnvelopeDesc e;
    e.attack = parts[0].as_number(where);
    e.decay = parts[1].as_number(where);
    e.sustain = parts[2].as_number(where);
    e.release = parts[3].as_number(where);
    if (e.attack <= 0.0 || e.release <= 0.0)
        throw std::runtime_error(where +
                                 ": attack and release must be above 0 (they keep the edges click-free)");
    return e;
}

FilterDesc read_filter(const JsonValue& value, const std::string& where) {
    static const std::map<std::string, BiquadType> types = {{"lowpass", BiquadType::lowpass},
                                                            {"highpass", BiquadType::highpass},
                                                            {"bandpass", BiquadType::bandpass},
                                                            {"notch", BiquadType::notch}};
    RecipeFields f(value, where);
    FilterDesc filter;
    filter.type = pick(types, f.text("type", "lowpass"), f.path_of("type"));
    filter.cutoff = f.curve("cutoff", 1000.0);
    filter.q = f.number("q", 0.707);
    f.finish();
    return filter;
}

// The braces fill FormantDesc by position, so its members have to stay in the order frequency, q,
// gain.
FormantDesc read_formant(const JsonValue& value, const std::string& where) {
    const auto& parts = value.as_array(where);
    if (parts.size() != 3) throw std::runtime_error(where + ": expected [frequency, q, gain]");
    return {parts[0].as_number(where), parts[1].as_number(where), parts[2].as_number(where)};
}

// Passing the field's present value as the fallback keeps those defaults in LayerDesc alone; the
// curves and the name of the wave have theirs here. An absent sub-object such as "vibrato" leaves
// its fields as LayerDesc set them.
LayerDesc read_layer(const JsonValue& value, const std::string& where) {
    RecipeFields f(value, where);
    LayerDesc layer;
    layer.waveform = read_waveform(f.text("wave", "sine"), f.path_of("wave"));
    layer.duty = f.number("duty", layer.duty);
    layer.frequency = f.number("freq", layer.frequency);
    layer.ratio = f.number("ratio", layer.ratio);
    layer.phase = f.number("phase", layer.phase);
    layer.bend = f.curve("bend", 0.0);
    layer.noise = f.number("noise", layer.noise);
    layer.amp = f.curve("amp", 1.0);
    layer.drive = f.number("drive", layer.drive);
    layer.gain = f.number("gain", layer.gain);
    layer.pan = f.number("pan", layer.pan);
    layer.start = f.number("start", layer.start);
    layer.duration = f.number("duration", layer.duration);
    if (f.has("adsr")) layer.envelope = read_adsr(f.value("adsr"), f.path_of("adsr"));
    read_member(f, "vibrato", [&](RecipeFields& v) {
        layer.vibrato_rate = v.number("rate", 5.0);
        layer.vibrato_depth = v.number("depth", 0.2);
        layer.vibrato_delay = v.number("delay", 0.0);
    });
    read_member(f, "fm", [&](RecipeFields& m) {
        layer.fm_ratio = m.number("ratio", 1.0);
        layer.fm_index = m.curve("index", 1.0);
    });
    read_member(f, "unison", [&](RecipeFields& u) {
        layer.unison = u.integer("voices", 3);
        layer.detune = u.number("detune", 15.0);
    });
    read_member(f, "tremolo", [&](RecipeFields& t) {
        layer.tremolo_rate = t.number("rate", 6.0);
        layer.tremolo_depth = t.number("depth", 0.5);
    });
    read_member(f, "scatter", [&](RecipeFields& s) {
        layer.scatter.count = s.integer("count", 1);
        layer.scatter.spread = s.number("spread", 0.0);
        layer.scatter.gain_jitter = s.number("gain_jitter", 0.0);
        layer.scatter.pitch_jitter = s.number("pitch_jitter", 0.0);
        layer.scatter.pan_jitter = s.number("pan_jitter", 0.0);
    });
    layer.filters = read_list(f, "filters", read_filter);
    layer.formants = read_list(f, "formants", read_formant);
    f.finish();
    return layer;
}

// Serves both the effect's own list and each instrument of a song. A missing "layers" already
// fails in f.value, so the test for emptiness is for a list that is present but has no items.
std::vector<LayerDesc> read_layers(const JsonValue& value, const std::string& where) {
    std::vector<LayerDesc> layers = read_items(value, where, read_layer);
    if (layers.empty()) throw std::runtime_error(where + ": at least one layer is needed");
    return layers;
}

// Naming the reverb is enough to hear it: mix falls back to 0.3 inside the object, while a recipe
// without "reverb" keeps the ReverbDesc mix of 0.0, at which add_reverb returns at once.
ReverbDesc read_reverb(RecipeFields& top) {
    ReverbDesc reverb;
    read_member(top, "reverb", [&](RecipeFields& r) {
        reverb.size = r.number("size", reverb.size);
        reverb.damping = r.number("damping", reverb.damping);
        reverb.mix = r.number("mix", 0.3);
    });
    return reverb;
}

std::string read_role(RecipeFields& f) {
    std::string role = f.text("role", "");
    if (!role.empty()) role_loudness_db(role);  // an unknown role fails here, naming it
    return role;
}

// Works on the caller's top-level reader and does not call finish, which read_recipe does once for
// both kinds.
EffectRecipe read_effect(RecipeFields& f) {
    EffectRecipe recipe;
    recipe.channels = f.integer("channels", recipe.channels);
    recipe.length = f.number("length", recipe.length);
    recipe.loop = f.boolean("loop", recipe.loop);
    recipe.loop_crossfade = f.number("crossfade", recipe.loop_crossfade);
    static const std::map<std::string, CrossfadeShape> shapes = {{"linear", CrossfadeShape::linear},
                                                                 {"power", CrossfadeShape::power}};
    recipe.crossfade_shape = pick(shapes, f.text("crossfade_shape", "power"), "crossfade_shape");
    recipe.peak_db = f.number("peak_db", recipe.peak_db);
    recipe.role = read_role(f);
    recipe.seed = static_cast<std::uint64_t>(f.integer("seed", 1));
    recipe.reverb = read_reverb(f);
    recipe.layers = read_layers(f.value("layers"), "layers");
    // Noise layers are exempt. read_song leaves this check out, because there the notes supply a
    // frequency when the layer is rendered.
    for (const LayerDesc& layer : recipe.layers)
        if (layer.waveform != Waveform::noise && layer.frequency <= 0.0)
            throw std::runtime_error("layers: every pitched layer of a sound effect needs \"freq\"");
    return recipe;
}

TrackDesc read_track(const JsonValue& value, const std::string& where) {
    RecipeFields f(value, where);
    TrackDesc track;
    track.instrument = f.text("instrument", "");
    static const std::map<std::string, TrackMode> modes = {
        {"melody", TrackMode::melody}, {"chord_tones", TrackMode::chord_tones}, {"hits", TrackMode::hits}};
    // Counting the keys catches both mistakes: none gives 0, and "melody" together with "hits"
    // gives 2. With two present the loop keeps the last in map order, but the exception stops that
    // track from being returned.
    int found = 0;
    for (const auto& [key, mode] : modes) {
        if (!f.has(key)) continue;
        ++found;
        track.mode = mode;
        track.pattern = f.text(key, "");
    }
    if (found != 1)
        throw std::runtime_error(where + ": give exactly one of \"melody\", \"chord_tones\", \"hits\"");
    track.gain = f.number("gain", track.gain);
    track.pan = f.number("pan", track.pan);
    // Here "reverb" is a plain number, the track's send level; the room itself is the object of
    // the same name at the top of the song.
    track.reverb = f.number("reverb", track.reverb);
    track.octave = f.integer("octave", track.octave);
    track.center = f.integer("center", track.center);
    track.legato = f.number("legato", track.legato);
    track.transpose = f.integer("transpose", track.transpose);
    track.steps_per_beat = f.integer("steps_per_beat", track.steps_per_beat);
    f.finish();
    return track;
}

SongRecipe read_song(RecipeFields& f) {
    SongRecipe song;
    song.tempo = f.number("tempo", song.tempo);
    song.beats_per_bar = f.integer("beats_per_bar", song.beats_per_bar);
    song.steps_per_beat = f.integer("steps_per_beat", song.steps_per_beat);
    song.swing = f.number("swing", song.swing);
    read_member(f, "humanize", [&](RecipeFields& h) {
        song.humanize_timing = h.number("timing", 0.0);
        song.humanize_velocity = h.number("velocity", 0.0);
    });
    song.chords = f.text("chords", "");
    if (f.has("phrases"))
        for (const auto& [name, text] : f.value("phrases").as_object("phrases"))
            song.phrases[name] = text.as_string("phrases." + name);
    // Each instrument is a bare list of layers under its name, and f.value makes the member
    // mandatory, unlike "phrases". Whether a track names an existing instrument is checked later,
    // in play_track.
    for (const auto& [name, layers] : f.value("instruments").as_object("instruments"))
        song.instruments[name].layers = read_layers(layers, "instruments." + name);
    song.tracks = read_list(f, "tracks", read_track);
    song.reverb = read_reverb(f);
    song.limiter.reduction_db = f.number("limit_db", 0.0);
    song.peak_db = f.number("peak_db", song.peak_db);
    song.role = read_role(f);
    song.seed = static_cast<std::uint64_t>(f.integer("seed", 1));
    return song;
}

}  // namespace

Recipe read_recipe(std::string_view json_text) {
    // `f` and the nested readers hold references into `document`, so it has to live until the last
    // read.
    const JsonValue document = parse_json(json_text);
    RecipeFields f(document, "");
    const std::string kind = f.text("kind", "effect");
    // The text is thrown away; the read marks "comment" as known, so that finish accepts it.
    f.text("comment", "");
    Recipe recipe;
    if (kind == "effect")
        recipe = read_effect(f);
    else if (kind == "music")
        recipe = read_song(f);
    else
        throw std::runtime_error("kind: \"" + kind + "\" is not effect or music");
    // With the kind's own members read, whatever is left is an error: "tempo" in an effect stops
    // here.
    f.finish();
    return recipe;
}

AudioBuffer render_recipe(const Recipe& recipe) {
    if (const auto* effect = std::get_if<EffectRecipe>(&recipe)) return render_effect(*effect);
    return render_song(std::get<SongRecipe>(recipe));
}

}  // namespace synth
