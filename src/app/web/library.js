// JavaScript library functions the browser build links in place of emscripten's own.

mergeInto(LibraryManager.library, {
  // The canvas is drawn at the screen's pixel density up to twice its CSS size: phones of
  // three or four pixels per point would otherwise fill up to four times the pixels for a
  // picture the eye cannot tell apart, and drop frames doing it.
  emscripten_get_device_pixel_ratio: function() {
    return Math.min(window.devicePixelRatio || 1, 2);
  },
});
