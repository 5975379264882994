"""Box-art pictures: a scenario's PNG file, or a PNG drawn here (a vertical
gradient of the app's colour with a light band, so that apps differ)."""

import hashlib
import struct
import zlib


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def encode_png(width, height, rows):
    """rows: `height` byte strings of width*3 RGB bytes."""
    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
            + _chunk(b"IDAT", zlib.compress(raw, 6)) + _chunk(b"IEND", b""))


def _colour(app):
    text = app.color
    if text and len(text) == 7 and text.startswith("#"):
        try:
            return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))
        except ValueError:
            pass
    digest = hashlib.sha256(f"{app.id}:{app.title}".encode()).digest()
    return digest[0], digest[1], digest[2]


def draw(app):
    width, height = app.boxart_width, app.boxart_height
    r, g, b = _colour(app)
    band_top, band_bottom = height * 2 // 3, height * 2 // 3 + height // 8
    rows = []
    for y in range(height):
        if band_top <= y < band_bottom:
            rows.append(bytes((240, 240, 240)) * width)
            continue
        shade = 1.0 - 0.6 * y / max(1, height - 1)
        rows.append(bytes((int(r * shade), int(g * shade), int(b * shade))) * width)
    return encode_png(width, height, rows)


class BoxArt:
    """Caches each app's picture: drawn once, files read once."""

    def __init__(self):
        self._cache = {}

    def png(self, app):
        key = (app.id, app.boxart, app.color, app.boxart_width, app.boxart_height)
        data = self._cache.get(key)
        if data is None:
            if app.boxart:
                with open(app.boxart, "rb") as f:
                    data = f.read()
            else:
                data = draw(app)
            self._cache[key] = data
        return data
