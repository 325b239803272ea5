import { file } from "#pack";

const GRAY = `void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_fragmentColor;
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
`;

/**
 * The vertex stage that the fragment shaders expect. The gray program is linked with it, the others with the engine's
 * own copy of it.
 */
const VERTEX = `attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec2 u_projection;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    gl_Position = vec4(a_position * u_projection - 1.0, 0.0, 1.0);
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
`;

/** The radius is in texture coordinates; the threshold is a factor on how solid the outline is. */
const OUTLINE = `uniform vec3 u_outlineColor;
uniform float u_radius;
uniform float u_threshold;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord);
    float nearby = 0.0;
    for (int i = 0; i < 8; ++i) {
        float angle = radians(45.0 * float(i));
        nearby += texture2D(u_texture, v_texCoord + u_radius * vec2(cos(angle), sin(angle))).a;
    }
    vec4 outline = vec4(u_outlineColor, 1.0) * min(nearby * u_threshold, 1.0);
    gl_FragColor = v_fragmentColor * (color + outline * (1.0 - color.a));
}
`;

export default [file("shader/gray.fsh", GRAY), file("shader/gray.vsh", VERTEX), file("example_outline.fsh", OUTLINE)];
