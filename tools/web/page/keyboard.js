// The phone's keyboard for the program's text fields (platform/app/detail/PageKeyboard.h is the program's
// side). A touch screen shows its keyboard only for an element of the page that has the focus, so
// while the program edits a field that a finger chose, the page's hidden input lies over the field
// and holds the focus: what is typed there (a composition included) and its caret go to the field,
// and Enter, or the keyboard put away, ends the edit. With a mouse the program reads the keys itself.
Module.pageKeyboard = (function () {
  var input = document.getElementById('keyboard');
  var byTouch = false;   // the last press was a finger's (or a pen's)
  var editing = false;   // the program edits a field, and the input stands in for it
  var composing = false;
  var sent = null;       // what the program last heard of the input: [text, caret, anchor]
  var tallest = 0;       // the viewport's height while no keyboard is up
  var keyboardUp = false;

  document.addEventListener('pointerdown', function (event) { byTouch = event.pointerType !== 'mouse'; }, true);

  // The program counts in code points, the input in UTF-16 units.
  function toPoints(text, units) { return Array.from(text.slice(0, units)).length; }
  function toUnits(text, points) { return Array.from(text).slice(0, points).join('').length; }
  function viewportHeight() { return window.visualViewport ? visualViewport.height : innerHeight; }

  function place(x, y, width, height) {
    var box = Module.canvas.getBoundingClientRect();
    input.style.left = box.left + x + 'px';
    input.style.top = box.top + y + 'px';
    input.style.width = Math.max(1, width) + 'px';
    input.style.height = Math.max(1, height) + 'px';
  }

  // Without scrolling anything into view: the canvas stays where it is.
  function focus() {
    if (document.activeElement !== input) input.focus({ preventScroll: true });
  }

  function send() {
    var value = input.value, start = input.selectionStart, end = input.selectionEnd;
    var backward = input.selectionDirection === 'backward';
    var caret = toPoints(value, backward ? start : end), anchor = toPoints(value, backward ? end : start);
    if (!editing || sent && sent[0] === value && sent[1] === caret && sent[2] === anchor) return;
    sent = [value, caret, anchor];
    ccall('pageKeyboardEdited', null, ['string', 'number', 'number'], sent);
  }

  function finish() {
    if (!editing) return;
    editing = false;
    Module._pageKeyboardFinished();
    input.blur();
  }

  // A touch that ends on a field opens the keyboard from inside the touch's own handler, which some
  // phones require; the program takes the field in its next frame (edit), or the focus goes again.
  document.addEventListener('touchend', function (event) {
    var touch = event.changedTouches[0];
    if (!touch || editing || !Module._pageEditableAt) return;
    var box = Module.canvas.getBoundingClientRect();
    var x = touch.clientX - box.left, y = touch.clientY - box.top;
    if (!Module._pageEditableAt(x, y)) return;
    byTouch = true;
    place(x, y, 1, 1);
    tallest = viewportHeight();
    focus();
    setTimeout(function () { if (!editing && document.activeElement === input) input.blur(); }, 500);
  }, true);

  input.addEventListener('input', send);
  input.addEventListener('compositionstart', function () { composing = true; });
  input.addEventListener('compositionend', function () {
    composing = false;
    send();
  });
  document.addEventListener('selectionchange', function () {
    if (document.activeElement === input) send();
  });
  // The input's keys are its own: the program does not read them a second time. Tab and Escape are
  // not editing keys: they go on to the program (to the next field, the way back).
  ['keydown', 'keypress', 'keyup'].forEach(function (type) {
    input.addEventListener(type, function (event) {
      if (event.key === 'Tab' || event.key === 'Escape') return;
      event.stopPropagation();
      if (type === 'keydown' && event.key === 'Enter' && !event.isComposing) {
        event.preventDefault();
        finish();
      }
    });
  });
  input.addEventListener('blur', finish);
  // Some phones put the keyboard away and leave the focus where it was: the viewport grows back.
  (window.visualViewport || window).addEventListener('resize', function () {
    var height = viewportHeight();
    if (!editing) {
      tallest = height;
      keyboardUp = false;
    } else if (height < tallest * 0.85) {
      keyboardUp = true;
    } else if (keyboardUp && height > tallest * 0.95) {
      finish();
    }
  });
  // Nothing scrolls: a focused input is never scrolled into view.
  window.addEventListener('scroll', function () { if (scrollX || scrollY) scrollTo(0, 0); });

  return {
    // The program edits a field at (x, y) of the canvas, `width` × `height` (CSS pixels), holding
    // `text` with its caret and the selection's other end at those code points.
    edit: function (x, y, width, height, text, caret, anchor) {
      place(x, y, width, height);
      if (!editing) {
        if (!byTouch) return;
        editing = true;
        if (document.activeElement !== input) tallest = viewportHeight();
      }
      sent = [text, caret, anchor];
      // A composition under way is the phone's: the program's text follows it, not the reverse.
      if (!composing) {
        if (input.value !== text) input.value = text;
        var start = Math.min(caret, anchor), end = Math.max(caret, anchor);
        input.setSelectionRange(toUnits(text, start), toUnits(text, end), caret < anchor ? 'backward' : 'forward');
      }
      focus();
    },
    // The program edits no field any more.
    end: function () {
      if (!editing) return;
      editing = false;
      input.blur();
    },
  };
})();
