// The loading screen index.html shows before any script runs, kept until the first frame: its bar
// follows the bytes of the files the first frame needs. The browser hands the bytes over unpacked while
// a compressed response's Content-Length is its size on the wire, so each file counts as the share of
// its unpacked size that has arrived (the build writes those sizes into the page) of its size on the
// wire.
(function (page) {
  'use strict';

  page.LoadingScreen = class {
    // `files`: the names of every file the bar waits for.
    constructor(element, files) {
      this.element = element;
      this.fill = element.querySelector('.loading-fill');
      this.caption = element.querySelector('.loading-caption');
      this.names = files;
      this.unpacked = page.readUnpackedSizes(document.getElementById('unpacked-sizes'));
      this.files = new Map();
      this.fraction = 0;
    }

    // Counts `response`'s body on a copy as it arrives; the caller reads the response itself.
    follow(name, response) {
      const length = Number(response.headers.get('Content-Length')) || 0;
      const coding = response.headers.get('Content-Encoding');
      const unpacked = coding && coding !== 'identity' ? this.unpacked[name] || 0 : length;
      const file = { wire: length || unpacked, share: 0 };
      this.files.set(name, file);
      this.show();
      if (!unpacked || !response.body) return;
      const reader = response.clone().body.getReader();
      let arrived = 0;
      const next = () => reader.read().then(({ done, value }) => {
        if (done) return;
        arrived += value.byteLength;
        file.share = Math.min(1, arrived / unpacked);
        this.show();
        return next();
      });
      // A download cut short is the caller's to report.
      next().catch(() => {});
    }

    finished(name) {
      const file = this.files.get(name);
      if (file) file.share = 1;
      this.show();
    }

    // Every byte is in; the module is starting the game.
    starting() {
      this.fraction = 1;
      this.draw();
      this.caption.textContent = 'Starting';
    }

    hide() {
      if (this.element.hidden) return;
      this.element.classList.add('gone');
      const remove = () => { this.element.hidden = true; };
      this.element.addEventListener('transitionend', (event) => { if (event.target === this.element) remove(); });
      // Where nothing animates, transitionend never comes.
      setTimeout(remove, 400);
    }

    // The bar moves once every file's size is known, so that it never runs back.
    show() {
      if (this.files.size < this.names.length) return;
      let wire = 0, arrived = 0;
      for (const file of this.files.values()) {
        wire += file.wire;
        arrived += file.wire * file.share;
      }
      const fraction = wire > 0 ? arrived / wire : 0;
      if (fraction <= this.fraction) return;
      this.fraction = fraction;
      this.draw();
    }

    draw() {
      this.fill.style.width = (100 * this.fraction).toFixed(1) + '%';
      this.element.setAttribute('aria-valuenow', String(Math.round(100 * this.fraction)));
    }
  };

  // {"hexbastion.wasm": 1835200, ...}; a page without them, or with a damaged list, counts the
  // compressed files whole as each one ends.
  page.readUnpackedSizes = function (element) {
    try {
      const sizes = JSON.parse(element ? element.textContent : '{}');
      return sizes && typeof sizes === 'object' ? sizes : {};
    } catch (error) {
      return {};
    }
  };
})(window.HexBastionPage = window.HexBastionPage || {});
