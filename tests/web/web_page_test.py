"""The web edition in headless Chromium, served from localhost: the whole way through the program, the
run-time error box on a probe page, and typed numbers read alike in both builds (under node).

    web_page_test.py BUILD_DIR

BUILD_DIR is the desktop build with the tests (shot_check, star_pixel, web_expected); the web edition is
the one CTest's web_site built into BUILD_DIR/web. The canvas must show, pixel for pixel, what the desktop build's program draws on
the in-memory screen for the same answers. Pictures go to BUILD_DIR/test-output.
"""
import base64
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_session as ps  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

failures = []


def expect(what, passed):
    print(f"{'ok' if passed else 'FAILED'}: {what}", flush=True)
    if not passed:
        failures.append(what)
    return passed


def browser_date(driver):
    """Today as the page's program reads it, MM-DD-YYYY."""
    return driver.execute_script(
        "const d = new Date(); const two = (n) => String(n).padStart(2, '0');"
        "return `${two(d.getMonth() + 1)}-${two(d.getDate())}-${d.getFullYear()}`;")


def answer_all(page, answers):
    for question, text in answers:
        shown = ps.QUESTIONS[question].encode('latin-1').decode('cp437')
        if not expect(f'the question "{shown}" is asked and answered', page.answer(ps.QUESTIONS[question], text)):
            return False
    return True


def expected_chart(driver, build_dir, output):
    """The chart of the eclipse answers as the desktop build draws it on the in-memory screen, today's date
    the browser's; its PNG's path, or None."""
    expected = os.path.join(output, 'web-expected-1996-10-12.png')
    made = subprocess.run([os.path.join(build_dir, 'tests', 'web', 'web_expected'), browser_date(driver), expected,
                           *[text for _, text in ps.ECLIPSE_ANSWERS]], stdout=subprocess.PIPE)
    return expected if expect('the desktop build draws the expected picture', made.returncode == 0) else None


def star_pixel(build_dir, constellation, name):
    """The screen pixel of a constellation's brightest star in the eclipse chart."""
    star = subprocess.run([os.path.join(build_dir, 'tests', 'window', 'star_pixel'), '47.5', '8.2', '1996', '10',
                           '12', '15', str(constellation)], stdout=subprocess.PIPE, text=True).stdout.split()
    expect(f'{name} is above the horizon (star_pixel: {star})', len(star) == 3 and star[2].lower() == name.lower())
    return (int(star[0]), int(star[1])) if len(star) == 3 else (0, 0)


def whole_way(page, build_dir, output):
    driver = page.driver
    expect('the introduction page shows its first row at column 10',
           page.shows_at(2, 10, 'Dieses Programm rechnet die Positionen der Sterne, der Planeten, '))
    left, top, width, height = page.canvas_box()
    expect(f'the canvas is enlarged by a whole number with 4:3 kept ({width}x{height})',
           width % 640 == 0 and width * 3 == height * 4)

    if not answer_all(page, ps.ECLIPSE_ANSWERS[:8]):
        return
    # A German letter through the browser: typed at the question about lines, read back from the echo.
    question = ps.QUESTIONS['lines']
    if expect('the question about lines is asked', page.shows(question)):
        page.type('\u00e4')
        expect('"\u00e4" typed in the browser arrives as code page 437 byte 84 (hex)', page.shows(question + '\x84'))
        page.press(Keys.BACKSPACE)
        page.type('N')
        expect('Backspace erases it and N takes its place', page.shows(question + 'N'))
        page.press(Keys.ENTER)
    if not answer_all(page, ps.ECLIPSE_ANSWERS[9:]):
        return

    expect('the chart with the panel and the eclipse notice is drawn',
           page.wait_for('text', 28, 2, ps.WHITE, ps.hex_of('weiter mit ESC'),
                         'text', 26, 1, ps.WHITE, ps.hex_of('Sonnenfinsternis'), limit=30))
    expected = expected_chart(driver, build_dir, output)
    if expected:
        passed, report = page.check('same', expected, path=os.path.join(output, 'web-chart-1996-10-12.png'))
        expect('the canvas equals the desktop build\'s in-memory screen pixel for pixel' +
               ('' if passed else '\n' + report), passed)
        shot = os.path.join(output, 'web-page-chart.png')
        scale, left, top = page.screenshot_of_canvas(shot)
        shown = subprocess.run([os.path.join(build_dir, 'tests', 'window', 'shot_check'), shot, str(scale), str(left),
                                str(top), 'crisp', 'same', expected], stdout=subprocess.PIPE, text=True)
        expect(f'the page shows it enlarged {scale} times, each pixel a crisp square, black around it' +
               ('' if shown.returncode == 0 else '\n' + shown.stdout), shown.returncode == 0)
    rows = page.rows()
    expect('"Abstand Sonne-Mond:0.341\u00b0" reads from the canvas',
           any('Abstand Sonne-Mond:0.341\xf8' in row for row in rows))

    deneb = star_pixel(build_dir, 43, 'Deneb')
    page.click_pixel(*deneb)
    expect(f'a mouse click on Deneb at {deneb} names Schwan/Cygnus',
           page.wait_for('text', 3, 45, ps.WHITE, ps.hex_of('Schwan/Cygnus'), limit=10))
    vega = star_pixel(build_dir, 30, 'Wega')
    page.click_pixel(*vega)
    expect(f'a click on Wega at {vega} names Leier/Lyra',
           page.wait_for('text', 3, 45, ps.WHITE, ps.hex_of('Leier/Lyra   '), limit=10))
    page.click_pixel(*deneb)
    expect('a click on Deneb names Schwan/Cygnus again before the tap',
           page.wait_for('text', 3, 45, ps.WHITE, ps.hex_of('Schwan/Cygnus'), limit=10))
    page.tap_pixel(*vega)
    expect(f'a tap on Wega on a touch screen names Leier/Lyra',
           page.wait_for('text', 3, 45, ps.WHITE, ps.hex_of('Leier/Lyra   '), limit=10))
    focused = driver.execute_script('return document.activeElement.id')
    expect(f'the tap gave the on-screen keyboard\'s text field the focus ({focused})', focused == 'typing')

    page.press(Keys.ESCAPE)
    # The closing question answered as on a tablet: the on-screen keyboard types, the page's Enter button.
    if expect('the closing question is asked', page.shows(ps.QUESTIONS['closing'])):
        page.type_on_screen_keyboard('S')
        expect('a letter from the on-screen keyboard arrives', page.shows(ps.QUESTIONS['closing'] + 'S'))
        driver.execute_script("document.querySelector('#touch-keys [data-key=Enter]').click()")
    if not answer_all(page, [('choice', '30')]):
        return
    expect('the chart of Lyra alone is drawn and names the kept click',
           page.wait_for('text', 28, 2, ps.WHITE, ps.hex_of('weiter mit ESC'),
                         'text', 3, 45, ps.WHITE, ps.hex_of('Leier/Lyra'), limit=30))
    page.canvas_png(os.path.join(output, 'web-lyra.png'))
    page.press(Keys.ESCAPE)
    if not answer_all(page, [('closing', '')]):
        return
    expect('the end notice stands on the bottom row', page.shows_at(30, 1, 'Press any key to continue'))
    page.press(Keys.SPACE)
    ended = ps.poll(lambda: ps.shown_text(driver, 'ended'))
    expect(f'a key at the end notice ends the program and the page says so ("{ended.strip()}")',
           'Das Programm ist beendet' in ended)
    expect('the program ended normally', driver.execute_script('return document.body.dataset.ended') == 'ended')
    driver.save_screenshot(os.path.join(output, 'web-page-ended.png'))


def error_box(page):
    """The run-time error box as the page's dialog: Yes goes on, No ends the program (the probe program)."""
    driver = page.driver

    def box_asks(text):
        shown = ps.poll(lambda: driver.execute_script(
            "const box = document.getElementById('error-box'); return box.open ? box.innerText : '';"))
        return text in shown and 'Continue?' in shown

    expect('the probe has drawn up to its first error', page.shows('Farbe 99'))
    expect('the error box asks "Error 5: Illegal function call", "Continue?"', box_asks('Error 5: Illegal function call'))
    page.press('x')
    expect('a key without an answer leaves the box open',
           driver.execute_script("return document.getElementById('error-box').open"))
    driver.save_screenshot(os.path.join(page.output, 'web-error-box.png'))
    driver.find_element(ps.By.CSS_SELECTOR, '#error-box button[value=yes]').click()
    expect('Yes goes on', page.shows('weiter nach Ja') and page.shows('Taste? '))
    # The canvas is painted only when the program waits with its queue empty: a key that had reached the
    # queue would stand after the question in the very picture that shows it.
    expect('the key pressed while the box was open did not reach the program', not page.shows('Taste? x', limit=0))
    page.press(Keys.ENTER)
    expect('the error box asks "Error 6: Overflow"', box_asks('Error 6: Overflow'))
    page.press('n')
    ended = ps.poll(lambda: driver.execute_script('return document.body.dataset.ended'))
    expect('N answers No, which ends the program', ended == 'ended')
    expect('and nothing after it was drawn', not page.shows('weiter nach Nein', limit=0))  # it has ended


def icons_alike(driver, build_dir):
    """The page's icons show, pixel for pixel, the desktop's icons of the same sizes (both decoded by the
    browser)."""
    for size in (32, 256):
        with open(os.path.join(build_dir, 'icons', f'{size}x{size}', 'apps', 'quorvelandrix.png'), 'rb') as file:
            desktop = 'data:image/png;base64,' + base64.b64encode(file.read()).decode()
        differing = driver.execute_async_script('''
            const [desktop, page, done] = arguments;
            const pixels = (source) => new Promise((resolve, reject) => {
              const image = new Image();
              image.onload = () => {
                const canvas = document.createElement('canvas');
                canvas.width = image.width;
                canvas.height = image.height;
                const context = canvas.getContext('2d');
                context.drawImage(image, 0, 0);
                resolve(context.getImageData(0, 0, image.width, image.height).data);
              };
              image.onerror = () => reject(source);
              image.src = source;
            });
            Promise.all([pixels(desktop), pixels(page)])
              .then(([a, b]) => done(a.length !== b.length ? -1 : a.filter((v, i) => v !== b[i]).length))
              .catch((what) => done(`${what} did not load`));''', desktop, f'icon-{size}.png')
        expect(f"the page's {size}-pixel icon is the desktop's (differing bytes: {differing})", differing == 0)


def high_density_screen(address, build_dir, output):
    """On a screen with 2 device pixels per CSS pixel the picture is enlarged by device pixels: 3 times in
    a window of 2000 x 2000 device pixels, crisp."""
    driver = ps.open_browser(2000, 2000, device_pixel_ratio=2)
    try:
        driver.get(address)
        page = ps.Page(driver, build_dir, output)
        expected = os.path.join(output, 'web-intro.png')
        if expect('the introduction page appears on a screen of pixel ratio 2', page.shows(ps.QUESTIONS['start'])):
            page.canvas_png(expected)
            shot = os.path.join(output, 'web-page-ratio-2.png')
            scale, left, top = page.screenshot_of_canvas(shot)
            shown = subprocess.run([os.path.join(build_dir, 'tests', 'window', 'shot_check'), shot, str(scale),
                                    str(left), str(top), 'crisp', 'same', expected], stdout=subprocess.PIPE, text=True)
            expect(f'it is enlarged by {scale} device pixels (3 expected), each pixel a crisp square' +
                   ('' if shown.returncode == 0 else '\n' + shown.stdout), scale == 3 and shown.returncode == 0)
    finally:
        ps.close_browser(driver)


def page_layout(driver):
    """Where the page's parts stand, in CSS pixels: the window, the canvas, the keys line, the Enter
    button, how far the page could scroll and how far it is zoomed."""
    return driver.execute_script(
        "const box = (e) => { const r = e.getBoundingClientRect();"
        "  return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height}; };"
        "const page = document.scrollingElement;"
        "return {width: innerWidth, height: innerHeight, canvas: box(document.getElementById('screen')),"
        "        keys: box(document.getElementById('keys')),"
        "        enter: box(document.querySelector('#touch-keys [data-key=Enter]')),"
        "        scroll: [page.scrollWidth - innerWidth, page.scrollHeight - innerHeight, scrollX, scrollY],"
        "        zoom: visualViewport.scale};")


def phone_layout(driver, held):
    """The page on the phone held upright (the picture at the top, as wide as the screen, the keys line and
    the buttons under it) or turned (the picture as tall as the screen, the keys line beside it)."""
    shown = page_layout(driver)
    canvas, keys, enter = shown['canvas'], shown['keys'], shown['enter']
    if held == 'upright':
        expect(f'upright, the picture fills the width ({canvas["width"]:.1f} of {shown["width"]}) from the top '
               f'({canvas["top"]:.1f})', canvas['width'] >= 0.95 * shown['width'] and canvas['top'] < 1)
        expect(f'the keys line stands under the picture ({keys["top"]:.1f} >= {canvas["bottom"]:.1f})',
               keys['top'] >= canvas['bottom'] - 0.5)
    else:
        expect(f'turned, the picture fills the height ({canvas["height"]:.1f} of {shown["height"]})',
               canvas['height'] >= 0.95 * shown['height'])
        expect(f'the keys line stands beside the picture ({keys["left"]:.1f} >= {canvas["right"]:.1f})',
               keys['left'] >= canvas['right'] - 0.5)
    expect(f'{held}, the picture keeps 4:3 ({canvas["width"]:.2f} x {canvas["height"]:.2f})',
           abs(canvas['width'] * 3 - canvas['height'] * 4) < 1)
    expect(f'{held}, the Enter button is shown on the screen, clear of the picture ({enter})',
           enter['width'] >= 40 and enter['height'] >= 30 and enter['bottom'] <= shown['height']
           and enter['right'] <= shown['width'] and (enter['top'] >= canvas['bottom'] or enter['left'] >= canvas['right']))
    expect(f'{held}, the page has nothing to scroll to and is not zoomed ({shown["scroll"]}, {shown["zoom"]})',
           all(extent <= 0 for extent in shown['scroll']) and shown['zoom'] == 1)


def chart_buttons(driver):
    """The chart's key buttons as the page shows them: each one's key, label and box (a hidden one has no
    size)."""
    return driver.execute_script(
        "return [...document.querySelectorAll('#chart-keys button')].map((b) => { const r = b.getBoundingClientRect();"
        "  return {key: b.dataset.key, label: b.textContent,"
        "          box: {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height}}; });")


def chart_buttons_layout(driver, held):
    """In the chart on the phone, the chart's keys are buttons in the room the picture leaves free: under it
    held upright, beside it turned; all of them in sight, large enough for a finger."""
    shown = page_layout(driver)
    canvas = shown['canvas']
    buttons = chart_buttons(driver)
    keys = [button['key'] for button in buttons]
    expect(f'{held}, the chart shows its keys as buttons ({[button["label"] for button in buttons]})',
           keys == ['+', '-', 'PageDown', 'PageUp', ' ', 'R', 'G', 'V'])
    clear = [button['label'] for button in buttons
             if button['box']['width'] >= 40 and button['box']['height'] >= 30
             and button['box']['bottom'] <= shown['height'] + 0.5 and button['box']['right'] <= shown['width'] + 0.5
             and (button['box']['top'] >= canvas['bottom'] - 0.5 if held == 'upright'
                  else button['box']['left'] >= canvas['right'] - 0.5)]
    expect(f'{held}, each of them stands in sight, {"under" if held == "upright" else "beside"} the picture '
           f'({len(clear)} of {len(buttons)})', buttons and len(clear) == len(buttons))


def picture_as_shown(page, build_dir, output, expected, held):
    """The screenshot of the page, read at the centres of the picture's pixels, is the program's picture."""
    shot = os.path.join(output, f'web-phone-{held}.png')
    scale, left, top = page.screenshot_as_shown(shot)
    shown = subprocess.run([os.path.join(build_dir, 'tests', 'window', 'shot_check'), shot, f'{scale:.6f}',
                            f'{left:.6f}', f'{top:.6f}', 'same', expected], stdout=subprocess.PIPE, text=True)
    expect(f'{held}, the page shows the program\'s pixels at {scale:.4f} device pixels each' +
           ('' if shown.returncode == 0 else '\n' + shown.stdout), shown.returncode == 0)


def phone(address, build_dir, output):
    """The page on a phone, in Chromium's mobile emulation: the dialogue typed on the on-screen keyboard
    with the page's Enter button, the picture filling the width held upright and the height turned, the
    program's pixels in both, a tap naming a constellation, and the row being typed in sight while the
    keyboard takes the lower part of the screen."""
    driver = ps.open_phone()
    try:
        driver.get(address)
        page = ps.Page(driver, build_dir, output)
        if not expect('the introduction page appears on the phone', page.shows(ps.QUESTIONS['start'], limit=30)):
            return
        phone_layout(driver, 'upright')
        hidden = [button['label'] for button in chart_buttons(driver) if button['box']['width'] > 0]
        expect(f'before the chart, the chart\'s key buttons are hidden ({hidden})', not hidden)
        page.tap_pixel(320, 240)  # opens the on-screen keyboard
        for question, text in ps.ECLIPSE_ANSWERS:
            asked = page.shows(ps.QUESTIONS[question])
            if asked:
                page.type_on_screen_keyboard(text)
                page.tap_element('#touch-keys [data-key=Enter]')
            shown = ps.QUESTIONS[question].encode('latin-1').decode('cp437')
            if not expect(f'on the phone, "{shown}" is answered with the on-screen keyboard and Enter', asked):
                return
        if not expect('the chart is drawn on the phone', page.wait_for('text', 28, 2, ps.WHITE,
                                                                       ps.hex_of('weiter mit ESC'), limit=30)):
            return
        expected = expected_chart(driver, build_dir, output)
        if expected:
            picture_as_shown(page, build_dir, output, expected, 'upright')
        chart_buttons_layout(driver, 'upright')
        driver.save_screenshot(os.path.join(output, 'web-phone-chart-keys.png'))
        ps.turn_phone(driver, ps.PHONE[1], ps.PHONE[0])
        ps.poll(lambda: page_layout(driver)['canvas']['height'] > page_layout(driver)['canvas']['width'] / 2)
        phone_layout(driver, 'turned')
        chart_buttons_layout(driver, 'turned')
        driver.save_screenshot(os.path.join(output, 'web-phone-chart-keys-turned.png'))
        if expected:
            picture_as_shown(page, build_dir, output, expected, 'turned')
        deneb = star_pixel(build_dir, 43, 'Deneb')
        page.tap_pixel(*deneb)
        expect(f'turned, a tap on Deneb at {deneb} names Schwan/Cygnus',
               page.wait_for('text', 3, 45, ps.WHITE, ps.hex_of('Schwan/Cygnus'), limit=10))
        ps.turn_phone(driver, *ps.PHONE[:2])
        ps.poll(lambda: page_layout(driver)['canvas']['width'] >= page_layout(driver)['width'] - 1)
        vega = star_pixel(build_dir, 30, 'Wega')
        page.tap_pixel(*vega)
        expect(f'upright again, a tap on Wega at {vega} names Leier/Lyra',
               page.wait_for('text', 3, 45, ps.WHITE, ps.hex_of('Leier/Lyra   '), limit=10))
        chart_keys_tapped(page)

        # The on-screen keyboard open: as Chromium on Android does for a page that asks for it
        # (interactive-widget=resizes-content), the window shrinks to the upper 180 CSS pixels.
        ps.turn_phone(driver, ps.PHONE[1], 180)
        # The tap goes where the Esc button stands once the page has laid itself out for the smaller window.
        ps.poll(lambda: page_layout(driver)['height'] == 180 and page_layout(driver)['canvas']['bottom'] <= 180.5)
        page.tap_element('#touch-keys [data-key=Escape]')
        closing = ps.QUESTIONS['closing']
        if expect('Esc on the page leaves the chart for the closing question', page.shows(closing)):
            shown = [button['label'] for button in chart_buttons(driver) if button['box']['width'] > 0]
            expect(f'out of the chart, its key buttons are hidden again ({shown})', not shown)
            page.type_on_screen_keyboard('S')
            typed = page.shows(closing + 'S')
            shown = page_layout(driver)
            canvas = shown['canvas']
            expect(f'with the keyboard open, the typed letter stands on the picture, wholly in sight '
                   f'({canvas["top"]:.1f}..{canvas["bottom"]:.1f} of {shown["height"]})',
                   typed and canvas['top'] >= 0 and canvas['bottom'] <= shown['height'] + 0.5)
        ps.turn_phone(driver, ps.PHONE[1], ps.PHONE[0])
        ps.poll(lambda: page_layout(driver)['height'] == ps.PHONE[0])
        # A browser whose keyboard lies over the page instead: the window keeps its size, only the visible
        # part (visualViewport) shrinks to 180 CSS pixels, at the top or panned down to the focused field.
        # Chromium cannot emulate that keyboard, so the page hears of it as such a browser tells it.
        for offset in (0, ps.PHONE[0] - 180):
            seen = driver.execute_script(
                "const real = Object.getOwnPropertyDescriptor(window, 'visualViewport');"
                "Object.defineProperty(window, 'visualViewport', {configurable: true, value: Object.assign("
                "  new EventTarget(), {width: innerWidth, height: 180, scale: 1, offsetTop: arguments[0]})});"
                "dispatchEvent(new Event('resize'));"
                "const r = document.getElementById('screen').getBoundingClientRect();"
                "const seen = [r.top, r.bottom, r.height, innerHeight];"
                "Object.defineProperty(window, 'visualViewport', real); dispatchEvent(new Event('resize'));"
                "return seen;", offset)
            expect(f'with a keyboard over the page, the picture stands wholly in the visible part from {offset} '
                   f'({seen[0]:.1f}..{seen[1]:.1f} in a window of {seen[3]})',
                   seen[0] >= offset - 0.5 and seen[1] <= offset + 180.5 and seen[2] >= 0.95 * 180)
        # A double tap beside the picture is two taps, no zoom.
        keys = page.box_of('#keys')
        page.tap_at(keys[0] + 4, keys[1] + 4)
        page.tap_at(keys[0] + 4, keys[1] + 4)
        # A zoom would begin within a second of the second tap: the page is watched that long for one.
        zoomed = ps.poll(lambda: page_layout(driver)['zoom'] != 1, 1.5)
        expect(f'a double tap does not zoom the page (zoom {page_layout(driver)["zoom"]})', not zoomed)
        errors = [entry for entry in driver.get_log('browser') if entry['level'] == 'SEVERE']
        expect(f'the phone\'s browser reported no errors {errors}', not errors)
    finally:
        ps.close_browser(driver)


def chart_keys_tapped(page):
    """The chart's buttons do what their keys do: "+" and "-" step the hour on and back, G switches to the
    precise sky and back, the space bar sets time running and stops it."""
    def panel_time():
        return page.check('read', 7)[1].strip()

    def tap(key):
        page.tap_element(f'#chart-keys [data-key="{key}"]')

    standing = panel_time()
    tap('+')
    expect(f'the "+" button steps the chart an hour on ({standing} to {panel_time()})',
           ps.poll(lambda: '16h' in panel_time()))
    tap('-')
    expect(f'the "-" button steps it back ({panel_time()})', ps.poll(lambda: panel_time() == standing))
    tap('G')
    expect('the G button switches to the precise sky, marked "genau"',
           ps.poll(lambda: 'genau' in page.check('read', 2)[1], limit=30))
    tap('G')
    expect('the G button again returns to the model',
           ps.poll(lambda: 'genau' not in page.check('read', 2)[1], limit=30))
    tap(' ')
    expect('the space bar\'s button sets time running',
           ps.poll(lambda: panel_time() != standing, limit=2.0))
    tap(' ')
    expect('and stops it again', ps.poll(lambda: page.driver.title == 'Quorvelandrix \u2013 Die Zeit steht'))


# Windows of a desktop (CSS width, height, device pixel ratio) and how the picture stands in them: a whole
# number of device pixels per picture pixel, or filling the room where the largest whole number would
# leave more than a quarter of it unused.
WINDOW_SIZES = [
    ((1400, 1200, 1), 2),         # 2 of a possible 2.19
    ((1000, 1000, 2), 3),         # 3 of 3.13
    ((700, 600, 1), 1),           # 1 of 1.09
    ((1300, 1020, 1), 2),         # 2 of 2.03
    ((1200, 900, 1), 'height'),   # 1 of 1.82: fills the height above the keys line
    ((1400, 700, 1), 'height'),   # 1 of 1.36 (the keys line, F, N, M and D among its keys, in two lines)
    ((1024, 900, 1), 'width'),    # 1 of 1.6: fills the width
    ((1400, 700, 2), 'height'),   # 2 of 2.7 (the keys line in two lines)
    ((600, 540, 1), 'width'),     # narrower than the picture: shrunk to the width, the keys line under it
]


def window_sizes(address, build_dir, output):
    driver = ps.open_browser()
    try:
        driver.get(address)
        page = ps.Page(driver, build_dir, output)
        if not expect('the introduction page appears', page.shows(ps.QUESTIONS['start'], limit=30)):
            return
        for (width, height, ratio), stands in WINDOW_SIZES:
            driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': width, 'height': height, 'deviceScaleFactor': ratio, 'mobile': False})
            ps.poll(lambda: page_layout(driver)['width'] == width, 5)

            def standing():
                shown = page_layout(driver)
                canvas = shown['canvas']
                scale = canvas['width'] * ratio / 640
                if stands == 'width':
                    fits = abs(canvas['width'] - width) < 1
                elif stands == 'height':
                    fits = abs(canvas['height'] - (height - shown['keys']['height'] - 8)) < 1
                else:
                    fits = scale == stands
                return fits and abs(canvas['width'] * 3 - canvas['height'] * 4) < 1, scale, canvas

            # The page lays itself out again once the browser has told it the new size, which a busy
            # machine may take a moment to do.
            ps.poll(lambda: standing()[0], 10)
            fits, scale, canvas = standing()
            expect(f'in a window of {width} x {height} at pixel ratio {ratio} the picture stands '
                   f'{"at scale " + str(stands) if isinstance(stands, int) else "filling the " + stands} '
                   f'(scale {scale:.3f}, {canvas["width"]:.1f} x {canvas["height"]:.1f})', fits)
    finally:
        ps.close_browser(driver)


def address_parameters(driver, address, build_dir, output):
    """The page's parameters are the command line's options: a sky by link, and a bad one refused."""
    page = ps.Page(driver, build_dir, output)
    driver.get(address + '?lat=47.5&lon=8.2&date=1996-10-12&time=15:00&constellation=0')
    if expect('a link with the observation draws its chart at once',
              page.wait_for('text', 28, 2, ps.WHITE, ps.hex_of('weiter mit ESC'), limit=30)):
        expected = os.path.join(output, 'web-expected-1996-10-12.png')
        passed, report = page.check('same', expected, path=os.path.join(output, 'web-link-1996-10-12.png'))
        expect("it is the dialogue's chart, pixel for pixel" + ('' if passed else '\n' + report), passed)
        # F12 offers the picture as a PNG download: the very picture of the screen.
        downloads = tempfile.mkdtemp(prefix='qv-downloads-')
        driver.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': downloads})
        page.press(Keys.F12)
        saved = ps.poll(lambda: [f for f in os.listdir(downloads)
                                 if f.startswith('quorvelandrix-') and f.endswith('.png')])
        if expect(f'F12 offers the picture as a download ({saved})', len(saved) == 1):
            shown = subprocess.run([os.path.join(build_dir, 'tests', 'window', 'shot_check'),
                                    os.path.join(downloads, saved[0]), '1', '0', '0', 'same', expected],
                                   stdout=subprocess.PIPE, text=True)
            expect('the downloaded PNG is the screen, pixel for pixel' +
                   ('' if shown.returncode == 0 else '\n' + shown.stdout), shown.returncode == 0)
        shutil.rmtree(downloads, ignore_errors=True)
        # F11 switches full screen on and off.
        page.press(Keys.F11)
        on = ps.poll(lambda: driver.execute_script('return document.fullscreenElement !== null'))
        page.press(Keys.F11)
        off = ps.poll(lambda: driver.execute_script('return document.fullscreenElement === null'))
        expect(f'F11 switches the page to full screen ({on}) and back ({off})', on and off)
        # The time steps of the chart, with the desktop's keys: Page Down a day later, "+" an hour later.
        page.press(Keys.PAGE_DOWN)
        expect('Page Down steps a day on', page.shows('Datum:13.10. 1996', limit=30))
        page.type('+')
        expect('"+" steps an hour on', page.shows("Zeit:16h 0' GMT", limit=30))
        page.press(Keys.PAGE_UP)
        expect('Page Up steps a day back', page.shows('Datum:12.10. 1996', limit=30))
        running_time(page)
    refused_alike(driver, address, [
            ('?lat=99&lon=8.2', 'a bad parameter shows its German message', '--lat'),
            ('?lat=&lon=8.2', 'an empty value is refused by its own option', 'nicht \u201e\u201c'),
            ('?png=x.png', 'an option only the command line can do is refused by name',
             '--png gibt es nur auf der Kommandozeile'),
            ('?foo=1', 'an unknown parameter is named as unknown', 'unbekannte Option \u201e--foo\u201c'),
            ('?help', '?help shows the help', 'Aufruf: quorvelandrix')])


def refused_alike(driver, address, cases):
    """Each address (query, what, words) opens the page on a refusal whose message holds the words."""
    for query, what, shown in cases:
        driver.get(address + query)
        message = ps.poll(lambda: ps.shown_text(driver, 'message'), limit=30)
        expect(f'{query}: {what} on the page ("{message[:90]}")', shown in message)


def desktop_chart(build_dir, query, path, *extra):
    """The desktop program's chart for a page address's options (name=value&...) as the PNG PATH."""
    options = ['--' + urllib.parse.unquote_plus(part) for part in query.split('&')]
    program = os.path.join(build_dir, 'src', 'quorvelandrix')
    return subprocess.run([program, *options, *extra, '--constellation=0', f'--png={path}']).returncode == 0


def page_draws(page, expected, what):
    """The page's canvas becomes the picture EXPECTED, pixel for pixel: the page draws in its own time, so
    the comparison is repeated until it holds or the limit passes."""
    passed = ps.poll(lambda: page.check('same', expected)[0], limit=30)
    expect(what + ('' if passed else '\n' + page.check('same', expected)[1]), passed)


def zone_cases():
    """The table of local clock times (tests/support/zone_cases.txt) the desktop is held to too: rows of
    zone, local date, local time ('' for a date alone) and outcome (found, skipped, uncounted)."""
    rows = []
    with open(os.path.join(os.path.dirname(__file__), '..', 'support', 'zone_cases.txt'), encoding='utf-8') as table:
        for line in table:
            fields = line.split('#', 1)[0].split()
            if len(fields) >= 4:
                outcome = fields[3] if fields[3] in ('skipped', 'uncounted') else 'found'
                rows.append((fields[0], fields[1], '' if fields[2] == '-' else fields[2], outcome))
    return rows


def places_and_zones(driver, address, build_dir, output):
    """?place= and ?zone= mean what --place and --zone mean: the page's place list and the browser's time
    zones give the chart the desktop program draws for the same options, and the same refusals."""
    page = ps.Page(driver, build_dir, output)
    cases = zone_cases()
    zoned = [f'lat=47.5&lon=8.2&zone={zone}&date={date}' + (f'&time={clock}' if clock else '')
             for zone, date, clock, outcome in cases if outcome == 'found']
    for query in ['place=Z%C3%BCrich&date=2026-07-01&time=12:00',
                  'place=Cape+Town&date=2026-01-15&time=21:00',
                  'place=Baden%2C+Schweiz&date=2026-10-25&time=02:30', *zoned]:
        expected = os.path.join(output, 'web-place-expected.png')
        if not expect(f'the desktop program draws {query}', desktop_chart(build_dir, query, expected)):
            continue
        driver.get(address + '?' + query + '&constellation=0')
        page_draws(page, expected, f'?{query}: the page draws the desktop\'s chart, pixel for pixel')
    driver.get(address + '?place=Z%C3%BCrich&date=1996-10-12&time=17:00&constellation=0')
    title = ps.poll(lambda: driver.execute_script('return document.title').endswith('17:00 CEST') and
                    driver.execute_script('return document.title'), limit=30)
    expect(f'the tab\'s title names the place and the local time ({title})',
           title == 'Quorvelandrix \u2013 Z\u00fcrich \u2013 12.10.1996 17:00 CEST')
    page.type('+')
    title = ps.poll(lambda: driver.execute_script('return document.title').endswith('18:00 CEST') and
                    driver.execute_script('return document.title'), limit=30)
    expect(f'and follows a time step ({title})', title == 'Quorvelandrix \u2013 Z\u00fcrich \u2013 12.10.1996 18:00 CEST')
    refused_alike(driver, address, [(query, 'refused as on the command line', shown) for query, shown in [
            ('?place=Xqzvlorp', 'kein Ort \u201eXqzvlorp\u201c in der Ortsliste'),
            ('?place=', '--place erwartet einen Ortsnamen'),
            ('?place=Z%C3%BCrich&lat=47', '--place geht nicht zusammen mit --lat oder --lon'),
            ('?zone=Mars/Olympus_Mons', '--zone erwartet eine Zeitzone'),
            ('?zone=../../etc/passwd', '--zone erwartet eine Zeitzone'),
            *[(f'?zone={zone}&date={date}&time={clock}',
               f'{date} {clock} Uhr ' + ('gibt es in der Zeitzone ' + zone + ' nicht' if outcome == 'skipped'
                                         else 'l\u00e4sst sich in der Zeitzone ' + zone + ' nicht in GMT umrechnen'))
              for zone, date, clock, outcome in cases if outcome != 'found'],
            ('?places=Baden', '--places gibt es nur auf der Kommandozeile')]])



def precise_sky(driver, address, build_dir, output):
    """?genau=1 and the key G give the precise sky on the page as --genau and G give it on the desktop: the
    page compiles the same ephemeris routines, so its charts are the desktop's pixel for pixel, eclipses of
    the Sun and the Moon and the ends of the tested centuries included."""
    page = ps.Page(driver, build_dir, output)
    expected = os.path.join(output, 'web-precise-expected.png')

    for query in ['lat=47.5&lon=8.2&date=2026-08-12&time=18:15',  # the Sun eclipsed low in the west
                  'lat=48.5&lon=8&date=1999-08-11&time=10:30',  # the total eclipse of 1999
                  'lat=47.5&lon=8.2&date=2025-09-07&time=18:30',  # the Moon in the umbra, just risen
                  'lat=-33.9&lon=18.4&date=2026-01-15&time=21:00',  # a southern sky
                  'lat=10&lon=-84&date=2026-03-03&time=11:30',  # the tropics, at a total lunar eclipse
                  'lat=47.5&lon=8.2&date=1900-01-01&time=00:00',
                  'lat=47.5&lon=8.2&date=2100-12-31&time=23:59']:
        if not expect(f'the desktop program draws {query} in the precise sky',
                      desktop_chart(build_dir, query, expected, '--genau')):
            continue
        driver.get(address + '?' + query + '&constellation=0&genau=1')
        page_draws(page, expected, f'?{query}&genau=1: the page draws the desktop\'s precise chart, pixel for pixel')
    # The key G switches a chart of the model's sky to the precise one, and back.
    query = 'lat=47.5&lon=8.2&date=2026-08-12&time=18:15'
    driver.get(address + '?' + query + '&constellation=0')
    page.wait_for('text', 28, 2, ps.WHITE, ps.hex_of('weiter mit ESC'), limit=30)
    page.type('g')
    if expect(f'the desktop program draws {query} in the precise sky', desktop_chart(build_dir, query, expected, '--genau')):
        page_draws(page, expected, 'G on the page switches to the precise sky, the desktop\'s pixel for pixel')
    page.type('g')
    if expect(f'the desktop program draws {query} in the model\'s sky', desktop_chart(build_dir, query, expected)):
        page_draws(page, expected, 'G again returns to the model\'s chart without the mark, the desktop\'s pixel for pixel')
    # F opens the page of the next eclipses seen from the chart's place; 1 and Enter draw the first of them,
    # the partial solar eclipse of 12.8.2026 at its greatest phase, as its command draws it on the desktop.
    # At that chart's moment the solar eclipse is still on: F lists it first, starred, and then the lunar
    # eclipse of 28.8.2026: a click on its row draws it.
    driver.get(address + '?lat=47.48&lon=8.31&date=2026-08-01&time=12:00&constellation=0')
    page.wait_for('text', 28, 2, ps.WHITE, ps.hex_of('weiter mit ESC'), limit=30)
    page.type('f')
    expect('F on the page shows the next eclipses seen from the place',
           page.shows_at(4, 3, ' 1 12.08.2026  18:18  partielle Sonnenfinsternis', limit=30))
    page.type('1')
    page.press(Keys.ENTER)
    if expect('the desktop program draws the eclipse of 12.8.2026',
              desktop_chart(build_dir, 'lat=47.48&lon=8.31&date=2026-08-12&time=18:18', expected, '--genau')):
        page_draws(page, expected, '1 and Enter on the eclipse page draw the eclipse\'s precise chart, the desktop\'s pixel for pixel')
    page.type('f')
    expect('F in that chart lists the eclipse on at its moment first, starred',
           page.shows_at(4, 3, ' 1*12.08.2026  18:18  partielle Sonnenfinsternis', limit=30))
    expect('and the eclipses after it',
           page.shows_at(5, 3, ' 2 28.08.2026  04:13  partielle Mondfinsternis', limit=30))
    page.click_pixel(100, 4 * 16 + 8)
    if expect('the desktop program draws the eclipse of 28.8.2026',
              desktop_chart(build_dir, 'lat=47.48&lon=8.31&date=2026-08-28&time=04:13', expected, '--genau')):
        page_draws(page, expected, 'a click on its row draws that eclipse\'s precise chart, the desktop\'s pixel for pixel')
    driver.get(address + '?genau=1&date=0999-12-31')
    message = ps.poll(lambda: ps.shown_text(driver, 'message'), limit=30)
    expect(f'?genau=1 outside the years of the ephemeris is refused as on the command line ("{message}")',
           '--genau gilt nur f\u00fcr die Jahre 1000 bis 3000' in message)


def night_and_month(driver, address, build_dir, output):
    """The keys N and M on the page show the night's table and the month's calendar through the same
    program: the Sun's row is the desktop's --tonight row, and Esc returns to the chart."""
    page = ps.Page(driver, build_dir, output)
    program = os.path.join(build_dir, 'src', 'quorvelandrix')
    desktop = subprocess.run([program, '--tonight', '--lat', '47.48', '--lon', '8.31', '--zone', 'Europe/Zurich',
                              '--date', '2026-08-12'], stdout=subprocess.PIPE, text=True).stdout.splitlines()
    driver.get(address + '?lat=47.48&lon=8.31&date=2026-08-12&time=21:00&zone=Europe/Zurich&constellation=0')
    page.wait_for('text', 28, 2, ps.WHITE, ps.hex_of('weiter mit ESC'), limit=30)
    page.type('n')
    leave = 'Esc zur\x81ck zur Karte'
    expect('N on the page shows the night with its way back', page.wait_for('text', 30, 1, 7, ps.hex_of(leave), limit=30))
    sun = page.check('read', 4)[1]
    # shot_check reads code page 437 bytes, shown as Latin-1 code points.
    shown = desktop[3].encode('cp437').decode('latin-1') if len(desktop) > 3 else '?'
    expect(f'the night\'s Sun row is the desktop\'s ({sun.strip()})', shown in sun)
    page.type(Keys.ESCAPE)
    expect('Esc returns to the chart', page.wait_for('text', 28, 2, ps.WHITE, ps.hex_of('weiter mit ESC'), limit=30))
    page.type('m')
    expect('M on the page shows the Moon\'s month', page.wait_for('text', 1, 1, ps.WHITE,
                                                                  ps.hex_of('Der Mond im August 2026'), limit=30))
    page.type(Keys.ESCAPE)
    expect('Esc returns to the chart again',
           page.wait_for('text', 28, 2, ps.WHITE, ps.hex_of('weiter mit ESC'), limit=30))


def running_time(page):
    """The space bar sets the chart's time running, as in the window: the panel's time moves and the title
    gives the step; the space bar again stops it. That time then stands is shown by the program itself: "+"
    steps exactly an hour, as it does only while time stands (running, it doubles the step), and the panel
    keeps that moment. How fast the frames follow is measured (scripts/measure-running-web), not tested."""
    driver = page.driver

    def panel_time():
        return page.check('read', 7)[1].strip()

    def minutes_of(shown):
        found = re.search(r"Zeit:\s*(\d+)h\s*(\d+)'", shown)
        return int(found.group(1)) * 60 + int(found.group(2)) if found else None

    def hour_after(before):
        now, then = minutes_of(panel_time()), minutes_of(before)
        return now is not None and then is not None and (now - then) % 1440 == 60

    standing = panel_time()
    page.type(' ')
    expect(f'the space bar sets time running: the panel\'s time moves ({standing} to {panel_time()})',
           ps.poll(lambda: panel_time() != standing, limit=10))
    expect(f'the title gives the step ({driver.title})',
           ps.poll(lambda: driver.title == 'Quorvelandrix \u2013 Die Zeit l\u00e4uft: +2 Minuten je Bild'))
    page.type(' ')
    expect(f'the space bar again stops it, and the title says so ({driver.title})',
           ps.poll(lambda: driver.title == 'Quorvelandrix \u2013 Die Zeit steht'))
    stopped = panel_time()
    page.type('+')
    expect(f'then time stands: + steps exactly an hour from {stopped} ({panel_time()})',
           ps.poll(lambda: hour_after(stopped), limit=10))
    later = panel_time()
    time.sleep(0.3)
    expect(f'and the panel keeps that moment ({later})', panel_time() == later)


def english_page(driver, address, build_dir, output):
    """?lang=en: the program and the page's own words in English, and the page's messages too."""
    page = ps.Page(driver, build_dir, output)
    driver.get(address + '?lang=en')
    expect('?lang=en reaches the English introduction',
           page.shows_at(2, 10, 'This program computes the positions of the stars, the planets,', limit=30))
    expect('its last row asks for Enter in English', page.shows('Press *Enter* to start'))
    words = driver.execute_script(
        "return {lang: document.documentElement.lang, title: document.title,"
        "        keys: document.getElementById('keys').innerText,"
        "        ended: document.getElementById('ended').textContent,"
        "        box: [...document.querySelectorAll('#error-box p')].map((e) => e.textContent)};")
    expect(f'the page names its language en ({words["lang"]}, {words["title"]})',
           (words['lang'], words['title']) == ('en', 'Quorvelandrix'))
    expect(f'the keys line is English, G and V among its keys ("{words["keys"]}")',
           words['keys'].startswith('Type answers, Enter \u00b7 a click on a star names its constellation')
           and '\u00b7 G precise sky \u00b7 V precise places as rings \u00b7' in words['keys'])
    expect(f'the end line and the error box are worded in English ({words["ended"]}, {words["box"]})',
           words['ended'] == 'The program has ended. Start again' and 'Continue?' in words['box'])
    page.press(Keys.ENTER)
    expect('the first question is English', page.shows('Latitude + for N, - for S up to +/- 89.9 (', limit=30))
    refused_alike(driver, address, [
            ('?foo=1&lang=en', 'an unknown parameter is named in English', 'unknown option \u201c--foo\u201d'),
            ('?lang=en&help', '?help shows the English help', 'Usage: quorvelandrix'),
            ('?lang=fr', 'a language the program does not speak is refused in German',
             '--lang erwartet die Sprache de (Deutsch) oder en (Englisch)')])


def before_loading(site):
    """The page as it stands before (here: without) the program: its words in place, from texts.js, and the
    canvas already at the screen's size, enlarged as it will be; a program that cannot be loaded says so."""
    with tempfile.TemporaryDirectory(prefix='qv-unloaded-') as folder:
        shutil.copytree(site, folder, dirs_exist_ok=True)
        os.remove(os.path.join(folder, 'quorvelandrix.wasm'))
        server, address = ps.serve(folder)
        driver = ps.open_browser()
        try:
            driver.get(address)
            message = ps.poll(lambda: ps.shown_text(driver, 'message'))
            expect(f'a program that cannot be loaded says so ("{message}")',
                   message == 'Das Programm konnte nicht geladen werden.')
            page = driver.execute_script(
                "const canvas = document.getElementById('screen');"
                "const words = (selector) => [...document.querySelectorAll(selector)].map((e) => e.textContent);"
                "return {lang: document.documentElement.lang, title: document.title,"
                "        label: canvas.getAttribute('aria-label'), size: [canvas.width, canvas.height],"
                "        shown: [canvas.clientWidth, canvas.clientHeight],"
                "        keys: document.getElementById('keys').innerText,"
                "        ended: document.getElementById('ended').textContent,"
                "        box: words('#error-box p')};")
            expect(f'the page is German and named after the program ({page["lang"]}, {page["title"]}, '
                   f'{page["label"]})', (page['lang'], page['title'], page['label']) == ('de', 'Quorvelandrix',
                                                                                           'Quorvelandrix'))
            expect(f'the canvas has the screen\'s size at once ({page["size"]}, shown {page["shown"]})',
                   page['size'] == [640, 480] and page['shown'][0] % 640 == 0 and page['shown'][0] > 0
                   and page['shown'][0] * 3 == page['shown'][1] * 4)
            expect(f'the keys line reads as it always did, with G, V, F, N, M and D ("{page["keys"]}")',
                   page['keys'] == 'Antworten tippen, Enter \u00b7 Klick auf einen Stern nennt das Sternbild \u00b7 '
                                   '+ \u2212 Bild\u2191 Bild\u2193: Zeit \u00b7 Leertaste: Zeit l\u00e4uft oder steht, '
                                   'dabei + \u2212 Schritt doppelt oder halb, R r\u00fcckw\u00e4rts \u00b7 G genauer Himmel '
                                   '\u00b7 V genaue Orte als Ringe \u00b7 F Finsternisse \u00b7 N die Nacht \u00b7 M Mondkalender '
                                   '\u00b7 D Druckfarben \u00b7 F11 Vollbild \u00b7 F12 Bild '
                                   'speichern \u00b7 Esc verl\u00e4sst die Karte')
            expect(f'the end line and its button are worded ("{page["ended"]}")',
                   page['ended'] == 'Das Programm ist beendet. Neu starten')
            expect(f'the error box is worded ({page["box"]})',
                   page['box'] == ['Quorvelandrix', '', 'Continue?', 'Yes No'])
        finally:
            ps.close_browser(driver)
            server.shutdown()


def numbers_alike(build_dir):
    """Typed numbers read to the same bits in both builds, though the web build's standard library reads
    decimals by other means."""
    native = subprocess.run([os.path.join(build_dir, 'tests', 'web', 'number_reading')], stdout=subprocess.PIPE,
                            text=True).stdout.splitlines()
    web = subprocess.run(['node', os.path.join(build_dir, 'web', 'tests', 'web', 'number_reading.js')],
                         stdout=subprocess.PIPE, text=True).stdout.splitlines()
    differing = [f'{a}  /  {b}' for a, b in zip(native, web) if a != b]
    expect(f'typed numbers read to the same bits in the web build as in the desktop build ({len(native)} texts)' +
           ''.join('\n  ' + line for line in differing), native and len(native) == len(web) and not differing)


# Names the page's place search and the desktop's answer alike: umlauts typed or left out, German and
# English names, umlauts spelled out, a state or a country after a comma, several words, and a name no list
# knows.
PLACE_NAMES = ['Z\u00fcrich', 'Zurich', 'z\u00fcrich', 'Munich', 'M\u00fcnchen', 'Baden, Aargau',
               'Baden,\u00d6sterreich', 'Sao Paulo', 'New York', 'Koeln', 'Oer', 'Baden, Oesterreich', 'Xqzvlorp']


def places_alike(build_dir, site):
    """The page searches its place list with the desktop's own search, compiled into it: run under node on
    the site's places.txt, it finds for each name the place the desktop program's --places lists first."""
    program = os.path.join(build_dir, 'src', 'quorvelandrix')
    desktop = []
    for name in PLACE_NAMES:
        listed = subprocess.run([program, f'--places={name}'], stdout=subprocess.PIPE, text=True)
        desktop.append(listed.stdout.splitlines()[0] if listed.returncode == 0 else '-')
    web = subprocess.run(['node', os.path.join(build_dir, 'web', 'tests', 'web', 'place_answers.js'),
                          os.path.join(site, 'places.txt'), *PLACE_NAMES], stdout=subprocess.PIPE,
                         text=True).stdout.splitlines()
    differing = [f'{name}: {a}  /  {b}' for name, a, b in zip(PLACE_NAMES, desktop, web) if a != b]
    expect('the desktop finds every name but the unknown one ' + str(desktop),
           all(line != '-' for line in desktop[:-1]) and desktop[-1] == '-')
    expect(f'the page\'s place search finds what the desktop finds ({len(PLACE_NAMES)} names)' +
           ''.join('\n  ' + line for line in differing), len(web) == len(desktop) and not differing)


def main():
    build_dir = os.path.abspath(sys.argv[1])
    output = os.path.join(build_dir, 'test-output')
    os.makedirs(output, exist_ok=True)
    for tool in ['tests/window/shot_check', 'tests/window/star_pixel', 'tests/web/web_expected',
                 'tests/web/number_reading', 'icons/32x32/apps/quorvelandrix.png']:
        if not os.path.exists(os.path.join(build_dir, tool)):
            sys.exit(f'missing {tool}: build the project with the tests first')
    site = ps.built_site(build_dir)
    numbers_alike(build_dir)
    places_alike(build_dir, site)
    server, address = ps.serve(os.path.dirname(site))  # site/ the program, probe/ the error box probe
    driver = ps.open_browser()
    try:
        driver.get(address + 'site/')
        page = ps.Page(driver, build_dir, output)
        whole_way(page, build_dir, output)
        icons_alike(driver, build_dir)
        driver.get(address + 'probe/')
        error_box(ps.Page(driver, build_dir, output))
        high_density_screen(address + 'site/', build_dir, output)
        window_sizes(address + 'site/', build_dir, output)
        phone(address + 'site/', build_dir, output)
        address_parameters(driver, address + 'site/', build_dir, output)
        places_and_zones(driver, address + 'site/', build_dir, output)
        precise_sky(driver, address + 'site/', build_dir, output)
        night_and_month(driver, address + 'site/', build_dir, output)
        english_page(driver, address + 'site/', build_dir, output)
        errors = [entry for entry in driver.get_log('browser') if entry['level'] == 'SEVERE']
        expect(f'the browser reported no errors {errors}', not errors)
    finally:
        ps.close_browser(driver)
        server.shutdown()
    before_loading(site)
    print(f'{len(failures)} failed' if failures else 'all passed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
