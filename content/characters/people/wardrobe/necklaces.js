import { bow, butterfly, crystal, daisy, drop, flower, gem, heart, moon, pearl, rose, shell } from "../ornaments.js";
import { snowflake, star, strawberry } from "../ornaments.js";
import { GOLD, LEAF, PINK, RAINBOW, SILVER, SKY, VIOLET, WHITE, at, both, cord, layers, shape } from "../pen.js";
import { strung } from "../pen.js";

export const beads = (count, sag, draw) => strung(count, [-21, -479], [21, -479], sag, draw);
export const pendant = (metal, charm) => cord("M-18-481Q-16-462 0-454Q16-462 18-481", metal, 2) + at(0, -444, charm);
export const choker = (colour) => cord("M-15-483Q0-475 15-483", colour, 6);
const garland = (count, draw) => strung(count, [-29, -473], [29, -473], 24, draw);

export const NECKLACES = [
  () => beads(9, 20, () => pearl(4.6)) + at(0, -451, pearl(7)),
  () => pendant(GOLD, heart(16, "#ff4f7f")),
  () =>
    garland(7, (i) => at(0, 6, crystal(10, SKY), 30 - 10 * i)) +
    beads(9, 18, () => pearl(3, SILVER)) +
    at(0, -440, pearl(12, SKY) + snowflake(11)),
  () => garland(5, (i) => (i % 2 ? flower(11, PINK) : daisy(12))),
  () =>
    beads(9, 12, () => pearl(3.4)) +
    garland(11, () => pearl(3.4, "#9feee0")) +
    both(at(20, -452, star(8, "#ff9f7a"))) +
    at(0, -440, shell(15, "#ffc4e6")),
  () => choker("#ff5f8f") + at(0, -470, bow(22, "#ff5f8f") + pearl(5.5, GOLD)),
  () =>
    layers(
      shape("M-17-483Q0-468 17-483L34-472Q26-446 0-442Q-26-446-34-472Z", GOLD),
      both(at(22, -466, gem(6.5, LEAF)) + at(22, -446, drop(7, "#ff4f7f"))),
      at(0, -456, gem(11, "#ff4f7f")) + at(0, -434, drop(9, LEAF)),
    ),
  () => garland(7, (i) => pearl(7, RAINBOW[i % 6])),
  () =>
    choker(VIOLET) +
    pendant(GOLD, moon(16, "#ffe470") + at(5, -4, star(7, SKY))) +
    both(at(20, -460, star(7)) + at(30, -472, star(5, WHITE))),
  () => pendant(LEAF, strawberry(15)) + both(at(15, -464, rose(6.5, WHITE))),
  () => pendant(SILVER, butterfly(20, VIOLET, SKY)),
];
