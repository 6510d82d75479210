#!/usr/bin/env python3
"""Draws the window's bitmaps and writes them into resources/.

Run from anywhere: python3 resources/tools/make_pictures.py
The output is committed, so the build never needs Python. Standard library only.

Pictures written:
  bitmaps/47.bmp ... bitmaps/10000.bmp  resistor colour bands, 20 x 53, 24-bit
  bitmaps/1.bmp, 2.bmp, 3.bmp           output LED off, on, blank, 17 x 17, 4-bit
  pictures/icon.png                     window icon, 32 x 32, 16 colours
  pictures/printer.bmp                  print button face, 23 x 22, 4-bit
  pictures/circuit-board.png            Help and About background, 450 x 415, 24-bit
"""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)

# The classic 16-colour palette, in its usual index order; the small bitmaps use only these.
PALETTE16 = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]

BLACK = (0x00, 0x00, 0x00)
WHITE = (0xFF, 0xFF, 0xFF)
LIGHT_GREY = (0xC0, 0xC0, 0xC0)
DARK_GREY = (0x80, 0x80, 0x80)


def rgb(hex_text):
    value = int(hex_text, 16)
    return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)


class Canvas:
    """A width x height grid of (r, g, b) tuples, row 0 at the top."""

    def __init__(self, width, height, ground):
        self.width = width
        self.height = height
        self.rows = [[ground] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def get(self, x, y):
        return self.rows[y][x]

    def fill(self, left, top, right, bottom, colour):
        """Fills the inclusive rectangle left..right, top..bottom."""
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.set(x, y, colour)

    def outline(self, left, top, right, bottom, colour):
        for x in range(left, right + 1):
            self.set(x, top, colour)
            self.set(x, bottom, colour)
        for y in range(top, bottom + 1):
            self.set(left, y, colour)
            self.set(right, y, colour)


# ---------------------------------------------------------------- file formats

def bmp_bytes(canvas, bits):
    """A bottom-up Windows bitmap, 24 bits per pixel or 4 bits with the 16-colour palette."""
    width, height = canvas.width, canvas.height
    if bits == 24:
        row_bytes = (width * 3 + 3) & ~3
        palette = b""
    elif bits == 4:
        row_bytes = ((width + 1) // 2 + 3) & ~3
        palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE16)
    else:
        raise ValueError("unsupported depth")
    pixels = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        if bits == 24:
            for r, g, b in canvas.rows[y]:
                row += bytes((b, g, r))
        else:
            indices = [PALETTE16.index(c) for c in canvas.rows[y]]
            if len(indices) % 2:
                indices.append(0)
            for i in range(0, len(indices), 2):
                row.append((indices[i] << 4) | indices[i + 1])
        row += b"\0" * (row_bytes - len(row))
        pixels += row
    offset = 14 + 40 + len(palette)
    colours_used = 16 if bits == 4 else 0
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    # 2835 pixels per metre is 72 dpi; readers ignore it for display.
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixels), 2835, 2835,
                       colours_used, 0)
    return header + info + palette + bytes(pixels)


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_bytes(canvas, indexed):
    """A PNG: 8-bit RGB, or 4-bit indexed on the 16-colour palette."""
    width, height = canvas.width, canvas.height
    raw = bytearray()
    for row in canvas.rows:
        raw.append(0)  # no filter
        if indexed:
            indices = [PALETTE16.index(c) for c in row]
            if len(indices) % 2:
                indices.append(0)
            for i in range(0, len(indices), 2):
                raw.append((indices[i] << 4) | indices[i + 1])
        else:
            for colour in row:
                raw += bytes(colour)
    if indexed:
        header = struct.pack(">IIBBBBB", width, height, 4, 3, 0, 0, 0)
        extra = png_chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE16))
    else:
        header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
        extra = b""
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + extra +
            png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + png_chunk(b"IEND", b""))


def write(relative_path, data):
    path = os.path.join(RESOURCES, relative_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


# ---------------------------------------------------------------- resistors

BAND_COLOURS = [rgb("000000"), rgb("995500"), rgb("FF0000"), rgb("FF8000"),
                rgb("FFFF00"), rgb("00FF00"), rgb("0000FF"), rgb("C000FF")]

# First row of each band's colour; each band is five rows deep with a black row just above and
# just below it, so the bands stay apart even when two neighbours share a colour.
BAND_TOPS = (11, 22, 33)
BAND_DEPTH = 5


def resistor_digits(kilohms):
    """First digit, second digit and multiplier exponent of the value in ohms."""
    ohms = kilohms * 1000
    text = str(ohms)
    return int(text[0]), int(text[1]), len(text) - 2


def resistor(kilohms):
    canvas = Canvas(20, 53, rgb("C0C0C0"))
    lead = 10
    for y in list(range(0, 5)) + list(range(50, 53)):
        canvas.set(lead, y, BLACK)
    canvas.fill(3, 5, 17, 49, rgb("9D9D9D"))
    canvas.outline(3, 5, 17, 49, BLACK)
    for top, digit in zip(BAND_TOPS, resistor_digits(kilohms)):
        canvas.fill(4, top - 1, 16, top + BAND_DEPTH, BLACK)
        canvas.fill(4, top, 16, top + BAND_DEPTH - 1, BAND_COLOURS[digit])
    return canvas


# ---------------------------------------------------------------- LEDs

LED_ROW_WIDTHS = (6, 10, 12, 14, 14, 16, 16, 16, 16, 16, 16, 14, 14, 12, 10, 6)


def led(disc_colour):
    canvas = Canvas(17, 17, BLACK)
    if disc_colour is not None:
        for y, width in enumerate(LED_ROW_WIDTHS):
            left = (16 - width) // 2
            canvas.fill(left, y, left + width - 1, y, disc_colour)
    return canvas


# ---------------------------------------------------------------- window icon

def icon():
    """An 8-pin package from above: black body, four light-grey pins a side, white pin-1 dot."""
    canvas = Canvas(32, 32, WHITE)
    body_left, body_right, body_top, body_bottom = 9, 22, 4, 28
    for pin in range(4):
        top = 6 + 6 * pin
        for left, right in ((5, body_left - 1), (body_right + 1, 26)):
            canvas.fill(left, top, right, top + 1, LIGHT_GREY)
            # A darker lower edge keeps the pale pins visible on the white square.
            canvas.fill(left, top + 2, right, top + 2, DARK_GREY)
    canvas.fill(body_left, body_top, body_right, body_bottom, BLACK)
    canvas.fill(11, 6, 13, 8, WHITE)
    return canvas


# ---------------------------------------------------------------- printer

PRINTER_KEY = {"K": BLACK, "D": DARK_GREY, "L": LIGHT_GREY, "W": WHITE, "Y": rgb("FFFF00")}

# Raised button face (white top-left edge, grey and black bottom-right edge) carrying a printer
# with a printed sheet standing in its top and a yellow power light on its front.
PRINTER_ROWS = (
    "WWWWWWWWWWWWWWWWWWWWWWK",
    "WLLLLLLLLLLLLLLLLLLLLDK",
    "WLLLLLLKKKKKKKKLLLLLLDK",
    "WLLLLLLKWWWWWWKLLLLLLDK",
    "WLLLLLLKWKKKKWKLLLLLLDK",
    "WLLLLLLKWWWWWWKLLLLLLDK",
    "WLLLLLLKWKKKWWKLLLLLLDK",
    "WLLLLLLKWWWWWWKLLLLLLDK",
    "WLLLLKKKKKKKKKKKKKLLLDK",
    "WLLLKWWWWWWWWWWWWWKLLDK",
    "WLLKWLLLLLLLLLLLLLLKLDK",
    "WLLKKKKKKKKKKKKKKKKKLDK",
    "WLLKLLLLLLLLLLLLLLLKLDK",
    "WLLKLLLLLLLLLLLLYYLKLDK",
    "WLLKLLLLLLLLLLLLLLLKLDK",
    "WLLKDDDDDDDDDDDDDDDKLDK",
    "WLLKDKKKKKKKKKKKKKDKLDK",
    "WLLKKKKKKKKKKKKKKKKKLDK",
    "WLLLLKKLLLLLLLLLKKLLLDK",
    "WLLLLLLLLLLLLLLLLLLLLDK",
    "WDDDDDDDDDDDDDDDDDDDDDK",
    "KKKKKKKKKKKKKKKKKKKKKKK",
)


def printer():
    canvas = Canvas(23, 22, LIGHT_GREY)
    assert len(PRINTER_ROWS) == 22
    for y, row in enumerate(PRINTER_ROWS):
        assert len(row) == 23, (y, len(row))
        for x, key in enumerate(row):
            canvas.set(x, y, PRINTER_KEY[key])
    return canvas


# ---------------------------------------------------------------- circuit-board texture

# Kept dim so the white texts laid over the texture stay easy to read.
NAVY = (10, 20, 52)
TRACE = (28, 62, 138)
CHIP = (42, 80, 168)
PAD = (62, 104, 196)

TILE_W, TILE_H = 90, 83  # five by five tiles fill the 450 x 415 picture exactly


class Tile(Canvas):
    """A canvas that wraps at its edges, so traces run on seamlessly into the next tile."""

    def set(self, x, y, colour):
        self.rows[y % self.height][x % self.width] = colour

    def trace(self, points, width=2):
        """A trace through points joined by horizontal, vertical or 45-degree runs."""
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            steps = max(abs(x1 - x0), abs(y1 - y0))
            dx = (x1 > x0) - (x1 < x0)
            dy = (y1 > y0) - (y1 < y0)
            for i in range(steps + 1):
                x, y = x0 + dx * i, y0 + dy * i
                for w in range(width):
                    # Thicken across the run: downwards for horizontal, rightwards otherwise.
                    if dy == 0:
                        self.set(x, y + w, TRACE)
                    else:
                        self.set(x + w, y, TRACE)

    def pad(self, cx, cy, radius=3):
        for y in range(-radius, radius + 1):
            for x in range(-radius, radius + 1):
                distance = x * x + y * y
                if distance <= radius * radius + 1:
                    self.set(cx + x, cy + y, NAVY if distance <= 1 else PAD)


def circuit_tile():
    tile = Tile(TILE_W, TILE_H, NAVY)
    # Two busses that cross every tile and join the neighbours into one board.
    tile.trace([(0, 8), (TILE_W, 8)])
    tile.trace([(78, 0), (78, TILE_H)])
    # A chip with pin rows along its long sides, its pins led off to pads and to the busses.
    left, top, right, bottom = 22, 30, 56, 52
    for x in range(left + 3, right - 1, 6):
        tile.trace([(x, top - 4), (x, top - 1)], width=2)
        tile.trace([(x, bottom + 1), (x, bottom + 4)], width=2)
    tile.outline(left, top, right, bottom, CHIP)
    tile.outline(left + 1, top + 1, right - 1, bottom - 1, CHIP)
    tile.fill(left + 3, top + 3, left + 5, top + 5, CHIP)  # the chip's pin-1 dot
    tile.trace([(25, 26), (25, 18), (35, 8)])
    tile.trace([(37, 26), (37, 20), (45, 12)])
    tile.pad(45, 12)
    tile.trace([(49, 26), (49, 16), (57, 8)])
    tile.trace([(25, 56), (25, 64), (12, 77)])
    tile.pad(12, 77)
    tile.trace([(37, 56), (37, 70)])
    tile.pad(37, 72)
    tile.trace([(49, 56), (49, 62), (66, 62), (78, 50)])
    tile.trace([(56, 40), (70, 40), (78, 32)], width=1)
    tile.trace([(22, 41), (6, 41), (6, 20)], width=1)
    tile.pad(6, 18)
    # A few loose vias between the parts.
    tile.pad(66, 22)
    tile.pad(64, 74)
    tile.trace([(64, 74), (78, 74)], width=1)
    return tile


def circuit_board():
    tile = circuit_tile()
    canvas = Canvas(450, 415, NAVY)
    for y in range(canvas.height):
        for x in range(canvas.width):
            canvas.rows[y][x] = tile.get(x % TILE_W, y % TILE_H)
    return canvas


# ---------------------------------------------------------------- main

POT_KILOHMS = (47, 100, 220, 470, 1000, 2200, 4700, 10000)
LEDS = {1: (0x80, 0x00, 0x00), 2: (0xFF, 0x00, 0x00), 3: None}


def main():
    for kilohms in POT_KILOHMS:
        write(f"bitmaps/{kilohms}.bmp", bmp_bytes(resistor(kilohms), 24))
    for resource_id, colour in LEDS.items():
        write(f"bitmaps/{resource_id}.bmp", bmp_bytes(led(colour), 4))
    write("pictures/icon.png", png_bytes(icon(), indexed=True))
    write("pictures/printer.bmp", bmp_bytes(printer(), 4))
    write("pictures/circuit-board.png", png_bytes(circuit_board(), indexed=False))


if __name__ == "__main__":
    main()
