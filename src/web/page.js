'use strict';
// The page around the program: sizes the canvas to the window, turns the browser's keyboard, mouse and
// touch events into the program's input and wakes the program's wait, shows the run-time error box and
// the end. The program itself (quorvelandrix.js and .wasm) draws only into its own screen. The page's
// words and the screen's size come from texts.js (qvTexts, qvScreen), written from the program's own
// tables when the site is built.
const qvPage = (() => {
  // What qv_window_command answers, as qv::WindowCommand numbers it.
  const TOGGLE_FULL_SCREEN = 1;
  const SAVE_PICTURE = 2;
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const keysLine = document.getElementById('keys');
  const typing = document.getElementById('typing');
  const errorBox = document.getElementById('error-box');
  const errorText = document.getElementById('error-text');
  let running = false;
  let wake = null;  // resumes the program's current wait for input
  let timer = 0;
  const width = qvScreen.width;  // the picture's size in pixels
  const height = qvScreen.height;

  // A text with {1}, {2}, ... replaced by the values in order; a placeholder without a value stays.
  function fillText(pattern, ...values) {
    return pattern.replace(/\{([1-9])\}/g,
                           (placeholder, n) => (n <= values.length ? String(values[n - 1]) : placeholder));
  }

  // The page's words, in the program's language.
  function fillWords() {
    document.documentElement.lang = qvTexts.lang;
    document.title = qvTexts.title;
    canvas.setAttribute('aria-label', qvTexts.title);
    for (const element of document.querySelectorAll('[data-text]')) {
      element.textContent = qvTexts[element.dataset.text];
    }
  }
  // The chart's keys as buttons (qvTexts.chartKeys, written from the program's table of them), each
  // sending its key as typed; a touch screen shows them while the program is in the chart.
  function addChartButtons() {
    const row = document.getElementById('chart-keys');
    for (const { label, key } of qvTexts.chartKeys) {
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.key = key;
      button.textContent = label;
      row.append(button);
    }
  }

  // A notice stands after the program's name in the tab's title for a few seconds, as in the window's.
  const NOTICE_MILLISECONDS = 5000;
  let noticeTimer = 0;
  let titlePart = '';  // what the program says in the title while no notice stands there

  function lastingTitle() { return titlePart ? fillText(qvTexts.notice, titlePart) : qvTexts.title; }

  // The place list's text (places.txt), loaded when a place is first asked for.
  let placeList = null;

  // How much of its size the picture may give up to keep whole pixels: where the largest whole number of
  // device pixels per picture pixel would leave more than a quarter of the free width or height unused,
  // that is, make the picture less than three quarters of the size that fits (scale 1 on a phone, or in
  // a window that just misses 2), the picture fills the space instead.
  const LEAST_SHARE_OF_WHOLE_SCALE = 0.75;
  // The narrowest column beside the picture for the keys line and the touch buttons, in CSS pixels.
  const SIDE_COLUMN = 160;

  // Device pixels per picture pixel: the largest whole number that fits, keeping every picture pixel one
  // square of the same size; else (see above, and always on a small screen) the whole space, where the
  // browser enlarges by nearest neighbour and pixels differ by a device pixel. A window smaller than the
  // picture shrinks it.
  function pictureScale(fit, small) {
    if (fit < 1) return Math.max(fit, 0.1);
    const whole = Math.floor(fit);
    return small || whole < LEAST_SHARE_OF_WHOLE_SCALE * fit ? fit : whole;
  }

  // The page's arrangement. A screen smaller than the picture at one CSS pixel per picture pixel (a
  // phone's) puts the picture at the top with the keys line and the buttons under it or, turned to
  // landscape where the picture at the whole height leaves a column free, over the whole height with
  // them beside it; any larger window centres the picture with the keys line under it.
  function chooseLayout() {
    const small = window.innerWidth < width || window.innerHeight < height;
    const beside = (window.innerWidth - SIDE_COLUMN) * height >= window.innerHeight * width;
    const layout = !small ? '' : beside ? 'side' : 'top';
    if (layout) document.body.dataset.layout = layout;
    else delete document.body.dataset.layout;
    return layout;
  }

  // The part of the page in sight, in CSS pixels: smaller than the window while an on-screen keyboard
  // covers its lower part. The page follows it, so that the whole picture, with the row being typed,
  // stays in sight above the keyboard.
  function visibleArea() {
    const view = window.visualViewport;
    if (!view) return { width: window.innerWidth, height: window.innerHeight, top: 0 };
    const height = Math.min(window.innerHeight, view.height * view.scale);
    return { width: window.innerWidth, height, top: view.scale === 1 ? view.offsetTop : 0 };
  }

  function fitCanvas() {
    const layout = chooseLayout();
    const area = visibleArea();
    const page = canvas.parentElement;
    page.style.height = area.height < window.innerHeight ? `${area.height}px` : '';
    page.style.transform = area.top ? `translateY(${area.top}px)` : '';
    const ratio = window.devicePixelRatio || 1;
    const freeWidth = (layout === 'side' ? area.width - SIDE_COLUMN : area.width) * ratio;
    const freeHeight = (layout === 'side' ? area.height : area.height - keysLine.offsetHeight - 8) * ratio;
    const fit = Math.min(freeWidth / width, freeHeight / height);
    const scale = pictureScale(fit, layout !== '');
    canvas.style.width = `${(width * scale) / ratio}px`;
    canvas.style.height = `${(height * scale) / ratio}px`;
  }

  // For the measurements: when the last input reached the program and its pictures reached the canvas.
  const times = { firstPicture: 0, lastPicture: 0, lastInput: 0 };

  // Calls the program's C function `name` with a text first; its answer comes back at once. (ccall would
  // hand back a promise instead while the program is suspended in a wait.)
  function callWithText(name, text, ...more) {
    const stack = Module.stackSave();
    try {
      return Module[`_${name}`](Module.allocateUTF8OnStack(text), ...more);
    } finally {
      Module.stackRestore(stack);
    }
  }

  function wakeProgram() {
    if (!wake) return;
    const resume = wake;
    wake = null;
    clearTimeout(timer);
    resume();
  }

  function inputArrived() {
    times.lastInput = performance.now();
    wakeProgram();
  }

  function sendKey(key) {
    if (!running || errorBox.open) return false;
    const taken = Module.ccall('qv_key', 'number', ['string'], [key]) !== 0;
    if (taken) inputArrived();
    return taken;
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  }

  // A file offered as a download under `name`.
  function offerDownload(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  // The picture as the browser's own PNG, offered as a download named after the local time.
  function savePicture() {
    const name = Module.UTF8ToString(Module._qv_picture_name());
    canvas.toBlob((blob) => offerDownload(blob, name), 'image/png');
  }

  // The picture as the program's SVG, named as the PNG would be.
  function saveSvg() {
    if (!running) return;
    const name = Module.UTF8ToString(Module._qv_picture_name()).replace(/\.png$/, '.svg');
    const svg = Module.UTF8ToString(Module._qv_svg_picture());
    if (svg) offerDownload(new Blob([svg], {type: 'image/svg+xml'}), name);
  }

  function onKeyDown(event) {
    if (!running || errorBox.open || event.isComposing) return;
    // As in the desktop window, F11 (or Alt+Enter) and F12 are the page's own: full screen, the picture.
    const command = callWithText('qv_window_command', event.key, event.altKey ? 1 : 0);
    if (command === TOGGLE_FULL_SCREEN || command === SAVE_PICTURE) {
      event.preventDefault();
      if (command === TOGGLE_FULL_SCREEN) toggleFullScreen();
      else if (event.shiftKey) saveSvg();  // Shift+F12: the same picture as the program's SVG
      else savePicture();
      return;
    }
    // Browser shortcuts with Ctrl or the command key stay the browser's (AltGr, Ctrl+Alt, still types).
    if (event.metaKey || (event.ctrlKey && !event.altKey)) return;
    // Backspace and Tab are the program's; F1 to F10 reach it and still do what the browser
    // does with them (F5 reloads).
    if (sendKey(event.key) && !/^F([1-9]|10)$/.test(event.key)) event.preventDefault();
  }

  // Mouse and touch: device pixels of the canvas; a touch counts as the left button while it lasts.
  function onPointer(event) {
    if (!running || errorBox.open) return;
    const ratio = window.devicePixelRatio || 1;
    const box = canvas.getBoundingClientRect();
    Module._qv_mouse(Math.floor((event.clientX - box.left) * ratio), Math.floor((event.clientY - box.top) * ratio),
                     Math.round(box.width * ratio), Math.round(box.height * ratio), event.buttons);
    inputArrived();
  }

  function onPointerDown(event) {
    event.preventDefault();
    if (event.pointerType === 'touch') typing.focus();  // opens the on-screen keyboard
    else canvas.focus();
    canvas.setPointerCapture(event.pointerId);
    onPointer(event);
  }

  // What an on-screen keyboard types into the hidden field (its key events often name no key).
  function onTyping(event) {
    if (event.inputType === 'insertText' && event.data) for (const character of event.data) sendKey(character);
    else if (event.inputType === 'deleteContentBackward') sendKey('Backspace');
    else if (event.inputType === 'insertLineBreak') sendKey('Enter');
    typing.value = '';
  }

  // Letters answer as in the desktop window; Enter (on the focused button) and Esc (No) are the dialog's own.
  function onErrorBoxKey(event) {
    if (event.key.length !== 1) return;
    const answer = Module._qv_error_box_answer(event.key.charCodeAt(0));
    if (answer >= 0) errorBox.close(answer ? 'yes' : 'no');
  }

  window.addEventListener('resize', fitCanvas);
  window.visualViewport?.addEventListener('resize', fitCanvas);
  window.visualViewport?.addEventListener('scroll', fitCanvas);
  document.addEventListener('keydown', onKeyDown);
  canvas.addEventListener('pointerdown', onPointerDown);
  canvas.addEventListener('pointermove', onPointer);
  canvas.addEventListener('pointerup', onPointer);
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  typing.addEventListener('input', onTyping);
  errorBox.addEventListener('keydown', onErrorBoxKey);
  addChartButtons();
  for (const button of document.querySelectorAll('#touch-keys button')) {
    button.addEventListener('pointerdown', (event) => event.preventDefault());  // the focus stays put
    button.addEventListener('click', () => sendKey(button.dataset.key));
  }
  document.getElementById('restart').addEventListener('click', () => window.location.reload());
  fillWords();
  canvas.width = width;
  canvas.height = height;
  fitCanvas();
  canvas.focus();

  return {
    times,

    showPicture(rgba) {
      context.putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length),
                                         width, height), 0, 0);
      times.lastPicture = performance.now();
      if (!times.firstPicture) times.firstPicture = times.lastPicture;
    },

    // Resolves at the next input event, or after `milliseconds` (negative: no limit).
    nextEvent(milliseconds) {
      return new Promise((resolve) => {
        wake = resolve;
        if (milliseconds >= 0) timer = setTimeout(wakeProgram, milliseconds);
      });
    },

    askContinue(number, message) {
      errorText.textContent = fillText(qvTexts.error, number, message);
      return new Promise((resolve) => {
        errorBox.addEventListener('close', () => {
          canvas.focus();
          resolve(errorBox.returnValue === 'yes');
        }, { once: true });
        errorBox.returnValue = '';  // Esc closes it with this: No
        errorBox.showModal();
      });
    },

    start() { running = true; },

    // Whether the program takes the chart's keys now: their buttons are shown meanwhile (on a touch
    // screen), and the picture makes room for them.
    offerChartKeys(offered) {
      if (offered) document.body.dataset.chart = '';
      else delete document.body.dataset.chart;
      fitCanvas();
    },

    programEnded(failed) {
      running = false;
      delete document.body.dataset.chart;
      keysLine.hidden = true;  // the line about the end takes its place
      document.getElementById('ended').hidden = false;
      document.body.dataset.ended = failed ? 'failed' : 'ended';
    },

    showNotice(text) {
      document.title = fillText(qvTexts.notice, text);
      clearTimeout(noticeTimer);
      noticeTimer = setTimeout(() => {
        noticeTimer = 0;
        document.title = lastingTitle();
      }, NOTICE_MILLISECONDS);
    },

    showTitle(text) {
      titlePart = text;
      if (!noticeTimer) document.title = lastingTitle();
    },

    // The place list's text, which the program searches as the desktop's does; '' when it cannot be had.
    async loadPlaceList() {
      if (placeList === null) {
        const response = await fetch('places.txt');
        if (!response.ok) return '';
        placeList = await response.text();
      }
      return placeList;
    },

    showMessage(text) {
      const message = document.getElementById('message');
      message.textContent = text;
      message.classList.toggle('lines', text.includes('\n'));  // the help: its own lines and columns
      message.hidden = false;
    },
  };
})();

var Module = {
  canvas: document.getElementById('screen'),
  onRuntimeInitialized: () => qvPage.start(),
  onAbort: () => qvPage.showMessage(qvTexts.notLoaded),
  arguments: [window.location.search],  // the page's parameters are the program's start options
  printErr: (text) => console.error(text),
};
