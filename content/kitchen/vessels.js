// Things that pour, and the wand that stirs.
import { skeleton } from "#pack";
import { ball, bow, circle, clipped, CREAM, darken, ellipse, fade, glow, GOLD, heart, lighten, line } from "#kit";
import { linear, mirrored, path, pearl, PINK, place, polygon, scallops, scatter, shine, SKY, slab } from "#kit";
import { sparkle, star, times, tube, VIOLET } from "#kit";

/** Where a vessel stands while it pours, from the middle of the pot's mouth (y down). */
export const POURING_SPOT = [230, -200];

const TILT = -100;
const LIP = [-50, -74];
const DROP_COUNT = 6;
const DROP_SECONDS = 0.4;
const [TIP, FLOW, RIGHT] = [0.8, 1.6, 0.6];

const turned = ([x, y], degrees) => {
  const [cos, sin] = [Math.cos, Math.sin].map((of) => of((degrees * Math.PI) / 180));
  return [x * cos - y * sin, x * sin + y * cos];
};

/** The keys of a track that lie from `start` to `end`, counted from `start`. */
function excerpt(track, start, end) {
  const keys = Object.entries(track).filter(([time]) => time > start - 0.001 && time < end + 0.001);
  return Object.fromEntries(keys.map(([time, value]) => [Math.abs(time - start).toFixed(2), value]));
}

/** The part from `start` to `end` of tipping over, flowing and standing up again. */
function pouring(spout, fall, start, end) {
  const [flows, stops, stands] = [TIP, TIP + FLOW, TIP + FLOW + RIGHT];
  const cut = (track) => excerpt(track, start, end);
  const lip = turned(LIP, TILT);
  const aside = [spout[0] - lip[0], spout[1] - lip[1]];
  const whileFlowing = (name) => ({ show: cut({ 0: null, [flows]: name, [stops]: null, [stands]: null }) });
  const drop = (index) => {
    const steps = times(Math.round(FLOW / 0.04) + 1, (step) => step * 0.04);
    const depth = (time) => ((time / DROP_SECONDS + index / DROP_COUNT) % 1) * Math.min(1, time / 0.2) * fall;
    const keys = Object.fromEntries(steps.map((time) => [(flows + time).toFixed(2), depth(time)]));
    return [`drop${index}`, { y: cut(keys), ease: "hold" }];
  };
  const swelling = (from, full, thin) =>
    cut({ [flows]: from, [flows + 0.2]: 1, [flows + 0.6]: full, [flows + 1]: 1, [stops - 0.25]: full, [stops]: thin });
  return {
    duration: Number((end - start).toFixed(2)),
    bones: {
      body: {
        move: cut({ 0: [0, 0], [flows]: aside, [stops]: aside, [stands]: [0, 0] }),
        rotate: cut({
          0: 0,
          [flows]: TILT,
          [flows + 0.5]: TILT - 5,
          [flows + 1]: TILT + 2,
          [stops]: TILT,
          [stands]: 0,
        }),
      },
      stream: { scale: swelling([0.6, 0.05], [1.15, 1], [0.1, 1]) },
      splash: { scale: swelling(0, 1.25, 0.3) },
      ...Object.fromEntries(times(DROP_COUNT, drop)),
    },
    slots: {
      contents: { alpha: cut({ 0: 1, [flows]: 1, [stops]: 0.1, [stands]: 0.1 }) },
      stream: whileFlowing("stream"),
      splash: whileFlowing("splash"),
      ...Object.fromEntries(times(DROP_COUNT, (index) => [`drop${index}`, whileFlowing(`drop${index}`)])),
    },
  };
}

/**
 * A vessel round its middle, whose stream lands at `target`. "aniPull01" tips it, "aniPull02" pours and "aniPull03"
 * stands it up again; "aniPull" does all three.
 */
function vessel(file, { back, contents, front, stream, splash, drop }, target = POURING_SPOT.map((value) => -value)) {
  const spout = [target[0] + 14, 36];
  const fall = target[1] - spout[1];
  const hidden = (name, at, art) => [name, { bone: name, art: place(...at, art), show: null }];
  const dropAt = (index) => [spout[0] - 12 + ((index * 17) % 40) - 18, spout[1]];
  const part = (start, end) => pouring(spout, fall, start, end);
  return skeleton(file, {
    bones: {
      body: { at: [0, 0] },
      stream: { at: spout },
      splash: { at: target },
      ...Object.fromEntries(times(DROP_COUNT, (index) => [`drop${index}`, { at: dropAt(index) }])),
    },
    slots: Object.fromEntries([
      ...Object.entries({ back, contents, front }).map(([name, art]) => [name, { bone: "body", art }]),
      hidden("splash", target, splash),
      hidden("stream", spout, stream(fall)),
      ...times(DROP_COUNT, (index) => hidden(`drop${index}`, dropAt(index), drop(index))),
    ]),
    animations: {
      aniPull01: part(0, TIP),
      aniPull02: part(TIP, TIP + FLOW),
      aniPull03: part(TIP + FLOW, TIP + FLOW + RIGHT),
      aniPull: part(0, TIP + FLOW + RIGHT),
    },
  });
}

const cube = (x, y, size, rotate) =>
  place(
    x,
    y,
    [
      path(
        polygon(
          [
            [0, -11],
            [11, -6],
            [11, 6],
            [0, 12],
            [-11, 6],
            [-11, -6],
          ],
          2,
        ),
        "#d9cff5",
      ),
      path(
        polygon(
          [
            [-11, -6],
            [0, 0],
            [0, 12],
            [-11, 6],
          ],
          2,
        ),
        "#f3eeff",
      ),
      path(
        polygon(
          [
            [0, -11],
            [11, -6],
            [0, 0],
            [-11, -6],
          ],
          2,
        ),
        "#fff",
      ),
    ],
    { scale: size / 22, rotate },
  );

/** A china bowl heaped with sugar. */
export function sugarBowl(file, tone = SKY) {
  const bowl = "M-60-62C-96-20-92 52-40 70H40C92 52 96-20 60-62Q0-36-60-62Z";
  const handle = "M72-28C122-50 124 30 76 32";
  const grain = (random) => circle(0, 0, random.between(1.5, 3.2), random.pick(["#fff", "#fff", "#dccdfa"]));
  return vessel(file, {
    back: [
      mirrored([line(handle, GOLD[1], 12), place(0, -2, line(handle, GOLD[0], 4))]),
      slab(0, 73, 100, 18, 9, tube(GOLD)),
      ellipse(0, -62, 62, 18, darken(tone[1], 0.2), { stroke: GOLD[1], strokeWidth: 8 }),
    ],
    contents: [
      path("M-56-56Q-30-98 0-100Q30-98 56-56Q0-30-56-56Z", ball(["#ffffff", "#e9e1fc"])),
      cube(-24, -82, 34, -14),
      cube(24, -80, 34, 12),
      cube(0, -104, 34, 4),
    ],
    front: [
      path(bowl, ball(tone)),
      clipped(path(bowl, "#000"), [
        path(`M-98-70V-32${scallops(196, 7, 13)}V-70Z`, "#fff", { opacity: 0.9 }),
        times(7, (index) => circle(-72 + index * 24, 56 - Math.abs(index - 3) ** 2 * 2, 4.5, "#fff", { opacity: 0.8 })),
      ]),
      line("M-62-62A62 18 0 0 0 62-62", "#ffd75e", 9),
      heart(0, 14, 25),
      shine(-56, 4, 36, -78, 0.55),
    ],
    stream: (fall) => [
      path(`M-8-6Q-26 30-38 ${fall}H14Q2 40 12-4Z`, fade("#ffffff", 0.95, 0.5)),
      scatter("grains", 70, [-38, 20, 52, fall - 20], grain),
    ],
    splash: [ellipse(0, 0, 40, 14, "#fff", { opacity: 0.8 }), sparkle(-44, -16, 11), sparkle(42, -22, 9)],
    drop: (index) => (index % 2 ? cube(0, 0, 24, index * 40) : sparkle(0, 0, 10, "#fff3a6")),
  });
}

/** A glass jar of something that flows, with a drawing on its label. `target` is where its stream lands. */
export function jar(file, tone, label, { ribbon = PINK, target } = {}) {
  const glass = "M-48-72V-56C-78-46-76-20-76 10C-76 60-72 82-40 82H40C72 82 76 60 76 10C76-20 78-46 48-56V-72Z";
  const syrup = linear([tone[1], tone[0], tone[1]], { to: [1, 0] });
  return vessel(
    file,
    {
      back: [
        path(glass, "#e4f6ff", { fillOpacity: 0.8, stroke: "#9fd0f0", strokeWidth: 4 }),
        ellipse(0, -76, 52, 12, "#c4e6fa"),
      ],
      contents: [
        path("M-66-30C-70 0-74 74-38 74H38C74 74 70 0 66-30Z", tube(tone)),
        ellipse(0, -30, 66, 12, lighten(tone[0], 0.25)),
      ],
      front: [
        ellipse(0, -76, 52, 12, "none", { stroke: "#fff", strokeWidth: 8 }),
        line("M-50-58Q0-44 50-58", ribbon[1], 10),
        bow(30, -50, 58, ribbon),
        ellipse(0, 26, 42, 37, ball(CREAM), { stroke: "#fff", strokeWidth: 4 }),
        place(0, 26, label),
        line("M-60-22Q-66 20-58 56", "#fff", 8, { opacity: 0.7 }),
      ],
      stream: (fall) => [
        path(`M14-14C-24-14-28 30-24 ${fall}H-4C-6 50-4 12 16 6Z`, syrup),
        line(`M-8 2Q-20 30-18 ${fall * 0.8}`, "#fff", 3, { opacity: 0.55 }),
      ],
      splash: [ellipse(0, 2, 44, 15, tone[1]), ellipse(0, -3, 30, 11, ball(tone)), shine(-12, -6, 16, -8)],
      drop: (index) => (index % 2 ? circle(0, 0, 5, ball(tone)) : sparkle(0, 0, 7)),
    },
    target,
  );
}

/** The box of the wand's picture: its star lies half way across and three quarters of the way up. */
export const WAND_BOX = [-80, -140, 160, 280];

export const wand = () => [
  glow(0, -70, 70, "#fff3a6", 0.8),
  slab(0, 42, 17, 170, 8, tube(["#ffffff", "#e3d3f7"])),
  clipped(
    slab(0, 42, 17, 170, 8, "#000"),
    times(7, (index) => line(`M-12 ${index * 22 - 6}l24-14`, PINK[1], 7)),
  ),
  pearl(0, 126, 13, GOLD),
  bow(0, -12, 78, VIOLET),
  star(0, -72, 54),
  heart(0, -68, 15),
  sparkle(56, -116, 13),
  sparkle(-60, -38, 9),
];
