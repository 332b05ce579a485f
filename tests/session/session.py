#!/usr/bin/env python3
"""A user's first hour with the editor, on a real X display.

Starts the assembled editor folder's program under a private X server (Xvfb), with a
private HOME, XDG folders, registry store, TMPDIR, message-box answer file and log, and
drives it with real input events (xdotool). Coordinates come from the widgets: the
editor answers requests on the socket of $ZEV_TEST_PROBE (the global rectangle of a
named widget, the rows of an item view, the visible windows). Each step saves a
screenshot in the output folder and checks its results; a crash, an X error, a
painting warning of Qt, a step without an answer for 10 s or a message box the step
did not expect fails the session.
"""
import argparse
import json
import os
import re
import shlex
import shutil
import socket
import subprocess
import sys
import tempfile
import time

ANSWER_TIMEOUT = 10.0
MAIN_TITLE = "ZEV 灵构"
TEST_PLAY_TITLE = "测试游戏"  # the wait window of test play
NEW_PROJECT_TITLE = "建立新工程"
SAVE_QUESTION_CAPTION = "ZEV 灵构 Lumo"
# Lines of the editor's output that fail the session wherever they come.
BAD_OUTPUT = re.compile(
    r"XCB error|QBackingStore::endPaint|Recursive repaint|QPainter::begin|QWidget::repaint|"
    r"AddressSanitizer|runtime error:|Assertion|received signal|Segmentation fault")


class SessionFailure(Exception):
    pass


def wait_until(what, probe, timeout=ANSWER_TIMEOUT, interval=0.05):
    """Polls probe() until it answers something true; fails after timeout seconds."""
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise SessionFailure(f"no answer for {timeout:.0f} s: {what}")
        time.sleep(interval)


class XServer:
    """A private Xvfb; the display number is the one it picks itself."""

    def __init__(self, run, number=None):
        read_fd, write_fd = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", *([f":{number}"] if number is not None else []), "-displayfd", str(write_fd),
             "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=open(os.path.join(run, "xvfb.log"), "wb"))
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise SessionFailure("Xvfb did not start")
        self.display = ":" + number

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


class Editor:
    """One run of the editor program (or of another program of ours with a probe), its
    probe and its output."""

    def __init__(self, session, name, program=None, cwd=None):
        self.session = session
        self.log_path = os.path.join(session.out, f"editor-{name}.log")
        self.probe_path = session.probe_path
        env = session.env
        if program:
            # Its own probe: a second program listening on the editor's path would take it.
            self.probe_path = os.path.join(os.path.dirname(session.probe_path), f"probe-{name}")
            env = dict(env, ZEV_TEST_PROBE=self.probe_path)
        self.process = subprocess.Popen([program or os.path.join(session.editor_dir, "ZevLumo")], env=env,
                                        stdout=open(self.log_path, "wb"), stderr=subprocess.STDOUT,
                                        cwd=cwd or session.editor_dir)

    def alive(self):
        return self.process.poll() is None

    def output(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def check_output(self):
        for line in self.output().splitlines():
            if BAD_OUTPUT.search(line):
                raise SessionFailure(f"the editor wrote: {line}")
        code = self.process.poll()
        if code is not None and code != 0:
            raise SessionFailure(f"the editor ended with status {code}")

    def ask(self, request):
        """The probe's answer to one request (a dict)."""
        def connect():
            if not self.alive():
                raise SessionFailure(f"the editor ended (status {self.process.poll()}) while asked: {request}")
            s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                s.connect(self.probe_path)
                return s
            except OSError:
                s.close()
                return None
        s = wait_until("the editor's probe", connect)
        with s:
            s.settimeout(ANSWER_TIMEOUT)
            s.sendall(request.encode() + b"\n")
            data = b""
            try:
                while not data.endswith(b"\n"):
                    chunk = s.recv(65536)
                    if not chunk:
                        break
                    data += chunk
            except socket.timeout:
                raise SessionFailure(f"no answer for {ANSWER_TIMEOUT:.0f} s: probe request {request}")
        return json.loads(data)

    def find(self, path):
        """The probe's answer for a widget path; its first name may be part of a window's title."""
        first, _, rest = path.partition("/")
        if rest:
            title = next((w["title"] for w in self.windows() if first in w["title"]), None)
            if title and "/" not in title:
                path = f"{title}/{rest}"
        return self.ask("find " + path)

    def rect(self, path, timeout=ANSWER_TIMEOUT):
        return wait_until(f"a visible {path}", lambda: self.find(path).get("rect"), timeout)

    def windows(self):
        return self.ask("windows")["windows"]

    def window(self, title, timeout=ANSWER_TIMEOUT):
        def shown():
            return next((w for w in self.windows() if title in w["title"]), None)
        return wait_until(f"the window '{title}'", shown, timeout)

    def no_window(self, title, timeout=ANSWER_TIMEOUT):
        wait_until(f"the window '{title}' closed",
                   lambda: not any(title in w["title"] for w in self.windows()), timeout)

    def wait_end(self, timeout=ANSWER_TIMEOUT):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise SessionFailure(f"the editor did not end within {timeout:.0f} s")

    def kill(self):
        if self.alive():
            self.process.kill()
            self.process.wait()


class Session:
    def __init__(self, args):
        self.out = os.path.abspath(args.out)
        shutil.rmtree(self.out, ignore_errors=True)
        os.makedirs(self.out)
        self.run = tempfile.mkdtemp(prefix="zev-session-")
        self.map_dump = args.map_dump
        self.db_dump = args.db_dump
        self.editor_dir = os.path.join(self.run, "editor")
        shutil.copytree(args.editor, self.editor_dir, symlinks=True)
        self.xserver = XServer(self.run, args.display)
        home = os.path.join(self.run, "home")
        folders = {name: os.path.join(self.run, name) for name in
                   ("home", "runtime", "config", "data", "cache", "registry", "tmp")}
        for folder in folders.values():
            os.makedirs(folder, mode=0o700)
        self.probe_path = os.path.join(folders["runtime"], "probe")
        self.box_script = os.path.join(self.run, "boxes.txt")
        self.box_log = os.path.join(self.out, "messageboxes.log")
        open(self.box_script, "w").close()
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home, "XDG_RUNTIME_DIR": folders["runtime"], "XDG_CONFIG_HOME": folders["config"],
            "XDG_DATA_HOME": folders["data"], "XDG_CACHE_HOME": folders["cache"],
            "ZEV_REGISTRY_DIR": folders["registry"], "TMPDIR": folders["tmp"],
            "ZEV_MESSAGEBOX_SCRIPT": self.box_script, "ZEV_MESSAGEBOX_LOG": self.box_log,
            "ZEV_TEST_PROBE": self.probe_path, "DISPLAY": self.xserver.display,
            "QT_QPA_PLATFORM": "xcb", "SDL_AUDIODRIVER": "dummy", "LANG": "C.UTF-8",
        }
        for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
            if name in os.environ:
                self.env[name] = os.environ[name]
        self.editors = []
        self.only = set(args.steps.split(",")) if args.steps else None
        self.boxes_seen = 0
        self.step_number = 0
        self.step_name = ""

    # ---------------------------------------------------------------- input and output

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True, timeout=ANSWER_TIMEOUT)

    def move(self, x, y):
        self.xdotool("mousemove", int(x), int(y))
        time.sleep(0.03)

    def click(self, x, y, button=1, double=False):
        self.move(x, y)
        time.sleep(0.05)
        if double:
            self.xdotool("click", "--repeat", 2, "--delay", 80, button)
        else:
            self.xdotool("click", button)
        time.sleep(0.15)

    def key(self, *keys):
        self.xdotool("key", "--delay", 60, *keys)
        time.sleep(0.2)

    def type_text(self, text):
        self.xdotool("type", "--delay", 30, text)
        time.sleep(0.1)

    def drag(self, points, pause):
        """Presses button 1 at the first point, moves through the others, releases."""
        self.move(*points[0])
        time.sleep(0.05)
        self.xdotool("mousedown", 1)
        time.sleep(0.05)
        for x, y in points[1:]:
            self.move(x, y)
            time.sleep(pause)
        self.xdotool("mouseup", 1)
        time.sleep(0.3)

    def shot(self, name):
        path = os.path.join(self.out, f"{self.step_number:02d}-{name}.png")
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True, timeout=30)

    def new_boxes(self):
        """The message boxes shown since the last call: (caption, text, answer)."""
        if not os.path.exists(self.box_log):
            return []
        with open(self.box_log, encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
        boxes = [tuple(line.split("\t")) for line in lines[self.boxes_seen:]]
        self.boxes_seen = len(lines)
        return boxes

    def answer_boxes(self, *answers):
        """The answers the next run of the editor gives its boxes, in order."""
        with open(self.box_script, "w") as f:
            f.write("".join(a + "\n" for a in answers))

    def step(self, name, action, expected_boxes=()):
        self.step_number += 1
        self.step_name = name
        if self.only is not None and name not in self.only:
            return
        started = time.monotonic()
        try:
            action()
        finally:
            try:
                self.shot(name)
            except Exception as error:  # a screenshot that fails does not hide the step's fault
                print(f"screenshot of {name} failed: {error}")
        for editor in self.editors:
            editor.check_output()
        boxes = self.new_boxes()
        texts = [b[1] for b in boxes if len(b) > 1]
        if callable(expected_boxes):
            expected_boxes = expected_boxes()
        if texts != list(expected_boxes):
            raise SessionFailure(f"message boxes {texts}, expected {list(expected_boxes)}")
        print(f"step {self.step_number:2d} {name}: ok ({time.monotonic() - started:.1f} s)", flush=True)

    def start_editor(self, name, program=None, cwd=None):
        editor = Editor(self, name, program, cwd)
        self.editors.append(editor)
        return editor

    def stop(self):
        for editor in self.editors:
            editor.kill()
        self.xserver.stop()
        shutil.rmtree(self.run, ignore_errors=True)


def centre(rect):
    x, y, w, h = rect
    return x + w // 2, y + h // 2


# ---------------------------------------------------------------- the map and its file

class MapView:
    """Screen position of the cells of the edited map, calibrated from the status bar."""

    ZOOM_CELL = {1: 32, 2: 16, 4: 8, 8: 4}

    def __init__(self, session, editor):
        self.s, self.e = session, editor
        self.zoom = 1

    def paint_box(self):
        return self.e.rect("MapEditorForm/PaintBox")

    def status_cell(self):
        text = self.e.find("StatusPanel3").get("text", "")
        m = re.search(r"\((\d+),(\d+)\)", text)
        return (int(m.group(1)), int(m.group(2))) if m else None

    def hover_cell(self, x, y):
        self.s.move(x, y)

        def read():
            first = self.status_cell()
            time.sleep(0.02)
            return first if first is not None and first == self.status_cell() else None
        return wait_until(f"the status cell at ({x},{y})", read)

    def calibrate(self):
        """Finds the scale and the screen position of cell (0,0)."""
        self.zoom = next(z for z, n in ((1, 1), (2, 2), (4, 3), (8, 4))
                         if self.e.find(f"Action_MapScale{n}").get("checked"))
        size = self.ZOOM_CELL[self.zoom]
        bx, by, bw, bh = self.paint_box()
        px, py = bx + min(bw, 3 * size) - size // 2 - 1, by + min(bh, 3 * size) - size // 2 - 1
        cx, cy = self.hover_cell(px, py)
        # The leftmost pixel of the hovered cell's column, and the topmost of its row.
        lo, hi = px - size + 1, px
        while lo < hi:
            mid = (lo + hi) // 2
            if self.hover_cell(mid, py)[0] == cx:
                hi = mid
            else:
                lo = mid + 1
        left = lo
        lo, hi = py - size + 1, py
        while lo < hi:
            mid = (lo + hi) // 2
            if self.hover_cell(px, mid)[1] == cy:
                hi = mid
            else:
                lo = mid + 1
        self.origin = (left - cx * size, lo - cy * size)
        self.size = size

    def at(self, cell):
        """The screen pixel at the centre of a cell."""
        return (self.origin[0] + cell[0] * self.size + self.size // 2,
                self.origin[1] + cell[1] * self.size + self.size // 2)

    def visible_cells(self):
        bx, by, bw, bh = self.paint_box()
        first = ((bx - self.origin[0] + self.size - 1) // self.size, (by - self.origin[1] + self.size - 1) // self.size)
        last = ((bx + bw - self.origin[0]) // self.size - 1, (by + bh - self.origin[1]) // self.size - 1)
        return first, last


def read_database(session, path):
    """The saved database's values the session typed and clicked, as the data model
    reads the file: {"item1.price": 1234, ..., "chipset1.lower": [flags...]}."""
    result = subprocess.run([session.db_dump, path], capture_output=True, text=True, timeout=30)
    if result.returncode != 0:
        raise SessionFailure(f"the database {path} does not read back: {result.stderr.strip()}")
    values = {}
    for line in result.stdout.splitlines():
        name, *numbers = line.split()
        numbers = list(map(int, numbers))
        values[name] = numbers if name == "chipset1.lower" else numbers[0]
    return values


def read_map(session, path):
    """(width, height, events, lower rows, upper rows) as the data model reads the file;
    the rows hold the kinds of the tiles (a joining tile's shape follows its neighbours)."""
    result = subprocess.run([session.map_dump, "--kinds", path], capture_output=True, text=True, timeout=30)
    if result.returncode != 0:
        raise SessionFailure(f"the map file {path} does not read back: {result.stderr.strip()}")
    lines = result.stdout.splitlines()
    width, height, events = map(int, lines[0].split())
    rows = [list(map(int, line.split())) for line in lines[1:]]
    return width, height, events, rows[:height], rows[height:2 * height]


def differences(before, after):
    return {(x, y) for y, row in enumerate(after) for x, value in enumerate(row) if before[y][x] != value}


# ---------------------------------------------------------------- the steps

SAVE_QUESTION = "是否保存地图的编辑结果？"
EVENT_EDITOR_TITLE = "事件编辑器"
PALETTE_TITLE = "地图事件指令"
MESSAGE_TITLE = "显示文章"
GOLD_TITLE = "增减金钱"
WAIT_TITLE = "等待"
TIMER_TITLE = "操作计时器"
VARIABLE_TITLE = "操作变量"
BRANCH_TITLE = "条件分岐"
TINT_TITLE = "设定画面色调"
DATABASE_TITLE = "资料库"
PLACE_TITLE = "移动场所"
MAP_DELETE_QUESTION = "是否确定删除？"
PACK_DONE = "游戏生成文件已经制作完成。"
INSTALL_DONE = "安装已经完成。"
UNINSTALL_QUESTION = "{} をアンインストールしますか？"
LOWER, UPPER = 0, 1


class FirstHour:
    def __init__(self, session):
        self.s = session
        self.e = None
        self.view = None
        self.project = os.path.join(session.editor_dir, "Project1")
        self.painted = [{}, {}]   # expected tiles of the lower and the upper layer: cell -> tile
        self.tiles = [None, None]  # the tile of each layer's chosen palette cell

    def database_file(self):
        return os.path.join(self.project, "ZEV_RT.ndb")

    def map_file(self):
        return os.path.join(self.project, "Map0001.nmu")

    def tool(self, name):
        self.s.click(*centre(self.e.rect(f"Action_MapTool{name}")))

    def button(self, name):
        self.s.click(*centre(self.e.rect(name)))

    # 1. first start, a new project through the new-project dialog, the map shown
    def first_start(self):
        # A run reads its answers once: the first run's only box is the map tree's delete question.
        self.s.answer_boxes("Yes")
        self.e = self.s.start_editor("first")
        self.e.window(MAIN_TITLE, 20)
        self.s.shot("started")
        self.button("Action_ProjectNew")
        dialog = self.e.window(NEW_PROJECT_TITLE)
        assert dialog["modal"], dialog
        self.s.click(*centre(self.e.rect("ButtonOk")))
        self.e.no_window(NEW_PROJECT_TITLE)
        wait_until("the new project's map file", lambda: os.path.exists(self.map_file()))
        wait_until("the map in the status bar", lambda: "MAP0001" in self.e.find("StatusPanel1").get("text", "")
                   or "MAP0001" in self.e.find("StatusPanel3").get("text", ""))
        self.baseline = read_map(self.s, self.map_file())
        if self.baseline[0] < 20 or self.baseline[1] < 15:
            raise SessionFailure(f"a new map of {self.baseline[:2]} cells")
        self.view = MapView(self.s, self.e)
        self.view.calibrate()

    def pick_palette(self, layer, column, row):
        bx, by, _, _ = self.e.rect("ChipSelectorForm/PaintBox")
        self.s.click(bx + column * 32 + 16, by + row * 32 + 16)

    def paint(self, layer, cells):
        for cell in cells:
            self.painted[layer][cell] = self.tiles[layer]

    def set_zoom(self, zoom):
        self.button(f"Action_MapScale{ {1: 1, 2: 2, 4: 3, 8: 4}[zoom] }")
        time.sleep(0.2)
        self.view.calibrate()
        if self.view.zoom != zoom:
            raise SessionFailure(f"the scale button of 1:{zoom} shows 1:{self.view.zoom}")

    def save_and_read(self):
        # The tool button, not Ctrl+S: without a window manager no window may have the
        # keyboard focus after a dialog closes.
        if self.e.find("Action_MapSave").get("enabled"):
            self.button("Action_MapSave")
        time.sleep(0.5)
        self.e.check_output()
        if not self.e.alive():
            raise SessionFailure(f"the editor ended (status {self.e.process.poll()})")
        return read_map(self.s, self.map_file())

    # 2. painting: the pen, rectangle, ellipse and fill on both layers at every zoom
    def painting(self):
        s, v = self.s, self.view
        self.button("Action_MapModeLayer1")
        self.pick_palette(LOWER, 2, 5)
        self.tool("Pen")
        v.calibrate()
        s.click(*v.at((1, 1)))
        layers = self.save_and_read()[3:]
        changed = differences(self.baseline[3], layers[LOWER])
        if (1, 1) not in changed:
            raise SessionFailure("a click of the pen changed nothing on the lower layer")
        self.tiles[LOWER] = layers[LOWER][1][1]
        self.paint(LOWER, [(1, 1)])
        self.check_layers(layers)
        # Strokes along rows at each zoom: slow, then fast.
        row = 2
        for zoom in (1, 2, 4, 8):
            self.set_zoom(zoom)
            for pause in (0.04, 0.0):
                cells = [(x, row) for x in range(2, 9)]
                s.drag([v.at(c) for c in cells], pause)
                self.paint(LOWER, cells)
                row += 1
        self.check_layers(self.save_and_read()[3:])
        # A rectangle and an ellipse on the upper layer, a fill on the lower, at 1:2.
        self.set_zoom(2)
        self.button("Action_MapModeLayer2")
        self.pick_palette(UPPER, 1, 1)
        v.calibrate()
        self.tool("Rect")
        s.drag([v.at((10, 1)), v.at((12, 2)), v.at((13, 3))], 0.05)
        up = self.save_and_read()[4]
        self.tiles[UPPER] = up[1][10]
        self.paint(UPPER, [(x, y) for x in range(10, 14) for y in range(1, 4)])
        self.check_layers(self.save_and_read()[3:])
        before = self.save_and_read()[4]
        self.tool("Ellipse")
        s.drag([v.at((10, 6)), v.at((13, 8)), v.at((16, 10))], 0.05)
        up = self.save_and_read()[4]
        drawn = differences(before, up)
        box = {(x, y) for x in range(10, 17) for y in range(6, 11)}
        if not drawn or not drawn <= box or not {(13, 6), (13, 10), (10, 8), (16, 8)} <= drawn:
            raise SessionFailure(f"the ellipse in 10..16 x 6..10 drew {sorted(drawn)}")
        for cell in drawn:
            self.painted[UPPER][cell] = up[cell[1]][cell[0]]
        # Undo takes a stroke back.
        self.tool("Pen")
        s.drag([v.at((x, 12)) for x in range(2, 8)], 0.02)
        self.button("Action_MapToolUndo")
        self.check_layers(self.save_and_read()[3:])
        # The fill on the lower layer fills the region of the untouched tile around a cell.
        self.button("Action_MapModeLayer1")
        self.pick_palette(LOWER, 3, 5)
        v.calibrate()
        self.tool("SeedFill")
        lower_before = self.save_and_read()[3]
        s.click(*v.at((15, 13)))
        lower = self.save_and_read()[3]
        self.tiles[LOWER] = lower[13][15]
        region = flood(lower_before, (15, 13))
        self.paint(LOWER, region)
        self.check_layers(self.save_and_read()[3:])

    # The select tool: a block selected, copied (Ctrl+C), pasted (Ctrl+V: it lands in the
    # middle of the view, selected) and dragged away; the cells it left get back what
    # they held, the cells it reached hold the copied block on both layers.
    def select_paste_move(self):
        s, e, v = self.s, self.e, self.view
        self.set_zoom(1)
        self.button("Action_MapModeLayer1")
        self.tool("Select")
        before = self.save_and_read()
        corner = lambda c: (v.origin[0] + c[0] * v.size, v.origin[1] + c[1] * v.size)
        (x0, y0), (x1, y1) = corner((2, 2)), corner((5, 4))
        s.drag([(x0, y0), ((x0 + x1) // 2, (y0 + y1) // 2), (x1, y1)], 0.05)
        area = e.rect("MapEditorForm/SelectArea")
        if area != [x0, y0, x1 - x0, y1 - y0]:
            raise SessionFailure(f"the selection of cells 2..4 x 2..3 lies at {area}, expected {[x0, y0, x1 - x0, y1 - y0]}")
        block = [[rows[y][2:5] for y in (2, 3)] for rows in before[3:]]
        s.key("ctrl+c")
        s.key("ctrl+v")
        pasted = wait_until("the pasted block selected", lambda: (r := e.find("MapEditorForm/SelectArea").get("rect"))
                            and r != area and r)
        left, top = (pasted[0] - v.origin[0]) // v.size, (pasted[1] - v.origin[1]) // v.size
        s.shot("pasted")
        # Dragged by whole cells through several moves, from the block's middle.
        dx, dy = (2 if left < 8 else -6), (5 if top < 8 else -4)
        start = v.at((left + 1, top + 1))
        s.drag([(start[0] + dx * v.size * i // 6, start[1] + dy * v.size * i // 6) for i in range(7)], 0.05)
        moved = wait_until("the moved block's selection", lambda: e.find("MapEditorForm/SelectArea").get("rect"))
        expected_rect = [pasted[0] + dx * v.size, pasted[1] + dy * v.size, pasted[2], pasted[3]]
        if moved != expected_rect:
            raise SessionFailure(f"the pasted block's selection lies at {moved} after the drag, expected {expected_rect}")
        after = self.save_and_read()
        for layer in (LOWER, UPPER):
            for y in range(2):
                for x in range(3):
                    self.painted[layer][(left + dx + x, top + dy + y)] = block[layer][y][x]
        self.check_layers(after[3:])
        self.tool("Pen")

    # Dragged past the view's right edge: a pen stroke goes on under the pointer into
    # the columns beyond the view (only the select tool scrolls the view); a selection
    # dragged there and held scrolls the view on and takes in the columns it brings
    # in, and Delete clears them.
    def auto_scroll(self):
        s, e, v = self.s, self.e, self.view
        self.set_zoom(1)
        self.button("Action_MapModeLayer1")
        self.pick_palette(LOWER, 2, 5)
        self.tool("Pen")
        origin = v.origin
        bx, by, bw, bh = v.paint_box()
        _, last = v.visible_cells()
        width = self.baseline[0]
        if last[0] + 2 >= width:
            raise SessionFailure(f"the view at 1:1 shows columns up to {last[0]} of {width}: nothing to scroll to")
        beyond = bx + bw + 12
        end = (beyond - origin[0]) // v.size
        row, start = 0, last[0] - 2
        sx, sy = v.at((start, row))
        s.drag([(x, sy) for x in range(sx, beyond, 8)] + [(beyond, sy)], 0.02)
        layers = self.save_and_read()[3:]
        self.tiles[LOWER] = layers[LOWER][row][start]
        self.paint(LOWER, [(x, row) for x in range(start, end + 1)])
        self.check_layers(layers)
        self.tool("Select")
        top = 8
        x0, y0 = v.origin[0] + start * v.size, v.origin[1] + top * v.size
        s.move(x0, y0)
        s.xdotool("mousedown", 1)
        for x in range(x0, beyond + 1, 16):
            s.move(x, y0 + v.size)
        time.sleep(0.6)  # the view scrolls while the pointer stays beyond the edge
        s.xdotool("mouseup", 1)
        time.sleep(0.3)
        s.shot("auto-scrolled")
        # The selection's left edge, at column start, tells how far the view scrolled.
        area = e.rect("MapEditorForm/SelectArea")
        scrolled = x0 - area[0]
        right = (area[0] + area[2] - (origin[0] - scrolled)) // v.size
        if scrolled <= 0 or right <= last[0] + 1:
            raise SessionFailure(f"the selection's drag scrolled the view by {scrolled} px and ends at column "
                                 f"{right}, the first view ended at column {last[0]}")
        before = self.save_and_read()
        self.s.key("Delete")
        after = self.save_and_read()
        cleared = {(x, top) for x in range(start, right)}
        changed = differences(before[3], after[3]) | differences(before[4], after[4])
        blank = {after[3][y][x] for x, y in cleared}
        if changed != cleared or len(blank) != 1:
            raise SessionFailure(f"Delete changed {sorted(changed)} to {sorted(blank)}, "
                                 f"the selection held {sorted(cleared)}")
        for cell in cleared:
            self.painted[LOWER][cell] = after[3][cell[1]][cell[0]]
            self.painted[UPPER][cell] = after[4][cell[1]][cell[0]]
        self.check_layers(after[3:])
        # Past the left edge the view scrolls back to the map's first column.
        x, y = bx + 3 * v.size, y0 + 3 * v.size
        s.move(x, y)
        s.xdotool("mousedown", 1)
        for x in range(x, bx - 12, -32):
            s.move(x, y)
        s.move(bx - 12, y)
        time.sleep(1.5)  # twice the time it scrolled right, at the same speed
        s.xdotool("mouseup", 1)
        time.sleep(0.3)
        self.tool("Pen")
        v.calibrate()
        if v.origin != origin:
            raise SessionFailure(f"the view scrolled back to cell 0 at {v.origin}, it was at {origin}")

    # The materials manager lists each folder's materials; the search window finds the
    # event by its name in every map.
    def materials_and_search(self):
        s, e = self.s, self.e
        self.button("Action_ToolMaterial")
        title = "素材管理"
        e.window(title)
        folders = {f["text"]: f for f in e.ask(f"items {title}/IconListBox1").get("items", [])}
        # Each folder lists its materials: the project's own files and the shared package's.
        package = os.path.join(self.s.editor_dir, "QRB")
        for name in ("ChipSet", "CharSet", "Music"):
            s.click(*centre(folders[name]["rect"]))

            def names(folder, suffix=""):
                return [os.path.splitext(n)[0] + suffix for n in os.listdir(folder)] if os.path.isdir(folder) else []
            expected = sorted(names(os.path.join(self.project, name)) + names(os.path.join(package, name), " <QRB>"))
            if not expected:
                raise SessionFailure(f"no material in {name}: the listing would show nothing")
            try:
                wait_until(f"the materials of {name}", lambda: sorted(
                    r["text"] for r in e.ask(f"items {title}/IconListBox2").get("items", [])) == expected, 3)
            except SessionFailure:
                listed = [r["text"] for r in e.ask(f"items {title}/IconListBox2").get("items", [])]
                raise SessionFailure(f"the materials manager lists {listed} in {name}, expected {expected}")
        s.shot("materials")
        self.button(f"{title}/ButtonCancel")
        e.no_window(title)
        find = "搜索"
        self.button("StatusPanel1")  # the keys go to the main window
        s.key("alt+t")  # the tools menu: the search command has no tool button
        self.button("Action_ToolFind")
        e.window(find)
        self.button(f"{find}/RadioButton3")
        self.replace_text(f"{find}/Edit1", "EV0001")
        self.button(f"{find}/RadioButton6")
        self.button(f"{find}/Button1")
        results = wait_until("the search's results", lambda: [
            r["text"] for r in e.ask(f"items {find}/ListBox3").get("items", [])] or None)
        if results != ["地图名称:MAP0001 坐标:(  4,  4)"]:
            raise SessionFailure(f"the search of EV0001 found {results}")
        s.shot("search")
        self.button(f"{find}/Button2")
        e.no_window(find)

    # A game disk packed to the home folder; its installer run from there, the game
    # installed with its uninstall entry; the registered uninstall command removes it.
    def game_disk(self):
        s, e = self.s, self.e
        if e.find("Action_MapSave").get("enabled"):
            self.button("Action_MapSave")
        pack = "制作游戏封包"
        self.button("Action_ProjectPack")
        e.window(pack)
        home = s.env["HOME"]  # the dialog's default destination without a floppy drive
        self.button(f"{pack}/ButtonStart")
        e.no_window(pack, 60)
        wait_until("the packing's end box", lambda: any(b[1] == PACK_DONE for b in self.peek_boxes()), 60)
        for name in ("Setup.exe", "Setup.ini", "UNLHA32.DLL", "Project1.lzh"):
            if not os.path.isfile(os.path.join(home, name)):
                raise SessionFailure(f"the game disk lacks {name}: {sorted(os.listdir(home))}")
        self.game_title = None
        setup = s.start_editor("setup", os.path.join(home, "Setup.exe"), home)
        dialog = setup.window("安装", 20)
        # The default root is the editor's folder, which holds the project of the same
        # name: the game goes into the home folder, chosen through the root chooser.
        x, y, w, h = setup.rect(f"{dialog['title']}/DashBox1")
        s.click(x + w - 8, y + h // 2)
        chooser = "默认安装路径"
        setup.window(chooser)
        x, y, w, h = setup.rect(f"{chooser}/Edit1")
        s.click(x + w // 2, y + h // 2)
        s.key("ctrl+a")
        s.type_text(home + "/")
        wait_until("the chosen root", lambda: setup.find(f"{chooser}/Edit1").get("text") == home + "/")
        s.click(*centre(setup.rect(f"{chooser}/ButtonOk")))
        setup.no_window(chooser)
        if not setup.find(f"{dialog['title']}/CheckBox2").get("checked"):
            x, y, w, h = setup.rect(f"{dialog['title']}/CheckBox2")
            s.click(x + 8, y + h // 2)  # on the box: the rest of the row is no part of the button
        wait_until("the uninstall option checked", lambda: setup.find(f"{dialog['title']}/CheckBox2").get("checked"))
        # "将安装 <title> 。"
        self.game_title = re.sub(r"^将安装 (.*) 。$", r"\1", setup.find(f"{dialog['title']}/Label1").get("text", ""))
        s.shot("setup")
        s.click(*centre(setup.rect(f"{dialog['title']}/ButtonStart")))
        code = setup.wait_end(60)
        if code != 0:
            raise SessionFailure(f"the installer ended with status {code}")
        command = self.uninstall_command()
        game = os.path.dirname(command[-1])
        if os.path.basename(game) != "Project1" or not game.startswith(home + "/"):
            raise SessionFailure(f"the game was installed into {game}")
        for name in ("ZEV_RT.exe", "ZEV_RT.ndb", "Map0001.nmu", "ZEV_RT.ind"):
            if not os.path.isfile(os.path.join(game, name)):
                raise SessionFailure(f"the installed game lacks {name}: {sorted(os.listdir(game)) if os.path.isdir(game) else 'no folder'}")
        if read_map(s, os.path.join(game, "Map0001.nmu"))[3:] != read_map(s, self.map_file())[3:]:
            raise SessionFailure("the installed map differs from the project's")
        # The uninstaller's one question answered Yes; the answers of the editor's next
        # runs stay as they were.
        with open(s.box_script) as f:
            answers = f.read()
        s.answer_boxes("Yes")
        done = subprocess.run(command, env=s.env, capture_output=True, text=True, timeout=60)
        with open(s.box_script, "w") as f:
            f.write(answers)
        if done.returncode != 0:
            raise SessionFailure(f"the uninstall command {command} ended with {done.returncode}: {done.stderr}")
        if os.path.exists(game):
            raise SessionFailure(f"the game folder {game} is still there after the uninstall command")
        if self.uninstall_command(required=False):
            raise SessionFailure("the uninstall entry is still registered")
        # The installer's windows had the keys: a click gives them back to the editor.
        self.button("StatusPanel1")

    def peek_boxes(self):
        if not os.path.exists(self.s.box_log):
            return []
        with open(self.s.box_log, encoding="utf-8", errors="replace") as f:
            return [tuple(line.split("\t")) for line in f.read().splitlines()[self.s.boxes_seen:]]

    def uninstall_command(self, required=True):
        """The registered uninstall command of the installed game, split into its words."""
        path = os.path.join(self.s.env["ZEV_REGISTRY_DIR"], "LocalMachine.reg")
        text = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
        found = re.search(r'^"UninstallString"=sz:"((?:[^"\\]|\\.)*)"', text, re.M)
        if not found:
            if required:
                raise SessionFailure(f"no uninstall entry in {path}:\n{text}")
            return None
        value = re.sub(r'\\(.)', r'\1', found.group(1))
        return shlex.split(value)

    # Maximised and restored through the window manager's key (Ctrl+Alt+X of evilwm),
    # with that small window manager running for this step only: without a window
    # manager no window can be maximised.
    def maximise(self):
        s, e = self.s, self.e
        # A normal size first: the resize step left the window as large as the screen.
        s.xdotool("windowsize", self.main_window_id(), 900, 700)
        wait_until(f"the window of 900 x 700 (at {e.window(MAIN_TITLE)['rect']})",
                   lambda: e.window(MAIN_TITLE)["rect"][2] < 1000)
        wm = subprocess.Popen(["evilwm", "-fn", "fixed"], env=s.env, stdout=subprocess.DEVNULL,
                              stderr=open(os.path.join(s.out, "evilwm.log"), "wb"))
        try:
            time.sleep(0.5)
            normal = e.window(MAIN_TITLE)["rect"]  # with the manager's frame
            self.toggle_maximised()
            big = wait_until("the maximised main window", lambda: (w := e.window(MAIN_TITLE))["maximized"] and w)
            screen = (1280, 1024)
            if big["rect"][2] < screen[0] - 10 or big["rect"][3] < screen[1] - 10:
                raise SessionFailure(f"the maximised window lies at {big['rect']} on a screen of {screen}")
            box = self.view.paint_box()
            self.view.calibrate()
            s.shot("maximised")
            self.toggle_maximised()
            back = wait_until("the restored main window", lambda: not (w := e.window(MAIN_TITLE))["maximized"] and w)
            # The same size, give or take the frame the manager may have added meanwhile.
            if not all(0 <= b - n <= 4 for b, n in zip(back["rect"][2:], normal[2:])):
                raise SessionFailure(f"restored to {back['rect']}, it was {normal}")
            if self.view.paint_box()[2] >= box[2]:
                raise SessionFailure("the map view did not shrink back with the restored window")
        finally:
            wm.terminate()
            wm.wait(timeout=10)
        time.sleep(0.5)
        # The manager leaves the keyboard focus nowhere: it goes back to the window.
        s.xdotool("windowfocus", self.main_window_id())
        self.view.calibrate()

    def toggle_maximised(self):
        # The window manager makes the window the pointer enters its current one.
        self.s.move(2, 2)
        self.s.move(*centre(self.e.rect("StatusPanel1")))
        time.sleep(0.2)
        self.s.key("ctrl+alt+x")

    def main_window_id(self):
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.e.process.pid),
                               "--name", MAIN_TITLE], env=self.s.env, capture_output=True,
                              text=True).stdout.split()[0]

    def check_layers(self, layers):
        for layer, name in ((LOWER, "lower"), (UPPER, "upper")):
            base = self.baseline[3 + layer]
            expected = [list(r) for r in base]
            for (x, y), tile in self.painted[layer].items():
                expected[y][x] = tile
            wrong = differences(expected, layers[layer])
            if wrong:
                detail = ", ".join(f"{c}: {layers[layer][c[1]][c[0]]} (expected {expected[c[1]][c[0]]})"
                                   for c in sorted(wrong)[:8])
                raise SessionFailure(f"the {name} layer differs in {len(wrong)} cells: {detail}")

    # Event mode: a double click on a cell opens the event editor; the palette inserts a
    # message, a gold change and a wait; OK; reopening the event shows the same lines.
    def events(self):
        s, e, v = self.s, self.e, self.view
        # The event cursor follows clicks, not the mouse: the view is measured before.
        v.calibrate()
        self.button("Action_MapModeEvent")
        cell = (4, 4)
        events_before = read_map(s, self.map_file())[2]
        s.click(*v.at(cell), double=True)
        e.window(EVENT_EDITOR_TITLE)
        script = "事件编辑器/ScriptList"
        empty = e.find(script).get("lines")
        if not empty or len(empty) != 1:
            raise SessionFailure(f"a new event's script shows {empty}")
        # The first command through a double click on the end line, the others through Return.
        lx, ly, lw, _ = e.rect(script)
        s.click(lx + lw // 2, ly + 8, double=True)
        self.palette_command(0, 0, MESSAGE_TITLE)
        s.type_text("Hello there")
        self.button(f"{MESSAGE_TITLE}/ButtonOk")
        e.no_window(MESSAGE_TITLE)
        e.no_window(PALETTE_TITLE)
        self.insert_at_end(script)
        self.palette_command(0, 8, GOLD_TITLE)
        s.click(*centre(e.rect(f"{GOLD_TITLE}/DialEdit1")))
        s.key("ctrl+a")
        s.type_text("250")
        self.button(f"{GOLD_TITLE}/ButtonOk")
        e.no_window(GOLD_TITLE)
        e.no_window(PALETTE_TITLE)
        self.insert_at_end(script)
        self.palette_command(1, 29, WAIT_TITLE)
        self.button(f"{WAIT_TITLE}/ButtonOk")
        e.no_window(WAIT_TITLE)
        e.no_window(PALETTE_TITLE)
        self.insert_at_end(script)
        self.timer_and_variable(script)
        self.insert_at_end(script)
        self.branch_and_tint(script)
        lines = e.find(script).get("lines", [])
        if (len(lines) != 12 or "Hello there" not in lines[0] or "250" not in lines[1] or "2分30秒" not in lines[3]
                or "主角" not in lines[4] or "条件分岐" not in lines[5] or ":之外的情形" not in lines[7]
                or "分歧结束" not in lines[9] or "画面的色调变更" not in lines[10] or "150" not in lines[10]
                or lines[11] != empty[0]):
            raise SessionFailure(f"the palette wrote the lines {lines}")
        self.button(f"{EVENT_EDITOR_TITLE}/ButtonOk")
        e.no_window(EVENT_EDITOR_TITLE)
        after = self.save_and_read()
        if after[2] != events_before + 1:
            raise SessionFailure(f"{after[2]} events after OK, {events_before} before")
        self.check_layers(after[3:])
        s.click(*v.at(cell), double=True)
        e.window(EVENT_EDITOR_TITLE)
        again = wait_until("the reopened event's lines", lambda: e.find(script).get("lines"))
        s.shot("event-reopened")
        if again != lines:
            raise SessionFailure(f"the reopened event shows {again}, it was saved with {lines}")
        self.button(f"{EVENT_EDITOR_TITLE}/ButtonCancel")
        e.no_window(EVENT_EDITOR_TITLE)
        self.button("Action_MapModeLayer1")

    # The database window (F8): every tab opened, an attribute's name and a vocabulary
    # term edited, OK; reopened, both edits are shown.
    def database(self):
        s, e = self.s, self.e
        self.button("Action_ToolDataBase")  # F8's action; no window may have the keys without a window manager
        e.window(DATABASE_TITLE)
        tabs = e.find(f"{DATABASE_TITLE}/TabControl")["tabs"]
        for index in range(len(tabs)):
            self.database_tab(index)
            e.check_output()
        self.database_tab(self.tab_index(DATABASE_TITLE + "/TabControl", "属性"))
        self.replace_text(f"{DATABASE_TITLE}/OverEdit1", "Blaze")
        self.database_tab(self.tab_index(DATABASE_TITLE + "/TabControl", "信息用语"))
        self.replace_text(f"{DATABASE_TITLE}/OverEdit038", "Fight on")
        # A terrain's low preset, a chip set mode, the direction option of system page 2.
        for tab, name in (("地形", "RadioButton8"), ("地图元件", "SpeedButtonA2"), ("系统 2", "CheckBox2")):
            self.database_tab(self.tab_index(DATABASE_TITLE + "/TabControl", tab))
            self.button(f"{DATABASE_TITLE}/{name}")
            wait_until(f"{name} checked on {tab}", lambda n=name: e.find(f"{DATABASE_TITLE}/{n}").get("checked"))
            e.check_output()
        s.shot("database-edited")
        self.button(f"{DATABASE_TITLE}/ButtonOk")
        e.no_window(DATABASE_TITLE)
        self.button("Action_ToolDataBase")  # F8's action; no window may have the keys without a window manager
        e.window(DATABASE_TITLE)
        self.database_tab(self.tab_index(DATABASE_TITLE + "/TabControl", "属性"))
        name = e.find(f"{DATABASE_TITLE}/OverEdit1").get("text")
        self.database_tab(self.tab_index(DATABASE_TITLE + "/TabControl", "信息用语"))
        term = e.find(f"{DATABASE_TITLE}/OverEdit038").get("text")
        if (name, term) != ("Blaze", "Fight on"):
            raise SessionFailure(f"the reopened database shows the attribute {name!r} and the term {term!r}")
        for tab, name in (("地形", "RadioButton8"), ("系统 2", "CheckBox2")):
            self.database_tab(self.tab_index(DATABASE_TITLE + "/TabControl", tab))
            if not e.find(f"{DATABASE_TITLE}/{name}").get("checked"):
                raise SessionFailure(f"the reopened database shows {name} on {tab} unchecked")
        self.button(f"{DATABASE_TITLE}/ButtonCancel")
        e.no_window(DATABASE_TITLE)

    # The troop page: two enemies added and the first dragged on the scene; the
    # start-condition and battle test dialogs opened and closed; the edits cancelled.
    def troops(self):
        s, e = self.s, self.e
        self.button("Action_ToolDataBase")
        e.window(DATABASE_TITLE)
        self.database_tab(self.tab_index(DATABASE_TITLE + "/TabControl", "敌人群体"))
        for _ in range(2):
            self.button(f"{DATABASE_TITLE}/ButtonAdd")
        x, y, _, _ = e.rect(f"{DATABASE_TITLE}/MainArea")
        s.drag([(x + 64, y + 88), (x + 70, y + 88), (x + 76, y + 90)], 0.1)
        e.check_output()
        s.shot("troop-dragged")
        bx, by, bw, bh = e.rect(f"{DATABASE_TITLE}/DashBox1")
        s.click(bx + bw - 8, by + bh // 2)  # the box's button
        e.window("开始条件")
        self.button("开始条件/ButtonCancel")
        e.no_window("开始条件")
        self.button(f"{DATABASE_TITLE}/ButtonBattleTest")
        e.window("战斗测试")
        s.shot("battle-test")
        self.button("战斗测试/ButtonCancel")
        e.no_window("战斗测试")
        e.check_output()
        self.button(f"{DATABASE_TITLE}/ButtonCancel")
        e.no_window(DATABASE_TITLE)

    # The actor page: the HP thumbnail's double click opens the curve dialog, "设定" of
    # the experience curve its dialog; both cancelled, then the window.
    def actors(self):
        s, e = self.s, self.e
        self.button("Action_ToolDataBase")
        e.window(DATABASE_TITLE)
        self.database_tab(self.tab_index(DATABASE_TITLE + "/TabControl", "主角"))
        s.click(*centre(e.rect(f"{DATABASE_TITLE}/PaintBoxCurve0")), double=True)
        e.window("能力值成长曲线")
        s.shot("actor-curves")
        self.button("能力值成长曲线/ButtonCancel")
        e.no_window("能力值成长曲线")
        self.button(f"{DATABASE_TITLE}/ButtonExp")
        e.window("经验值成长曲线")
        self.button("经验值成长曲线/ButtonCancel")
        e.no_window("经验值成长曲线")
        e.check_output()
        self.button(f"{DATABASE_TITLE}/ButtonCancel")
        e.no_window(DATABASE_TITLE)

    # Dialogs of the database pages on the real display: the class page's battle
    # commands, the skill page's battle pose and the battle animation page's frame tool,
    # tween and bulk settings, each opened by its button, the animation page's frame
    # count, timing row and cell dialogs, the item page's weapon dialog and the enemy
    # page's action pattern dialog; each closed with Escape.
    def database_dialogs(self):
        s, e = self.s, self.e
        self.button("Action_ToolDataBase")
        e.window(DATABASE_TITLE)
        for tab, button, title in (("职业", "Button1", "战斗指令"),
                                   ("特殊技能", "Button4", "CBA(特殊技能"),
                                   ("战斗动画", "Button1", "操作页数"),
                                   ("战斗动画", "Button2", "页数补充"),
                                   ("战斗动画", "Button3", "画片总括设定")):
            self.database_tab(self.tab_index(DATABASE_TITLE + "/TabControl", tab))
            self.button(f"{DATABASE_TITLE}/{button}")
            e.window(title)
            s.key("Escape")
            e.no_window(title)
        # The animation page's other three: the frame count from its box's button, the
        # first timing row by a double click, and the cell a click puts in the view
        # (or selects there) by a double click on it.
        bx, by, bw, bh = e.rect(f"{DATABASE_TITLE}/DashBox2")
        s.click(bx + bw - 8, by + bh // 2)
        e.window("总页数")
        s.key("Escape")
        e.no_window("总页数")
        x, y, _, _ = e.rect(f"{DATABASE_TITLE}/ListView1")
        s.click(x + 40, y + 30, double=True)
        e.window("音效与显示效果")
        s.key("Escape")
        e.no_window("音效与显示效果")
        view = centre(e.rect(f"{DATABASE_TITLE}/AnimationArea"))
        s.click(*view)
        s.click(*view, double=True)
        e.window("画片设定")
        s.shot("animation-cell")
        s.key("Escape")
        e.no_window("画片设定")
        # The cell dragged (the hint follows, the view repaints on every step), then
        # nudged with the arrows.
        vx, vy = view
        s.drag([(vx, vy), (vx + 6, vy + 4), (vx + 14, vy + 10), (vx + 24, vy + 16)], 0.1)
        s.key("Right", "Down")
        e.check_output()
        s.shot("animation-dragged")
        # The item page's first item made a weapon through its kind box, then the
        # weapon's battle graphics dialog from "设定".
        self.database_tab(self.tab_index(DATABASE_TITLE + "/TabControl", "道具"))
        s.click(*centre(e.rect(f"{DATABASE_TITLE}/ComboBox1")))
        s.key("Home", "Down", "Return")
        wait_until("the item kind 武器", lambda: e.find(f"{DATABASE_TITLE}/ComboBox1").get("text") == "武器")
        self.button(f"{DATABASE_TITLE}/Button2")
        e.window("CBA(武器")
        s.key("Escape")
        e.no_window("CBA(武器")
        # The condition page's name typed; the battler animation page's first weapon
        # (the sub-page it opens on) picked through "设定" (its picture picker); the
        # battle screen page's commands through its "设定".
        self.database_tab(self.tab_index(DATABASE_TITLE + "/TabControl", "状态"))
        self.replace_text(f"{DATABASE_TITLE}/OverEdit1", "Sleepy")
        self.database_tab(self.tab_index(DATABASE_TITLE + "/TabControl", "角色动作"))
        self.button(f"{DATABASE_TITLE}/Button1")
        e.window("武器战斗图")
        s.key("Escape")
        e.no_window("武器战斗图")
        self.database_tab(self.tab_index(DATABASE_TITLE + "/TabControl", "战斗画面"))
        self.button(f"{DATABASE_TITLE}/Button1")
        e.window("战斗指令")
        s.key("Escape")
        e.no_window("战斗指令")
        # The enemy page's first action row, edited with a double click.
        self.database_tab(self.tab_index(DATABASE_TITLE + "/TabControl", "敌人角色"))
        x, y, _, _ = e.rect(f"{DATABASE_TITLE}/ListView1")
        s.click(x + 40, y + 30, double=True)
        e.window("行动模式")
        s.shot("enemy-action")
        s.key("Escape")
        e.no_window("行动模式")
        e.check_output()
        self.button(f"{DATABASE_TITLE}/ButtonCancel")
        e.no_window(DATABASE_TITLE)

    def tab_index(self, path, text):
        tabs = self.e.find(path).get("tabs", [])
        return next(i for i, tab in enumerate(tabs) if tab["text"] == text)

    def database_tab(self, index):
        path = f"{DATABASE_TITLE}/TabControl"
        self.s.click(*centre(self.e.find(path)["tabs"][index]["rect"]))
        wait_until(f"the database's tab {index}", lambda: self.e.find(path).get("value") == index)

    def replace_text(self, path, text):
        self.s.click(*centre(self.e.rect(path)))
        self.s.key("ctrl+a")
        self.s.type_text(text)
        wait_until(f"the text '{text}' in {path}", lambda: self.e.find(path).get("text") == text)

    # Numbers typed digit by digit with real keys into a page's edits stay: they show
    # again after the next entry and back, and after OK and a reopened window.
    def database_typed_numbers(self):
        e = self.e
        edits = (("道具", "DialEdit1", "1234"),   # an item's price
                 ("地形", "DialEdit2", "37"),     # a terrain's encounter rate
                 ("主角", "DialEdit2", "42"))     # an actor's maximum level
        self.button("Action_ToolDataBase")
        e.window(DATABASE_TITLE)
        for tab, edit, number in edits:
            self.database_tab(self.tab_index(DATABASE_TITLE + "/TabControl", tab))
            path = f"{DATABASE_TITLE}/{edit}"
            self.s.click(*centre(self.e.rect(path)))
            self.s.key("ctrl+a")
            self.s.type_text(number)
            self.next_entry_and_back()
            shown = e.find(path).get("text")
            if shown != number:
                raise SessionFailure(f"{tab}: {number} typed into {edit} shows {shown!r} after the next entry and back")
        self.button(f"{DATABASE_TITLE}/ButtonOk")
        e.no_window(DATABASE_TITLE)
        saved = read_database(self.s, self.database_file())
        for (tab, edit, number), name in zip(edits, ("item1.price", "terrain1.rate", "actor1.maxlevel")):
            if saved[name] != int(number):
                raise SessionFailure(f"{tab}: {number} typed into {edit}, the saved database holds {saved[name]}")
        self.button("Action_ToolDataBase")
        e.window(DATABASE_TITLE)
        for tab, edit, number in edits:
            self.database_tab(self.tab_index(DATABASE_TITLE + "/TabControl", tab))
            shown = e.find(f"{DATABASE_TITLE}/{edit}").get("text")
            if shown != number:
                raise SessionFailure(f"{tab}: the reopened database shows {shown!r} in {edit}, {number} was typed")
        self.button(f"{DATABASE_TITLE}/ButtonCancel")
        e.no_window(DATABASE_TITLE)

    # The teleport command: a map cell picked in its dialog, then Return (its default
    # button) closes the dialog and the command's line appears in the script.
    def teleport_return(self):
        s, e, v = self.s, self.e, self.view
        v.calibrate()
        self.button("Action_MapModeEvent")
        s.click(*v.at((4, 4)), double=True)
        e.window(EVENT_EDITOR_TITLE)
        script = f"{EVENT_EDITOR_TITLE}/ScriptList"
        before = e.find(script).get("lines", [])
        self.insert_at_end(script)
        self.palette_command(1, 4, PLACE_TITLE)
        box = e.rect(f"{PLACE_TITLE}/PaintBox")
        s.click(box[0] + 16 * 3, box[1] + 16 * 3)
        s.key("Return")
        e.no_window(PLACE_TITLE)
        e.no_window(PALETTE_TITLE)
        lines = wait_until("the script's lines", lambda: e.find(script).get("lines"))
        if len(lines) != len(before) + 1 or not any("场所移动" in line for line in lines):
            raise SessionFailure(f"after Return in the teleport dialog the script shows {lines}")
        self.button(f"{EVENT_EDITOR_TITLE}/ButtonCancel")
        e.no_window(EVENT_EDITOR_TITLE)
        self.button("Action_MapModeLayer1")

    def next_entry_and_back(self):
        """The next entry of the current page's data list and back, with the arrow keys
        (the list's first row clicked first, so the keys go to it)."""
        x, y, w, _ = self.e.rect(f"{DATABASE_TITLE}/DataList")
        self.s.click(x + w // 2, y + 8)
        self.s.key("Down")
        self.s.key("Up")

    # The chip set page's passage palette: each click on a chip of the lower palette's
    # second row steps its flags once through passable (15), impassable (0), star (31)
    # and square (48); three clicks, saved with OK, leave the third step in the file.
    def chip_set_passage(self):
        e = self.e
        before = read_database(self.s, self.database_file())["chipset1.lower"]
        self.button("Action_ToolDataBase")
        e.window(DATABASE_TITLE)
        self.database_tab(self.tab_index(DATABASE_TITLE + "/TabControl", "地图元件"))
        self.button(f"{DATABASE_TITLE}/SpeedButtonA2")
        x, y, _, _ = e.rect(f"{DATABASE_TITLE}/ScrollFrame1")
        cell = (x + 2 + 16, y + 2 + 32 + 16)  # column 0 of the second row of 32-pixel chips: chip 6
        for _ in range(3):
            self.s.click(*cell)
            time.sleep(0.2)
        self.button(f"{DATABASE_TITLE}/ButtonOk")
        e.no_window(DATABASE_TITLE)
        after = read_database(self.s, self.database_file())["chipset1.lower"]
        changed = [i for i, (old, new) in enumerate(zip(before, after)) if old != new]
        if changed != [6]:
            raise SessionFailure(f"three clicks on chip 6 of the passage palette changed the flags of chips {changed}")
        cycle = [15, 0, 31, 48]
        low = before[6] & 0x3F
        if low not in cycle:
            raise SessionFailure(f"chip 6 started with the flags {before[6]}, outside the passage cycle")
        expected = (before[6] & ~0x3F) | cycle[(cycle.index(low) + 3) % 4]
        if after[6] != expected:
            raise SessionFailure(f"three clicks on chip 6 saved the flags {after[6]} (from {before[6]}), not {expected}")

    def shot_pixels(self, rect):
        """The RGB bytes of a screen rectangle (x, y, w, h)."""
        x, y, w, h = rect
        data = subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "ppm:-"], env=self.s.env,
                              capture_output=True, check=True, timeout=30).stdout
        return data[-w * h * 3:]

    # A map a little larger than the view (a new map of the dialog's size at 1:1): the
    # horizontal bar's painted thumb sits at the start while the view shows the first
    # column and at the end after the right arrow took the view to the last.
    def small_map_bars(self):
        e, v = self.e, self.view
        self.click_tree_row("Cave B")
        wait_until("Cave B shown", lambda: "Cave B" in e.find("StatusPanel3").get("text", ""))
        self.set_zoom(1)
        frame = "MapEditorForm/MapFrame"
        bar = e.find(frame)["horizontal"]
        if not bar["enabled"]:
            raise SessionFailure(f"the horizontal bar of a {self.baseline[:2]} map is off: {bar}")
        for end, arrow in ((0, "sub"), (1, "add")):
            for _ in range(8 if end else 0):
                self.s.click(*centre(bar[arrow]))
            bar = e.find(frame)["horizontal"]
            seen = self.seen_thumb(bar)
            gx, _, gw, _ = bar["groove"]
            expected_at = gx if end == 0 else gx + gw - 1
            if not seen or seen[end] != expected_at:
                raise SessionFailure(f"the horizontal thumb seen at {seen}, expected at {'start' if end == 0 else 'end'} "
                                     f"{expected_at} of the groove {bar['groove']} (value {bar['value']} of {bar['maximum']})")
            self.s.shot(f"small-map-bar-{'end' if end else 'start'}")
        self.click_tree_row("MAP0001")
        wait_until("MAP0001 shown again", lambda: "MAP0001" in e.find("StatusPanel3").get("text", ""))
        v.calibrate()

    def seen_thumb(self, bar):
        """The first and last screen column of the horizontal bar's groove that shows no
        track checker (the thumb as a user sees it), or None."""
        gx, gy, gw, gh = bar["groove"]
        pixels = self.shot_pixels((gx, gy + gh // 2, gw, 2))
        face, light = (212, 208, 200), (255, 255, 255)
        solid = []
        for i in range(gw):
            a = tuple(pixels[3 * i:3 * i + 3])
            b = tuple(pixels[3 * (gw + i):3 * (gw + i) + 3])
            if not ((a == light and b == face) or (a == face and b == light)):
                solid.append(gx + i)
        return (solid[0], solid[-1]) if solid else None

    # The map tree: a new map under the root through its properties dialog, its
    # properties renamed, copied and pasted, the copy deleted, the map dragged onto another.
    def map_tree(self):
        s, e = self.s, self.e
        rows = self.tree_rows()
        root, first = rows[0], self.tree_row("MAP0001")
        self.tree_menu(root, "RootNewMap")
        self.map_dialog("Cave")
        cave = wait_until("the new map in the tree", lambda: self.tree_row("Cave"))
        if cave["rect"][0] != first["rect"][0]:
            raise SessionFailure(f"the new map under the root sits at {cave['rect']}, MAP0001 at {first['rect']}")
        self.tree_menu(cave, "MapProperties")
        self.map_dialog("Cave B")
        cave = wait_until("the renamed map in the tree", lambda: self.tree_row("Cave B"))
        self.tree_menu(cave, "MapCopy")
        count = len(self.tree_rows())
        self.tree_menu(self.tree_row("MAP0001"), "MapPaste")
        wait_until("the pasted map in the tree", lambda: len(self.tree_rows()) == count + 1)
        # The copy keeps the name and lands under MAP0001, one step further in.
        pasted = next((r for r in self.tree_rows() if r["text"] == "Cave B" and r["rect"][0] > first["rect"][0]), None)
        if not pasted:
            raise SessionFailure(f"no copy of Cave B under MAP0001: {[r['text'] for r in self.tree_rows()]}")
        s.shot("map-tree-pasted")
        self.tree_menu(pasted, "MapDelete")
        wait_until("the deleted map gone from the tree", lambda: len(self.tree_rows()) == count)
        cave, first = self.tree_row("Cave B"), self.tree_row("MAP0001")
        (cx, cy), (fx, fy) = centre(cave["rect"]), centre(first["rect"])
        s.drag([(cx, cy), (cx, cy + 4), (cx, cy + 12)] + [(fx, cy + (fy - cy) * i // 6) for i in range(1, 7)]
               + [(fx, fy)], 0.08)
        wait_until("the map dragged under MAP0001",
                   lambda: self.tree_row("Cave B")["rect"][0] > self.tree_row("MAP0001")["rect"][0])
        self.click_tree_row("MAP0001")
        wait_until("MAP0001 shown again", lambda: "MAP0001" in e.find("StatusPanel3").get("text", ""))

    def tree_rows(self):
        return self.e.ask("items MapTreeForm/TreeView1").get("items", [])

    def tree_row(self, text):
        return next((r for r in self.tree_rows() if r["text"] == text), None)

    def click_tree_row(self, text):
        self.s.click(*centre(self.tree_row(text)["rect"]))

    def tree_menu(self, row, action):
        """Selects a row of the map tree and runs an entry of its context menu."""
        self.s.click(*centre(row["rect"]))
        self.s.click(*centre(row["rect"]), button=3)
        self.button(action)

    def map_dialog(self, name):
        """Names the map in the open map properties dialog and presses OK."""
        dialog = wait_until("the map properties dialog",
                            lambda: next((w for w in self.e.windows() if w["modal"]), None))
        self.replace_text(f"{dialog['title']}/OverEdit1", name)
        self.button(f"{dialog['title']}/ButtonOk")
        self.e.no_window(dialog["title"])

    def timer_and_variable(self, script):
        """The timer set to 2 min 30 s in its two edits; then a variable given the map
        id of the hero, the character row's first entry."""
        s, e = self.s, self.e
        self.palette_command(0, 7, TIMER_TITLE)
        for edit, value in (("DialEdit1", "2"), ("DialEdit2", "30")):
            s.click(*centre(e.rect(f"{TIMER_TITLE}/{edit}")))
            s.key("ctrl+a")
            s.type_text(value)
        self.button(f"{TIMER_TITLE}/ButtonOk")
        e.no_window(TIMER_TITLE)
        e.no_window(PALETTE_TITLE)
        self.insert_at_end(script)
        self.palette_command(0, 6, VARIABLE_TITLE)
        self.button(f"{VARIABLE_TITLE}/RadioButtonC7")
        wait_until("the hero in the character row",
                   lambda: e.find(f"{VARIABLE_TITLE}/ComboBoxC7A").get("text") == "主角")
        self.button(f"{VARIABLE_TITLE}/ButtonOk")
        e.no_window(VARIABLE_TITLE)
        e.no_window(PALETTE_TITLE)

    def branch_and_tint(self, script):
        """A conditional branch from the palette's third tab, its else option ticked as
        a new branch has it, then a screen tint whose red edit is typed."""
        s, e = self.s, self.e
        self.palette_command(2, 19, BRANCH_TITLE)
        # A new branch has its else option ticked.
        wait_until("the else option ticked", lambda: e.find(f"{BRANCH_TITLE}/CheckBox1").get("checked"))
        self.button(f"{BRANCH_TITLE}/ButtonOk")
        e.no_window(BRANCH_TITLE)
        e.no_window(PALETTE_TITLE)
        self.insert_at_end(script)
        self.palette_command(1, 15, TINT_TITLE)
        s.click(*centre(e.rect(f"{TINT_TITLE}/DialEdit1")))
        s.key("ctrl+a")
        s.type_text("150")
        self.button(f"{TINT_TITLE}/ButtonOk")
        e.no_window(TINT_TITLE)
        e.no_window(PALETTE_TITLE)

    def insert_at_end(self, script):
        """Puts the script list's cursor on its end line (a click below the lines) and
        presses Return there: the list's Insert, not the window's default button."""
        x, y, w, h = self.e.rect(script)
        self.s.click(x + w // 2, y + h - 12)
        self.s.key("Return")

    def palette_command(self, tab, index, title):
        """Clicks the index-th button of a tab of the command palette; its dialog opens."""
        e = self.e
        e.window(PALETTE_TITLE)
        tabs = e.find(f"{PALETTE_TITLE}/PageControl1")
        if tabs["value"] != tab:
            self.s.click(*centre(tabs["tabs"][tab]["rect"]))
        x, y, _, _ = e.rect(f"{PALETTE_TITLE}/ButtonList{tab + 1}")
        # Fifteen rows of 181 x 24 buttons, column by column, inside a 2-pixel border.
        column, row = divmod(index, 15)
        self.s.click(x + 2 + column * 181 + 90, y + 2 + row * 24 + 12)
        e.window(title)

    # Save, quit, restart: the map file read back holds exactly the painted tiles.
    def restart(self):
        self.s.key("ctrl+s")
        self.s.key("alt+F4")
        code = self.e.wait_end()
        if code != 0:
            raise SessionFailure(f"the editor ended with status {code}")
        self.check_layers(read_map(self.s, self.map_file())[3:])
        self.e = self.s.start_editor("second")
        self.e.window(MAIN_TITLE, 20)
        wait_until("the reopened map in the status bar",
                   lambda: "MAP0001" in self.e.find("StatusPanel3").get("text", ""))
        self.view = MapView(self.s, self.e)
        self.view.calibrate()

    # 3. closing with unsaved changes: the save question answered Yes, then No
    def close_unsaved(self, answer):
        self.button("Action_MapModeLayer2")
        self.pick_palette(UPPER, 2, 2)
        self.view.calibrate()
        self.tool("Pen")
        cell = (5, 12 if answer == "Yes" else 13)
        self.s.click(*self.view.at(cell))
        self.s.answer_boxes(answer)
        self.s.key("alt+F4")
        code = self.e.wait_end()
        if code != 0:
            raise SessionFailure(f"the editor ended with status {code}")
        upper = read_map(self.s, self.map_file())[4]
        if answer == "Yes":
            if upper[cell[1]][cell[0]] == self.baseline[4][cell[1]][cell[0]]:
                raise SessionFailure("Yes to the save question did not save the map")
            self.painted[UPPER][cell] = upper[cell[1]][cell[0]]
        self.check_layers(read_map(self.s, self.map_file())[3:])
        # A run reads its answers when it starts: the next run answers the next close with No.
        self.s.answer_boxes(*(["No"] if answer == "Yes" else []))
        self.e = self.s.start_editor("after-" + answer.lower())
        self.e.window(MAIN_TITLE, 20)
        wait_until("the reopened map in the status bar",
                   lambda: "MAP0001" in self.e.find("StatusPanel3").get("text", ""))
        self.view = MapView(self.s, self.e)

    # A second start while the first runs ends and brings the first forward.
    def second_start(self):
        second = self.s.start_editor("second-start")
        code = second.wait_end()
        if code != 0:
            raise SessionFailure(f"the second start ended with status {code}")
        mains = [w for w in self.e.windows() if MAIN_TITLE in w["title"]]
        if len(mains) != 1 or not self.e.alive():
            raise SessionFailure(f"after a second start: {mains}")

    # Test play: the project's runtime shows its window while the editor waits; closing
    # it (Escape) ends the wait and the editor answers again.
    def test_play(self):
        def runtime_window():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^ZEV_RT$"], env=self.s.env,
                                   capture_output=True, text=True).stdout.split()
            return found[0] if found else None

        self.button("Action_GameTestPlay")
        self.e.window(TEST_PLAY_TITLE)
        window_id = wait_until("the runtime's window", runtime_window, 20)
        geometry = dict(line.split("=", 1) for line in subprocess.run(
            ["xdotool", "getwindowgeometry", "--shell", window_id], env=self.s.env, capture_output=True,
            text=True, check=True).stdout.split())
        time.sleep(0.5)  # its first paint, for the screenshot
        self.s.shot("test-play-runtime")
        # A click gives the runtime's window the keys: there is no window manager to do it.
        self.s.click(int(geometry["X"]) + int(geometry["WIDTH"]) // 2, int(geometry["Y"]) + int(geometry["HEIGHT"]) // 2)
        self.s.key("Escape")
        wait_until("the runtime's window closed", lambda: runtime_window() is None, 20)
        self.e.no_window(TEST_PLAY_TITLE, 20)
        if not self.e.alive():
            raise SessionFailure("the editor ended after test play")
        wait_until("the editor answering", lambda: "MAP0001" in self.e.find("StatusPanel3").get("text", ""))

    # 8. resize and maximise
    def resize(self):
        main = self.e.window(MAIN_TITLE)
        x, y, w, h = main["rect"]
        window_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.e.process.pid),
                                    "--name", MAIN_TITLE], env=self.s.env, capture_output=True,
                                   text=True).stdout.split()[0]
        self.s.xdotool("windowsize", window_id, w - 120, h - 90)
        wait_until("the smaller window", lambda: self.e.window(MAIN_TITLE)["rect"][2] < w)
        self.view.calibrate()
        self.s.xdotool("windowsize", window_id, "100%", "100%")
        wait_until("the window filling the screen", lambda: self.e.window(MAIN_TITLE)["rect"][2] > w)
        self.view.calibrate()

    def quit(self):
        # A click gives the window the keys: without a window manager a new run has no focus.
        self.button("StatusPanel1")
        self.s.key("alt+F4")
        code = self.e.wait_end()
        if code != 0:
            raise SessionFailure(f"the editor ended with status {code}")


def flood(rows, start):
    """The cells joined to start through sides, holding start's tile."""
    tile = rows[start[1]][start[0]]
    seen, todo = {start}, [start]
    while todo:
        x, y = todo.pop()
        for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if 0 <= n[0] < len(rows[0]) and 0 <= n[1] < len(rows) and n not in seen and rows[n[1]][n[0]] == tile:
                seen.add(n)
                todo.append(n)
    return seen


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--editor", required=True, help="the assembled editor folder")
    parser.add_argument("--map-dump", required=True, help="the program that prints a map file")
    parser.add_argument("--db-dump", required=True, help="the program that prints the saved database's values")
    parser.add_argument("--out", required=True, help="the folder for the screenshots and logs")
    parser.add_argument("--display", type=int, help="the X display number to use (default: the first free one)")
    parser.add_argument("--steps", help="only these steps, comma-separated (a step may need the ones before it)")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "import", "evilwm"):
        if not shutil.which(tool):
            print(f"session: {tool} is missing (scripts/install-deps test installs it)")
            return 1
    started = time.monotonic()
    session = Session(args)
    hour = FirstHour(session)
    try:
        session.step("new-project", hour.first_start)
        session.step("painting", hour.painting)
        session.step("select-paste-move", hour.select_paste_move)
        session.step("auto-scroll", hour.auto_scroll)
        session.step("events", hour.events)
        session.step("map-tree", hour.map_tree, [MAP_DELETE_QUESTION])
        session.step("small-map-bars", hour.small_map_bars)
        # In the first run: its one scripted answer went to the delete question.
        session.step("materials-search", hour.materials_and_search)
        session.step("game-disk", hour.game_disk,
                     lambda: [PACK_DONE, INSTALL_DONE, UNINSTALL_QUESTION.format(hour.game_title)])
        session.step("restart", hour.restart)
        session.step("database", hour.database)
        session.step("troops", hour.troops)
        session.step("actors", hour.actors)
        session.step("database-dialogs", hour.database_dialogs)
        session.step("database-typed-numbers", hour.database_typed_numbers)
        session.step("chip-set-passage", hour.chip_set_passage)
        session.step("teleport-return", hour.teleport_return)
        session.step("second-start", hour.second_start)
        session.step("test-play", hour.test_play)
        session.step("maximise", hour.maximise)
        session.step("resize", hour.resize)
        session.step("close-unsaved-yes", lambda: hour.close_unsaved("Yes"), [SAVE_QUESTION])
        session.step("close-unsaved-no", lambda: hour.close_unsaved("No"), [SAVE_QUESTION])
        session.step("quit", hour.quit)
    except (SessionFailure, AssertionError) as failure:
        print(f"session FAILED at step {session.step_number} {session.step_name}: {failure}")
        print(f"screenshots and logs: {session.out}")
        for editor in session.editors:
            tail = editor.output().splitlines()[-20:]
            if tail:
                print(f"--- {os.path.basename(editor.log_path)}\n" + "\n".join(tail))
        return 1
    finally:
        session.stop()
    print(f"session: passed in {time.monotonic() - started:.0f} s; screenshots in {session.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
