// Paints the frame the module packs (see backends/web/draw_buffer.h) on a 2D canvas, as the desktop's
// painter does on SDL: the bars, the screen's background, then each command in order, clipped, with
// its gradient, rim and shadow. Icons are the paths of icons.json, drawn once it has arrived.
(function (page) {
  'use strict';

  const Kind = { Polygon: 0, PolygonOutline: 1, Circle: 2, CircleOutline: 3, Line: 4, RoundedRect: 5,
                 RoundedRectOutline: 6, Text: 7, Icon: 8 };
  const HEADER_FLOATS = 7;
  const COMMAND_FLOATS = 9;
  // DejaVu Sans's distance between lines, in ems.
  const LINE_SKIP = 1.164;
  const BAR_DIM = 0.55;
  const FONT_FAMILY = '"Hex Bastion Sans", "DejaVu Sans", sans-serif';
  // Titles, numbers and buttons; DejaVu stands in for any glyph the display face lacks.
  const DISPLAY_FAMILY = '"Hex Bastion Display", "Hex Bastion Sans", "DejaVu Sans", sans-serif';
  // The icons' own square, in which their paths are drawn.
  const ICON_BOX = 512;

  function channel(value) {
    return Math.round(Math.min(Math.max(value, 0), 1) * 255);
  }

  function css(r, g, b, a) {
    return 'rgba(' + channel(r) + ',' + channel(g) + ',' + channel(b) + ',' + channel(a) / 255 + ')';
  }

  page.Painter = class {
    constructor(canvas) {
      this.canvas = canvas;
      this.context = canvas.getContext('2d', { alpha: false });
      this.decoder = new TextDecoder('utf-8');
      this.box = new page.Letterbox(720, 1280, canvas.width, canvas.height);
      this.icons = new Map();
      // Set by the tests: each frame then notes the texts it painted, their sizes in canvas pixels.
      this.noteTexts = false;
      this.notedTexts = [];
      // While on, each frame's texts as painted, their boxes in canvas pixels (for the tests).
      this.recordsText = false;
      this.textBoxes = [];
    }

    // Until they are in, icons are left out.
    loadIcons(file) {
      fetch(file).then((answer) => answer.json()).then((paths) => {
        for (const id of Object.keys(paths)) this.icons.set(id, new Path2D(paths[id]));
      }).catch(() => console.warn('hexbastion: ' + file + ' did not load; icons are left out'));
    }

    // `floats` and `bytes` are the module's memory; the frame starts at float index `start`.
    paint(floats, start, count, bytes, textStart, textBytes) {
      const f = floats.subarray(start, start + count);
      this.text = bytes.subarray(textStart, textStart + textBytes);
      const ctx = this.context;
      this.box = new page.Letterbox(f[0], f[1], this.canvas.width, this.canvas.height);
      if (this.noteTexts) this.notedTexts = [];
      ctx.save();
      this.clear(f);
      this.clip = null;
      if (this.recordsText) this.textBoxes = [];
      const commands = f[6];
      let at = HEADER_FLOATS;
      for (let i = 0; i < commands && at < f.length; ++i) at = this.paintCommand(f, at);
      ctx.restore();
    }

    clear(f) {
      const ctx = this.context;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.fillStyle = css(f[2] * BAR_DIM, f[3] * BAR_DIM, f[4] * BAR_DIM, 1);
      ctx.fillRect(0, 0, this.canvas.width, this.canvas.height);
      const screen = this.box.viewport();
      ctx.fillStyle = css(f[2], f[3], f[4], 1);
      ctx.fillRect(screen.x, screen.y, screen.width, screen.height);
      this.viewport = screen;
    }

    // The command's clip (screen pixels, zero width: none) within the screen, in canvas pixels.
    clipRect(x, y, width, height) {
      let r = this.viewport;
      if (width > 0) {
        const topLeft = this.box.toWindow(x, y + height);
        const bottomRight = this.box.toWindow(x + width, y);
        const left = Math.max(r.x, Math.floor(topLeft[0]));
        const top = Math.max(r.y, Math.floor(topLeft[1]));
        const right = Math.min(r.x + r.width, Math.floor(topLeft[0]) + Math.ceil(bottomRight[0] - Math.floor(topLeft[0])));
        const bottom = Math.min(r.y + r.height, Math.floor(topLeft[1]) + Math.ceil(bottomRight[1] - Math.floor(topLeft[1])));
        r = { x: left, y: top, width: Math.max(0, right - left), height: Math.max(0, bottom - top) };
      }
      return r;
    }

    useClip(r) {
      const c = this.clip;
      if (c && c.x === r.x && c.y === r.y && c.width === r.width && c.height === r.height) return;
      const ctx = this.context;
      if (c) ctx.restore();
      ctx.save();
      ctx.beginPath();
      ctx.rect(r.x, r.y, r.width, r.height);
      ctx.clip();
      this.clip = r;
    }

    paintCommand(f, at) {
      const kind = f[at];
      const color = css(f[at + 1], f[at + 2], f[at + 3], f[at + 4]);
      const clipX = f[at + 5], clipY = f[at + 6], clipWidth = f[at + 7], clipHeight = f[at + 8];
      const p = at + COMMAND_FLOATS;
      const dressing = this.payloadEnd(f, kind, p);
      const next = dressing + 1 + f[dressing];
      this.dress = f[dressing] > 0 ? this.readDressing(f, dressing + 1, f[at + 4]) : null;
      if (clipWidth > 0 && !(clipHeight > 0)) return next;
      const clip = this.clipRect(clipX, clipY, clipWidth, clipHeight);
      if (clip.width <= 0 || clip.height <= 0) return next;
      this.useClip(clip);
      const ctx = this.context;
      const scale = this.box.scale;
      switch (kind) {
        case Kind.Polygon:
        case Kind.PolygonOutline:
          if (!this.polygonPath(f, p + 2, f[p + 1])) break;
          if (kind === Kind.Polygon) this.fill(color, this.polygonTop(f, p + 2, f[p + 1])); else this.stroke(color, f[p] * scale);
          break;
        case Kind.Circle:
        case Kind.CircleOutline: {
          const c = this.box.toWindow(f[p], f[p + 1]);
          const radius = f[p + 2] * scale;
          if (!(radius > 0)) break;
          ctx.beginPath();
          ctx.arc(c[0], c[1], radius, 0, 2 * Math.PI);
          if (kind === Kind.Circle) this.fill(color, [c[1] - radius, c[1] + radius]); else this.stroke(color, f[p + 3] * scale);
          break;
        }
        case Kind.Line: {
          const a = this.box.toWindow(f[p], f[p + 1]);
          const b = this.box.toWindow(f[p + 2], f[p + 3]);
          if (a[0] === b[0] && a[1] === b[1]) break;
          ctx.beginPath();
          ctx.moveTo(a[0], a[1]);
          ctx.lineTo(b[0], b[1]);
          this.stroke(color, f[p + 4] * scale);
          break;
        }
        case Kind.RoundedRect:
        case Kind.RoundedRectOutline:
          if (!this.roundedRectPath(f[p], f[p + 1], f[p + 2], f[p + 3], f[p + 4])) break;
          if (kind === Kind.RoundedRect) {
            const top = this.box.toWindow(f[p], f[p + 1] + f[p + 3])[1];
            this.fill(color, [top, top + f[p + 3] * scale]);
          } else {
            this.stroke(color, f[p + 5] * scale);
          }
          break;
        case Kind.Text:
          this.paintText(f, p, color, f[at + 4]);
          break;
        case Kind.Icon:
          this.paintIcon(f, p, color);
          break;
      }
      return next;
    }

    payloadEnd(f, kind, p) {
      switch (kind) {
        case Kind.Polygon:
        case Kind.PolygonOutline: return p + 2 + 2 * f[p + 1];
        case Kind.Circle:
        case Kind.CircleOutline: return p + 4;
        case Kind.Line: return p + 5;
        case Kind.RoundedRect:
        case Kind.RoundedRectOutline: return p + 6;
        case Kind.Text: return p + 7;
        default: return p + 6;
      }
    }

    // The command's colours are read unfaded: the command's alpha fades the whole of it.
    readDressing(f, d, alpha) {
      const scale = this.box.scale;
      const fade = alpha > 0 ? alpha : 1;
      const unfaded = (i) => css(f[i], f[i + 1], f[i + 2], Math.min(1, f[i + 3] / fade));
      return {
        top: f[d] > 0 ? css(f[d + 1], f[d + 2], f[d + 3], f[d + 4]) : null,
        rim: f[d + 9] > 0 && f[d + 8] > 0 ? css(f[d + 5], f[d + 6], f[d + 7], f[d + 8]) : null,
        rimWidth: f[d + 9] * scale,
        shadow: f[d + 15] > 0 ? unfaded(d + 12) : null,
        shadowOffset: f[d + 10] * scale,
        shadowBlur: f[d + 11] * scale,
        fade: Math.min(Math.max(alpha, 0), 1),
      };
    }

    // `span` is the shape's top and bottom in canvas pixels, for its gradient.
    fill(color, span) {
      const ctx = this.context;
      const dress = this.dress;
      if (!dress) {
        ctx.fillStyle = color;
        ctx.fill();
        return;
      }
      let style = color;
      if (dress.top && span) {
        style = ctx.createLinearGradient(0, span[0], 0, span[1]);
        style.addColorStop(0, dress.top);
        style.addColorStop(1, color);
      }
      ctx.save();
      if (dress.shadow) {
        ctx.shadowColor = dress.shadow;
        ctx.shadowOffsetY = dress.shadowOffset;
        ctx.shadowBlur = dress.shadowBlur;
        ctx.globalAlpha = dress.fade;
        // The shadow is cast by an opaque copy, so that a fading shape fades its shadow with it.
        ctx.fillStyle = dress.rim || 'rgba(0,0,0,1)';
        ctx.fill();
        ctx.shadowColor = 'rgba(0,0,0,0)';
        ctx.globalAlpha = 1;
      }
      ctx.fillStyle = style;
      ctx.fill();
      ctx.restore();
      if (dress.rim) this.stroke(dress.rim, dress.rimWidth);
    }

    polygonTop(f, first, count) {
      let top = Infinity, bottom = -Infinity;
      for (let i = 0; i < count; ++i) {
        const y = this.box.toWindow(f[first + 2 * i], f[first + 2 * i + 1])[1];
        if (isFinite(y)) { top = Math.min(top, y); bottom = Math.max(bottom, y); }
      }
      return top <= bottom ? [top, bottom] : null;
    }

    paintIcon(f, p, color) {
      const bytes = f[p + 5];
      if (bytes <= 0) return;
      const path = this.icons.get(this.decoder.decode(this.text.subarray(f[p + 4], f[p + 4] + bytes)));
      const scale = this.box.scale;
      const side = Math.min(f[p + 2], f[p + 3]) * scale;
      if (!path || !(side >= 1)) return;
      const centre = this.box.toWindow(f[p] + f[p + 2] / 2, f[p + 1] + f[p + 3] / 2);
      const ctx = this.context;
      const unit = side / ICON_BOX;
      const dress = this.dress;
      const draw = (style, dy, rimWidth) => {
        ctx.save();
        ctx.translate(centre[0] - side / 2, centre[1] - side / 2 + dy);
        ctx.scale(unit, unit);
        if (rimWidth > 0) {
          ctx.strokeStyle = style;
          ctx.lineWidth = 2 * rimWidth / unit;
          ctx.lineJoin = 'round';
          ctx.stroke(path);
        }
        ctx.fillStyle = style;
        ctx.fill(path);
        ctx.restore();
      };
      if (dress && dress.shadow) draw(dress.shadow, dress.shadowOffset, 0);
      if (dress && dress.rim) draw(dress.rim, 0, dress.rimWidth);
      draw(color, 0, 0);
    }

    stroke(color, width) {
      if (!(width > 0)) return;
      const ctx = this.context;
      ctx.strokeStyle = color;
      ctx.lineWidth = width;
      ctx.lineJoin = 'miter';
      // The desktop clips miters at two half-widths, so sharp tips do not spike.
      ctx.miterLimit = 2;
      ctx.lineCap = 'butt';
      ctx.stroke();
    }

    polygonPath(f, first, count) {
      const ctx = this.context;
      let drawn = 0;
      ctx.beginPath();
      for (let i = 0; i < count; ++i) {
        const x = f[first + 2 * i], y = f[first + 2 * i + 1];
        if (!isFinite(x) || !isFinite(y)) continue;
        const w = this.box.toWindow(x, y);
        if (drawn++ === 0) ctx.moveTo(w[0], w[1]); else ctx.lineTo(w[0], w[1]);
      }
      ctx.closePath();
      return drawn >= 3;
    }

    roundedRectPath(x, y, width, height, radius) {
      const scale = this.box.scale;
      const topLeft = this.box.toWindow(x, y + height);
      const w = width * scale, h = height * scale;
      if (!(w > 0) || !(h > 0)) return false;
      const r = Math.min(Math.max(radius * scale, 0), Math.min(w, h) / 2);
      const left = topLeft[0], top = topLeft[1], right = left + w, bottom = top + h;
      const ctx = this.context;
      ctx.beginPath();
      ctx.moveTo(left + r, top);
      ctx.arcTo(right, top, right, bottom, r);
      ctx.arcTo(right, bottom, left, bottom, r);
      ctx.arcTo(left, bottom, left, top, r);
      ctx.arcTo(left, top, right, top, r);
      ctx.closePath();
      return true;
    }

    paintText(f, p, color, alpha) {
      const pixels = Math.round(f[p + 2] * this.box.scale);
      if (channel(alpha) === 0 || !(pixels >= 1) || pixels > 2048) return;
      const bytes = f[p + 6];
      if (bytes <= 0) return;
      const text = this.decoder.decode(this.text.subarray(f[p + 5], f[p + 5] + bytes));
      const ctx = this.context;
      ctx.font = f[p + 4] === 1 ? 'bold ' + pixels + 'px ' + DISPLAY_FAMILY : pixels + 'px ' + FONT_FAMILY;
      ctx.fillStyle = color;
      ctx.textBaseline = 'alphabetic';
      ctx.textAlign = 'left';
      const anchor = this.box.toWindow(f[p], f[p + 1]);
      if (this.noteTexts) this.notedTexts.push({ text, pixels, x: anchor[0], y: anchor[1] });
      const lines = text.split('\n');
      let widest = 0;
      for (const line of lines) widest = Math.max(widest, ctx.measureText(line).width);
      let left = anchor[0];
      if (f[p + 3] === 1) left -= widest / 2;
      if (f[p + 3] === 2) left -= widest;
      // Whole pixels keep the glyphs as sharp as the desktop's.
      const skip = Math.round(pixels * LINE_SKIP);
      const dress = this.dress;
      const each = (paint) => {
        for (let i = 0; i < lines.length; ++i) paint(lines[i], Math.round(left), Math.round(anchor[1]) + i * skip);
      };
      if (dress && dress.shadow) {
        ctx.fillStyle = dress.shadow;
        each((line, x, y) => ctx.fillText(line, x, y + dress.shadowOffset));
      }
      if (dress && dress.rim) {
        ctx.strokeStyle = dress.rim;
        ctx.lineWidth = 2 * Math.max(1, dress.rimWidth);
        ctx.lineJoin = 'round';
        each((line, x, y) => ctx.strokeText(line, x, y));
      }
      ctx.fillStyle = color;
      each((line, x, y) => ctx.fillText(line, x, y));
      if (this.recordsText) this.recordText(text, lines, Math.round(left), Math.round(anchor[1]), skip);
    }

    recordText(text, lines, left, baseline, skip) {
      const box = { text, left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity };
      lines.forEach((line, i) => {
        if (line === '') return;
        const m = this.context.measureText(line);
        box.left = Math.min(box.left, left - m.actualBoundingBoxLeft);
        box.right = Math.max(box.right, left + m.actualBoundingBoxRight);
        box.top = Math.min(box.top, baseline + i * skip - m.actualBoundingBoxAscent);
        box.bottom = Math.max(box.bottom, baseline + i * skip + m.actualBoundingBoxDescent);
      });
      this.textBoxes.push(box);
    }
  };
})(window.HexBastionPage = window.HexBastionPage || {});
