// A place is `{ name, sky, words, tone, emblem, parts }`: the colours of its globe from the middle outwards, its
// caption's words and colour, the one thing that stands for it in the heroine's bubble, and the parts of its puppet.

import { bakery, feeding, teaParty } from "./feasts.js";
import { butterflies, flowers, search, spring } from "./gardens.js";
import { bag, dress, wings } from "./workshops.js";

export const PLACES = [dress, bag, wings, feeding, teaParty, spring, bakery, flowers, butterflies, search];
