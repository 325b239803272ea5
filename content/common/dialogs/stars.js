// The celebration at the end of a game: a crowned ribbon unfurls, with a place for each of the three stars.
import { actor, eased, layout, skeleton, SCREEN } from "#pack";
import { around, banner, circle, cloud, crown, glow, GOLD, heart, IVORY, mirrored, path, pearl, PINK } from "#kit";
import { place, posy, radial, rainbow, rays, sparkle, starPath } from "#kit";

const SEATS = [
  { bone: "xing1", at: [-215, -20], rotate: -14 },
  { bone: "xing2", at: [0, -75], rotate: 0 },
  { bone: "xing3", at: [215, -20], rotate: 14 },
];

const seat = ({ at, rotate }) =>
  place(
    ...at,
    [
      circle(0, 0, 102, GOLD),
      circle(0, 0, 90, radial(["#ffffff", "#f1e4ff"])),
      around(18, pearl(0, -96, 6.5)),
      path(starPath(62), "#dcc6ff", { stroke: "#dcc6ff", strokeWidth: 12 }),
    ],
    { rotate },
  );

const ribbon = [
  place(0, 150, banner(520, PINK, 96)),
  heart(0, 148, 38, IVORY),
  mirrored([heart(90, 148, 25, GOLD), heart(165, 152, 18, IVORY), posy(268, 196, 150, -18)]),
];
/** Each has a slot of its own: one picture of them all would be large, and nearly empty. */
const TWINKLES = [
  [350, -150, 24],
  [150, -250, 18],
  [-410, 10, 16],
  [-300, -230, 20],
  [400, 120, 15],
].flatMap(([x, y, radius]) => [
  { art: sparkle(x, y, radius), alpha: [1, 0, 1, 0, 1] },
  { art: sparkle(-x, y, radius), alpha: [0, 1, 0, 1, 0] },
]);
const eachTwinkle = (describe) => Object.fromEntries(TWINKLES.map((twinkle, i) => [`twinkle${i}`, describe(twinkle)]));

const popAt = (start, seconds = 0.35) => ({ scale: { 0: 0, [start]: 0, [start + seconds]: eased(1, "back") } });
const bob = (first) => ({ y: [0, first, 0, -first, 0] });

const celebration = skeleton("game/skeleton/stars/stars", {
  bones: {
    light: { at: [0, -20] },
    sky: { at: [0, 120] },
    ribbon: { at: [0, 150] },
    crown: { at: [0, -190] },
    ...Object.fromEntries(SEATS.map(({ bone, at }) => [bone, { at }])),
  },
  slots: {
    light: [glow(0, -20, 340, "#fff3a6", 0.7), rays(0, -20, 350, { count: 14, color: "#fffbe0", opacity: 0.8 })],
    sky: rainbow(0, 110, 370),
    clouds: { bone: "sky", art: mirrored(cloud(320, 120, 250)) },
    ribbon,
    crown: crown(0, -205, 150),
    ...Object.fromEntries(SEATS.map((each) => [each.bone, seat(each)])),
    ...eachTwinkle(({ art }) => ({ bone: "sky", art })),
  },
  animations: {
    aniBoom: {
      duration: 0.9,
      bones: {
        light: popAt(0.05, 0.5),
        sky: popAt(0.05, 0.45),
        ribbon: popAt(0.15),
        xing1: popAt(0.25),
        xing2: popAt(0.35),
        xing3: popAt(0.45),
        crown: popAt(0.5),
      },
    },
    aniIdle: {
      duration: 4,
      bones: {
        light: { rotate: [0, 720 / 14], ease: "linear" },
        crown: { rotate: [0, 5, 0, -5, 0], ...bob(-6) },
        ribbon: { scale: [1, 1.025, 1] },
        xing1: bob(6),
        xing2: bob(-6),
        xing3: bob(6),
      },
      slots: eachTwinkle(({ alpha }) => ({ alpha })),
    },
  },
});

export default layout("game/json/stars.json", [actor("star_skeleton", celebration, { at: [SCREEN.centerX, 380] })]);
