// The game's screen (origin bottom left, y up) placed in the canvas's pixels (y down): the whole canvas
// on a phone, else 9:16 fitted and centred, with bars where the shapes differ.
(function (page) {
  'use strict';

  // The largest size of the shape aspectWidth x aspectHeight that fits in the window, in whole pixels.
  page.fitAspect = function (aspectWidth, aspectHeight, windowWidth, windowHeight) {
    const scale = Math.min(windowWidth / aspectWidth, windowHeight / aspectHeight);
    const width = Math.min(Math.max(1, Math.round(aspectWidth * scale)), Math.max(1, windowWidth));
    const height = Math.min(Math.max(1, Math.round(aspectHeight * scale)), Math.max(1, windowHeight));
    return { width, height };
  };

  // The game's screen in the window: the whole window where it is as tall as the shape or taller (the
  // game anchors its bars to the edges), else the shape fitted in, with bars at the sides.
  page.gameScreen = function (aspectWidth, aspectHeight, windowWidth, windowHeight) {
    if (windowWidth * aspectHeight <= windowHeight * aspectWidth) {
      return { width: Math.max(1, windowWidth), height: Math.max(1, windowHeight) };
    }
    return page.fitAspect(aspectWidth, aspectHeight, windowWidth, windowHeight);
  };

  // What the notch, rounded corners and home bar take off the left, right, top and bottom edges, in
  // canvas pixels, read from an element that the page pads with the browser's safe-area insets.
  page.unsafeMargins = function (element, ratio) {
    const style = window.getComputedStyle(element);
    const inset = (side) => Math.max(0, parseFloat(style['padding' + side]) || 0) * ratio;
    return [inset('Left'), inset('Right'), inset('Top'), inset('Bottom')];
  };

  page.Letterbox = class {
    constructor(screenWidth, screenHeight, windowWidth, windowHeight) {
      this.screenHeight = screenHeight;
      this.scale = 1;
      this.left = 0;
      this.top = 0;
      this.width = 0;
      this.height = 0;
      if (!(screenWidth > 0 && screenHeight > 0 && windowWidth > 0 && windowHeight > 0)) return;
      this.scale = Math.min(windowWidth / screenWidth, windowHeight / screenHeight);
      this.width = screenWidth * this.scale;
      this.height = screenHeight * this.scale;
      // Whole-pixel offsets keep one-pixel lines on pixel boundaries.
      this.left = Math.floor((windowWidth - this.width) / 2);
      this.top = Math.floor((windowHeight - this.height) / 2);
    }

    toWindow(x, y) {
      return [this.left + x * this.scale, this.top + (this.screenHeight - y) * this.scale];
    }

    toScreen(x, y) {
      return [(x - this.left) / this.scale, this.screenHeight - (y - this.top) / this.scale];
    }

    viewport() {
      return { x: this.left, y: this.top, width: Math.round(this.width), height: Math.round(this.height) };
    }
  };
})(window.HexBastionPage = window.HexBastionPage || {});
