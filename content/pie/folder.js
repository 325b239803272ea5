/** Where the fruit pie's pictures and skeletons go. */
export const FOLDER = "game/03_minigame/p007";
