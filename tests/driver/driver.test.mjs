// Usage: node driver.test.mjs PATH-OF-THE-DRIVER
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const SCRIPT = `wait 4
goto 1
wait 3
fly away
nodes button/home.png
shot "a shot.png"
settings
tap button/home.png
wait 3
away 40
wait 3
frames 3`;

function play() {
  const cwd = mkdtempSync(join(tmpdir(), "glimmerdale-"));
  try {
    const options = ["--home", "h", "--size", "1024x768", "--set", "total_stars=3", "--set", 'gift_last_days="\\u0037"'];
    const lines = execFileSync(process.argv[2], options, { cwd, input: SCRIPT, encoding: "utf8" }).trim().split("\n");
    return { replies: lines.map((line) => JSON.parse(line)), shot: readFileSync(join(cwd, "a shot.png")) };
  } finally {
    rmSync(cwd, { recursive: true });
  }
}

const first = play();
const [launched, entered, , bad, nodes, , settings, , home, away, back, frames] = first.replies;
assert.deepEqual([launched.time, launched.scene, entered.scene, entered.loading, home.scene], [4, 22, 1, false, 22]);
assert.ok(launched.events.some((event) => event.play === "sound/BGM_006.mp3" && event.loop));
assert.ok(launched.events.some((event) => event.action === 21));
assert.ok(!bad.ok && bad.error);
assert.ok(nodes.nodes.length === 1 && nodes.nodes[0].shown && nodes.nodes[0].enabled);
assert.deepEqual([settings.settings.total_stars, settings.settings.gift_last_days], [3, "7"]);
assert.equal(Math.round(away.time - home.time), 40);
assert.equal(Math.round(back.events.find((event) => event.action === 21).t - away.time), 2);
assert.ok(frames.draw_calls > 0 && frames.texture_bytes > 0);

const second = play();
assert.deepEqual(second.replies.slice(0, -1), first.replies.slice(0, -1));
assert.ok(second.shot.equals(first.shot));
