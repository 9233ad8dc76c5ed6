"""The journey's X display, spoken to in process through Xlib and XTest: a picture of the
screen takes milliseconds and a key costs no program start (a screenshot or xdotool
program takes over a hundred milliseconds each time, and a keyboard journey types
hundreds of keys)."""
import ctypes
import ctypes.util
import os
import time


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p), ("create_image", ctypes.c_void_p), ("destroy_image", ctypes.c_void_p)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_DESTROY_IMAGE = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.POINTER(_XImage))
# The modifier names a key combination may start with ("shift+Tab"), as xdotool takes them.
_MODIFIERS = {"shift": "Shift_L", "ctrl": "Control_L", "alt": "Alt_L", "super": "Super_L"}


# Linux's key codes plus 8, as the X server numbers the keys, by their US caps.
_US_KEY_CODES = dict({str(d % 10): 9 + d for d in range(1, 11)},
                     **{c: 24 + i for i, c in enumerate("qwertyuiop")},
                     **{c: 38 + i for i, c in enumerate("asdfghjkl")},
                     **{c: 52 + i for i, c in enumerate("zxcvbnm")},
                     slash=61, space=65, Return=36, Escape=9, Left=113, Right=114, F1=67, shift=50)


def _library(name):
    return ctypes.CDLL(ctypes.util.find_library(name) or "lib%s.so" % name)


class Display:
    _ALL_PLANES = ctypes.c_ulong(-1).value
    _Z_PIXMAP = 2
    _REVERT_TO_PARENT = 2

    def __init__(self):
        x = _library("X11")
        self._xtst = _library("Xtst")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XDisplayWidth.argtypes = x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XGetImage.restype = ctypes.POINTER(_XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XStringToKeysym.restype = ctypes.c_ulong
        x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x.XKeysymToKeycode.restype = ctypes.c_ubyte
        x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XkbKeycodeToKeysym.restype = ctypes.c_ulong
        x.XkbKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.c_int]
        x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self._xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self._xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self._xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                     ctypes.c_ulong]
        self._x = x
        # A window gone between finding it and focusing it is an error Xlib would end the
        # process for; the key then goes wherever the focus is, as xdotool's would.
        self._ignore_errors = _ERROR_HANDLER(lambda display, event: 0)
        x.XSetErrorHandler.restype = ctypes.c_void_p
        x.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
        x.XSetErrorHandler(self._ignore_errors)
        self._display = x.XOpenDisplay(None)
        if not self._display:
            raise RuntimeError("cannot open the display %r" % os.environ.get("DISPLAY"))
        self._root = x.XDefaultRootWindow(self._display)
        self._size = (x.XDisplayWidth(self._display, 0), x.XDisplayHeight(self._display, 0))

    # -- pictures ----------------------------------------------------------------------
    def pixels(self, box=None):
        """The pixels of the screen, or of `box` ((x, y, width, height), clipped to the
        screen), as bytes to compare."""
        x, y, width, height = box or (0, 0) + self._size
        x, y = max(0, x), max(0, y)
        width, height = min(width, self._size[0] - x), min(height, self._size[1] - y)
        if width <= 0 or height <= 0:
            return b""
        image = self._x.XGetImage(self._display, self._root, x, y, width, height, self._ALL_PLANES, self._Z_PIXMAP)
        if not image:
            return b""
        contents = image.contents
        data = ctypes.string_at(contents.data, contents.bytes_per_line * contents.height)
        _DESTROY_IMAGE(contents.destroy_image)(image)
        return data

    def still(self, timeout, before=None, change_within=0.0):
        """Waits until two pictures a moment apart are the same. With `before` (a picture
        taken before something was done), first waits up to `change_within` seconds for the
        screen to differ from it: what a key does shows a moment after it is typed. A
        spinner never stands still: after `timeout` the screen is taken as it is."""
        deadline = time.time() + timeout
        last = self.pixels()
        if before is not None:
            change_deadline = time.time() + change_within
            while last == before and time.time() < change_deadline:
                time.sleep(0.01)
                last = self.pixels()
        while True:
            time.sleep(0.03)
            now = self.pixels()
            if now == last or time.time() > deadline:
                return
            last = now

    # -- keyboard ----------------------------------------------------------------------
    def _keycodes(self, combination):
        """The key codes to hold down, in order, for "Return", "b", "question" or
        "shift+Tab": a key symbol found only on a key's shifted level adds Shift."""
        codes = []
        for part in combination.split("+"):
            name = _MODIFIERS.get(part.lower(), part)
            symbol = self._x.XStringToKeysym(name.encode())
            code = self._x.XKeysymToKeycode(self._display, symbol) if symbol else 0
            if not code:
                raise ValueError("no key for %r" % part)
            if (self._x.XkbKeycodeToKeysym(self._display, code, 0, 0) != symbol
                    and self._x.XkbKeycodeToKeysym(self._display, code, 0, 1) == symbol):
                codes.append(self._x.XKeysymToKeycode(self._display, self._x.XStringToKeysym(b"Shift_L")))
            codes.append(code)
        return codes

    def type(self, window, keys):
        """Gives `window` (an X window id, or None) the focus and types each key
        combination of `keys` on it."""
        if window:
            self._x.XSetInputFocus(self._display, int(window), self._REVERT_TO_PARENT, 0)
        for combination in keys:
            codes = self._keycodes(combination)
            for code in codes:
                self._xtst.XTestFakeKeyEvent(self._display, code, True, 0)
            for code in reversed(codes):
                self._xtst.XTestFakeKeyEvent(self._display, code, False, 0)
        self._x.XSync(self._display, False)

    def type_physical(self, window, keys):
        """As type(), with keys named as they are printed on a US keyboard ("a", "2",
        "shift+slash"): the same physical keys whatever layout the server has on, as a
        learner's fingers press them."""
        if window:
            self._x.XSetInputFocus(self._display, int(window), self._REVERT_TO_PARENT, 0)
        for combination in keys:
            codes = [_US_KEY_CODES[part] for part in combination.split("+")]
            for code in codes:
                self._xtst.XTestFakeKeyEvent(self._display, code, True, 0)
            for code in reversed(codes):
                self._xtst.XTestFakeKeyEvent(self._display, code, False, 0)
        self._x.XSync(self._display, False)

    # -- mouse -------------------------------------------------------------------------
    def click(self, x, y):
        """Moves the pointer to (`x`, `y`) on the screen and clicks the left button there."""
        self._xtst.XTestFakeMotionEvent(self._display, -1, x, y, 0)
        self._xtst.XTestFakeButtonEvent(self._display, 1, True, 0)
        self._xtst.XTestFakeButtonEvent(self._display, 1, False, 0)
        self._x.XSync(self._display, False)
