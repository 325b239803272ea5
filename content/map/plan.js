// Where things are in the valley. Its drawing runs from x 0 to WIDTH, with y down from the top edge.

export const PAGES = 4;
export const PAGE_WIDTH = 900;
export const WIDTH = PAGES * PAGE_WIDTH;
export const HEIGHT = 768;
/** The scenery goes on this far beyond both ends, for a drag that pulls past them. */
export const MARGIN = 84;

export const FOLDER = "game/02_main";

const [HIGH, LOW] = [342, 628];

/** The middle of each island's lawn. An island stays on one page, because the next page is drawn over it. */
export const SITES = {
  "001dress": [390, HIGH],
  "002bag": [725, LOW],
  "003wings": [1070, HIGH],
  "004eliminate": [1350, LOW],
  "005takephoto": [1630, HIGH],
  "006spring": [1970, LOW],
  "007fruitpie": [2250, HIGH],
  "008hitflower": [2530, LOW],
  "010butterfly": [2875, HIGH],
  "009hamster": [3230, LOW],
};

export const WINDMILL = [1950, 380];
