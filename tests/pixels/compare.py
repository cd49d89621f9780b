#!/usr/bin/env python3
"""Compares two folders of window screenshots (PNG) pixel by pixel.

    python3 tests/pixels/compare.py [--all] BEFORE_DIR AFTER_DIR

For every picture of the same name in both folders that differs it prints the number of pixels
that differ and the rectangle that holds them (a different size counts every pixel of the larger
picture); with --all the identical ones are listed too. Then it lists the pictures found in one
folder only, and sums up: pictures compared, identical, differing, in one folder only. The exit
status is 0 when every picture is the same in both, else 1. Only the standard library is used:
the PNG decoder below reads the 8-bit formats Qt writes (grey, RGB, palette, grey with alpha,
RGBA; not interlaced). Files equal byte for byte are not decoded.
"""
import os
import struct
import sys
import zlib

CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    """Returns (width, height, rows): rows is a list of RGBA pixel tuples per row."""
    with open(path, 'rb') as f:
        data = f.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('%s: not a PNG file' % path)
    pos, idat, palette, alpha = 8, [], None, None
    width = height = depth = colour = interlace = None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
        elif kind == b'PLTE':
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b'tRNS':
            alpha = body
        elif kind == b'IDAT':
            idat.append(body)
        elif kind == b'IEND':
            break
    if depth != 8 or interlace or colour not in CHANNELS:
        raise ValueError('%s: only 8-bit, non-interlaced pictures are read' % path)
    n = CHANNELS[colour]
    raw = zlib.decompress(b''.join(idat))
    stride = width * n
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - n] if i >= n else 0
            b = previous[i]
            c = previous[i - n] if i >= n else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + paeth(a, b, c)) & 0xFF
        previous = line
        rows.append(rgba(bytes(line), colour, n, palette, alpha))
    return width, height, rows


def rgba(line, colour, n, palette, alpha):
    """The row as RGBA bytes, four per pixel, whatever the picture's format."""
    if colour == 6:
        return line
    return b''.join(bytes(p) for p in pixels(line, colour, n, palette, alpha))


def pixels(line, colour, n, palette, alpha):
    out = []
    for x in range(0, len(line), n):
        p = line[x:x + n]
        if colour == 0:
            out.append((p[0], p[0], p[0], 255))
        elif colour == 2:
            out.append((p[0], p[1], p[2], 255))
        elif colour == 3:
            r, g, b = palette[p[0]]
            out.append((r, g, b, alpha[p[0]] if alpha and p[0] < len(alpha) else 255))
        elif colour == 4:
            out.append((p[0], p[0], p[0], p[1]))
        else:
            out.append(tuple(p))
    return out


def differing(before, after):
    """(count, size text, region text) of the pixels that differ between two pictures."""
    with open(before, 'rb') as f, open(after, 'rb') as g:
        if f.read() == g.read():
            return 0, '', ''
    wb, hb, rb = read_png(before)
    wa, ha, ra = read_png(after)
    if (wb, hb) != (wa, ha):
        return max(wb * hb, wa * ha), '%dx%d against %dx%d' % (wb, hb, wa, ha), 'whole picture'
    count, left, top, right, bottom = 0, wb, hb, -1, -1
    for y in range(hb):
        if rb[y] == ra[y]:
            continue
        b, a = rb[y], ra[y]
        for x in range(wb):
            if b[4 * x:4 * x + 4] != a[4 * x:4 * x + 4]:
                count += 1
                left, right = min(left, x), max(right, x)
                top, bottom = min(top, y), max(bottom, y)
    region = '' if not count else 'x %d-%d, y %d-%d' % (left, right, top, bottom)
    return count, '%dx%d' % (wb, hb), region


def pictures(folder):
    found = {}
    for root, _, files in os.walk(folder):
        for name in files:
            if name.lower().endswith('.png'):
                path = os.path.join(root, name)
                found[os.path.relpath(path, folder)] = path
    return found


def main(argv):
    show_all = '--all' in argv[1:]
    folders = [a for a in argv[1:] if a != '--all']
    if len(folders) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    before, after = pictures(folders[0]), pictures(folders[1])
    both = sorted(set(before) & set(after))
    only = sorted(set(before) ^ set(after))
    total = differ = 0
    for name in both:
        count, size, region = differing(before[name], after[name])
        total += count
        differ += count != 0
        if count or show_all:
            print('%-60s %8d differing pixels%s' % (name, count,
                  ' (%s; %s)' % (size, region) if count else ''))
    for name in only:
        print('%-60s only in %s' % (name, folders[0] if name in before else folders[1]))
    print('%d pictures compared: %d identical, %d differing (%d differing pixels in all); '
          '%d in one folder only' % (len(both), len(both) - differ, differ, total, len(only)))
    return 0 if not differ and not only else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv))
