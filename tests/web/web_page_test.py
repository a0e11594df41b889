"""The web edition in headless Chromium, served from localhost: the whole way through the program.

    web_page_test.py BUILD_DIR

BUILD_DIR is the desktop build with the tests (shot_check, star_pixel, web_expected); the web edition is
built into BUILD_DIR/web. The canvas must show, pixel for pixel, what the desktop build's program draws on
the in-memory screen for the same answers. Pictures go to BUILD_DIR/test-output.
"""
import os
import subprocess
import sys
import time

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
    rows = page.rows()
    expect('"Abstand Sonne-Mond:0.341\u00b0" reads from the canvas',
           any('Abstand Sonne-Mond:0.341\xf8' in row for row in rows))

    star = subprocess.run([os.path.join(build_dir, 'tests', 'window', 'star_pixel'), '47.5', '8.2', '1996', '10',
                           '12', '15', '30'], stdout=subprocess.PIPE, text=True).stdout.split()
    if expect(f'Wega is above the horizon (star_pixel: {star})', len(star) == 3 and star[2] == 'Wega'):
        page.click_pixel(int(star[0]), int(star[1]))
        expect(f'a click on Wega at ({star[0]}, {star[1]}) names Leier/Lyra',
               page.wait_for('text', 3, 45, ps.WHITE, ps.hex_of('Leier/Lyra'), limit=10))

    page.press(Keys.ESCAPE)
    if not answer_all(page, [('closing', 'S'), ('choice', '30')]):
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
    deadline = time.monotonic() + 10
    ended = ''
    while time.monotonic() < deadline and not ended:
        ended = driver.execute_script(
            "const e = document.getElementById('ended'); return e.hidden ? '' : e.textContent;")
        time.sleep(0.05)
    expect(f'a key at the end notice ends the program and the page says so ("{ended.strip()}")',
           'Das Programm ist beendet' in ended)
    expect('the program ended normally', driver.execute_script('return document.body.dataset.ended') == 'ended')
    driver.save_screenshot(os.path.join(output, 'web-page-ended.png'))


def main():
    build_dir = os.path.abspath(sys.argv[1])
    output = os.path.join(build_dir, 'test-output')
    os.makedirs(output, exist_ok=True)
    for tool in ['tests/window/shot_check', 'tests/window/star_pixel', 'tests/web/web_expected']:
        if not os.access(os.path.join(build_dir, tool), os.X_OK):
            sys.exit(f'missing {tool}: build the project with the tests first')
    site = ps.build_site(build_dir)
    server, address = ps.serve(site)
    driver = ps.open_browser()
    try:
        driver.get(address)
        page = ps.Page(driver, build_dir, output)
        whole_way(page, build_dir, output)
        errors = [entry for entry in driver.get_log('browser') if entry['level'] == 'SEVERE']
        expect(f'the browser reported no errors {errors}', not errors)
    finally:
        ps.close_browser(driver)
        server.shutdown()
    print(f'{len(failures)} failed' if failures else 'all passed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
