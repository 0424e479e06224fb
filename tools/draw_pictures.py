#!/usr/bin/python3
"""Draws every picture the program carries: the flag bitmaps of the language menu, the
GIF flags of the about box and the splash window, the splash picture and the icon.

Each picture is drawn at several times its size and scaled down by averaging, which
smooths the diagonals of the Union Jack and the curves of the crescent without the light
fringes a sharper filter leaves along the stripes.

Usage: draw_pictures.py [repository root]
"""
import math
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter, ImageFont

FONT_BOLD = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"

RED_TR = (227, 10, 23)
BLUE_UK = (1, 33, 105)
RED_UK = (200, 16, 46)
BLUE_SE = (0, 106, 167)
YELLOW_SE = (254, 204, 0)
RED_NL = (174, 28, 40)
BLUE_NL = (33, 70, 139)
GOLD_DE = (255, 206, 0)
RED_DE = (221, 0, 0)
BLUE_FR = (0, 35, 149)
RED_FR = (237, 41, 57)
WHITE = (255, 255, 255)


def star(draw, cx, cy, outer, first_angle, fill):
    """A five-pointed star; first_angle points the first tip (radians, 0 = right)."""
    inner = outer * math.sin(math.radians(18)) / math.sin(math.radians(54))
    points = []
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        a = first_angle + k * math.pi / 5
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    draw.polygon(points, fill=fill)


def turkey(w, h):
    """Crescent and star in the proportions of the Turkish flag law, scaled to the
    height; a wider canvas just gets more red on the fly side."""
    img = Image.new("RGB", (w, h), RED_TR)
    d = ImageDraw.Draw(img)
    g = h
    cy = h / 2
    outer_x, outer_r = g / 2, g / 4
    inner_x, inner_r = g / 2 + g / 16, g / 5
    star_r = g / 8
    star_x = inner_x - inner_r + g / 3 + star_r
    d.ellipse((outer_x - outer_r, cy - outer_r, outer_x + outer_r, cy + outer_r), fill=WHITE)
    d.ellipse((inner_x - inner_r, cy - inner_r, inner_x + inner_r, cy + inner_r), fill=RED_TR)
    star(d, star_x, cy, star_r, math.pi, WHITE)
    return img


def union_jack(w, h):
    img = Image.new("RGB", (w, h), BLUE_UK)
    d = ImageDraw.Draw(img)
    cx, cy = w / 2, h / 2
    white_diag = h / 5
    red_diag = h / 15
    for kx, ky in ((0, 0), (w, 0), (w, h), (0, h)):
        d.line((kx, ky, cx, cy), fill=WHITE, width=round(white_diag))
    # The red saltire is counterchanged: in each arm it lies on one side of the white
    # diagonal, turning like a pinwheel (below it in the upper hoist quarter).
    arms = (((0, 0), 1), ((w, 0), -1), ((w, h), 1), ((0, h), -1))
    for (kx, ky), side in arms:
        dx, dy = kx - cx, ky - cy
        length = math.hypot(dx, dy)
        nx, ny = -dy / length * side, dx / length * side
        if kx == 0 and ky == 0:
            nx, ny = (nx, ny) if ny > 0 else (-nx, -ny)
        elif kx == w and ky == h:
            nx, ny = (nx, ny) if ny < 0 else (-nx, -ny)
        elif kx == w and ky == 0:
            nx, ny = (nx, ny) if ny < 0 else (-nx, -ny)
        else:
            nx, ny = (nx, ny) if ny > 0 else (-nx, -ny)
        d.polygon([(cx, cy), (kx, ky), (kx + nx * red_diag, ky + ny * red_diag),
                   (cx + nx * red_diag, cy + ny * red_diag)], fill=RED_UK)
    d.rectangle((0, cy - h / 6, w, cy + h / 6), fill=WHITE)
    d.rectangle((cx - h / 6, 0, cx + h / 6, h), fill=WHITE)
    d.rectangle((0, cy - h / 10, w, cy + h / 10), fill=RED_UK)
    d.rectangle((cx - h / 10, 0, cx + h / 10, h), fill=RED_UK)
    return img


def sweden(w, h):
    img = Image.new("RGB", (w, h), BLUE_SE)
    d = ImageDraw.Draw(img)
    # 5 : 2 : 9 along the length, 4 : 2 : 4 across.
    x0 = w * 5 / 16
    d.rectangle((x0, 0, x0 + w * 2 / 16, h), fill=YELLOW_SE)
    d.rectangle((0, h * 4 / 10, w, h * 6 / 10), fill=YELLOW_SE)
    return img


def stripes(w, h, colours, vertical):
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    n = len(colours)
    for k, colour in enumerate(colours):
        if vertical:
            d.rectangle((w * k / n, 0, w * (k + 1) / n, h), fill=colour)
        else:
            d.rectangle((0, h * k / n, w, h * (k + 1) / n), fill=colour)
    return img


def netherlands(w, h):
    return stripes(w, h, (RED_NL, WHITE, BLUE_NL), vertical=False)


def germany(w, h):
    return stripes(w, h, ((0, 0, 0), RED_DE, GOLD_DE), vertical=False)


def france(w, h):
    return stripes(w, h, (BLUE_FR, WHITE, RED_FR), vertical=True)


def development(w, h):
    """The seventh menu entry is a language still being written: a plain flag with a
    pencil stroke and a question mark, clearly not a national flag."""
    img = Image.new("RGB", (w, h), (236, 236, 228))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, w - 1, h - 1), outline=(90, 90, 90), width=max(1, h // 20))
    font = ImageFont.truetype(FONT_BOLD, int(h * 0.8))
    d.text((w / 2, h / 2), "?", font=font, fill=(20, 60, 150), anchor="mm")
    return img


def drawn(painter, size, scale=8):
    w, h = size
    return painter(w * scale, h * scale).resize(size, Image.BOX)


def framed(img):
    """A one-pixel grey frame keeps white stripes apart from a white menu."""
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, img.width - 1, img.height - 1), outline=(128, 128, 128))
    return img


def save_gif(img, path):
    img.convert("P", palette=Image.ADAPTIVE, colors=64).save(path, optimize=False)


def lerp(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def splash(size):
    """The bay of Bodrum: sky, the hills with white houses, the castle on its point,
    a gulet under sail and the deep blue sea, dark enough at the bottom left for the
    white notice the splash window writes there."""
    scale = 3
    w, h = size[0] * scale, size[1] * scale
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    horizon = int(h * 0.52)
    for y in range(horizon):
        d.line((0, y, w, y), fill=lerp((70, 140, 215), (190, 225, 245), y / horizon))
    for y in range(horizon, h):
        t = (y - horizon) / (h - horizon)
        d.line((0, y, w, y), fill=lerp((40, 120, 180), (8, 40, 110), t ** 0.8))

    sun_x, sun_y, sun_r = w * 0.83, h * 0.18, h * 0.07
    glow = Image.new("L", (w, h), 0)
    ImageDraw.Draw(glow).ellipse((sun_x - sun_r * 3, sun_y - sun_r * 3, sun_x + sun_r * 3,
                                  sun_y + sun_r * 3), fill=90)
    glow = glow.filter(ImageFilter.GaussianBlur(sun_r))
    img.paste((255, 250, 220), (0, 0), glow)
    d.ellipse((sun_x - sun_r, sun_y - sun_r, sun_x + sun_r, sun_y + sun_r), fill=(255, 247, 205))

    def ridge(base, amplitude, waves, phase):
        pts = [(0, horizon)]
        for x in range(0, w + 1, 4):
            y = base - amplitude * (0.6 * math.sin(x / w * waves * math.pi + phase)
                                    + 0.4 * math.sin(x / w * waves * 2.3 * math.pi + phase * 2))
            pts.append((x, y))
        pts.append((w, horizon))
        return pts

    d.polygon(ridge(horizon - h * 0.10, h * 0.06, 2.2, 0.7), fill=(150, 160, 190))
    d.polygon(ridge(horizon - h * 0.04, h * 0.05, 1.6, 2.1), fill=(95, 125, 110))
    # White cube houses on the near hill, in a loose pseudo-random pattern.
    seed = 7
    for k in range(70):
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        x = (seed % 1000) / 1000 * w * 0.55 + w * 0.02
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        y = horizon - h * 0.01 - (seed % 1000) / 1000 * h * 0.07
        s = h * 0.012 + (k % 3) * h * 0.003
        d.rectangle((x, y - s, x + s * 1.4, y), fill=(250, 250, 245))
        d.rectangle((x + s * 0.4, y - s * 0.6, x + s * 0.7, y - s * 0.2), fill=(60, 90, 130))
    # The castle on its rocky point, right of the middle.
    cx = w * 0.62
    rock = [(cx - w * 0.12, horizon + 2), (cx - w * 0.08, horizon - h * 0.03),
            (cx + w * 0.09, horizon - h * 0.035), (cx + w * 0.13, horizon + 2)]
    d.polygon(rock, fill=(120, 105, 85))
    stone = (205, 185, 150)
    shade = (170, 150, 118)
    d.rectangle((cx - w * 0.07, horizon - h * 0.09, cx + w * 0.08, horizon - h * 0.03), fill=stone)
    for k in range(15):
        x = cx - w * 0.07 + k * w * 0.01
        d.rectangle((x, horizon - h * 0.10, x + w * 0.005, horizon - h * 0.09), fill=stone)
    towers = ((-0.045, 0.20, 0.022), (0.0, 0.25, 0.028), (0.05, 0.17, 0.02))
    for dx, top, half in towers:
        x = cx + w * dx
        d.rectangle((x - w * half, horizon - h * top, x + w * half, horizon - h * 0.03), fill=stone)
        d.rectangle((x + w * half * 0.4, horizon - h * top, x + w * half, horizon - h * 0.03), fill=shade)
        for k in range(4):
            bx = x - w * half + k * w * half * 0.55
            d.rectangle((bx, horizon - h * (top + 0.018), bx + w * half * 0.3, horizon - h * top), fill=stone)
        d.rectangle((x - w * 0.003, horizon - h * (top - 0.05), x + w * 0.003,
                     horizon - h * (top - 0.08)), fill=(70, 60, 50))
    # A flag on the main tower.
    fx = cx + w * 0.004
    d.line((fx, horizon - h * 0.25, fx, horizon - h * 0.33), fill=(80, 80, 80), width=2 * scale)
    flag = turkey(int(h * 0.07 * 1.5), int(h * 0.07))
    img.paste(flag, (int(fx), int(horizon - h * 0.33)))

    # Sun glitter and gentle swell on the water.
    for k in range(160):
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        t = (seed % 1000) / 1000
        y = horizon + 4 + t ** 1.6 * (h - horizon - 4)
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        spread = w * (0.03 + 0.12 * t)
        x = sun_x + ((seed % 1000) / 500 - 1) * spread
        length = w * (0.006 + 0.02 * t)
        bright = lerp((250, 245, 210), (120, 170, 210), t)
        d.line((x, y, x + length, y), fill=bright, width=max(1, int(scale * (0.5 + t))))
    for k in range(60):
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        y = horizon + 10 + (seed % 1000) / 1000 * (h - horizon - 10)
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        x = (seed % 1000) / 1000 * w
        d.arc((x, y, x + w * 0.04, y + h * 0.02), 200, 340, fill=(60, 130, 190), width=scale)

    # A gulet: wooden hull, two masts, white sails, on the left half of the bay.
    gx, gy = w * 0.30, horizon + h * 0.13
    hull = [(gx - w * 0.075, gy - h * 0.035), (gx + w * 0.085, gy - h * 0.045),
            (gx + w * 0.06, gy), (gx - w * 0.06, gy)]
    d.polygon(hull, fill=(120, 70, 35))
    d.line((gx - w * 0.07, gy - h * 0.028, gx + w * 0.078, gy - h * 0.037), fill=WHITE, width=2 * scale)
    for mx, mh in ((gx - w * 0.02, 0.26), (gx + w * 0.035, 0.19)):
        d.line((mx, gy - h * 0.04, mx, gy - h * mh), fill=(90, 60, 35), width=scale)
        d.polygon([(mx + scale, gy - h * mh), (mx + scale, gy - h * 0.06),
                   (mx + w * 0.045, gy - h * 0.06)], fill=(250, 248, 240))
    d.polygon([(gx - w * 0.022, gy - h * 0.24), (gx - w * 0.022, gy - h * 0.07),
               (gx - w * 0.07, gy - h * 0.07)], fill=(240, 236, 225))
    d.polygon([(gx - w * 0.06, gy + 2), (gx + w * 0.06, gy + 2), (gx + w * 0.04, gy + h * 0.03),
               (gx - w * 0.05, gy + h * 0.03)], fill=(20, 70, 130))

    title = ImageFont.truetype(FONT_BOLD, int(h * 0.2))
    d.text((w * 0.05 + 3 * scale, h * 0.06 + 3 * scale), "Tubiro", font=title, fill=(20, 50, 100))
    d.text((w * 0.05, h * 0.06), "Tubiro", font=title, fill=WHITE)
    return img.resize(size, Image.BOX)


def icon(size):
    """A sea-blue tile with a white ş on a wave: Turkish letters are what the program is
    about."""
    scale = 4
    s = size * scale
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, s - 1, s - 1), radius=s * 0.18, fill=(16, 92, 168))
    d.pieslice((-s * 0.2, s * 0.62, s * 1.2, s * 1.5), 180, 360, fill=(32, 150, 200))
    mask = Image.new("L", (s, s), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, s - 1, s - 1), radius=s * 0.18, fill=255)
    img.putalpha(Image.composite(img.getchannel("A"), mask, mask))
    font = ImageFont.truetype(FONT_BOLD, int(s * 0.78))
    d.text((s / 2, s * 0.44), "ş", font=font, fill=WHITE, anchor="mm")
    star(d, s * 0.80, s * 0.2, s * 0.08, -math.pi / 2, RED_TR)
    return img.resize((size, size), Image.BOX)


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    flags = root / "resources" / "flags"
    pictures = root / "resources" / "pictures"
    flags.mkdir(parents=True, exist_ok=True)
    pictures.mkdir(parents=True, exist_ok=True)

    # Menu flags in the order of the string table, then the development language.
    menu = (union_jack, turkey, sweden, netherlands, germany, france, development)
    for number, painter in enumerate(menu):
        framed(drawn(painter, (32, 20))).save(flags / f"flag{number}.bmp")

    save_gif(drawn(turkey, (75, 50)), pictures / "about_tr.gif")
    for code, painter in (("uk", union_jack), ("se", sweden), ("nl", netherlands),
                          ("de", germany), ("fr", france)):
        save_gif(drawn(painter, (68, 50)), pictures / f"about_{code}.gif")
    save_gif(drawn(turkey, (68, 50)), pictures / "splash_flag.gif")

    splash((540, 200)).save(pictures / "splash.bmp")

    big = icon(256)
    big.save(pictures / "icon.png")
    big.save(pictures / "icon.ico", sizes=[(16, 16), (24, 24), (32, 32), (48, 48), (64, 64),
                                           (128, 128), (256, 256)])


if __name__ == "__main__":
    main()
