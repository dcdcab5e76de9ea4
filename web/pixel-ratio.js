// SDL sizes the canvas's backing store by the device pixel ratio. The page
// answers instead (Module.volleyPixelRatio), capped so a phone's screen keeps
// its frame rate: a ratio of 3 would draw nine pixels for every point.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    return Module.volleyPixelRatio ? Module.volleyPixelRatio() : (window.devicePixelRatio || 1);
  },
});
