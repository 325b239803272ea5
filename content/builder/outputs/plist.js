import { check } from "../core/check.js";
import { escapeXml } from "../core/svg.js";

function element(value, indent) {
  const block = (tag, lines) => [`${indent}<${tag}>`, ...lines, `${indent}</${tag}>`].join("\n");
  const inner = `${indent}  `;
  if (Array.isArray(value))
    return block(
      "array",
      value.map((item) => element(item, inner)),
    );
  if (typeof value === "object") {
    const members = Object.entries(value).filter(([, item]) => item !== undefined);
    return block(
      "dict",
      members.flatMap(([key, item]) => [`${inner}<key>${escapeXml(key)}</key>`, element(item, inner)]),
    );
  }
  if (typeof value === "boolean") return `${indent}<${value}/>`;
  if (typeof value === "string") return `${indent}<string>${escapeXml(value)}</string>`;
  check(Number.isFinite(value), `${value} is not a number`);
  return Number.isInteger(value)
    ? `${indent}<integer>${value}</integer>`
    : `${indent}<real>${+value.toFixed(4)}</real>`;
}

/** The text of a property list. */
export function plist(root) {
  return `<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n${element(root, "")}\n</plist>\n`;
}
