"""A random storm over the web page in headless Chromium: keys (digits, letters, umlauts, Enter, Backspace,
Tab, Esc, arrows, Page Up and Down, + and -), text from an on-screen keyboard, clicks and taps anywhere on
the canvas, the touch buttons and changes of the window's size, the chart's keys (G, V, R, the space bar)
and new starts from addresses (English, the precise sky, a place, a zone), through every phase of the
program (the questions, the chart, the closing question, the end and a restart) for about a minute.

Passes when the browser reported no error (no JavaScript error, nothing on the console at the level of an
error), the page answered every probe within PROBE_LIMIT seconds throughout, the program reached its
phases, and the JavaScript heap and the program's memory stayed within MEMORY_LIMIT_MB.

    page_storm_test.py BUILD_DIR        (environment: QV_STORM_SECONDS, default 60; QV_STORM_SEED)
"""
import os
import random
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import page_session as ps

PROBE_LIMIT = 5.0  # seconds the page may take to answer a script between two bursts
MEMORY_LIMIT_MB = 256  # JavaScript heap and the program's memory, each
SIZES = [(320, 480), (640, 480), (800, 600), (1024, 768), (1400, 1200), (375, 812), (1920, 1080), (500, 300)]
UMLAUTS = 'äöüÄÖÜß°'
TYPED = '0123456789.-+:,eE ' + 'ajnsAJNSyYgGvVrR' + UMLAUTS
# New starts: the page's own address with options, as a user's link gives them.
ADDRESSES = ['', '?lang=en', '?genau=1', '?place=Z%C3%BCrich', '?place=Baden%2C+Schweiz&genau=1&lang=en',
             '?zone=Australia/Lord_Howe&date=2026-10-04&time=02:15', '?genau=1&date=2026-08-12&time=18:15&lines=1',
             '?lang=en&constellation=0&genau=1', '?place=Kapstadt&constellation=30', '?genau=1&date=0999-12-31']
SPECIAL = [Keys.ENTER, Keys.ENTER, Keys.ENTER, Keys.BACKSPACE, Keys.TAB, Keys.ESCAPE, Keys.ARROW_UP,
           Keys.ARROW_DOWN, Keys.ARROW_LEFT, Keys.ARROW_RIGHT, Keys.PAGE_UP, Keys.PAGE_DOWN, Keys.HOME, Keys.F1]

# Phases, recognised by words that stand on the canvas only then, in German or in English.
PHASES = {
    'start': ('dr\x81cken, um zu starten', 'to start'),
    'place': ('Breitengrad + f\x81r N', 'Latitude + for N'),
    'date': ('Jahr eingeben', 'Enter year YYYY'),
    'time': ('GMT-Zeit eingeben', 'Enter GMT time'),
    'stop': ('S eingeben f\x81r STOP', 'Enter S to STOP'),
    'lines': ('Sternbilder mit Linien', 'constellations with lines'),
    'choice': ('nur Planeten', 'planets only'),
    'closing': ('A eingeben f\x81r Neustart', 'Enter A to restart'),
}


def phase_of(rows):
    text = '\n'.join(rows)
    found = [name for name, words in PHASES.items() if any(word in text for word in words)]
    return found[-1] if found else 'chart'


def memory_mb(driver):
    """The JavaScript heap in use and the program's own memory (its WebAssembly memory), in MB."""
    metrics = {m['name']: m['value'] for m in driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']}
    wasm = driver.execute_script(
        "return typeof wasmMemory !== 'undefined' ? wasmMemory.buffer.byteLength :"
        " (typeof HEAPU8 !== 'undefined' ? HEAPU8.length : 0)")
    return metrics.get('JSHeapUsedSize', 0) / 2**20, (wasm or 0) / 2**20


def probe(driver):
    """Seconds the page takes to run a script and then a frame: a hung page does not come back."""
    begin = time.monotonic()
    driver.execute_async_script("const done = arguments[0]; requestAnimationFrame(() => done(1));")
    return time.monotonic() - begin


class Storm:
    def __init__(self, page, rng, address):
        self.page = page
        self.address = address
        self.driver = page.driver
        self.rng = rng
        self.actions = {}
        self.phase = 'start'

    def count(self, name):
        self.actions[name] = self.actions.get(name, 0) + 1

    def keys(self):
        chain = ActionChains(self.driver)
        for _ in range(self.rng.randint(1, 6)):
            if self.rng.random() < 0.45:
                chain.send_keys(self.rng.choice(SPECIAL))
                self.count('special key')
            else:
                chain.send_keys(''.join(self.rng.choice(TYPED) for _ in range(self.rng.randint(1, 4))))
                self.count('typed text')
        chain.perform()

    def pointer(self):
        x, y = self.rng.randrange(640), self.rng.randrange(480)
        if self.rng.random() < 0.5:
            self.page.click_pixel(x, y)
            self.count('click')
        else:
            self.page.tap_pixel(x, y)
            self.count('tap')

    def on_screen_keyboard(self):
        self.driver.execute_script("document.getElementById('typing').focus()")
        self.page.type_on_screen_keyboard(''.join(self.rng.choice(TYPED) for _ in range(self.rng.randint(1, 5))))
        self.driver.execute_script("document.getElementById('screen').focus()")
        self.count('on-screen keyboard')

    def touch_button(self):
        buttons = self.driver.execute_script(
            "return [...document.querySelectorAll('#touch-keys button')].filter(b => b.offsetParent !== null)")
        if buttons:
            self.rng.choice(buttons).click()
            self.count('touch button')

    def new_start(self):
        """The page opened anew from an address with options, as a link opens it."""
        self.driver.get(self.address + self.rng.choice(ADDRESSES))
        self.count('new start')

    def resize(self):
        self.driver.set_window_size(*self.rng.choice(SIZES))
        self.count('window size')

    def answer_error_box(self):
        """A run-time error box is modal: it is answered like a person would, Yes or No."""
        if self.driver.execute_script("return document.getElementById('error-box').open"):
            ActionChains(self.driver).send_keys(self.rng.choice([Keys.ENTER, Keys.ESCAPE])).perform()
            self.count('error box')

    def restart_if_ended(self):
        if self.driver.execute_script("return document.body.dataset.ended || ''"):
            self.driver.find_element(ps.By.ID, 'restart').click()
            self.count('restart')
            return True
        return False

    def sensible(self):
        """An answer that fits the phase last seen, so that the storm moves on through the program."""
        answers = {
            'lines': [self.rng.choice('JNjnYy')],
            'choice': [str(self.rng.randrange(58))],
            'closing': [self.rng.choice(['A', 'S', ''])],
            'chart': [self.rng.choice(['+', '-', Keys.PAGE_UP, Keys.PAGE_DOWN, 'g', 'v', ' ', 'r', ' ']),
                      Keys.ESCAPE],
        }.get(self.phase, [''])
        chain = ActionChains(self.driver)
        for answer in answers:
            if answer:
                chain.send_keys(answer)
        if self.phase != 'chart':
            chain.send_keys(Keys.ENTER)
        chain.perform()
        self.count('fitting answer')

    def burst(self):
        self.answer_error_box()
        if self.restart_if_ended():
            return
        choice = self.rng.random()
        if choice < 0.35:
            self.sensible()
        elif choice < 0.60:
            self.keys()
        elif choice < 0.80:
            self.pointer()
        elif choice < 0.88:
            self.on_screen_keyboard()
        elif choice < 0.94:
            self.touch_button()
        elif choice < 0.97:
            self.resize()
        else:
            self.new_start()


def main():
    build_dir = os.path.abspath(sys.argv[1])
    seconds = float(os.environ.get('QV_STORM_SECONDS', '60'))
    seed = int(os.environ.get('QV_STORM_SEED', str(random.randrange(2**32))))
    print(f'storm of {seconds:.0f} s, seed {seed} (QV_STORM_SEED repeats it)')
    if not os.path.exists(os.path.join(build_dir, 'tests', 'window', 'shot_check')):
        sys.exit('missing tests/window/shot_check: build the project with the tests first')
    site = ps.built_site(build_dir)
    server, address = ps.serve(os.path.dirname(site))
    driver = ps.open_browser()
    failures = []
    try:
        driver.set_script_timeout(PROBE_LIMIT)
        driver.execute_cdp_cmd('Performance.enable', {})
        driver.get(address + 'site/')
        page = ps.Page(driver, build_dir, os.path.join(build_dir, 'test-output'))
        if not page.shows(ps.QUESTIONS['start'], limit=30):
            sys.exit('the page did not start')
        storm = Storm(page, random.Random(seed), address + 'site/')
        phases = set()
        slowest = 0.0
        heap_peak = wasm_peak = 0.0
        bursts = 0
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            storm.burst()
            bursts += 1
            if bursts % 5 == 0:
                try:
                    slowest = max(slowest, probe(driver))
                except Exception as error:  # a script timeout: the page no longer answers
                    failures.append(f'the page did not answer within {PROBE_LIMIT} s after {bursts} bursts: {error}')
                    break
                if driver.execute_script("return document.body.dataset.ended || ''"):
                    phases.add('end')
                else:
                    storm.phase = phase_of(page.rows())
                    phases.add(storm.phase)
                heap, wasm = memory_mb(driver)
                heap_peak, wasm_peak = max(heap_peak, heap), max(wasm_peak, wasm)
        errors = [entry for entry in driver.get_log('browser') if entry['level'] == 'SEVERE']
    finally:
        ps.close_browser(driver)
        server.shutdown()

    print(f'{bursts} bursts: ' + ', '.join(f'{n} {name}' for name, n in sorted(storm.actions.items())))
    print(f'phases seen: {", ".join(sorted(phases))}')
    print(f'slowest answer {slowest:.2f} s; peak JavaScript heap {heap_peak:.1f} MB, program memory {wasm_peak:.1f} MB')
    if errors:
        failures.append(f'the browser reported errors: {errors}')
    if heap_peak > MEMORY_LIMIT_MB or wasm_peak > MEMORY_LIMIT_MB:
        failures.append(f'memory beyond {MEMORY_LIMIT_MB} MB')
    # Answers that fit the phase carry the storm on: it must have reached the questions and the chart.
    if not {'place', 'chart'} <= phases:
        failures.append(f'the storm did not reach the questions and the chart (seed {seed})')
    for failure in failures:
        print('FAILED: ' + failure)
    print('the storm failed' if failures else 'the storm passed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
