'use strict';

// The page as the display of the forms layer: each form a panel on the stage, each control an
// element of the page, each picture a canvas. The program's C++ drives it through the functions
// below and hears of the user through Module's verantes_* exports.
const VerantesPage = (() => {
  const panels = new Map();
  const controls = new Map();
  const pictures = new Map();
  const saved = new Map();
  let stage = null;
  let blocker = null;
  let topLayer = 10;

  let ended = false;
  // The program stops at its end by unwinding to the page, which is no error.
  const tell = (name, ...args) => {
    if (ended) return 0;
    try {
      return Module['_verantes_' + name](...args);
    } catch (thrown) {
      if (thrown !== 'unwind') throw thrown;
      return 0;
    }
  };
  const css = (color) => `rgb(${color >> 16 & 255},${color >> 8 & 255},${color & 255})`;
  // Fonts are drawn at whole pixel sizes, as the screens were designed and as the desktop draws
  // them, so that texts measure and stand alike in both editions.
  const pixels = (points) => Math.round((points * 96) / 72);
  const fontOf = (family, points, bold, italic) =>
    `${italic ? 'italic ' : ''}${bold ? 'bold ' : ''}${pixels(points)}px "${family}"`;

  function element(tag, className, parent) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    if (parent) parent.appendChild(made);
    return made;
  }

  function place(node, left, top, width, height) {
    Object.assign(node.style, {
      left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px`,
    });
  }

  // The client pixel under the pointer, as the form's own mouse events give it, however much
  // the stage is scaled to the window.
  function clientPoint(panel, event) {
    const box = panel.client.getBoundingClientRect();
    return [(event.clientX - box.left) / stageScale, (event.clientY - box.top) / stageScale];
  }

  // Mouse, pen and touch alike take and drag the points of a picture. A touch or pen held still
  // opens the picture menu, as a right click does.
  const longPress = { milliseconds: 600, reach: 8 };
  function listenToPointer(id, panel) {
    let held = null;
    let menuOpened = false;
    const letGo = () => { clearTimeout(held?.timer); held = null; };
    const send = (kind) => (event) => {
      if (kind === 0 && event.button !== 0) return;
      const [x, y] = clientPoint(panel, event);
      if (kind === 0) panel.lines.setPointerCapture(event.pointerId);
      tell('pointer', id, kind, x, y, event.buttons & 1);
    };
    panel.lines.addEventListener('pointerdown', (event) => {
      send(0)(event);
      if (event.pointerType === 'mouse' || event.button !== 0) return;
      const at = [event.clientX, event.clientY];
      held = {
        at,
        timer: setTimeout(() => {
          held = null;
          menuOpened = true;
          tell('pointer', id, 2, ...clientPoint(panel, event), 0);
          tell('picture_menu', id, ...at);
        }, longPress.milliseconds),
      };
    });
    panel.lines.addEventListener('pointermove', (event) => {
      if (held && Math.hypot(event.clientX - held.at[0], event.clientY - held.at[1]) > longPress.reach) letGo();
      send(1)(event);
    });
    for (const type of ['pointerup', 'pointercancel']) {
      panel.lines.addEventListener(type, (event) => {
        letGo();
        // The long press already let go of what it held when it opened the menu.
        if (!menuOpened) send(2)(event);
        menuOpened = false;
      });
    }
  }

  function createPanel(id, caption, frame, pictureId, closeName) {
    // Companion windows (the legend, the drawing and zoom windows) stay in front of the screens.
    const panel = { id, companion: frame >= 2 };
    panel.root = element('section', 'form', stage);
    panel.root.setAttribute('aria-label', caption);
    panel.root.hidden = true;
    // Bordered screens and companions have a title strip; borderless screens fill their place.
    if (frame === 0 || frame === 2) {
      panel.strip = element('div', 'title-strip', panel.root);
      element('span', 'title', panel.strip).textContent = caption;
      const close = element('button', 'close', panel.strip);
      close.textContent = '\u00d7';
      close.setAttribute('aria-label', closeName);
      close.addEventListener('click', () => tell('close', id));
    }
    panel.client = element('div', 'client', panel.root);
    panel.picture = pictures.get(pictureId).canvas;
    panel.client.appendChild(panel.picture);
    panel.lines = element('canvas', 'lines', panel.client);
    panel.controls = element('div', 'controls', panel.client);
    panel.root.addEventListener('keydown', (event) => onKey(id, event));
    // Where the keyboard goes back to when F6 or Esc returns it from a companion.
    panel.root.addEventListener('focusin', (event) => { panel.lastFocus = event.target; });
    panel.root.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      // The menu key and Shift+F10 open it at the picture's corner.
      const box = panel.client.getBoundingClientRect();
      const atPointer = event.clientX || event.clientY;
      tell('picture_menu', id, atPointer ? event.clientX : box.left + 20,
           atPointer ? event.clientY : box.top + 20);
    });
    panel.root.addEventListener('pointerdown', () => raise(panel), true);
    listenToPointer(id, panel);
    panels.set(id, panel);
  }

  const companionLayers = 50000;
  function raise(panel) {
    panel.root.style.zIndex = String((panel.companion ? companionLayers : 0) + ++topLayer);
  }

  function placePanel(id, left, top, width, height) {
    const panel = panels.get(id);
    const strip = panel.strip ? panel.strip.offsetHeight || 20 : 0;
    Object.assign(panel.root.style, { left: `${left}px`, top: `${top}px` });
    place(panel.client, 0, strip, width, height);
    panel.root.style.width = `${width}px`;
    panel.root.style.height = `${height + strip}px`;
    panel.lines.width = width;
    panel.lines.height = height;
    drawLineMarks(panel);
  }

  function showPanel(id, shown, raiseIt) {
    const panel = panels.get(id);
    const arriving = panel.root.hidden && shown;
    panel.root.hidden = !shown;
    if (shown && (raiseIt || (arriving && panel.companion))) raise(panel);
    // Redraws show their screen again and again; only a screen the user has just come to takes
    // the keyboard, so that it stays on the control in use. A companion leaves it where it is.
    if (arriving && raiseIt && !panel.companion) {
      const first = panel.controls.querySelector('button, input, textarea, [tabindex]');
      (first || panel.root).focus({ preventScroll: true });
    }
  }

  const shown = (node) => node && !node.closest('[hidden]');

  function focusPanel(id) {
    const panel = panels.get(id);
    const last = panel.root.contains(panel.lastFocus) ? panel.lastFocus : null;
    const target = shown(last) ? last
      : [...panel.controls.querySelectorAll('button, input, textarea, [tabindex]')].find(shown);
    (target || panel.root).focus({ preventScroll: true });
  }

  function removePanel(id) {
    panels.get(id).root.remove();
    panels.delete(id);
  }

  const cursors = ['default', 'grab', 'grabbing'];
  function setCursor(id, kind) { panels.get(id).lines.style.cursor = cursors[kind]; }

  // Keys the program hears: Esc, Space, F1, F5 and F6 with their usual codes.
  const keys = { Escape: 27, ' ': 32, F1: 112, F5: 116, F6: 117 };
  // The picture menu's keys, by its entries' numbers; P switches the projector look on any
  // keyboard, since browsers keep F5 for themselves.
  const menuKeys = { 'ctrl+c': 0, 'ctrl+s': 1, 'ctrl+p': 3, p: 4 };
  function onMenuKey(id, event) {
    const name = (event.ctrlKey || event.metaKey ? 'ctrl+' : '') + event.key.toLowerCase();
    const entry = menuKeys[name];
    if (entry === undefined || event.altKey) return false;
    // Text the reader selected in a text box is what Ctrl+C copies there.
    if (entry === 0 && String(window.getSelection())) return false;
    event.preventDefault();
    tell('picture_entry', id, entry);
    return true;
  }

  function onKey(id, event) {
    if (onMenuKey(id, event)) return;
    const code = keys[event.key];
    if (code === undefined) return;
    // Space belongs to a focused button or box, as on the desktop, except while an animation runs.
    const onControl = event.target.closest && event.target.closest('button, input, .scroll-bar');
    if (code === 32 && onControl && !blocker.classList.contains('on')) return;
    if (tell('key', id, code)) event.preventDefault();
  }

  // Input is held back from the screens while an animation runs; Space and Esc still reach it.
  function blockInput(on) { blocker.classList.toggle('on', on); }

  // One polite live region for the whole page: every announcement answers what the user just
  // did, so none should cut off what the reader is saying of the control itself. Each comes as
  // a new paragraph, so that the same words said again are heard again.
  let announcements = null;
  function announce(text) {
    const said = document.createElement('p');
    said.textContent = text;
    announcements.replaceChildren(said);
  }

  // Line controls stand above the picture; each is x1, y1, x2, y2, colour, width.
  function drawLineControls(id, count, data) {
    const panel = panels.get(id);
    panel.lineMarks = Array.from(HEAPF64.subarray(data >> 3, (data >> 3) + count * 6));
    drawLineMarks(panel);
  }

  // The panel's line controls and description follow its picture once the program's event is
  // over, before the page is painted, however often a drawing asked for it.
  function askForDrawing(id) {
    const panel = panels.get(id);
    if (panel.drawingDue) return;
    panel.drawingDue = true;
    queueMicrotask(() => {
      panel.drawingDue = false;
      if (panels.has(id)) tell('finish_drawing', id);
    });
  }

  function describePicture(id, description) {
    const { picture } = panels.get(id);
    if (picture.getAttribute('aria-label') === description) return;
    picture.setAttribute('role', 'img');
    picture.setAttribute('aria-label', description);
  }

  function eachLineControl(panel, draw) {
    const values = panel.lineMarks || [];
    for (let i = 0; i < values.length; i += 6) draw(...values.slice(i, i + 6));
  }

  function drawLineMarks(panel) {
    const canvas = panel.lines;
    const context = canvas.getContext('2d');
    context.clearRect(0, 0, canvas.width, canvas.height);
    paintLineControls(panel, context);
  }

  function paintLineControls(panel, context) {
    eachLineControl(panel, (x1, y1, x2, y2, color, width) => {
      context.strokeStyle = css(color);
      context.lineWidth = width;
      context.setLineDash([]);
      context.beginPath();
      context.moveTo(x1, y1);
      context.lineTo(x2, y2);
      context.stroke();
    });
  }

  // Controls.

  function createControl(formId, id, kind, caption, left, top, width, height) {
    const panel = panels.get(formId);
    const control = { kind, formId };
    switch (kind) {
      case 0: case 1: control.node = makeScrollBar(id, control, kind === 1); break;
      case 2: control.node = makeCheckBox(id, control, caption); break;
      case 3:
        control.node = element('button', 'button');
        control.node.textContent = caption;
        control.node.addEventListener('click', () => tell('control', id, 0));
        break;
      case 4: control.node = makeOption(id, control, caption, formId); break;
      case 5: control.node = element('div', 'label'); control.node.textContent = caption; break;
      case 6:
        // The browser keeps the caret still in a read-only box: this one takes the caret keys and
        // refuses every change instead, so that the text can be read line by line. It opens no
        // on-screen keyboard.
        control.node = element('textarea', 'text-box');
        control.node.setAttribute('aria-readonly', 'true');
        control.node.inputMode = 'none';
        control.node.addEventListener('beforeinput', (event) => event.preventDefault());
        break;
      case 7: control.node = element('div', 'shape'); break;
    }
    control.node.classList.add('control');
    panel.controls.appendChild(control.node);
    controls.set(id, control);
    placeControl(id, left, top, width, height);
  }

  function makeCheckBox(id, control, caption) {
    const box = element('label', 'check-box');
    control.input = element('input', null, box);
    control.input.type = 'checkbox';
    control.caption = element('span', null, box);
    control.caption.textContent = caption;
    control.input.addEventListener('change', () => tell('control', id, control.input.checked ? 1 : 0));
    return box;
  }

  function makeOption(id, control, caption, formId) {
    const box = element('label', 'option');
    control.input = element('input', null, box);
    control.input.type = 'radio';
    control.input.name = `options-${formId}`;
    control.caption = element('span', null, box);
    control.caption.textContent = caption;
    control.input.addEventListener('change', () => { if (control.input.checked) tell('control', id, 1); });
    return box;
  }

  // A scroll bar as the designed ones: arrows step by one, the track pages, the thumb drags,
  // and the keys do the same; holding an arrow or the track repeats.
  function makeScrollBar(id, control, vertical) {
    const bar = element('div', `scroll-bar ${vertical ? 'vertical' : 'horizontal'}`);
    bar.tabIndex = 0;
    bar.setAttribute('role', 'scrollbar');
    bar.setAttribute('aria-orientation', vertical ? 'vertical' : 'horizontal');
    const less = element('div', 'arrow less', bar);
    const track = element('div', 'track', bar);
    const thumb = element('div', 'thumb', track);
    const more = element('div', 'arrow more', bar);
    Object.assign(control, { vertical, track, thumb, min: 0, max: 100, large: 1, value: 0 });
    const setValue = (value) => {
      const low = Math.min(control.min, control.max), high = Math.max(control.min, control.max);
      value = Math.max(low, Math.min(high, Math.round(value)));
      if (value === control.value) return;
      showScrollValue(control, value);
      tell('control', id, value);
    };
    const direction = () => (control.max >= control.min ? 1 : -1);
    let repeat = null;
    const stopRepeating = () => { clearTimeout(repeat); clearInterval(repeat); repeat = null; };
    const holdDown = (step) => (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      bar.focus({ preventScroll: true });
      step(event);
      repeat = setTimeout(() => { repeat = setInterval(() => step(event), 50); }, 350);
    };
    less.addEventListener('pointerdown', holdDown(() => setValue(control.value - direction())));
    more.addEventListener('pointerdown', holdDown(() => setValue(control.value + direction())));
    track.addEventListener('pointerdown', holdDown((event) => {
      if (event.target === thumb) return;
      const box = thumb.getBoundingClientRect();
      const before = vertical ? event.clientY < box.top : event.clientX < box.left;
      const after = vertical ? event.clientY > box.bottom : event.clientX > box.right;
      if (before) setValue(control.value - control.large * direction());
      else if (after) setValue(control.value + control.large * direction());
    }));
    for (const type of ['pointerup', 'pointercancel', 'pointerleave']) {
      for (const part of [less, more, track]) part.addEventListener(type, stopRepeating);
    }
    thumb.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      event.stopPropagation();
      bar.focus({ preventScroll: true });
      thumb.setPointerCapture(event.pointerId);
      const start = vertical ? event.clientY : event.clientX;
      const from = control.value;
      const drag = (moved) => {
        const room = (vertical ? track.clientHeight - thumb.offsetHeight
                               : track.clientWidth - thumb.offsetWidth) || 1;
        const along = ((vertical ? moved.clientY : moved.clientX) - start) / stageScale;
        setValue(from + (along / room) * (control.max - control.min));
      };
      const release = () => {
        thumb.removeEventListener('pointermove', drag);
        thumb.removeEventListener('pointerup', release);
      };
      thumb.addEventListener('pointermove', drag);
      thumb.addEventListener('pointerup', release);
    });
    bar.addEventListener('keydown', (event) => {
      const steps = {
        ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1,
        PageUp: -control.large, PageDown: control.large,
      };
      if (event.key in steps) setValue(control.value + steps[event.key] * direction());
      else if (event.key === 'Home') setValue(control.min);
      else if (event.key === 'End') setValue(control.max);
      else return;
      event.preventDefault();
    });
    return bar;
  }

  function showScrollValue(control, value) {
    control.value = value;
    const span = control.max - control.min;
    const fraction = span === 0 ? 0 : (value - control.min) / span;
    // In proportion to the track, so that the thumb stands right before the bar is laid out.
    control.thumb.style[control.vertical ? 'top' : 'left'] = `calc((100% - 16px) * ${fraction})`;
    control.node.setAttribute('aria-valuenow', String(value));
  }

  function setScrollRange(id, min, max, large, value) {
    const control = controls.get(id);
    Object.assign(control, { min, max, large });
    control.node.setAttribute('aria-valuemin', String(Math.min(min, max)));
    control.node.setAttribute('aria-valuemax', String(Math.max(min, max)));
    showScrollValue(control, value);
  }

  function placeControl(id, left, top, width, height) {
    const control = controls.get(id);
    place(control.node, left, top, width, height);
    if (control.kind === 7) {
      control.node.style.setProperty('--across', `${Math.min(width, height)}px`);
    }
    if (control.kind <= 1) showScrollValue(control, control.value);
  }

  function setValue(id, value) {
    const control = controls.get(id);
    if (control.kind <= 1) showScrollValue(control, value);
    else control.input.checked = value !== 0;
  }

  function setCaption(id, caption) {
    const control = controls.get(id);
    (control.caption || control.node).textContent = caption;
  }

  function setStyle(id, family, points, bold, italic, color, background, align) {
    const { node, kind } = controls.get(id);
    if (kind === 7) {
      node.style.setProperty('--fill', css(background));
      return;
    }
    node.style.font = fontOf(family, points, bold, italic);
    if (color >= 0) node.style.color = css(color);
    node.style.background = background >= 0 ? css(background) : '';
    node.style.textAlign = ['left', 'center', 'right'][align];
  }

  // One line, its box as large as its text; the size goes back to the program.
  function fitOneLine(id) {
    const node = controls.get(id).node;
    Object.assign(node.style, { width: 'auto', height: 'auto', whiteSpace: 'pre' });
    return [Math.ceil(node.offsetWidth), Math.ceil(node.offsetHeight)];
  }

  function showControl(id, shown) { controls.get(id).node.hidden = !shown; }

  function setValueText(id, text) { controls.get(id).node.setAttribute('aria-valuetext', text); }

  function setAccessibleName(id, name) {
    const control = controls.get(id);
    (control.input || control.node).setAttribute('aria-label', name);
  }

  // Beneath the controls lowered before it, as each lowering puts a control beneath all the others,
  // without moving it in the page: screen readers read the page in its order, which is the order
  // the screen made its controls in.
  let lowest = 0;
  function lowerControl(id) { controls.get(id).node.style.zIndex = String(--lowest); }

  // What a screen reader reads a control by: its own element for a scroll bar, a button or a text
  // box, the input of a check box or an option button.
  const readElement = (control) => control.input || control.node;

  function tieLabel(labelId, controlId, tie) {
    const label = controls.get(labelId).node;
    label.id ||= `control-${labelId}`;
    const target = readElement(controls.get(controlId));
    const attribute = tie === 0 ? 'aria-labelledby' : 'aria-describedby';
    const ids = (target.getAttribute(attribute) || '').split(' ').filter(Boolean);
    if (!ids.includes(label.id)) target.setAttribute(attribute, [...ids, label.id].join(' '));
  }

  function makeHeading(id) {
    const { node } = controls.get(id);
    node.setAttribute('role', 'heading');
    node.setAttribute('aria-level', '2');
  }

  // The group stands where its first member stood; it has no box of its own, so that its members
  // stay where they are drawn.
  function groupControls(formId, name, ids) {
    const group = element('div', 'control-group');
    group.setAttribute('role', 'group');
    group.setAttribute('aria-label', name);
    const members = ids.map((id) => controls.get(id).node);
    members[0].before(group);
    group.append(...members);
  }

  function removeControl(id) {
    controls.get(id).node.remove();
    controls.delete(id);
  }

  // Pictures: each a canvas at the display's pixel density, drawn in client pixels. Each also
  // keeps its marks since it was last cleared, from which it is saved as a vector picture.

  function createPicture(id) {
    const canvas = element('canvas', 'picture');
    const context = canvas.getContext('2d', { willReadFrequently: true });
    pictures.set(id, { canvas, context, ratio: 1, width: 0, height: 0, background: 0xffffff, marks: [] });
  }

  // What was drawn stays at the top left; the rest takes the background.
  function fitPicture(id, width, height, ratio, background) {
    const picture = pictureNow(id);
    if (picture.width === width && picture.height === height && picture.ratio === ratio) return;
    const { canvas } = picture;
    const old = picture.width && picture.height
      ? picture.context.getImageData(0, 0, canvas.width, canvas.height) : null;
    Object.assign(picture, { width, height, ratio, background });
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    canvas.style.width = `${width}px`;
    canvas.style.height = `${height}px`;
    picture.context.setTransform(ratio, 0, 0, ratio, 0, 0);
    picture.context.fillStyle = css(background);
    picture.context.fillRect(0, 0, width, height);
    if (old) picture.context.putImageData(old, 0, 0);
  }

  function clearPicture(id, color) {
    const picture = pictures.get(id);
    picture.dots = null;
    const { context, width, height } = picture;
    context.fillStyle = css(color);
    context.fillRect(0, 0, width, height);
    picture.background = color;
    picture.marks = [];
  }

  // A pen's dashes and caps, the same on the canvas and in the vector picture: the projector's
  // dots are round and spaced by the width.
  const dashes = { 1: [4, 2], 2: [1, 2], 3: [4, 2, 1, 2] };
  function penShape(width, style, projector) {
    const roundDots = style === 2 && projector;
    const pattern = roundDots ? [0.01 * width, 2.5 * width] : (dashes[style] || []).map((length) => length * width);
    return { dash: pattern, cap: style === 0 || roundDots ? 'round' : 'butt' };
  }

  function pen(context, color, width, style, projector) {
    const { dash, cap } = penShape(width, style, projector);
    context.strokeStyle = css(color);
    context.lineWidth = width;
    context.setLineDash(dash);
    context.lineCap = cap;
    context.lineJoin = 'round';
  }

  // Lines and dots in plain pixels are drawn by the program, which puts them on the picture with
  // putPlainPixels; the page keeps their marks.
  function drawLines(id, data, count, color, width, style, projector, plain) {
    const { context, marks } = pictureNow(id);
    const xy = HEAPF64.subarray(data >> 3, (data >> 3) + count * 4);
    marks.push({ kind: 'lines', xy: xy.slice(), pen: [color, width, style, projector] });
    if (plain) return;
    pen(context, color, width, style, projector);
    context.beginPath();
    for (let i = 0; i < count * 4; i += 4) {
      context.moveTo(xy[i], xy[i + 1]);
      context.lineTo(xy[i + 2], xy[i + 3]);
    }
    context.stroke();
  }

  function drawCircle(id, x, y, radius, color, width, style, projector, fill) {
    const { context, marks } = pictureNow(id);
    pen(context, color, width, style, projector);
    marks.push({ kind: 'circle', x, y, radius, fill, pen: [color, width, style, projector] });
    context.beginPath();
    context.arc(x, y, radius, 0, 2 * Math.PI);
    if (fill >= 0) { context.fillStyle = css(fill); context.fill(); }
    context.stroke();
  }

  // The arc runs counter-clockwise on the screen, whose y axis points down.
  function drawArc(id, x, y, radius, start, span, toStart, toEnd, end, color, width, style, projector) {
    const { context, marks } = pictureNow(id);
    pen(context, color, width, style, projector);
    marks.push({ kind: 'arc', x, y, radius, start, span, toStart, toEnd, end, pen: [color, width, style, projector] });
    context.beginPath();
    context.arc(x, y, radius, -start, -(start + span), span > 0);
    const rim = (angle) => [x + radius * Math.cos(angle), y - radius * Math.sin(angle)];
    for (const [wanted, angle] of [[toStart, start], [toEnd, end]]) {
      if (!wanted) continue;
      context.moveTo(x, y);
      context.lineTo(...rim(angle));
    }
    context.stroke();
  }

  // A curve is thousands of dots: those of one colour in a row are filled as one path, before
  // the picture's next mark or once the program's event is over, whichever comes first.
  function drawDot(id, x, y, color, width, plain) {
    const picture = pictures.get(id);
    const radius = Math.max(width, 1) / 2;
    picture.marks.push({ kind: 'dot', x, y, color, radius });
    if (plain) return;
    if (picture.dots?.color !== color) {
      fillDots(picture);
      picture.dots = { color, path: new Path2D() };
      queueMicrotask(() => fillDots(picture));
    }
    picture.dots.path.moveTo(x + radius, y);
    picture.dots.path.arc(x, y, radius, 0, 2 * Math.PI);
  }

  function fillDots(picture) {
    if (!picture.dots) return;
    picture.context.fillStyle = css(picture.dots.color);
    picture.context.fill(picture.dots.path);
    picture.dots = null;
  }

  // The picture with every dot asked for filled in, before anything else draws on it or reads it.
  const pictureNow = (id) => {
    const picture = pictures.get(id);
    fillDots(picture);
    return picture;
  };

  // The program keeps the device pixels of a picture drawn in plain pixels, across by down, at
  // data; the picture shows those of a box of them, or they take what it shows there.
  function putPlainPixels(id, data, across, down, left, top, width, height) {
    const pixels = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, data, across * down * 4), across, down);
    pictureNow(id).context.putImageData(pixels, 0, 0, left, top, width, height);
  }

  function readPicture(id, data, across, left, top, width, height) {
    const shown = pictureNow(id).context.getImageData(left, top, width, height).data;
    for (let row = 0; row < height; row++) {
      HEAPU8.set(shown.subarray(row * width * 4, (row + 1) * width * 4), data + ((top + row) * across + left) * 4);
    }
  }

  function drawSpot(id, x, y, color, across) {
    const { context, marks } = pictureNow(id);
    marks.push({ kind: 'spot', x, y, color, radius: across / 2 });
    context.setLineDash([]);
    context.beginPath();
    context.arc(x, y, across / 2, 0, 2 * Math.PI);
    context.fillStyle = css(color);
    context.fill();
    context.strokeStyle = 'black';
    context.lineWidth = 1.5;
    context.stroke();
  }

  const measure = document.createElement('canvas').getContext('2d');
  function fontBox(family, points, bold, italic, text) {
    measure.font = fontOf(family, points, bold, italic);
    const metrics = measure.measureText(text);
    return [metrics.width, metrics.fontBoundingBoxAscent, metrics.fontBoundingBoxDescent];
  }

  function drawText(id, x, y, text, family, points, bold, italic, color) {
    const { context, marks } = pictureNow(id);
    context.font = fontOf(family, points, bold, italic);
    context.fillStyle = css(color);
    context.textBaseline = 'alphabetic';
    const [, ascent] = fontBox(family, points, bold, italic, text);
    context.fillText(text, x, y + ascent);
    marks.push({ kind: 'text', x, y: y + ascent, text, font: [family, points, bold, italic], color });
  }

  let nextSaved = 1;
  function savePicture(id) {
    const { canvas, marks, background } = pictureNow(id);
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    if (canvas.width && canvas.height) copy.getContext('2d').drawImage(canvas, 0, 0);
    saved.set(nextSaved, { copy, marks: marks.slice(), background });
    return nextSaved++;
  }

  function restorePicture(id, savedId) {
    const picture = pictures.get(id);
    picture.dots = null;
    const { context, canvas } = picture;
    const { copy, marks, background } = saved.get(savedId);
    Object.assign(picture, { marks: marks.slice(), background });
    context.save();
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, canvas.width, canvas.height);
    if (copy.width && copy.height) context.drawImage(copy, 0, 0);
    context.restore();
  }

  // The picture with its line controls and caption, as the picture menu gives it out.

  const captionFont = '13.333px "Liberation Sans", Arial, sans-serif';
  // Wrapped to the picture's width, in a band as the desktop's: 1.6 lines high, or more if the
  // caption needs them.
  function captionLines(caption, width) {
    measure.font = captionFont;
    const lines = [];
    for (const paragraph of caption.split('\n')) {
      let line = '';
      for (const word of paragraph.split(' ')) {
        const longer = line ? `${line} ${word}` : word;
        if (line && measure.measureText(longer).width > width - 8) {
          lines.push(line);
          line = word;
        } else line = longer;
      }
      lines.push(line);
    }
    const metrics = measure.measureText('Mg');
    const lineHeight = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
    return { lines, lineHeight, ascent: metrics.fontBoundingBoxAscent,
             band: lineHeight * (lines.length + 0.6) };
  }

  function captionedImage(panel, picture, caption) {
    const { width, height, ratio } = picture;
    const words = captionLines(caption, width);
    const image = document.createElement('canvas');
    image.width = Math.round(width * ratio);
    image.height = Math.round((height + words.band) * ratio);
    const context = image.getContext('2d');
    context.drawImage(picture.canvas, 0, 0);
    context.scale(ratio, ratio);
    paintLineControls(panel, context);
    context.fillStyle = 'white';
    context.fillRect(0, height, width, words.band);
    context.fillStyle = 'black';
    context.font = captionFont;
    context.textAlign = 'center';
    const top = height + (words.band - words.lines.length * words.lineHeight) / 2;
    words.lines.forEach((line, i) => context.fillText(line, width / 2, top + i * words.lineHeight + words.ascent));
    return image;
  }

  const xml = (text) => String(text).replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
  // The vector picture names the faces the page loads under their designed names, with the
  // faces a reader of the file is likely to have after them.
  const svgFamily = (family) => xml(`'${family}', ${/times/i.test(family)
    ? "'Liberation Serif', serif" : "'Liberation Sans', Arial, sans-serif"}`);
  function svgPen([color, width, style, projector]) {
    const { dash, cap } = penShape(width, style, projector);
    return `fill="none" stroke="${css(color)}" stroke-width="${width}" stroke-linecap="${cap}"` +
      ' stroke-linejoin="round"' + (dash.length ? ` stroke-dasharray="${dash.join(' ')}"` : '');
  }

  function svgArc({ x, y, radius, start, span, toStart, toEnd, end }) {
    const rim = (angle) => `${x + radius * Math.cos(angle)} ${y - radius * Math.sin(angle)}`;
    // SVG cannot draw a whole turn as one arc: it is drawn as two halves.
    const turns = Math.abs(span) >= 2 * Math.PI ? [start, start + Math.sign(span) * Math.PI, start + span]
                                                : [start, start + span];
    let path = `M ${rim(turns[0])}`;
    for (let i = 1; i < turns.length; i++) {
      const large = Math.abs(turns[i] - turns[i - 1]) > Math.PI ? 1 : 0;
      path += ` A ${radius} ${radius} 0 ${large} ${span > 0 ? 0 : 1} ${rim(turns[i])}`;
    }
    if (toStart) path += ` M ${x} ${y} L ${rim(start)}`;
    if (toEnd) path += ` M ${x} ${y} L ${rim(end)}`;
    return path;
  }

  function svgMark(mark) {
    switch (mark.kind) {
      case 'lines': {
        let path = '';
        for (let i = 0; i < mark.xy.length; i += 4) {
          path += `M${mark.xy[i]} ${mark.xy[i + 1]}L${mark.xy[i + 2]} ${mark.xy[i + 3]}`;
        }
        return `<path d="${path}" ${svgPen(mark.pen)}/>`;
      }
      case 'circle': {
        const fill = mark.fill >= 0 ? ` fill="${css(mark.fill)}"` : '';
        return `<circle cx="${mark.x}" cy="${mark.y}" r="${mark.radius}" ${svgPen(mark.pen)}${fill}/>`;
      }
      case 'arc': return `<path d="${svgArc(mark)}" ${svgPen(mark.pen)}/>`;
      case 'dot': return `<circle cx="${mark.x}" cy="${mark.y}" r="${mark.radius}" fill="${css(mark.color)}"/>`;
      case 'spot':
        return `<circle cx="${mark.x}" cy="${mark.y}" r="${mark.radius}" fill="${css(mark.color)}" stroke="black" stroke-width="1.5"/>`;
      case 'text': {
        const [family, points, bold, italic] = mark.font;
        return `<text x="${mark.x}" y="${mark.y}" font-family="${svgFamily(family)}" font-size="${pixels(points)}"` +
          `${bold ? ' font-weight="bold"' : ''}${italic ? ' font-style="italic"' : ''} fill="${css(mark.color)}"` +
          ` xml:space="preserve">${xml(mark.text)}</text>`;
      }
    }
    return '';
  }

  function svgDocument(panel, picture, title, caption) {
    const { width, height } = picture;
    const words = captionLines(caption, width);
    const all = height + words.band;
    const lineControls = [];
    eachLineControl(panel, (x1, y1, x2, y2, color, lineWidth) => lineControls.push(
      `<line x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}" stroke="${css(color)}" stroke-width="${lineWidth}"/>`));
    const top = height + (words.band - words.lines.length * words.lineHeight) / 2 + words.ascent;
    const captionText = words.lines.map((line, i) =>
      `<text x="${width / 2}" y="${top + i * words.lineHeight}" text-anchor="middle">${xml(line)}</text>`);
    return `<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${all}" viewBox="0 0 ${width} ${all}">
<title>${xml(title)}</title>
<desc>${xml(caption)}</desc>
<clipPath id="client"><rect width="${width}" height="${height}"/></clipPath>
<g clip-path="url(#client)">
<rect width="${width}" height="${height}" fill="${css(picture.background)}"/>
${picture.marks.map(svgMark).join('\n')}
${lineControls.join('\n')}
</g>
<rect y="${height}" width="${width}" height="${words.band}" fill="white"/>
<g font-family="'Liberation Sans', Arial, sans-serif" font-size="13.333" fill="black">
${captionText.join('\n')}
</g>
</svg>
`;
  }

  // A file name from the window's title, with nothing a file system could refuse.
  const fileName = (title, type) =>
    `${title.replace(/[^\p{L}\p{N}]+/gu, '-').replace(/^-|-$/g, '').toLowerCase() || 'picture'}.${type}`;

  function download(blob, name) {
    const link = element('a', null, document.body);
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  const pngOf = (image) => new Promise((done) => image.toBlob(done, 'image/png'));

  // Only the figure and its caption are printed: the print style hides the rest of the page.
  function printFigure(svg) {
    const figure = element('figure', 'print-figure', document.body);
    figure.innerHTML = svg.slice(svg.indexOf('<svg'));
    window.addEventListener('afterprint', () => figure.remove(), { once: true });
    window.print();
  }

  function outputPicture(id, pictureId, output, title, caption) {
    const panel = panels.get(id);
    const picture = pictureNow(pictureId);
    if (output === 0) {
      // The caption goes beside the image, for where a picture cannot be pasted or seen.
      const png = pngOf(captionedImage(panel, picture, caption));
      const text = new Blob([caption], { type: 'text/plain' });
      navigator.clipboard.write([new ClipboardItem({ 'image/png': png, 'text/plain': text })])
        .catch(() => tell('picture_not_copied'));
    } else if (output === 1) {
      pngOf(captionedImage(panel, picture, caption)).then((png) => download(png, fileName(title, 'png')));
    } else {
      const svg = svgDocument(panel, picture, title, caption);
      if (output === 2) download(new Blob([svg], { type: 'image/svg+xml' }), fileName(title, 'svg'));
      else printFigure(svg);
    }
  }

  // The picture menu: a list of buttons over the page, chosen by pointer, arrows and Enter.
  let openMenu = null;
  function closePictureMenu() {
    if (!openMenu) return;
    openMenu.node.remove();
    document.removeEventListener('pointerdown', openMenu.outside, true);
    openMenu.returnTo?.focus({ preventScroll: true });
    openMenu = null;
  }

  function openPictureMenu(id, x, y, texts, keyNames, enabled, checked) {
    closePictureMenu();
    const node = element('div', 'picture-menu', document.body);
    node.setAttribute('role', 'menu');
    const items = texts.map((text, entry) => {
      // Copying, saving and printing stand apart from the look and the help, as on the desktop.
      if (entry === 4 || entry === 6) element('div', 'separator', node).setAttribute('role', 'separator');
      const isSwitch = entry === 4;
      const item = element('button', 'entry', node);
      item.setAttribute('role', isSwitch ? 'menuitemcheckbox' : 'menuitem');
      if (isSwitch) item.setAttribute('aria-checked', String((checked >> entry & 1) === 1));
      item.disabled = (enabled >> entry & 1) === 0;
      element('span', 'check', item).textContent = (checked >> entry & 1) ? '\u2713' : '';
      element('span', 'text', item).textContent = text;
      element('span', 'key', item).textContent = keyNames[entry];
      item.addEventListener('click', () => { closePictureMenu(); tell('picture_entry', id, entry); });
      return item;
    });
    node.addEventListener('keydown', (event) => {
      const usable = items.filter((item) => !item.disabled);
      const at = usable.indexOf(document.activeElement);
      const step = { ArrowDown: 1, ArrowUp: -1 }[event.key];
      if (step) usable[(at + step + usable.length) % usable.length].focus();
      else if (event.key === 'Escape' || event.key === 'Tab') closePictureMenu();
      else return;
      event.preventDefault();
      event.stopPropagation();
    });
    const outside = (event) => { if (!node.contains(event.target)) closePictureMenu(); };
    document.addEventListener('pointerdown', outside, true);
    openMenu = { node, outside, returnTo: document.activeElement };
    const left = Math.min(x, innerWidth - node.offsetWidth);
    const top = Math.min(y, innerHeight - node.offsetHeight);
    Object.assign(node.style, { left: `${Math.max(0, left)}px`, top: `${Math.max(0, top)}px` });
    (items.find((item) => !item.disabled) || node).focus({ preventScroll: true });
  }

  // Message boxes: modal, answered by OK or Enter.
  function showMessage(id, text, okName) {
    const dialog = element('dialog', 'message-box', document.body);
    dialog.setAttribute('aria-label', document.title);
    element('p', null, dialog).textContent = text;
    const ok = element('button', null, dialog);
    ok.textContent = okName;
    const answer = () => { dialog.close(); dialog.remove(); tell('answered', id); };
    ok.addEventListener('click', answer);
    dialog.addEventListener('cancel', (event) => event.preventDefault());
    dialog.showModal();
    ok.focus();
  }

  function setTimer(id, milliseconds) { setTimeout(() => tell('timer', id), milliseconds); }

  function endProgram(notice) {
    ended = true;
    closePictureMenu();
    stage.replaceChildren();
    stage.style.transform = '';
    blocker.classList.remove('on');
    element('p', 'ended', stage).textContent = notice;
  }

  // The screens are laid out once, for the window the program started in; a window resized
  // later shows the same stage scaled to fit it.
  let stageScale = 1;
  let laidOutFor = null;
  function fitStage() {
    if (ended) return;
    laidOutFor ||= [innerWidth, innerHeight];
    stageScale = Math.min(innerWidth / laidOutFor[0], innerHeight / laidOutFor[1]);
    stage.style.transformOrigin = '0 0';
    stage.style.transform = stageScale === 1 ? '' : `scale(${stageScale})`;
    Object.assign(stage.style, { width: `${laidOutFor[0]}px`, height: `${laidOutFor[1]}px` });
  }

  function start() {
    stage = document.getElementById('stage');
    fitStage();
    addEventListener('resize', fitStage);
    blocker = element('div', 'input-blocker', document.body);
    // There before anything is said into it, as screen readers only follow regions they know.
    announcements = element('div', 'announcements', document.body);
    announcements.setAttribute('role', 'status');
    announcements.setAttribute('aria-live', 'polite');
    blocker.addEventListener('contextmenu', (event) => event.preventDefault());
    document.addEventListener('keydown', (event) => {
      if (!blocker.classList.contains('on')) return;
      if (event.key === ' ' || event.key === 'Escape') tell('key', 0, keys[event.key]);
      event.preventDefault();
      event.stopPropagation();
    }, true);
  }

  return {
    start, createPanel, placePanel, showPanel, removePanel, setCursor, drawLineControls,
    blockInput, createControl, placeControl, setValue, setScrollRange, setCaption, setStyle,
    fitOneLine, showControl, setAccessibleName, setValueText, lowerControl, tieLabel, makeHeading,
    groupControls, focusPanel, removeControl, createPicture, fitPicture, clearPicture, drawLines, drawCircle,
    drawArc, drawDot, putPlainPixels, readPicture, drawSpot, fontBox, drawText, savePicture, restorePicture,
    askForDrawing, describePicture, announce, forgetSaved: (id) => saved.delete(id), stageSize: () => laidOutFor, openPictureMenu, outputPicture, showMessage, setTimer,
    endProgram,
  };
})();
