#!/usr/bin/env python3
"""Writes the SVG icon sets in resources/icons/ from the drawings below.

Every picture is drawn on a 16-unit grid with 1-unit outlines on half
units, so it stays crisp at 16 x 16. Badges (plus, cross, star) sit in the
bottom-right corner over a base picture. Glyph-like pictures (letters,
lines) are drawn in currentColor: the program paints them in the theme's
text colour, so they stay visible on dark themes too.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ICONS = os.path.join(HERE, '..', 'resources', 'icons')

INK = 'currentColor'
OUT = '#3c4454'        # outline of filled objects
BLUE, BLUE_D = '#3d7cc9', '#244f85'
RED, RED_D = '#d2302c', '#8f1d1a'
GREEN, GREEN_D = '#2e9e44', '#1d6b2d'
GOLD, GOLD_D = '#f5b301', '#9a6a00'
GREY_F, GREY_S = '#e4e7eb', '#9aa0a6'
ARROW, ARROW_D = '#3d86dc', '#1f5fa8'


def svg(body, size=16):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '%s\n</svg>\n' % (size, size, size, size, body.strip()))


def star_points(cx, cy, ro, ri, n=5):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = -math.pi / 2 + i * math.pi / n
        pts.append('%.2f,%.2f' % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return ' '.join(pts)


def gear(cx, cy, ro, ri, teeth, fill, stroke, hole):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = ro if i % 4 in (1, 2) else ri
        pts.append('%.2f,%.2f' % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return ('<polygon points="%s" fill="%s" stroke="%s" stroke-linejoin="round"/>'
            '<circle cx="%s" cy="%s" r="%s" fill="#ffffff" stroke="%s"/>'
            % (' '.join(pts), fill, stroke, cx, cy, hole, stroke))


# ---- badges ---------------------------------------------------------------
PLUS = 'M11 8.5h2v2.5h2.5v2h-2.5v2.5h-2v-2.5H8.5v-2H11z'


def badge_plus():
    # A bold sign with a white halo reads better at 16 px than a sign in a disc.
    return ('<path d="%s" fill="#ffffff" stroke="#ffffff" stroke-width="2.4" stroke-linejoin="round"/>'
            '<path d="%s" fill="%s"/>' % (PLUS, PLUS, GREEN))


def badge_cross():
    return ('<path d="M9.5 9.5l5 5M14.5 9.5l-5 5" stroke="#ffffff" stroke-width="4.6" stroke-linecap="round"/>'
            '<path d="M9.6 9.6l4.8 4.8M14.4 9.6l-4.8 4.8" stroke="%s" stroke-width="2.2" stroke-linecap="round"/>' % RED)


def badge_star():
    return ('<polygon points="%s" fill="%s" stroke="%s" stroke-linejoin="round"/>'
            % (star_points(11.8, 11.9, 4.6, 2.0), GOLD, GOLD_D))


# ---- objects --------------------------------------------------------------
def page(lines=False):
    s = ('<path d="M3.5 1.5h6l3 3v10h-9z" fill="#ffffff" stroke="%s" stroke-linejoin="round"/>'
         '<path d="M9.5 1.5v3h3" fill="#dde3ea" stroke="%s" stroke-linejoin="round"/>' % (OUT, OUT))
    if lines:
        s += '<path d="M5 7.5h6M5 9.5h6M5 11.5h4" stroke="#7f8c9c"/>'
    return s


def floppy(x=0, y=0, s=1.0):
    body = ('<path d="M2.5 2.5h9l2 2v9h-11z" fill="%s" stroke="%s" stroke-linejoin="round"/>'
            '<rect x="5" y="2.5" width="5.5" height="4" fill="#e6ebf1" stroke="%s"/>'
            '<rect x="8.5" y="3.5" width="1" height="2" fill="%s"/>'
            '<rect x="4.5" y="8.5" width="7" height="5" fill="#ffffff" stroke="%s"/>'
            '<path d="M6 10.5h4M6 12h4" stroke="#9fb3cc"/>' % (BLUE, BLUE_D, BLUE_D, BLUE_D, BLUE_D))
    if (x, y, s) == (0, 0, 1.0):
        return body
    return '<g transform="translate(%s %s) scale(%s)">%s</g>' % (x, y, s, body)


def pencil():
    return ('<path d="M8.5 15.5l.6-2.6 5.2-5.2 2 2-5.2 5.2z" fill="%s" stroke="%s" stroke-linejoin="round"/>'
            '<path d="M8.5 15.5l.6-2.6 2 2z" fill="%s"/>' % (GOLD, GOLD_D, OUT))


def crossed_box(grey):
    fill, stroke, cross = (GREY_F, GREY_S, GREY_S) if grey else ('#ffffff', OUT, RED)
    return ('<rect x="2.5" y="2.5" width="11" height="11" rx="1" fill="%s" stroke="%s"/>'
            '<path d="M5.5 5.5l5 5M10.5 5.5l-5 5" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
            % (fill, stroke, cross))


def printer(grey):
    body, stroke, paper, led = ('#d3d7dc', GREY_S, '#f1f2f4', GREY_S) if grey else ('#c3cbd5', OUT, '#ffffff', GREEN)
    return ('<rect x="4.5" y="1.5" width="7" height="5" fill="%s" stroke="%s"/>'
            '<rect x="1.5" y="5.5" width="13" height="7" rx="1" fill="%s" stroke="%s"/>'
            '<rect x="4.5" y="9.5" width="7" height="5" fill="%s" stroke="%s"/>'
            '<path d="M6 11.5h4M6 13h3" stroke="%s"/>'
            '<rect x="11.5" y="7" width="1.5" height="1.5" fill="%s"/>'
            % (paper, stroke, body, stroke, paper, stroke, stroke, led))


def gears():
    return (gear(6, 6.5, 5.2, 3.9, 8, '#8a96a6', '#4b5563', 1.6)
            + gear(12, 12, 3.6, 2.6, 6, '#c0c8d2', '#4b5563', 1.0))


def magnifier():
    return ('<path d="M10 10l4.2 4.2" stroke="#5b6472" stroke-width="2.6" stroke-linecap="round"/>'
            '<circle cx="6.5" cy="6.5" r="4.5" fill="#dbeafe" stroke="%s" stroke-width="1.5"/>'
            '<path d="M4.5 5.5a2.3 2.3 0 0 1 2-2" stroke="#ffffff" stroke-linecap="round" fill="none"/>' % OUT)


def book(grey=False):
    cover, dark, ribbon = ('#b9bfc7', '#8a9099', '#c9cdd2') if grey else (BLUE, BLUE_D, RED)
    return ('<path d="M3.5 1.5h9v11h-9z" fill="%s" stroke="%s" stroke-linejoin="round"/>'
            '<path d="M3.5 12.5v1.5a.5 .5 0 0 0 .5 .5h8.5v-2z" fill="#ffffff" stroke="%s" stroke-linejoin="round"/>'
            '<path d="M5 1.5v11" stroke="%s"/>'
            '<path d="M8.5 1.5h2.5v5.5l-1.25-1.2-1.25 1.2z" fill="%s"/>'
            % (cover, dark, dark, dark, ribbon))


def clapper(grey=False):
    body, dark, stripe = ('#b9bfc7', '#8a9099', '#e4e7eb') if grey else ('#4b5563', '#262c36', GOLD)
    return ('<path d="M1.2 3.6l11.6-2.3.6 2.9-11.6 2.3z" fill="%s" stroke="%s" stroke-linejoin="round"/>'
            '<path d="M4 3.1l1.3 2.5M7.4 2.4l1.3 2.5M10.8 1.8l1.3 2.4" stroke="%s" stroke-width="1.3"/>'
            '<rect x="1.5" y="6.5" width="13" height="8" fill="%s" stroke="%s"/>'
            '<path d="M1.5 8.5h13" stroke="%s"/>'
            '<path d="M3.5 11h6M3.5 12.8h4" stroke="#ffffff" stroke-opacity=".85"/>'
            % (stripe, dark, dark, body, dark, stripe))


def person(x=0):
    return ('<g transform="translate(%s 0)">'
            '<path d="M1.5 14.5v-2a4 4 0 0 1 4-4h2a4 4 0 0 1 4 4v2z" fill="%s" stroke="%s" stroke-linejoin="round"/>'
            '<circle cx="6.5" cy="4.5" r="3" fill="#f2c9a0" stroke="#8a5a32"/>'
            '</g>' % (x, BLUE, BLUE_D))


def pin(x=0, grey=False):
    fill, dark = ('#b9bfc7', '#8a9099') if grey else (RED, RED_D)
    return ('<g transform="translate(%s 0)">'
            '<path d="M6.5 15s-5-5.6-5-9a5 5 0 0 1 10 0c0 3.4-5 9-5 9z" fill="%s" stroke="%s" stroke-linejoin="round"/>'
            '<circle cx="6.5" cy="6" r="2" fill="#ffffff"/>'
            '</g>' % (x, fill, dark))


def box(x=0):
    return ('<g transform="translate(%s 0)" stroke="#7a4f1c" stroke-linejoin="round">'
            '<path d="M7 1.5l5.5 2.5-5.5 2.5-5.5-2.5z" fill="#f3cf8e"/>'
            '<path d="M1.5 4v6.5l5.5 3v-7z" fill="#dca35a"/>'
            '<path d="M12.5 4v6.5l-5.5 3v-7z" fill="#c07f35"/>'
            '<path d="M4.2 2.7l5.5 2.6v2.2" fill="none"/>'
            '</g>' % x)


def arrow(right):
    d = 'M1.5 8l5.5-5.5v3.5h7.5v4h-7.5v3.5z'
    t = ' transform="matrix(-1 0 0 1 16 0)"' if right else ''
    return '<path d="%s" fill="%s" stroke="%s" stroke-linejoin="round"%s/>' % (d, ARROW, ARROW_D, t)


def undo(redo):
    t = ' transform="matrix(-1 0 0 1 16 0)"' if redo else ''
    return ('<g%s><path d="M5 6h5a3.5 3.5 0 0 1 0 7H6" fill="none" stroke="%s" stroke-width="2.2" stroke-linecap="round"/>'
            '<path d="M1 6l4.8-4.2v8.4z" fill="%s"/></g>' % (t, ARROW, ARROW))


def scissors():
    return ('<path d="M6 10L11.2 1.5M10 10L4.8 1.5" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>'
            '<circle cx="4.5" cy="12" r="2.3" fill="none" stroke="%s" stroke-width="1.5"/>'
            '<circle cx="11.5" cy="12" r="2.3" fill="none" stroke="%s" stroke-width="1.5"/>'
            '<circle cx="8" cy="6.9" r="1" fill="%s"/>' % (INK, RED, RED, RED))


def sheets():
    return ('<rect x="1.5" y="1.5" width="8" height="10" fill="#ffffff" stroke="%s"/>'
            '<path d="M3 4.5h5M3 6.5h5M3 8.5h3" stroke="#9aa5b1"/>'
            '<rect x="6.5" y="4.5" width="8" height="10" fill="#ffffff" stroke="%s"/>'
            '<path d="M8 7.5h5M8 9.5h5M8 11.5h3" stroke="#7f8c9c"/>' % (OUT, OUT))


def clipboard():
    return ('<rect x="2.5" y="2.5" width="11" height="12" rx="1" fill="#b5835a" stroke="#6b4423"/>'
            '<rect x="4.5" y="4.5" width="7" height="8.5" fill="#ffffff"/>'
            '<path d="M6 7.5h4M6 9.5h4M6 11.5h2.5" stroke="#9aa5b1"/>'
            '<rect x="5.5" y="1.5" width="5" height="3" rx=".8" fill="#c9d0d8" stroke="%s"/>' % OUT)


def bin_():
    return ('<path d="M6.5 3V1.5h3V3" fill="none" stroke="#4b5563"/>'
            '<path d="M3.5 5l1 9.5h7l1-9.5z" fill="#c9d0d8" stroke="#4b5563" stroke-linejoin="round"/>'
            '<rect x="2.5" y="3" width="11" height="2" rx=".5" fill="#9aa5b1" stroke="#4b5563"/>'
            '<path d="M6.5 7v5.5M9.5 7v5.5" stroke="#6b7684"/>')


def letter(ch):
    if ch == 'B':
        return ('<path fill-rule="evenodd" fill="%s" d="M3 2h5.6c2 0 3.3 1.1 3.3 2.8 0 1.1-.6 1.9-1.5 2.3'
                ' 1.3.4 2.1 1.4 2.1 2.7 0 2-1.5 3.2-3.7 3.2H3zM5.8 4.3v2.6h2.3c.8 0 1.3-.5 1.3-1.3s-.5-1.3-1.3-1.3z'
                'M5.8 9v2.7h2.6c.9 0 1.4-.5 1.4-1.35S9.3 9 8.4 9z"/>' % INK)
    if ch == 'I':
        return '<path fill="%s" d="M6.5 2h6.5v1.7h-2.3l-2.4 8.6H10.5V14H4v-1.7h2.3l2.4-8.6H6.5z"/>' % INK
    if ch == 'U':
        return ('<path d="M4.5 1.5v5.5a3.5 3.5 0 0 0 7 0V1.5" fill="none" stroke="%s" stroke-width="2"/>'
                '<rect x="3" y="13" width="10" height="2" fill="%s"/>' % (INK, INK))
    if ch == 'S':
        return ('<path d="M11.3 3.7C10.6 2.7 9.5 2 8 2 6 2 4.7 3.1 4.7 4.6c0 3.6 6.8 2.4 6.8 6.1'
                ' 0 1.6-1.4 2.8-3.5 2.8-1.7 0-3-.8-3.7-1.8" fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>'
                '<rect x="1" y="7" width="14" height="1.6" fill="%s"/>' % (INK, INK))
    if ch == 'T':
        return '<path fill="%s" d="M2 2h12v2.2H9.1V14H6.9V4.2H2z"/>' % INK
    raise ValueError(ch)


def heading(n):
    h = '<path fill="%s" d="M1 3h2v4.1h3.5V3h2v10h-2V8.9H3V13H1z"/>' % INK
    digit = {
        1: '<path d="M10.2 5.2l2.4-1.9V13" fill="none" stroke="%s" stroke-width="1.7" stroke-linejoin="round"/>',
        2: '<path d="M10 5.4c.4-1.2 1.4-1.9 2.5-1.9 1.4 0 2.4.9 2.4 2.1 0 2.4-4.6 3.7-4.6 6.7h4.8"'
           ' fill="none" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>',
        3: '<path d="M10 3.8h4.6l-2.6 3.3c1.7 0 2.9.9 2.9 2.5 0 1.6-1.3 2.7-2.9 2.7-1 0-1.9-.4-2.4-1.1"'
           ' fill="none" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>',
    }[n] % INK
    return h + digit


def lines(kind):
    rows = [(1, 14), (5, 9), (9, 14), (13, 9)] if kind != 'justify' else [(1, 14), (5, 14), (9, 14), (13, 9)]
    out = []
    for y, w in rows:
        if kind == 'left' or kind == 'justify':
            x = 1
        elif kind == 'centre':
            x = (16 - w) / 2
        else:
            x = 15 - w
        out.append('<rect x="%s" y="%s" width="%s" height="2" fill="%s"/>' % (x, y, w, INK))
    return ''.join(out)


def indent(more):
    out = '<rect x="1" y="1" width="14" height="2" fill="%s"/><rect x="1" y="13" width="14" height="2" fill="%s"/>' % (INK, INK)
    out += '<rect x="7" y="5" width="8" height="2" fill="%s"/><rect x="7" y="9" width="8" height="2" fill="%s"/>' % (INK, INK)
    out += ('<path d="M1 5l4 3-4 3z" fill="%s"/>' if more else '<path d="M5 5L1 8l4 3z" fill="%s"/>') % ARROW
    return out


def bullets():
    out = ''
    for y in (3, 8, 13):
        out += '<circle cx="2.5" cy="%s" r="1.6" fill="%s"/>' % (y, ARROW)
        out += '<rect x="6" y="%s" width="9" height="2" fill="%s"/>' % (y - 1, INK)
    return out


def padlock(open_=False):
    shackle = 'M5 7.5V5a3 3 0 0 1 6 0v2.5' if not open_ else 'M11 7.5V5a3 3 0 0 0-6 0v.5'
    x = 0 if not open_ else 0
    return ('<path d="%s" fill="none" stroke="#7d8794" stroke-width="1.8"/>'
            '<rect x="%s" y="7.5" width="10" height="7" rx="1" fill="%s" stroke="%s"/>'
            '<circle cx="%s" cy="10.3" r="1.1" fill="#6b4a00"/>'
            '<rect x="%s" y="10.5" width="1" height="2.3" fill="#6b4a00"/>'
            % (shackle, 3 + x, GOLD, GOLD_D, 8 + x, 7.5 + x))


def check():
    return ('<path d="M2.5 8.5l3.5 3.5 7.5-8" fill="none" stroke="%s" stroke-width="2.6"'
            ' stroke-linecap="round" stroke-linejoin="round"/>' % GREEN)


def cross():
    return ('<path d="M3.5 3.5l9 9M12.5 3.5l-9 9" stroke="%s" stroke-width="2.6" stroke-linecap="round"/>' % RED)


def folder(open_=False):
    back = ('<path d="M1.5 13.5v-10h4.5l1.5 1.5h6v8z" fill="#e8b64c" stroke="#a87a1c" stroke-linejoin="round"/>')
    if open_:
        return back + ('<path d="M1.5 13.5l2.5-6h11l-2.5 6z" fill="#f6d27a" stroke="#a87a1c" stroke-linejoin="round"/>')
    return back + ('<path d="M1.5 6.5h12v7h-12z" fill="#f6d27a" stroke="#a87a1c" stroke-linejoin="round"/>')


def reset():
    return ('<path d="M12.6 9a4.7 4.7 0 1 1-1.5-4.6" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
            '<path d="M14.5 1.5v5h-5z" fill="%s"/>' % (ARROW, ARROW))


def palette_icon():
    return ('<path d="M8 1.5c-3.9 0-6.5 2.8-6.5 6.2 0 3.6 2.8 6.8 6.3 6.8 1.6 0 2-1 1.4-2-.6-1 0-2 1.3-2h1.6'
            'c2 0 3.4-1.3 3.4-3.3C15.5 4.1 12.3 1.5 8 1.5z" fill="#f1dfc0" stroke="#8a6a3c" stroke-linejoin="round"/>'
            '<circle cx="4.5" cy="7.5" r="1.3" fill="%s"/><circle cx="6.5" cy="4.3" r="1.3" fill="%s"/>'
            '<circle cx="10" cy="4.3" r="1.3" fill="%s"/><circle cx="5.3" cy="11" r="1.3" fill="%s"/>'
            % (RED, GOLD, BLUE, GREEN))


def discard():
    return page(True) + badge_cross()


def globe():
    return ('<circle cx="8" cy="8" r="6.5" fill="#4a90d9" stroke="%s"/>'
            '<ellipse cx="8" cy="8" rx="2.8" ry="6.5" fill="none" stroke="#ffffff" stroke-width=".9"/>'
            '<path d="M1.5 8h13M2.8 4.5h10.4M2.8 11.5h10.4" stroke="#ffffff" stroke-width=".9"/>'
            '<circle cx="8" cy="8" r="6.5" fill="none" stroke="%s"/>' % (BLUE_D, BLUE_D))


def social(kind):
    if kind == 'facebook':
        return ('<rect x="1.5" y="1.5" width="13" height="13" rx="2.5" fill="#3b5b9a" stroke="#26407a"/>'
                '<path d="M10.8 4.5H9.6c-1 0-1.6.6-1.6 1.7V14.5M6.3 8.3h4.2" fill="none" stroke="#ffffff" stroke-width="1.8"/>')
    return ('<rect x="1.5" y="1.5" width="13" height="13" rx="2.5" fill="#1c70b8" stroke="#12548f"/>'
            '<rect x="4" y="6.5" width="1.8" height="6" fill="#ffffff"/><circle cx="4.9" cy="4.6" r="1.1" fill="#ffffff"/>'
            '<path d="M8 12.5v-6M8 9c0-1.6.9-2.5 2-2.5s1.8.8 1.8 2.2v3.8" fill="none" stroke="#ffffff" stroke-width="1.8"/>')


# Characters: female, male, other; major in a strong colour, minor pale.
def character(kind, major):
    colours = {
        'female': ('#c2367e', '#7d1d4f', '#f3c1db', '#c27a9f'),
        'male': (BLUE, BLUE_D, '#b9d3f2', '#7c9cc4'),
        'other': (GREEN, GREEN_D, '#bfe5c8', '#7fb08a'),
    }[kind]
    fill, stroke = (colours[0], colours[1]) if major else (colours[2], colours[3])
    skin, skin_s = ('#f2c9a0', '#8a5a32') if major else ('#f8e3cf', '#c09a78')
    hair = '#5a3620' if major else '#c9ae9a'
    if kind == 'female':
        return ('<path d="M8 1.2a3.8 3.8 0 0 0-3.8 3.8v4h7.6V5A3.8 3.8 0 0 0 8 1.2z" fill="%s"/>'
                '<path d="M5.5 8.5h5l3 6h-11z" fill="%s" stroke="%s" stroke-linejoin="round"/>'
                '<circle cx="8" cy="5" r="2.6" fill="%s" stroke="%s"/>'
                % (hair, fill, stroke, skin, skin_s))
    if kind == 'male':
        return ('<path d="M2.5 14.5v-2.3a3.7 3.7 0 0 1 3.7-3.7h3.6a3.7 3.7 0 0 1 3.7 3.7v2.3z" fill="%s" stroke="%s" stroke-linejoin="round"/>'
                '<circle cx="8" cy="4.6" r="3" fill="%s" stroke="%s"/>'
                '<path d="M5 4.2a3 3 0 0 1 6 0c-1-.9-4.5-1-6 0z" fill="%s"/>'
                % (fill, stroke, skin, skin_s, hair))
    return ('<path d="M2.5 14.5a5.5 5.5 0 0 1 11 0z" fill="%s" stroke="%s" stroke-linejoin="round"/>'
            '<circle cx="8" cy="5" r="3" fill="%s" stroke="%s"/>' % (fill, stroke, skin, skin_s))


MAIN = {
    0: folder(True),
    1: page(),
    2: page(True),
    3: floppy(),
    4: floppy(4.5, 4.5, 0.72) + floppy(0, 0, 0.72),
    5: floppy(0, 0, 0.85) + pencil(),
    6: crossed_box(True),
    7: crossed_box(False),
    8: printer(False),
    9: gears(),
    10: magnifier(),
    11: book(),
    12: book() + badge_plus(),
    13: book() + badge_cross(),
    14: clapper(),
    15: clapper() + badge_plus(),
    16: clapper() + badge_cross(),
    17: person() + badge_plus(),
    18: person() + badge_cross(),
    19: pin() + badge_plus(),
    20: pin() + badge_cross(),
    21: box() + badge_plus(),
    22: box() + badge_cross(),
    23: arrow(False),
    24: arrow(True),
    25: undo(False),
    26: undo(True),
    27: scissors(),
    28: sheets(),
    29: clipboard(),
    30: bin_(),
    31: letter('B'),
    32: letter('I'),
    33: letter('U'),
    34: letter('S'),
    35: indent(True),
    36: indent(False),
    37: lines('left'),
    38: lines('centre'),
    39: lines('right'),
    40: heading(1),
    41: heading(2),
    42: heading(3),
    43: letter('T'),
    44: bullets(),
    45: padlock(),
    46: check(),
    47: cross(),
    48: padlock(True),
    49: printer(True),
    50: lines('justify'),
    51: book() + badge_star(),
    52: clapper() + badge_star(),
    53: person() + badge_star(),
    54: box() + badge_star(),
    55: pin() + badge_star(),
}

SETS = {
    'main': [MAIN[i] for i in range(56)],
    'characters': [character(k, m) for k in ('female', 'male', 'other') for m in (True, False)],
    'items': [box(1), pin(1.5)],
    'locations': [pin(1.5), box(1)],
    'chapters': [book(), book(True)],
    'scenes': [clapper(), clapper(True)],
}

NAMED = {
    'ok': check(), 'cancel': cross(), 'reset': reset(), 'apply': palette_icon(),
    'folder': folder(), 'lock': padlock(), 'save': floppy(), 'discard': discard(),
    'web': globe(), 'facebook': social('facebook'), 'linkedin': social('linkedin'),
}

APP = '''
<defs>
  <linearGradient id="cover" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#3f7fd0"/><stop offset="1" stop-color="#245a9e"/>
  </linearGradient>
</defs>
<rect x="3" y="13" width="58" height="44" rx="4" fill="url(#cover)" stroke="#1b467c" stroke-width="2"/>
<path d="M7 12c9-2.5 18-1.5 25 3v38c-7-4.5-16-5.5-25-3z" fill="#ffffff" stroke="#7d8a9c" stroke-width="1.5" stroke-linejoin="round"/>
<path d="M57 12c-9-2.5-18-1.5-25 3v38c7-4.5 16-5.5 25-3z" fill="#f4f6f9" stroke="#7d8a9c" stroke-width="1.5" stroke-linejoin="round"/>
<path d="M11 20c5-1 10-.8 16 1.5M11 26c5-1 10-.8 16 1.5M11 32c5-1 10-.8 16 1.5M11 38c5-1 8-.8 12 .8"
      fill="none" stroke="#9aa6b6" stroke-width="2" stroke-linecap="round"/>
<path d="M60 2C46 6 38 16 35 30l-2 10 5-6c10-4 18-14 22-32z" fill="#f5b301" stroke="#8a5e00" stroke-width="1.8" stroke-linejoin="round"/>
<path d="M58 5C50 13 42 24 35.5 37" fill="none" stroke="#8a5e00" stroke-width="1.6" stroke-linecap="round"/>
<path d="M35 36l-4 9" stroke="#1f2a38" stroke-width="3" stroke-linecap="round"/>
'''


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(text)


def main():
    for name, images in SETS.items():
        for i, body in enumerate(images):
            write(os.path.join(ICONS, name, '%d.svg' % i), svg(body))
    for name, body in NAMED.items():
        write(os.path.join(ICONS, 'named', name + '.svg'), svg(body))
    write(os.path.join(ICONS, 'app', 'quillary.svg'), svg(APP, 64))
    print('icons written to', os.path.normpath(ICONS))


if __name__ == '__main__':
    main()
