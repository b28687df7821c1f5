// Replaces emscripten's functions where the page needs its own answer (linked with --js-library).
mergeInto(LibraryManager.library, {
  // SDL sizes the canvas's backing store at its CSS size times this ratio, and reports 96 dpi times it.
  // A phone at a ratio of 3 would draw nine times the pixels of its CSS size, more than its GPU fills
  // at 60 fps: the ratio is capped so the backing store holds at most 1.5 times the pixels of
  // 1280x720, never fewer than the CSS pixels. Lengths in millimetres stay right, since dpi follows
  // the ratio.
  emscripten_get_device_pixel_ratio: function() {
    var deviceRatio = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1;
    var canvas = Module['canvas'];
    var area = canvas ? canvas.clientWidth * canvas.clientHeight : 0;
    if (!(area > 0)) return deviceRatio;
    var mostPixels = 1280 * 720 * 1.5;
    var capped = Math.max(1, Math.sqrt(mostPixels / area));
    // In 64ths, which SDL's float holds exactly: it compares the ratio on every resize.
    return capped < deviceRatio ? Math.floor(capped * 64) / 64 : deviceRatio;
  },
});
