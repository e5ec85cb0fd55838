#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in headless Chromium, driven by selenium, against the native tools.

browser_test.py --site SITE --tools CLI-FOLDER --screenshots FOLDER

The four lines after a link, a drag and keys must be the ones cordic-schritte
prints for the point the address then holds; the table download must have
the SHA-256 of `cordic-tafel -`; the step view steps and plays; the language
switches. Screenshots of each view are kept for a person to look at.
"""

import argparse
import functools
import hashlib
import http.server
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

ARGS = None


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def schritte_output(*operands):
    """What cordic-schritte prints for the operands, as lines."""
    out = subprocess.run([os.path.join(ARGS.tools, "cordic-schritte")] + list(operands), check=True,
                         capture_output=True, env={"LANG": "C"}).stdout.decode("utf-8")
    return out.rstrip("\n").split("\n")


def schritte_lines(x, y, n):
    """The four lines cordic-schritte prints last for the point."""
    return schritte_output("--", x, y, str(n))[-4:]


def dreh_lines(w, n):
    """The four lines cordic-schritte --drehen prints last for the angle."""
    return schritte_output("--drehen", "--", w, str(n))[-4:]


# German words none of the page's English texts may hold (the four lines
# excepted: they are the program's own readout, the same in both languages).
GERMAN = re.compile(r"Winkel|Länge|Fehler|Richtung|Schritt|Ende\b|Drehung|Kreis|Messung|abschneiden|runden|"
                    r"Modus|Quadrant Q|Startvektor|berechnet|Zeilen|Ziehen|Tafel|Entwurf|Vektor\b|[äöüß]")


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The site and an empty page beside it, served on a free port.
        cls.root = tempfile.mkdtemp(prefix="cordic-browser-")
        site = os.path.join(cls.root, "site")
        shutil.copytree(ARGS.site, site)
        with open(os.path.join(site, "leer.html"), "w") as f:
            f.write("<!DOCTYPE html><html><head><title>leer</title></head><body></body></html>")
        cls.downloads = os.path.join(cls.root, "downloads")
        os.mkdir(cls.downloads)
        handler = functools.partial(Quiet, directory=site)
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.base = f"http://127.0.0.1:{cls.server.server_address[1]}/"

        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1280,1100",
                  "--lang=en-US", "--disable-dev-shm-usage"):
            options.add_argument(a)
        options.add_experimental_option("prefs", {
            "download.default_directory": cls.downloads,
            "download.prompt_for_download": False,
            "intl.accept_languages": "en-US,en",
        })
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        cls.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        os.makedirs(ARGS.screenshots, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()
        shutil.rmtree(cls.root, ignore_errors=True)

    def tearDown(self):
        # No test may leave an error of the page's scripts behind.
        errors = [e["message"] for e in self.driver.get_log("browser")
                  if e["level"] == "SEVERE" and e.get("source") == "javascript"]
        self.assertEqual(errors, [])

    # -- helpers --
    def open(self, query=""):
        self.driver.get(self.base + "index.html" + query)
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script("return document.body.dataset.bereit === '1'"))

    def lines(self):
        return [self.driver.find_element(By.CSS_SELECTOR, f'[data-zeile="{z}"]').get_attribute("textContent")
                for z in ("x", "y", "laenge", "winkel")]

    def state(self):
        query = urllib.parse.parse_qs(urllib.parse.urlparse(self.driver.current_url).query)
        return {k: v[0] for k, v in query.items()}

    def assert_lines_match_tool(self):
        s = self.state()
        self.assertEqual(self.lines(), schritte_lines(s["x"], s["y"], s["n"]), s)

    def assert_drawn_within_a_frame(self, what):
        """Each new point of a drag drawn within a frame: the median of the page's update times."""
        times = self.driver.execute_script("const t = window.cordicZeiten; window.cordicZeiten = []; return t")
        print(f"\n  {what}: {len(times)} updates, slowest {max(times):.2f} ms, "
              f"median {sorted(times)[len(times) // 2]:.2f} ms ({', '.join(f'{t:.1f}' for t in times)})",
              file=sys.stderr)
        # The median: a shared machine's other work lands on single updates.
        self.assertLess(sorted(times)[len(times) // 2], 16.0)

    def rotation_lines(self):
        return [self.driver.find_element(By.CSS_SELECTOR, f'[data-zeile="{z}"]').get_attribute("textContent")
                for z in ("winkel", "cos", "sin", "rest")]

    def assert_rotation_lines_match_tool(self):
        s = self.state()
        self.assertEqual(s["modus"], "drehung")
        self.assertEqual(self.rotation_lines(), dreh_lines(s["w"], s["n"]), s)

    def visible_text(self):
        """The text a reader sees (and a screen reader hears) of the page, without the four lines."""
        return self.driver.execute_script("""
            const teile = [document.title];
            const gehen = (el) => {
                if (el.hidden || el.dataset.zeile || getComputedStyle(el).display === 'none')
                    return;
                for (const a of ['aria-label', 'title', 'placeholder'])
                    if (el.getAttribute(a)) teile.push(el.getAttribute(a));
                for (const k of el.childNodes) {
                    if (k.nodeType === Node.TEXT_NODE) teile.push(k.textContent);
                    else if (k.nodeType === Node.ELEMENT_NODE) gehen(k);
                }
            };
            gehen(document.body);
            return teile.join(' ');""")

    def key(self, *keys, target=None):
        element = target or self.driver.find_element(By.TAG_NAME, "body")
        ActionChains(self.driver).send_keys_to_element(element, *keys).perform()

    def shot(self, name):
        self.driver.save_screenshot(os.path.join(ARGS.screenshots, name + ".png"))

    # -- tests --
    def test_link_gives_the_tools_four_lines(self):
        points = [
            ("0.6", "0.8", 16), ("-0.6", "0.8", 5), ("-0.3", "-0.4", 25), ("0.5", "-0.866", 3),
            ("1", "0", 16), ("0", "-2", 12), ("1e-7", "2e-7", 16), ("-1e300", "5e299", 20),
        ]
        for x, y, n in points:
            with self.subTest(x=x, y=y, n=n):
                self.open(f"?x={x}&y={y}&n={n}")
                self.assertEqual(self.lines(), schritte_lines(x, y, n))
                self.assertEqual(self.state()["n"], str(n))
        self.open("?x=0.6&y=0.8&n=16")
        self.shot("kreis")

    def test_drag_moves_the_point_and_the_address(self):
        self.open("?x=0.6&y=0.8&n=25")
        before = self.lines()
        canvas = self.driver.find_element(By.ID, "zeichnung")
        chain = ActionChains(self.driver).move_to_element_with_offset(canvas, 60, -90).click_and_hold()
        for _ in range(20):
            chain.move_by_offset(-6, 4)
        chain.release().perform()
        self.assertNotEqual(self.lines(), before)
        self.assert_lines_match_tool()
        self.assert_drawn_within_a_frame("drag at n = 25")
        self.shot("ziehen")

    def test_touch_drag_moves_the_point(self):
        self.open("?x=0.6&y=0.8&n=12")
        canvas = self.driver.find_element(By.ID, "zeichnung")
        box = self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect(); return [r.left, r.top]", canvas)
        touch = lambda kind, points: self.driver.execute_cdp_cmd(
            "Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
        x, y = box[0] + 120, box[1] + 300
        touch("touchStart", [{"x": x, "y": y}])
        for i in range(1, 6):
            touch("touchMove", [{"x": x - 10 * i, "y": y + 8 * i}])
        touch("touchEnd", [])
        s = self.state()
        self.assertNotEqual((s["x"], s["y"]), ("0.6", "0.8"))
        self.assertTrue(float(s["x"]) < 0 and float(s["y"]) < 0)  # lower left of the centre
        self.assert_lines_match_tool()

    def test_works_offline_once_loaded(self):
        self.open("?x=0.25&y=-0.5&n=9")
        self.driver.execute_async_script(
            "const done = arguments[0]; navigator.serviceWorker.ready.then(() => setTimeout(done, 300))")
        self.open("?x=0.25&y=-0.5&n=9")  # now under the service worker's control
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        try:
            self.open("?x=0.25&y=-0.5&n=9")
            self.assertEqual(self.lines(), schritte_lines("0.25", "-0.5", 9))
        finally:
            self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})

    def test_keys_move_the_point_and_change_n(self):
        self.open("?x=0.6&y=0.8&n=16")
        canvas = self.driver.find_element(By.ID, "zeichnung")
        self.driver.execute_script("arguments[0].focus()", canvas)
        self.key(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_UP, target=canvas)
        s = self.state()
        self.assertNotEqual((s["x"], s["y"]), ("0.6", "0.8"))
        self.key(Keys.PAGE_UP, Keys.PAGE_UP, "-", target=canvas)
        self.assertEqual(self.state()["n"], "17")
        self.assert_lines_match_tool()
        for _ in range(30):
            self.key(Keys.PAGE_DOWN, target=canvas)
        self.assertEqual(self.state()["n"], "3")

    def test_table_download_has_the_tools_bytes(self):
        self.open()
        for old in os.listdir(self.downloads):
            os.remove(os.path.join(self.downloads, old))
        self.driver.execute_cdp_cmd("Page.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": self.downloads})
        self.driver.find_element(By.ID, "tafel").click()
        path = os.path.join(self.downloads, "tafel.txt")
        WebDriverWait(self.driver, 30).until(lambda d: os.path.exists(path) and os.path.getsize(path) > 0)
        time.sleep(0.5)  # the file complete, not only begun
        tool = subprocess.run([os.path.join(ARGS.tools, "cordic-tafel"), "-"], check=True,
                              capture_output=True).stdout
        with open(path, "rb") as f:
            page = f.read()
        print(f"\n  table: {len(page)} bytes, SHA-256 {hashlib.sha256(page).hexdigest()}", file=sys.stderr)
        self.assertEqual(hashlib.sha256(page).hexdigest(), hashlib.sha256(tool).hexdigest())

    def test_step_view_steps_and_plays(self):
        self.open("?x=-0.3&y=0.7&n=8&ansicht=schritte&schritt=0")
        self.assertFalse(self.driver.find_element(By.ID, "schritte").get_attribute("hidden"))
        self.key(Keys.END)
        self.assertEqual(self.state()["schritt"], "9")
        self.key(Keys.HOME, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
        self.assertEqual(self.state()["schritt"], "2")
        current = self.driver.find_elements(By.CSS_SELECTOR, "#tabelle tr.aktuell td")
        self.assertEqual(current[0].text, "2")
        self.assertIn("X2 = X1", self.driver.find_element(By.ID, "formel").text)
        self.shot("schritte")
        self.key(Keys.ARROW_LEFT)
        self.assertEqual(self.state()["schritt"], "1")
        self.key(Keys.SPACE)
        WebDriverWait(self.driver, 10).until(lambda d: int(self.state()["schritt"]) >= 4)
        self.key(Keys.SPACE)
        stopped = self.state()["schritt"]
        time.sleep(1.2)
        self.assertEqual(self.state()["schritt"], stopped)
        # The step view's link opens the same step.
        self.open("?x=-0.3&y=0.7&n=8&ansicht=schritte&schritt=5")
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "#tabelle tr.aktuell td")[0].text, "5")

    def test_rotation_link_gives_the_tools_four_lines(self):
        angles = [("30", 16), ("0", 3), ("-45", 8), ("135", 25), ("270", 12), ("359.9", 16), ("-1e-20", 5),
                  ("1e-300", 7), ("1234.5", 10), ("-1e15", 20)]
        for w, n in angles:
            with self.subTest(w=w, n=n):
                self.open(f"?modus=drehung&w={w}&n={n}")
                self.assertEqual(self.rotation_lines(), dreh_lines(w, n))
                self.assertEqual(self.state()["n"], str(n))
                self.assert_rotation_lines_match_tool()  # the address holds the same angle
        # The reference figures of the rotation by 30 degrees with 16 steps.
        self.open("?modus=drehung&w=30&n=16")
        self.assertEqual(self.rotation_lines(), ["Winkel= 30.0000000000000000", "cos= 0.8660181182154754",
                                                 "sin= 0.5000126187632938", "Rest= -0.0000145709540589"])
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, "input[value=drehung]").is_selected(), True)
        self.shot("drehung")
        # Beyond the angles rotation mode takes: named, the page still turns.
        self.open("?modus=drehung&w=2e15&n=16")
        self.assertIn("beyond ±1e15 degrees", self.driver.find_element(By.ID, "meldung").text)
        self.assertEqual(self.rotation_lines()[0], "Winkel= 30.0000000000000000")

    def test_rotation_mode_switch_drag_and_keys(self):
        self.open("?x=0.6&y=0.8&n=25")
        self.driver.find_element(By.CSS_SELECTOR, "input[value=drehung]").click()
        self.assertEqual(self.state(), {"modus": "drehung", "w": "30", "n": "25"})
        self.assert_rotation_lines_match_tool()
        # A drag sets the angle of the pointer's point: lower left, 180 to 270 degrees.
        canvas = self.driver.find_element(By.ID, "zeichnung")
        self.driver.execute_script("window.cordicZeiten = []")
        chain = ActionChains(self.driver).move_to_element_with_offset(canvas, -20, 20).click_and_hold()
        for _ in range(20):
            chain.move_by_offset(-4, 3)
        chain.release().perform()
        self.assertTrue(180 < float(self.state()["w"]) < 270, self.state())
        self.assert_rotation_lines_match_tool()
        self.assert_drawn_within_a_frame("rotation's drag at n = 25")
        # The keys: the thin line's tip a pixel on, and n.
        before = self.state()["w"]
        self.driver.execute_script("arguments[0].focus()", canvas)
        self.key(Keys.ARROW_UP, Keys.ARROW_UP, Keys.PAGE_DOWN, target=canvas)
        self.assertNotEqual(self.state()["w"], before)
        self.assertEqual(self.state()["n"], "24")
        self.assert_rotation_lines_match_tool()
        # A typed angle, and one the rotation does not take, named as the program's dialog names it.
        field = self.driver.find_element(By.ID, "drehwinkel")
        for text, message in (("-123,25", None), ("3e15", "Rotation angle: “3e15” is not between -1e+15 and 1e+15."),
                              ("abc", "Rotation angle: “abc” is not a number.")):
            with self.subTest(text=text):
                field.clear()
                field.send_keys(text, Keys.ENTER)
                if message:
                    self.assertEqual(self.driver.find_element(By.ID, "meldung").text, message)
                self.assertEqual(self.state()["w"], "-123.25")
                self.assertEqual(self.state()["n"], "24")
        self.assert_rotation_lines_match_tool()
        # Back to vectoring: the point as it was.
        self.driver.find_element(By.CSS_SELECTOR, "input[value=vektor]").click()
        self.assertEqual((self.state()["x"], self.state()["y"]), ("0.6", "0.8"))
        self.assert_lines_match_tool()

    def test_rotation_step_view_has_the_tools_table(self):
        self.open("?modus=drehung&w=-150&n=12&ansicht=schritte&schritt=0")
        tool = [re.split(r"\s{2,}", line.strip()) for line in schritte_output("--drehen", "--", "-150", "12")
                if re.match(r"^\s*(Start|Ende|\d+)\s", line)]
        rows = [[c.text for c in r.find_elements(By.TAG_NAME, "td")]
                for r in self.driver.find_elements(By.CSS_SELECTOR, "#tabelle tbody tr")]
        self.assertEqual(len(rows), 14)
        self.assertEqual([[c for c in r if c][1:] for r in rows], [r[1:] for r in tool])
        self.assertEqual([rows[0][0], rows[-1][0]], ["Start", "End"])
        # The headings the program translates, in its English; the others English too.
        headings = [h.text for h in self.driver.find_elements(By.CSS_SELECTOR, "#tabelle th")]
        self.assertEqual(headings[:5], ["k", "Direction", "Step angle/°", "X", "Y"])
        self.assertIsNone(GERMAN.search(" ".join(headings)), headings)
        self.assertIn("Z0 = t·π/180", self.driver.find_element(By.ID, "formel").text)
        self.key(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
        self.assertEqual(self.state()["schritt"], "3")
        formula = self.driver.find_element(By.ID, "formel").text
        self.assertIn("Z3 = Z2 − d·arctan p = " + rows[3][5] + " rad", formula)
        self.assertIn(f"Z2 = {rows[2][5]} {'≥' if rows[3][1].endswith('+1') else '<'} 0", formula)
        self.shot("drehung-schritte")
        self.key(Keys.END)
        self.assertIn("cos − sin·Z = " + rows[-1][3], self.driver.find_element(By.ID, "formel").text)

    def test_rotation_atlas_click_turns_by_its_angle(self):
        self.open("?modus=drehung&ansicht=atlas")
        point_at = self.atlas_cell(7, 300)
        point_at.perform()
        self.assertIn("n = 7, 30.0°: error cos ", self.driver.find_element(By.ID, "atlas-zelle").text)
        self.shot("drehung-atlas")
        point_at.click().perform()
        self.assertEqual(self.state(), {"modus": "drehung", "w": "30", "n": "7"})
        self.assert_rotation_lines_match_tool()

    def test_english_shows_no_german_text(self):
        views = ("kreis", "schritte", "atlas", "entwurf")
        for modus in ("vektor", "drehung"):
            for view in views:
                with self.subTest(modus=modus, view=view):
                    self.open(f"?modus={modus}&ansicht={view}&schritt=3&x=-0.3&y=0.7")
                    if view == "atlas":
                        self.atlas_cell(16, 1234).perform()
                    if view == "entwurf":
                        name = self.driver.find_element(By.ID, "e-name")
                        name.clear()
                        name.send_keys("9x")
                        width = self.driver.find_element(By.ID, "e-breite")
                        width.clear()
                        width.send_keys("40")
                    text = self.visible_text()
                    self.assertIsNone(GERMAN.search(text), text)
                    if view == "entwurf":
                        self.assertIn("W = 40 is not between 4 and 32",
                                      self.driver.find_element(By.ID, "entwurf-fehler").text)
        self.shot("english-drehung")
        # In German the same places read German.
        self.open("?modus=drehung&ansicht=schritte&sprache=de")
        headings = [h.text for h in self.driver.find_elements(By.CSS_SELECTOR, "#tabelle th")]
        self.assertEqual(headings[1:3], ["Richtung", "Schrittwinkel/°"])
        self.assertIn("Sinus und Kosinus (Drehung)", self.visible_text())

    def test_language_follows_the_browser_and_the_switch(self):
        self.open("?x=0.6&y=0.8&n=16")
        html = self.driver.find_element(By.TAG_NAME, "html")
        self.assertEqual(html.get_attribute("lang"), "en")  # the browser's language
        self.assertEqual(self.driver.find_element(By.ID, "tafel").text, "make table")
        self.driver.find_element(By.ID, "sprache").click()
        self.assertEqual(html.get_attribute("lang"), "de")
        self.assertEqual(self.driver.find_element(By.ID, "tafel").text, "mache Tafel")
        self.assertEqual(self.driver.find_element(By.ID, "tab-schritte").text, "Schritte")
        self.assertEqual(self.state()["sprache"], "de")
        self.shot("deutsch")
        self.open("?sprache=de")
        self.assertEqual(self.driver.find_element(By.TAG_NAME, "html").get_attribute("lang"), "de")

    def test_a_bad_link_is_named_and_the_page_still_works(self):
        for query, words in (("?x=1e999&y=0.5", "beyond the doubles"), ("?x=abc", "no valid number"),
                             ("?x=2e306&y=0", "beyond ±1e306")):
            with self.subTest(query=query):
                self.open(query)
                message = self.driver.find_element(By.ID, "meldung")
                self.assertTrue(message.is_displayed())
                self.assertIn(words, message.text)
                self.assertTrue(self.lines()[0].startswith("X = "))

    def atlas_cell(self, n, tenths):
        """Once the atlas is complete, the pointer's way to the cell of n and tenths of a degree."""
        WebDriverWait(self.driver, 120).until(
            lambda d: d.find_element(By.ID, "atlas-stand").text in ("all 23 rows computed", "alle 23 Zeilen berechnet"))
        canvas = self.driver.find_element(By.ID, "atlasbild")
        width, height = canvas.size["width"], canvas.size["height"]
        dx = int(width * (tenths / 5 + 0.5) / 720) - width // 2
        dy = int(height * ((n - 3 + 0.5) / 23)) - height // 2
        return ActionChains(self.driver).move_to_element_with_offset(canvas, dx, dy)

    def test_atlas_fills_and_a_click_measures_its_point(self):
        self.open("?ansicht=atlas")
        # Row n = 10, column of 90.0 degrees: the cell's number shown, then measured.
        point_at = self.atlas_cell(10, 900)
        point_at.perform()
        self.assertIn("n = 10, 90.0°: angle error ", self.driver.find_element(By.ID, "atlas-zelle").text)
        self.shot("atlas")
        point_at.click().perform()
        s = self.state()
        self.assertEqual(s["n"], "10")
        self.assertFalse(self.driver.find_element(By.ID, "kreis").get_attribute("hidden"))
        self.assert_lines_match_tool()

    def download(self, button, name):
        """Clicks the button; the bytes of the file it downloads."""
        path = os.path.join(self.downloads, name)
        if os.path.exists(path):
            os.remove(path)
        self.driver.execute_cdp_cmd("Page.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": self.downloads})
        self.driver.find_element(By.ID, button).click()
        WebDriverWait(self.driver, 30).until(lambda d: os.path.exists(path) and os.path.getsize(path) > 0)
        time.sleep(0.5)
        with open(path, "rb") as f:
            return f.read()

    def test_designer_downloads_have_the_tools_bytes(self):
        self.open("?ansicht=entwurf")
        fields = {"e-breite": "12", "e-schutz": "3", "e-winkel": "14", "e-schritte": "13",
                  "e-name": "mein_cordic", "e-anzahl": "300", "e-seed": "18446744073709551615"}
        for field, value in fields.items():
            element = self.driver.find_element(By.ID, field)
            element.clear()
            element.send_keys(value)
        self.driver.find_element(By.CSS_SELECTOR, "#e-rundung option[value=round]").click()
        design = ["--width", "12", "--guard", "3", "--angle-bits", "14", "--steps", "13", "--rounding", "round",
                  "--name", "mein_cordic"]
        hdl = os.path.join(ARGS.tools, "cordic-hdl")
        for button, name, words in (("e-verilog", "mein_cordic.v", ["--verilog", "-"]),
                                    ("e-vhdl", "mein_cordic.vhd", ["--vhdl", "-"]),
                                    ("e-vektoren", "mein_cordic_vectors.hex",
                                     ["--vectors", "-", "--count", "300", "--seed", "18446744073709551615"])):
            with self.subTest(button=button):
                tool = subprocess.run([hdl] + design + words, check=True, capture_output=True).stdout
                self.assertEqual(self.download(button, name), tool)
        self.driver.find_element(By.ID, "e-genauigkeit").click()
        WebDriverWait(self.driver, 60).until(
            lambda d: "LSB" in d.find_element(By.ID, "entwurf-genauigkeit").text)
        self.shot("entwurf")
        # A design out of range is named and offers no files.
        element = self.driver.find_element(By.ID, "e-breite")
        element.clear()
        element.send_keys("40")
        self.assertNotEqual(self.driver.find_element(By.ID, "entwurf-fehler").text, "")
        self.assertFalse(self.driver.find_element(By.ID, "e-verilog").is_enabled())

    def test_ready_within_a_second(self):
        self.driver.get(self.base + "leer.html")
        empty = self.driver.execute_script(
            "const t = performance.getEntriesByType('navigation')[0]; return t.loadEventEnd")
        self.open()
        ready = self.driver.execute_script("return performance.getEntriesByName('cordic-bereit')[0].startTime")
        print(f"\n  an empty page loaded in {empty:.0f} ms, the page ready in {ready:.0f} ms", file=sys.stderr)
        self.assertLess(ready, 1000)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--tools", required=True)
    parser.add_argument("--screenshots", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v"] + rest)


if __name__ == "__main__":
    main()
