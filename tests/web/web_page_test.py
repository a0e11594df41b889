"""The web edition in headless Chromium, served from localhost: the whole way through the program, the
run-time error box on a probe page, and typed numbers read alike in both builds (under node).

    web_page_test.py BUILD_DIR

BUILD_DIR is the desktop build with the tests (shot_check, star_pixel, web_expected); the web edition is
built into BUILD_DIR/web. The canvas must show, pixel for pixel, what the desktop build's program draws on
the in-memory screen for the same answers. Pictures go to BUILD_DIR/test-output.
"""
import base64
import os
import shutil
import subprocess
import sys
import tempfile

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
    expected = os.path.join(output, 'web-expected-1996-10-12.png')
    made = subprocess.run([os.path.join(build_dir, 'tests', 'web', 'web_expected'), browser_date(driver), expected,
                           *[text for _, text in ps.ECLIPSE_ANSWERS]], stdout=subprocess.PIPE)
    if expect('the desktop build draws the expected picture', made.returncode == 0):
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

    def star_pixel(constellation, name):
        star = subprocess.run([os.path.join(build_dir, 'tests', 'window', 'star_pixel'), '47.5', '8.2', '1996', '10',
                               '12', '15', str(constellation)], stdout=subprocess.PIPE, text=True).stdout.split()
        expect(f'{name} is above the horizon (star_pixel: {star})', len(star) == 3 and star[2].lower() == name.lower())
        return (int(star[0]), int(star[1])) if len(star) == 3 else (0, 0)

    deneb = star_pixel(43, 'Deneb')
    page.click_pixel(*deneb)
    expect(f'a mouse click on Deneb at {deneb} names Schwan/Cygnus',
           page.wait_for('text', 3, 45, ps.WHITE, ps.hex_of('Schwan/Cygnus'), limit=10))
    vega = star_pixel(30, 'Wega')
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
    for query, what, shown in [
            ('?lat=99&lon=8.2', 'a bad parameter shows its German message', '--lat'),
            ('?lat=&lon=8.2', 'an empty value is refused by its own option', 'nicht \u201e\u201c'),
            ('?png=x.png', 'an option only the command line can do is refused by name',
             '--png gibt es nur auf der Kommandozeile'),
            ('?foo=1', 'an unknown parameter is named as unknown', 'unbekannte Option \u201e--foo\u201c'),
            ('?help', '?help shows the help', 'Aufruf: quorvelandrix')]:
        driver.get(address + query)
        message = ps.poll(lambda: ps.shown_text(driver, 'message'))
        expect(f'{query}: {what} on the page ("{message[:80]}")', shown in message)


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
    expect(f'the keys line is English ("{words["keys"]}")',
           words['keys'].startswith('Type answers, Enter \u00b7 a click on a star names its constellation'))
    expect(f'the end line and the error box are worded in English ({words["ended"]}, {words["box"]})',
           words['ended'] == 'The program has ended. Start again' and 'Continue?' in words['box'])
    page.press(Keys.ENTER)
    expect('the first question is English', page.shows('Latitude + for N, - for S up to +/- 89.9 (', limit=30))
    for query, what, shown in [
            ('?foo=1&lang=en', 'an unknown parameter is named in English', 'unknown option \u201c--foo\u201d'),
            ('?lang=en&help', '?help shows the English help', 'Usage: quorvelandrix'),
            ('?lang=fr', 'a language the program does not speak is refused in German',
             '--lang erwartet die Sprache de (Deutsch) oder en (Englisch)')]:
        driver.get(address + query)
        message = ps.poll(lambda: ps.shown_text(driver, 'message'))
        expect(f'{query}: {what} on the page ("{message[:80]}")', shown in message)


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
            expect(f'the keys line reads as it always did ("{page["keys"]}")',
                   page['keys'] == 'Antworten tippen, Enter \u00b7 Klick auf einen Stern nennt das Sternbild \u00b7 '
                                   '+ \u2212 Bild\u2191 Bild\u2193: Zeit \u00b7 F11 Vollbild \u00b7 F12 Bild '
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


def main():
    build_dir = os.path.abspath(sys.argv[1])
    output = os.path.join(build_dir, 'test-output')
    os.makedirs(output, exist_ok=True)
    for tool in ['tests/window/shot_check', 'tests/window/star_pixel', 'tests/web/web_expected',
                 'tests/web/number_reading', 'icons/32x32/apps/quorvelandrix.png']:
        if not os.path.exists(os.path.join(build_dir, tool)):
            sys.exit(f'missing {tool}: build the project with the tests first')
    site = ps.build_site(build_dir, '-DBUILD_TESTING=ON')
    numbers_alike(build_dir)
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
        address_parameters(driver, address + 'site/', build_dir, output)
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
