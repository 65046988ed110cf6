// The page's drawing resolution (linked with --js-library into the page's executable only): SDL sizes the
// canvas at the device pixel ratio, which on a phone of ratio 3 is nine pixels per CSS pixel to fill each
// frame. The ratio is capped at Module.maxPixelRatio (2 unless the page says otherwise), where the picture
// still looks sharp and the fill rate keeps the frame rate.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio__sig: 'd',
  emscripten_get_device_pixel_ratio: function () {
    var ratio = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
    var cap = Number(Module['maxPixelRatio']) || 2.0;
    return Math.min(ratio, Math.max(1.0, cap));
  },
});
