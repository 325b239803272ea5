import { font } from "#pack";

export default [
  font("fonts/latin.ttf", "latin"),
  font("fonts/chinese.ttf", "chinese"),
  // The talk asks for its Latin font by this path; the face is Fredoka, as the credits say.
  font("fonts/Monotype Corsiva.TTF", "latin"),
];
