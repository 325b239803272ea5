import { layout } from "#pack";
import { starCounter, starProgress } from "../starBars.js";
import { menuPanels } from "./panels.js";

export default layout("game/json/sroll_double.json", [starCounter, starProgress, menuPanels]);
