#!/usr/bin/env python3
"""Writes resources/themes/*.theme from a few seed colours per theme.

Each theme file is self-contained: its name, whether it is dark, every
palette role for the three colour groups, and the few extra colours the
program's theme style draws with (list headers and their rules). Edit the
seeds below and run this again; it refuses to write a theme whose text or
selection would be hard to read.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'resources', 'themes')

# name: (dark, window, base, text, highlight, accent, button)
# text is used for window, base and button text alike; highlighted text is
# chosen by contrast. button None = derived from the window colour.
THEMES = {
    'Amakrits':            (True,  '#3b3631', '#2a2622', '#eee4d8', '#c77a2e', '#e89a4a', None),
    'Amethyst Kamri':      (False, '#e9e3ef', '#fbf9fd', '#2a2233', '#7d4fa8', '#9b6bc9', None),
    'Aqua Graphite':       (True,  '#3a3d41', '#2b2e31', '#e6eaee', '#1f8fa6', '#3cc4dc', None),
    'Aqua Light Slate':    (False, '#dde5ea', '#f8fbfc', '#1f2a31', '#1b8aa0', '#26a8c2', None),
    'Auric':               (True,  '#2f2c27', '#232019', '#f1e9d2', '#a9801c', '#e0b43a', None),
    'Carbon':              (True,  '#2d2d2d', '#1e1e1e', '#e3e3e3', '#3f6fb0', '#5b95e0', None),
    'Charcoal Dark Slate': (True,  '#2f353b', '#23282d', '#e1e6ea', '#4e6d8a', '#7ea4c8', None),
    'Cobalt XEMedia':      (True,  '#1d2d4a', '#152238', '#e2e9f5', '#2f63c9', '#5d8cf0', None),
    'Cyan Dusk':           (True,  '#2c3f47', '#213137', '#e0eef2', '#1c8597', '#44c2d6', None),
    'Cyan Night':          (True,  '#15202b', '#0f171f', '#d9eaf2', '#117a8f', '#2cc6e0', None),
    'Emerald Light Slate': (False, '#dfe6e3', '#f8fbfa', '#1d2a25', '#1e8a5a', '#27a86e', None),
    'Glossy':              (True,  '#26282c', '#1a1b1e', '#eceef1', '#2c6cc4', '#63a1f2', '#34373d'),
    'Glow':                (True,  '#202124', '#161719', '#e8e8e8', '#0f7f8c', '#34e0f0', None),
    'Golden Graphite':     (True,  '#35363a', '#27282b', '#ececec', '#a57a14', '#e2ad2f', None),
    'Iceberg Classico':    (False, '#e6edf3', '#ffffff', '#1c2834', '#3a78b5', '#5b9bd5', '#eef3f8'),
    'Lavender Classico':   (False, '#ebe7f3', '#ffffff', '#262036', '#6a58a8', '#8a78c8', None),
    'Light':               (False, '#f2f2f2', '#ffffff', '#1f1f1f', '#2f6fc0', '#3d86dc', '#f7f7f7'),
    'Luna':                (False, '#ece9d8', '#ffffff', '#1a1a1a', '#316ac5', '#3a7bd5', '#f4f2e8'),
    'Metropolis UI Black': (True,  '#111111', '#000000', '#eeeeee', '#2a6fd0', '#4a90e8', '#1f1f1f'),
    'Metropolis UI Blue':  (True,  '#173a63', '#0f2b4b', '#eef4fb', '#e07a1f', '#ffa54a', None),
    'Metropolis UI Dark':  (True,  '#2b2b2b', '#202020', '#f0f0f0', '#00709c', '#20a8d8', None),
    'Metropolis UI Green': (True,  '#1c4a33', '#133826', '#ecf7f0', '#c08a1a', '#f0b840', None),
    'Obsidian':            (True,  '#1b1d21', '#121316', '#dcdfe4', '#5b4a9e', '#8f7ce0', None),
    'Onyx Blue':           (True,  '#252a33', '#1a1e25', '#e2e7ef', '#2e62b0', '#4f8ae6', None),
    'Ruby Graphite':       (True,  '#35363a', '#27282b', '#ececec', '#a3223a', '#e2506a', None),
    'Sapphire Kamri':      (False, '#e1e8f3', '#fafcff', '#17233a', '#1f4fa0', '#3a6fd0', None),
    'Silver':              (False, '#e4e5e7', '#fbfbfc', '#202226', '#5a6f8c', '#7890b0', '#eeeff1'),
    'Sky':                 (False, '#dcecf9', '#ffffff', '#102a43', '#1f78c8', '#3a9aea', None),
    'Slate Classico':      (False, '#d9dee3', '#f6f8f9', '#1d252c', '#4a6276', '#6d8aa3', None),
    'Smokey Quartz Kamri': (False, '#e3ddd6', '#faf8f5', '#2b241d', '#7a5f46', '#a07e5e', None),
    'Tablet Light':        (False, '#f4f5f7', '#ffffff', '#202124', '#2b7bd6', '#4a98ef', '#ffffff'),
    'TabletDark':          (True,  '#262626', '#1b1b1b', '#f0f0f0', '#2b7bd6', '#4a98ef', '#333333'),
    'Turquoise Gray':      (False, '#e0e3e4', '#f9fafa', '#1f2526', '#128a84', '#1ab0a8', None),
    'Windows10':           (False, '#f0f0f0', '#ffffff', '#000000', '#0078d7', '#0078d7', '#e5e5e5'),
    'Windows10 Blue':      (True,  '#0d3d6e', '#0a2f55', '#f2f7fc', '#1d8fe6', '#5ab0ff', None),
    'Windows10 Dark':      (True,  '#1f1f1f', '#141414', '#f2f2f2', '#0078d7', '#3a9ae8', '#2d2d2d'),
    'Windows10 Green':     (True,  '#0f4a2e', '#0a3822', '#effaf4', '#10893e', '#3fd07a', None),
    'Windows10 Purple':    (True,  '#3b1f5c', '#2c1646', '#f5effc', '#8a4cd6', '#b58af0', None),
    'Windows10 SlateGray': (True,  '#3d4a57', '#2f3a45', '#eef2f6', '#5e7c99', '#8fb0d0', None),
}

ROLES = ['WindowText', 'Button', 'Light', 'Midlight', 'Dark', 'Mid', 'Text', 'BrightText',
         'ButtonText', 'Base', 'Window', 'Shadow', 'Highlight', 'HighlightedText', 'Link',
         'LinkVisited', 'AlternateBase', 'ToolTipBase', 'ToolTipText', 'PlaceholderText']


def rgb(c):
    c = c.lstrip('#')
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return '#%02x%02x%02x' % tuple(max(0, min(255, round(v))) for v in t)


def mix(a, b, t):
    """a blended towards b by t (0 = a, 1 = b)."""
    a, b = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * t for x, y in zip(a, b)))


def luminance(c):
    def lin(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(v) for v in rgb(c))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def readable_on(bg, *candidates):
    return max(candidates, key=lambda c: contrast(c, bg))


def darken_until(fg, bg, dark, ratio):
    """Moves a colour away from bg until it reaches the contrast ratio."""
    target = '#ffffff' if dark else '#000000'
    t = 0.0
    c = fg
    while contrast(c, bg) < ratio and t < 1:
        t += 0.05
        c = mix(fg, target, t)
    return c


def palette(dark, window, base, text, highlight, accent, button):
    button = button or (mix(window, '#ffffff', 0.12) if dark else mix(window, '#ffffff', 0.45))
    active = {
        'Window': window, 'WindowText': text, 'Base': base, 'Text': text,
        'Button': button, 'ButtonText': text,
        'AlternateBase': mix(base, text, 0.05 if dark else 0.035),
        'Highlight': highlight, 'HighlightedText': readable_on(highlight, '#ffffff', '#000000'),
        'BrightText': '#ffffff' if dark else '#ffffff',
        'PlaceholderText': mix(text, base, 0.45),
        'ToolTipBase': mix(button, '#ffffff', 0.08) if dark else '#fffbe0',
        'ToolTipText': text if dark else '#1a1a1a',
    }
    if dark:
        active['Light'] = mix(button, '#ffffff', 0.22)
        active['Midlight'] = mix(button, '#ffffff', 0.1)
        active['Dark'] = mix(button, '#000000', 0.45)
        active['Mid'] = mix(button, '#000000', 0.25)
        active['Shadow'] = mix(button, '#000000', 0.75)
    else:
        active['Light'] = mix(button, '#ffffff', 0.7)
        active['Midlight'] = mix(button, '#ffffff', 0.35)
        active['Dark'] = mix(button, '#000000', 0.4)
        active['Mid'] = mix(button, '#000000', 0.2)
        active['Shadow'] = mix(button, '#000000', 0.7)
    active['Link'] = darken_until(accent, base, dark, 4.5)
    active['LinkVisited'] = darken_until(mix(accent, '#8040a0', 0.5), base, dark, 4.5)

    inactive = dict(active)
    disabled = dict(active)
    # Greyed text keeps a visible but clearly weaker contrast.
    for role, bg in (('WindowText', window), ('Text', base), ('ButtonText', button)):
        disabled[role] = mix(text, bg, 0.55)
    disabled['Base'] = window
    disabled['Highlight'] = mix(highlight, window, 0.55)
    disabled['HighlightedText'] = mix(active['HighlightedText'], disabled['Highlight'], 0.4)
    disabled['PlaceholderText'] = mix(text, base, 0.6)
    disabled['Link'] = mix(active['Link'], base, 0.5)
    disabled['LinkVisited'] = mix(active['LinkVisited'], base, 0.5)
    disabled['Light'] = active['Light'] if dark else '#ffffff'
    style = {
        'accent': accent,
        'border': mix(window, text, 0.28 if dark else 0.22),
        'header': mix(button, window, 0.5) if not dark else mix(window, '#ffffff', 0.07),
    }
    return active, inactive, disabled, style


def check(name, active, disabled):
    pairs = [('Text', 'Base'), ('WindowText', 'Window'), ('ButtonText', 'Button'),
             ('HighlightedText', 'Highlight'), ('ToolTipText', 'ToolTipBase')]
    for fg, bg in pairs:
        r = contrast(active[fg], active[bg])
        if r < 4.5:
            sys.exit('%s: %s on %s has contrast %.2f' % (name, fg, bg, r))
    r = contrast(disabled['Text'], active['Base'])
    if not 1.6 < r < contrast(active['Text'], active['Base']) * 0.75:
        sys.exit('%s: disabled text contrast %.2f' % (name, r))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (dark, window, base, text, highlight, accent, button) in THEMES.items():
        active, inactive, disabled, style = palette(dark, window, base, text, highlight, accent, button)
        check(name, active, disabled)
        lines = ['name=' + name, 'scheme=' + ('dark' if dark else 'light')]
        for group, colours in (('Active', active), ('Inactive', inactive), ('Disabled', disabled)):
            lines.append('')
            lines.append('[%s]' % group)
            lines += ['%s=%s' % (role, colours[role]) for role in ROLES]
        lines.append('')
        lines.append('[Style]')
        lines += ['%s=%s' % kv for kv in style.items()]
        fname = name.lower().replace(' ', '-') + '.theme'
        with open(os.path.join(OUT, fname), 'w') as f:
            f.write('\n'.join(lines) + '\n')
    print('%d themes written to %s' % (len(THEMES), os.path.normpath(OUT)))


if __name__ == '__main__':
    main()
