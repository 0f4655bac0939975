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
  const pixels = (points) => (points * 96) / 72;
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

  // The client pixel under the pointer, as the form's own mouse events give it.
  function clientPoint(panel, event) {
    const box = panel.client.getBoundingClientRect();
    return [event.clientX - box.left, event.clientY - box.top];
  }

  // Mouse, pen and touch alike take and drag the points of a picture.
  function listenToPointer(id, panel) {
    const send = (kind) => (event) => {
      if (kind === 0 && event.button !== 0) return;
      const [x, y] = clientPoint(panel, event);
      if (kind === 0) panel.lines.setPointerCapture(event.pointerId);
      tell('pointer', id, kind, x, y, event.buttons & 1);
    };
    panel.lines.addEventListener('pointerdown', send(0));
    panel.lines.addEventListener('pointermove', send(1));
    panel.lines.addEventListener('pointerup', send(2));
    panel.lines.addEventListener('pointercancel', send(2));
  }

  function createPanel(id, caption, frame, pictureId) {
    const panel = { id };
    panel.root = element('section', 'form', stage);
    panel.root.setAttribute('aria-label', caption);
    panel.root.hidden = true;
    // Bordered screens and companions have a title strip; borderless screens fill their place.
    if (frame === 0 || frame === 2) {
      panel.strip = element('div', 'title-strip', panel.root);
      element('span', 'title', panel.strip).textContent = caption;
      const close = element('button', 'close', panel.strip);
      close.textContent = '\u00d7';
      close.setAttribute('aria-label', 'Close');
      close.addEventListener('click', () => tell('close', id));
    }
    panel.client = element('div', 'client', panel.root);
    panel.picture = pictures.get(pictureId).canvas;
    panel.client.appendChild(panel.picture);
    panel.lines = element('canvas', 'lines', panel.client);
    panel.controls = element('div', 'controls', panel.client);
    panel.root.addEventListener('keydown', (event) => onKey(id, event));
    panel.root.addEventListener('contextmenu', (event) => event.preventDefault());
    panel.root.addEventListener('pointerdown', () => raise(panel), true);
    listenToPointer(id, panel);
    panels.set(id, panel);
  }

  function raise(panel) { panel.root.style.zIndex = String(++topLayer); }

  function placePanel(id, left, top, width, height) {
    const panel = panels.get(id);
    const strip = panel.strip ? panel.strip.offsetHeight || 20 : 0;
    Object.assign(panel.root.style, { left: `${left}px`, top: `${top}px` });
    place(panel.client, 0, strip, width, height);
    panel.root.style.width = `${width}px`;
    panel.root.style.height = `${height + strip}px`;
    panel.lines.width = width;
    panel.lines.height = height;
  }

  function showPanel(id, shown, raiseIt) {
    const panel = panels.get(id);
    panel.root.hidden = !shown;
    if (shown && raiseIt) {
      raise(panel);
      const first = panel.controls.querySelector('button, input, textarea, [tabindex]');
      (first || panel.root).focus({ preventScroll: true });
    }
  }

  function removePanel(id) {
    panels.get(id).root.remove();
    panels.delete(id);
  }

  const cursors = ['default', 'grab', 'grabbing'];
  function setCursor(id, kind) { panels.get(id).lines.style.cursor = cursors[kind]; }

  // Keys the program hears: Esc, Space, F1 and F5 with their usual codes.
  const keys = { Escape: 27, ' ': 32, F1: 112, F5: 116 };
  function onKey(id, event) {
    const code = keys[event.key];
    if (code === undefined) return;
    // Space belongs to a focused button or box, as on the desktop, except while an animation runs.
    const onControl = event.target.closest && event.target.closest('button, input, .scroll-bar');
    if (code === 32 && onControl && !blocker.classList.contains('on')) return;
    if (tell('key', id, code)) event.preventDefault();
  }

  // Input is held back from the screens while an animation runs; Space and Esc still reach it.
  function blockInput(on) { blocker.classList.toggle('on', on); }

  function drawLineControls(id, count, data) {
    const panel = panels.get(id);
    const canvas = panel.lines;
    const context = canvas.getContext('2d');
    context.clearRect(0, 0, canvas.width, canvas.height);
    const values = HEAPF64.subarray(data >> 3, (data >> 3) + count * 6);
    for (let i = 0; i < count; i++) {
      const [x1, y1, x2, y2, color, width] = values.subarray(i * 6, i * 6 + 6);
      context.strokeStyle = css(color);
      context.lineWidth = width;
      context.beginPath();
      context.moveTo(x1, y1);
      context.lineTo(x2, y2);
      context.stroke();
    }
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
        control.node = element('textarea', 'text-box');
        control.node.readOnly = true;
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
        const along = (vertical ? moved.clientY : moved.clientX) - start;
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

  function setAccessibleName(id, name) {
    const control = controls.get(id);
    (control.input || control.node).setAttribute('aria-label', name);
  }

  function lowerControl(id) {
    const { node } = controls.get(id);
    node.parentNode.prepend(node);
  }

  function removeControl(id) {
    controls.get(id).node.remove();
    controls.delete(id);
  }

  // Pictures: each a canvas at the display's pixel density, drawn in client pixels.

  function createPicture(id) {
    const canvas = element('canvas', 'picture');
    const context = canvas.getContext('2d', { willReadFrequently: true });
    pictures.set(id, { canvas, context, ratio: 1, width: 0, height: 0 });
  }

  // What was drawn stays at the top left; the rest takes the background.
  function fitPicture(id, width, height, ratio, background) {
    const picture = pictures.get(id);
    if (picture.width === width && picture.height === height && picture.ratio === ratio) return;
    const { canvas } = picture;
    const old = picture.width && picture.height
      ? picture.context.getImageData(0, 0, canvas.width, canvas.height) : null;
    Object.assign(picture, { width, height, ratio });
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
    const { context, width, height } = pictures.get(id);
    context.fillStyle = css(color);
    context.fillRect(0, 0, width, height);
  }

  const dashes = { 1: [6, 3], 2: [1, 2], 3: [6, 3, 1, 3] };
  function pen(context, color, width, style, projector) {
    context.strokeStyle = css(color);
    context.lineWidth = width;
    const pattern = style === 2 && projector ? [0.01, 2.5 * width] : (dashes[style] || []);
    context.setLineDash(pattern.map((length) => length * (style === 2 && projector ? 1 : width)));
    context.lineCap = style === 0 || (style === 2 && projector) ? 'round' : 'butt';
    context.lineJoin = 'round';
  }

  function drawLines(id, data, count, color, width, style, projector) {
    const { context } = pictures.get(id);
    pen(context, color, width, style, projector);
    const xy = HEAPF64.subarray(data >> 3, (data >> 3) + count * 4);
    context.beginPath();
    for (let i = 0; i < count * 4; i += 4) {
      context.moveTo(xy[i], xy[i + 1]);
      context.lineTo(xy[i + 2], xy[i + 3]);
    }
    context.stroke();
  }

  function drawCircle(id, x, y, radius, color, width, style, projector, fill) {
    const { context } = pictures.get(id);
    pen(context, color, width, style, projector);
    context.beginPath();
    context.arc(x, y, radius, 0, 2 * Math.PI);
    if (fill >= 0) { context.fillStyle = css(fill); context.fill(); }
    context.stroke();
  }

  // The arc runs counter-clockwise on the screen, whose y axis points down.
  function drawArc(id, x, y, radius, start, span, toStart, toEnd, end, color, width, style, projector) {
    const { context } = pictures.get(id);
    pen(context, color, width, style, projector);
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

  function drawDot(id, x, y, color, width) {
    const { context } = pictures.get(id);
    context.fillStyle = css(color);
    context.beginPath();
    context.arc(x, y, Math.max(width, 1) / 2, 0, 2 * Math.PI);
    context.fill();
  }

  function drawSpot(id, x, y, color, across) {
    const { context } = pictures.get(id);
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
    const { context } = pictures.get(id);
    context.font = fontOf(family, points, bold, italic);
    context.fillStyle = css(color);
    context.textBaseline = 'alphabetic';
    const [, ascent] = fontBox(family, points, bold, italic, text);
    context.fillText(text, x, y + ascent);
  }

  let nextSaved = 1;
  function savePicture(id) {
    const { canvas } = pictures.get(id);
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    if (canvas.width && canvas.height) copy.getContext('2d').drawImage(canvas, 0, 0);
    saved.set(nextSaved, copy);
    return nextSaved++;
  }

  function restorePicture(id, savedId) {
    const { context, canvas } = pictures.get(id);
    const copy = saved.get(savedId);
    context.save();
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, canvas.width, canvas.height);
    if (copy.width && copy.height) context.drawImage(copy, 0, 0);
    context.restore();
  }

  // Message boxes: modal, answered by OK or Enter.
  function showMessage(id, text) {
    const dialog = element('dialog', 'message-box', document.body);
    dialog.setAttribute('aria-label', document.title);
    element('p', null, dialog).textContent = text;
    const ok = element('button', null, dialog);
    ok.textContent = 'OK';
    const answer = () => { dialog.close(); dialog.remove(); tell('answered', id); };
    ok.addEventListener('click', answer);
    dialog.addEventListener('cancel', (event) => event.preventDefault());
    dialog.showModal();
    ok.focus();
  }

  function setTimer(id, milliseconds) { setTimeout(() => tell('timer', id), milliseconds); }

  function endProgram() {
    ended = true;
    stage.replaceChildren();
    blocker.classList.remove('on');
    const notice = element('p', 'ended', stage);
    notice.textContent = 'Verantes Mirrors has ended. Reload the page to start it again.';
  }

  function start() {
    stage = document.getElementById('stage');
    blocker = element('div', 'input-blocker', document.body);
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
    fitOneLine, showControl, setAccessibleName, lowerControl, removeControl, createPicture, fitPicture, clearPicture, drawLines, drawCircle,
    drawArc, drawDot, drawSpot, fontBox, drawText, savePicture, restorePicture,
    forgetSaved: (id) => saved.delete(id), showMessage, setTimer, endProgram,
  };
})();
