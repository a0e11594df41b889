"""The web edition in headless Chromium, for the page tests and the web measurements.

Builds the web edition (scripts/build-web) or takes the one CTest's web_site built, serves its folder from 127.0.0.1 on a free port, opens it in a
headless Chromium with a fresh profile, and reads the canvas back as the screen's pixels: the checks on
the picture are made by the desktop build's shot_check (the font's glyphs, the palette), as for the window.
"""
import base64
import functools
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By  # noqa: F401  (used by the scripts)
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys  # noqa: F401  (used by the scripts)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WHITE = 15


def hex_of(text):
    """Code page 437 text (Python str of code points 0..255) as shot_check's hex."""
    return text.encode('latin-1').hex()


def build_site(build_dir, *options):
    """Builds the web edition into BUILD_DIR/web, with the native tools of the desktop build BUILD_DIR, and
    returns its site folder."""
    result = subprocess.run([os.path.join(ROOT, 'scripts', 'build-web'), os.path.join(build_dir, 'web'), *options],
                            stdout=subprocess.PIPE, text=True, env={**os.environ, 'QV_HOST_BUILD': build_dir})
    if result.returncode != 0:
        sys.exit('the web edition did not build')
    return result.stdout.strip().splitlines()[-1]


def built_site(build_dir):
    """The site folder of the web edition that CTest's web_site built into BUILD_DIR/web for the page tests."""
    site = os.path.join(build_dir, 'web', 'site')
    if not os.path.isfile(os.path.join(site, 'quorvelandrix.wasm')):
        sys.exit(f'the web edition is not built in {site}: run the page tests through CTest, whose web_site '
                 'builds it (scripts/build-web BUILD_DIR/web -DBUILD_TESTING=ON)')
    return site


def poll(read, limit=10.0):
    """Calls READ until it gives something true or LIMIT seconds have passed; returns its last answer.
    READ is called at least once, so a LIMIT of 0 reads the state as it stands."""
    deadline = time.monotonic() + limit
    while True:
        value = read()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.05)


def shown_text(driver, element_id):
    """The text of a page element while it is shown, else the empty text."""
    return driver.execute_script(
        f"const e = document.getElementById('{element_id}'); return e.hidden ? '' : e.textContent;")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    """A static server for FOLDER on a free port of 127.0.0.1; returns (server, address)."""
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f'http://127.0.0.1:{server.server_address[1]}/'


def start_chromium(flags, mobile_emulation=None):
    """Headless Chromium with an empty profile, the given command line flags and, if given, Chromium's
    emulation of a mobile device."""
    profile = tempfile.mkdtemp(prefix='qv-chromium-')
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for flag in ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 f'--user-data-dir={profile}', *flags]:
        options.add_argument(flag)
    if mobile_emulation:
        options.add_experimental_option('mobileEmulation', mobile_emulation)
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    driver.qv_profile = profile
    return driver


def open_browser(width=1400, height=1200, device_pixel_ratio=1):
    """Headless Chromium with an empty profile; WIDTH x HEIGHT device pixels."""
    return start_chromium([f'--force-device-scale-factor={device_pixel_ratio}',
                           f'--window-size={width // device_pixel_ratio},{height // device_pixel_ratio}'])


# A phone as Chromium's mobile emulation knows it: 412 x 915 CSS pixels at 2.625 device pixels each.
PHONE = (412, 915, 2.625)
PHONE_USER_AGENT = ('Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) '
                    'Chrome/120.0.0.0 Mobile Safari/537.36')


def open_phone():
    """Headless Chromium emulating a phone held upright: its screen size and pixel ratio, touch, its agent."""
    width, height, ratio = PHONE
    return start_chromium([], {'deviceMetrics': {'width': width, 'height': height, 'pixelRatio': ratio,
                                                 'touch': True},
                               'userAgent': PHONE_USER_AGENT})


def turn_phone(driver, width, height):
    """The emulated phone's screen becomes WIDTH x HEIGHT CSS pixels (turned, or shortened as when an
    on-screen keyboard takes the lower part), at the same pixel ratio; the page sees a resize."""
    landscape = width > height
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': width, 'height': height, 'deviceScaleFactor': PHONE[2], 'mobile': True,
        'screenOrientation': {'type': 'landscapePrimary' if landscape else 'portraitPrimary',
                              'angle': 90 if landscape else 0}})
    # The page lays itself out in its resize handlers, which run before the frame's animation callbacks:
    # once the window has its new size and two frames have begun, the new layout stands.
    poll(lambda: driver.execute_script('return [innerWidth, innerHeight]') == [width, height])
    driver.execute_async_script(
        'const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));')


def close_browser(driver):
    driver.quit()
    shutil.rmtree(driver.qv_profile, ignore_errors=True)


class Page:
    """One opened page of the program, with the tools of the desktop build beside it."""

    def __init__(self, driver, build_dir, output_dir):
        self.driver = driver
        self.tools = os.path.join(build_dir, 'tests', 'window')
        self.output = output_dir
        self.shot = os.path.join(output_dir, 'web-canvas.png')

    def canvas_png(self, path=None):
        """The canvas's 640x480 pixels as a PNG file (the browser's own encoder: lossless)."""
        data = self.driver.execute_script("return document.getElementById('screen').toDataURL('image/png')")
        path = path or self.shot
        with open(path, 'wb') as file:
            file.write(base64.b64decode(data.split(',', 1)[1]))
        return path

    def check(self, *checks, path=None):
        """Runs shot_check on the canvas as it stands now; returns (passed, output)."""
        picture = self.canvas_png(path)
        result = subprocess.run([os.path.join(self.tools, 'shot_check'), picture, '1', '0', '0', *map(str, checks)],
                                stdout=subprocess.PIPE)
        return result.returncode == 0, result.stdout.decode('latin-1')

    def wait_for(self, *checks, limit=10.0):
        """Waits until the canvas passes the checks; False after LIMIT seconds (0: looks once)."""
        return poll(lambda: self.check(*checks)[0], limit)

    def shows(self, text, limit=10.0):
        return self.wait_for('find', WHITE, hex_of(text), limit=limit)

    def shows_at(self, row, column, text, limit=10.0):
        return self.wait_for('text', row, column, WHITE, hex_of(text), limit=limit)

    def rows(self):
        """Every text row as the font reads it from the canvas."""
        _, output = self.check(*[item for row in range(1, 31) for item in ('read', row)])
        return [line.split(': ', 1)[1] if ': ' in line else '' for line in output.splitlines()
                if line.startswith('row ')]

    def type(self, text):
        ActionChains(self.driver).send_keys(text).perform()

    def press(self, key):
        ActionChains(self.driver).send_keys(key).perform()

    def canvas_box(self):
        return self.box_of('#screen')

    def click_pixel(self, x, y):
        """A left click in the middle of screen pixel (x, y) as the canvas shows it now."""
        left, top, width, _ = self.canvas_box()
        scale = width / 640
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(left + (x + 0.5) * scale), int(top + (y + 0.5) * scale))
        actions.pointer_action.click()
        actions.perform()

    def tap_pixel(self, x, y):
        """A tap of one finger in the middle of screen pixel (x, y), as a touch screen sends it."""
        left, top, width, _ = self.canvas_box()
        scale = width / 640
        self.tap_at(left + (x + 0.5) * scale, top + (y + 0.5) * scale)

    def tap_at(self, x, y):
        """A tap of one finger at CSS pixel (x, y) of the page."""
        point = {'x': x, 'y': y}
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [point]})
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})

    def type_on_screen_keyboard(self, text):
        """Text as an on-screen keyboard enters it: into the focused field, without key events."""
        self.driver.execute_cdp_cmd('Input.insertText', {'text': text})

    def screenshot_of_canvas(self, path):
        """The page as the browser shows it, with the canvas alone (the keys line hidden); returns the
        scale and the canvas's top-left corner in the screenshot."""
        scale, left, top = self.screenshot_as_shown(path)
        return round(scale), round(left), round(top)

    def screenshot_as_shown(self, path):
        """As screenshot_of_canvas, with the scale and the corner in device pixels as they are, decimals
        and all (a picture that fills the room)."""
        self.driver.execute_script("document.getElementById('keys').style.visibility = 'hidden'")
        ratio = self.driver.execute_script('return window.devicePixelRatio')
        left, top, width, _ = self.canvas_box()
        self.driver.save_screenshot(path)
        self.driver.execute_script("document.getElementById('keys').style.visibility = ''")
        return width * ratio / 640, left * ratio, top * ratio

    def box_of(self, selector):
        """The box of the page element that SELECTOR finds, in CSS pixels: [left, top, width, height]."""
        return self.driver.execute_script(
            "const r = document.querySelector(arguments[0]).getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height];", selector)

    def tap_element(self, selector):
        """A tap of one finger in the middle of a page element (a touch button)."""
        left, top, width, height = self.box_of(selector)
        self.tap_at(left + width / 2, top + height / 2)

    def answer(self, question, text):
        """Types TEXT and Enter once QUESTION stands on the canvas; False when it never came."""
        if not self.shows(question):
            return False
        if text:
            self.type(text)
        self.press(Keys.ENTER)
        return True


QUESTIONS = {
    'start': 'Taste *Enter* dr\x81cken, um zu starten? ',
    'latitude': 'Breitengrad + f\x81r N, - f\x81r S bis +/- 89.9 ( 47.5 )? ',
    'longitude': 'L\x84ngengrad + f\x81r O, - f\x81r W ( 8.2 )? ',
    'year': 'Jahr eingeben JJJJ (',
    'month': 'Monat eingeben MM (',
    'day': 'Tag eingeben JJ (',
    'time': 'GMT-Zeit eingeben HH:MM (21:00)? ',
    'stop': 'S eingeben f\x81r STOP, ENTER f\x81r weiter? ',
    'lines': 'Sternbilder mit Linien (J) oder ohne (N) darstellen? ',
    'choice': '56 nur Planeten? ',
    'closing': 'A eingeben f\x81r Neustart, S f\x81r andere Sternbilder, ENTER f\x81r Stop? ',
}

# The partial solar eclipse of 12 October 1996, 15:00 GMT, from 47.5 N 8.2 E, without lines, choice 0.
ECLIPSE_ANSWERS = [('start', ''), ('latitude', ''), ('longitude', ''), ('year', '1996'), ('month', '10'),
                   ('day', '12'), ('time', '15:00'), ('stop', ''), ('lines', 'N'), ('choice', '0')]
