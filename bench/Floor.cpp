// The limit on this machine: bare GL with prebuilt vertices and one draw call a frame.
// Prints the milliseconds to a first frame, and the median frame for two loads.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using Clock = std::chrono::steady_clock;
static double since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Appends two triangles, six vertices of four floats: x and y in clip space, then texture
// coordinates that run from 0 to `u` on both axes.
static void addQuad(std::vector<float>& v, float x, float y, float w, float h, float u) {
    v.insert(v.end(), {x, y, 0, 0, x + w, y, u, 0, x, y + h, 0, u, x + w, y, u, 0, x + w, y + h, u, u, x, y + h, 0, u});
}

// Takes the upper middle of 200 sorted times, so a few slow frames hardly move it. The vertices
// stay in client memory, so `v` must outlive the draws.
static double medianFrame(SDL_Window* window, const std::vector<float>& v) {
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, v.data());
    std::vector<double> times;
    for (int i = 0; i < 200; ++i) {
        const auto start = Clock::now();
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, v.size() / 4);
        SDL_GL_SwapWindow(window);
        // Waits until GL has carried out the frame. Without it, the time could cover little more
        // than queuing the commands.
        glFinish();
        times.push_back(since(start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

int main() {
    const auto start = Clock::now();
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, 1363, 768, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return std::puts(SDL_GetError()), 1;
    // With an interval of 1, a swap could wait for the display's refresh, and the loop would time
    // that wait.
    SDL_GL_SetSwapInterval(0);

    const char* sources[] = {
        "attribute vec4 a; varying vec2 t; void main() { t = a.zw; gl_Position = vec4(a.xy, 0, 1); }",
        "precision mediump float; varying vec2 t; uniform sampler2D s;"
        "void main() { gl_FragColor = texture2D(s, t); }"};
    const GLuint program = glCreateProgram();
    for (int i = 0; i < 2; ++i) {
        const GLuint shader = glCreateShader(i ? GL_FRAGMENT_SHADER : GL_VERTEX_SHADER);
        glShaderSource(shader, 1, &sources[i], nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // A bound location takes effect at the next link, so this must come before glLinkProgram.
    glBindAttribLocation(program, 0, "a");
    glLinkProgram(program);
    glUseProgram(program);
    // On a little-endian machine the bytes are 204, 128, 179, 204, the same as kTranslucent in
    // Drawing.cpp.
    const std::vector<unsigned> pixels(1024 * 1024, 0xccb380cc);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1024, 1024, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default filter needs mipmaps. This texture has only its base level and would be
    // incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnableVertexAttribArray(0);

    std::vector<float> scene, sprites;
    const auto anywhere = [] { return std::rand() % 2000 / 1000.f - 1; };
    for (int i = 0; i < 3; ++i) addQuad(scene, -1, -1, 2, 2, 1);
    for (int i = 0; i < 150; ++i) addQuad(scene, anywhere(), anywhere(), .12f, .2f, .08f);
    // Clip space is 2 units wide, so 8 pixels of 1363 make 16 / 1363. They show 8 texels of 1024.
    for (int i = 0; i < 10000; ++i) addQuad(sprites, anywhere(), anywhere(), 16.f / 1363, 16.f / 768, 8.f / 1024);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, scene.data());
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glFinish();
    // Scenes.cpp reads each line as a name and a number, and looks up "first_frame" and "scene" by
    // these spellings.
    std::printf("first_frame %.1f\n", since(start));
    std::printf("scene %.2f\n", medianFrame(window, scene));
    std::printf("sprites %.2f\n", medianFrame(window, sprites));
}
