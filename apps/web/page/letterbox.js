// The game's 9:16 screen (origin bottom left, y up) fitted, centred, into the canvas's pixels (y down),
// with bars where the shapes differ. The same arithmetic as the desktop's letterbox.
(function (page) {
  'use strict';

  // The largest size of the shape aspectWidth x aspectHeight that fits in the window, in whole pixels.
  page.fitAspect = function (aspectWidth, aspectHeight, windowWidth, windowHeight) {
    const scale = Math.min(windowWidth / aspectWidth, windowHeight / aspectHeight);
    const width = Math.min(Math.max(1, Math.round(aspectWidth * scale)), Math.max(1, windowWidth));
    const height = Math.min(Math.max(1, Math.round(aspectHeight * scale)), Math.max(1, windowHeight));
    return { width, height };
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
